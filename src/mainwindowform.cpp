// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindowform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStackedWidget>
#include <QString>

#include <iterator>

namespace {

// The form's sheets, texts and tables keep their entries whole, one to a line, as the form was drawn.
// clang-format off
const char windowStyle[] = "background-color: rgb(30, 82, 139);";
// The window's sheet has no selector, so its background reaches the widgets below it as well.
// Alpha 0 cancels that here and lets the header show what lies behind it.
const char headerStyle[] = "color: #fff;\nfont: 14pt \"Trebuchet MS\";\nbackground: rgba(255,255,255, 0);";
// The gradient runs from y 1 to y 0 in fractions of the button's box, so stop 0, the dark green,
// is at the bottom edge and stop 1, the bright green, at the top. The other gradients below run
// the same way.
const char finishStyle[] = "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(0, 79, 0, 255), stop:1 rgba(0, 255, 0, 255));\nborder: 1px solid #000;\nborder-radius: 5px;\nheight: 30px;\n\ncolor: #000;";
const char navigationStyle[] = "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(0, 0, 91, 255), stop:1 rgba(0, 138, 255, 255));\nborder: 1px solid #000;\nborder-radius: 5px;\nheight: 30px;\n\ncolor: #fff;";
const char stackStyle[] = "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(201, 201, 201, 255), stop:1 rgba(255, 255, 255, 255));";
const char questionStyle[] = "background: rgba(255,255,255,0);\nfont: 11pt \"Trebuchet MS\";";
const char optionStyle[] = "background: rgba(255,255,255,0);\nfont: 9pt \"Trebuchet MS\";";
const char radioStyle[] = "border-radius: 3px;\nborder: 1px solid #000;\nbackground-color: rgb(13, 41, 86);";
const char captionStyle[] = "font: 14pt \"Trebuchet MS\";\nbackground: rgba(255,255,255,0);";
const char countStyle[] = "font: 14pt \"Trebuchet MS\";\ncolor: rgb(0, 103, 17);\nbackground: rgba(255,255,255,0);";
const char closeStyle[] = "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(158, 0, 0, 255), stop:1 rgba(255, 0, 0, 255));\nborder: 1px solid #000;\nborder-radius: 5px;\nheight: 30px;\n\ncolor: #fff;";

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools; the
// look-up happens later in translated(). Both places must use the same context, MainWindow, or a
// translation would not be found.
const char windowTitle[] = QT_TRANSLATE_NOOP("MainWindow", "ПРАВОВА СТАТИСТИКА. ТЕСТОВЕ ЗАВДАННЯ.");
const char headerText[] = QT_TRANSLATE_NOOP("MainWindow", "<html><head/><body><p align=\"center\"><span style=\" font-size:14pt; font-weight:600;\">ПРАВОВА СТАТИСТИКА. ТЕМА № 1.</span></p><p align=\"center\"><span style=\" font-size:12pt;\">ТЕСТОВЕ ЗАВДАННЯ</span></p></body></html>");
const char finishText[] = QT_TRANSLATE_NOOP("MainWindow", "ЗАВЕРШИТИ");
const char nextText[] = QT_TRANSLATE_NOOP("MainWindow", "ДАЛІ");
const char backText[] = QT_TRANSLATE_NOOP("MainWindow", "НАЗАД");
const char correctAnswersText[] = QT_TRANSLATE_NOOP("MainWindow", "<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">ПРАВИЛЬНИХ ВІДПОВІДЕЙ </span></p></body></html>");
// A blank paragraph that fills label_mark until on_button_finish_clicked puts the score there.
const char emptyCountText[] = QT_TRANSLATE_NOOP("MainWindow", "<html><head/><body><p><br/></p></body></html>");
// The ten is part of the text and not derived from questionBank, so a change in the number of
// questions has to be made here as well.
const char outOfTenText[] = QT_TRANSLATE_NOOP("MainWindow", "<html><head/><body><p>З 10.</p></body></html>");
const char closeText[] = QT_TRANSLATE_NOOP("MainWindow", "ЗАКРИТИ");

// Sizes both the options of a question and the children of a page, so changing it means changing
// every entry of both tables.
const int optionCount = 4;

struct Question
{
    const char *text;
    const char *options[optionCount];
};

// Entry i supplies the texts for entry i of questionPages. The order of the options matters too:
// answerKey in mainwindow.cpp names the right radio button, not the right text, so moving an
// option to another row means changing the key. For question 2 the key is rb2_4, the button beside
// the fourth option.
const Question questionBank[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "1. Статистика це:"),
      { QT_TRANSLATE_NOOP("MainWindow", "самостійна наука, яка вивчає кількісну сторону масових явищ суспільного життя в нерозривному зв’язку з їх якісною стороною в конкретних умовах простору і часу;"),
        QT_TRANSLATE_NOOP("MainWindow", "багатогалузева наука про суспільні явища та цифрові показники підвищення його якості;"),
        QT_TRANSLATE_NOOP("MainWindow", "наука що вивчає кількісну і якісну сторони масових явищ суспільного життя;"),
        QT_TRANSLATE_NOOP("MainWindow", "універсальна наука, що вивчає усі явища в повному обсязі.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "2. Правова статистика це:"),
      { QT_TRANSLATE_NOOP("MainWindow", "наука, що вивчає кількісну сторону правових явищ у нерозривному зв’язку з їх якісними ознаками;"),
        QT_TRANSLATE_NOOP("MainWindow", "наука про злочинність та кількість осіб, які вчиняють злочин;"),
        QT_TRANSLATE_NOOP("MainWindow", "вчення про злочинність та інші правопорушення;"),
        QT_TRANSLATE_NOOP("MainWindow", "система положень і прийомів загальної теорії статистики, яка застосовується при вивченні кількісної сторони правопорушень і пов’язаних з ними явищ та заходів соціального контролю за ними.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "3. Що є галуззю правової статистики?"),
      { QT_TRANSLATE_NOOP("MainWindow", "статистика цивільного судочинства;"),
        QT_TRANSLATE_NOOP("MainWindow", "статистика дисциплінарних вчинків;"),
        QT_TRANSLATE_NOOP("MainWindow", "цивільно-правова статистика;"),
        QT_TRANSLATE_NOOP("MainWindow", "статистика виконання судових рішень.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "4. Предмет правової статистики складає:"),
      { QT_TRANSLATE_NOOP("MainWindow", "статистика попереднього слідства;"),
        QT_TRANSLATE_NOOP("MainWindow", "кількісна сторона тих явищ і процесів, які належать до сфери діяльності органів внутрішніх справ;"),
        QT_TRANSLATE_NOOP("MainWindow", "кримінально – правова статистика, а також заходи контролю за злочинністю;"),
        QT_TRANSLATE_NOOP("MainWindow", "кількісна сторона тих правових явищ, які входять в сферу діяльності правоохоронних органів і сама їх діяльність.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "5. Методом правової статистики є:"),
      { QT_TRANSLATE_NOOP("MainWindow", "діалектичного матеріалізму;"),
        QT_TRANSLATE_NOOP("MainWindow", "юридичного аналізу;"),
        QT_TRANSLATE_NOOP("MainWindow", "масового статистичного спостереження;"),
        QT_TRANSLATE_NOOP("MainWindow", "вивчення і узагальнення кримінальних справ.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "6. Що є загальним об’єктом спостереження в правовій статистиці?"),
      { QT_TRANSLATE_NOOP("MainWindow", "діяльність правоохоронних органів по узагальненню статистичної інформації;"),
        QT_TRANSLATE_NOOP("MainWindow", "правові явища, що входять до предмету правової статистики;"),
        QT_TRANSLATE_NOOP("MainWindow", "правові норми, що визначають порядок ведення статистичної звітності;"),
        QT_TRANSLATE_NOOP("MainWindow", "злочини та особи, що їх вчинили.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "7. Процес виникнення, становлення і розвитку правової статистики складається:"),
      { QT_TRANSLATE_NOOP("MainWindow", "І, ІІ етапів;"),
        QT_TRANSLATE_NOOP("MainWindow", "І,ІІ, ІІІ етапів;"),
        QT_TRANSLATE_NOOP("MainWindow", "І,ІІ,ІІІ, ІV етапів;"),
        QT_TRANSLATE_NOOP("MainWindow", "І етапу.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "8. Підгалуззю правової статистики є:"),
      { QT_TRANSLATE_NOOP("MainWindow", "статистика прокурорського нагляду;"),
        QT_TRANSLATE_NOOP("MainWindow", "статистика про явища та процеси в суспільстві;"),
        QT_TRANSLATE_NOOP("MainWindow", "статистика народного господарства;"),
        QT_TRANSLATE_NOOP("MainWindow", "статистика економічного характеру;") } },
    { QT_TRANSLATE_NOOP("MainWindow", "9. Кримінально-правова статистика в своїх показниках відображає:"),
      { QT_TRANSLATE_NOOP("MainWindow", "статистика попереднього розслідування;"),
        QT_TRANSLATE_NOOP("MainWindow", "статистика кримінального судочинства;"),
        QT_TRANSLATE_NOOP("MainWindow", "статистика виконання вироків;"),
        QT_TRANSLATE_NOOP("MainWindow", "всі вищевказані стадії.") } },
    { QT_TRANSLATE_NOOP("MainWindow", "10. Що є об’єктом цивільно-правової статистики:"),
      { QT_TRANSLATE_NOOP("MainWindow", "всі явища і процеси, які відбуваються в суспільстві;"),
        QT_TRANSLATE_NOOP("MainWindow", "цивільні справи;"),
        QT_TRANSLATE_NOOP("MainWindow", "цивільні спори і сторони, які задіяні в них;"),
        QT_TRANSLATE_NOOP("MainWindow", "цивільні спори, сторони цивільного процесу, судові рішення по цим спорам.") } },
};

// A label in row 0 holds the question; rows 1 to 4 are the option rows, top to bottom.
struct PageChild
{
    // Exactly one of the two member pointers is set, and a null label marks a radio button.
    // Pointers to members let these constant tables name fields before any form exists; the
    // functions below apply them to a form with .* later.
    QLabel *MainWindowForm::*label;
    QRadioButton *MainWindowForm::*radioButton;
    const char *name;
    int row;
};

struct QuestionPage
{
    QWidget *MainWindowForm::*page;
    const char *name;
    // One question label, four option labels and four radio buttons make 1 + 2 * 4 = 9. Every page
    // must list all nine: an entry left out would be zero-initialised, and buildQuestionPage would
    // take it for a radio button and write through a null member pointer.
    PageChild children[1 + 2 * optionCount];
};

// #member turns the field's name into the object name, so the two cannot differ:
// FORM_LABEL(label_6, 0) stores a pointer to the member label_6 together with the string
// "label_6".
#define FORM_LABEL(member, row) { &MainWindowForm::member, nullptr, #member, row }
#define FORM_RADIO(member, row) { nullptr, &MainWindowForm::member, #member, row }

// Children stand in creation order, which is also the focus and stacking order.
const QuestionPage questionPages[] = {
    { &MainWindowForm::page, "page",
      { FORM_LABEL(label_6, 0),
        FORM_LABEL(label_7, 1),
        FORM_LABEL(label_8, 2),
        FORM_LABEL(label_9, 3),
        FORM_LABEL(label_10, 4),
        FORM_RADIO(rb1_1, 1),
        FORM_RADIO(rb1_2, 2),
        FORM_RADIO(rb1_3, 3),
        FORM_RADIO(rb1_4, 4) } },
    { &MainWindowForm::page_2, "page_2",
      { FORM_LABEL(label_11, 4),
        FORM_LABEL(label_12, 2),
        FORM_RADIO(rb2_4, 4),
        FORM_RADIO(rb2_1, 1),
        FORM_LABEL(label_13, 3),
        FORM_LABEL(label_14, 0),
        FORM_LABEL(label_15, 1),
        FORM_RADIO(rb2_2, 2),
        FORM_RADIO(rb2_3, 3) } },
    { &MainWindowForm::page_3, "page_3",
      { FORM_RADIO(rb3_4, 4),
        FORM_LABEL(label_16, 4),
        FORM_RADIO(rb3_2, 2),
        FORM_RADIO(rb3_1, 1),
        FORM_LABEL(label_17, 1),
        FORM_LABEL(label_18, 0),
        FORM_LABEL(label_19, 2),
        FORM_LABEL(label_20, 3),
        FORM_RADIO(rb3_3, 3) } },
    { &MainWindowForm::page_4, "page_4",
      { FORM_RADIO(rb4_4, 4),
        FORM_LABEL(label_21, 4),
        FORM_RADIO(rb4_2, 2),
        FORM_RADIO(rb4_1, 1),
        FORM_LABEL(label_22, 1),
        FORM_LABEL(label_23, 0),
        FORM_LABEL(label_24, 2),
        FORM_LABEL(label_25, 3),
        FORM_RADIO(rb4_3, 3) } },
    { &MainWindowForm::page_5, "page_5",
      { FORM_RADIO(rb5_4, 4),
        FORM_LABEL(label_26, 4),
        FORM_RADIO(rb5_2, 2),
        FORM_RADIO(rb5_1, 1),
        FORM_LABEL(label_27, 1),
        FORM_LABEL(label_28, 0),
        FORM_LABEL(label_29, 2),
        FORM_LABEL(label_30, 3),
        FORM_RADIO(rb5_3, 3) } },
    { &MainWindowForm::page_6, "page_6",
      { FORM_RADIO(rb6_4, 4),
        FORM_LABEL(label_31, 4),
        FORM_RADIO(rb6_2, 2),
        FORM_RADIO(rb6_1, 1),
        FORM_LABEL(label_32, 1),
        FORM_LABEL(label_33, 0),
        FORM_LABEL(label_34, 2),
        FORM_LABEL(label_35, 3),
        FORM_RADIO(rb6_3, 3) } },
    { &MainWindowForm::page_7, "page_7",
      { FORM_RADIO(rb7_4, 4),
        FORM_LABEL(label_36, 4),
        FORM_RADIO(rb7_2, 2),
        FORM_RADIO(rb7_1, 1),
        FORM_LABEL(label_37, 1),
        FORM_LABEL(label_38, 0),
        FORM_LABEL(label_39, 2),
        FORM_LABEL(label_40, 3),
        FORM_RADIO(rb7_3, 3) } },
    { &MainWindowForm::page_8, "page_8",
      { FORM_RADIO(rb8_4, 4),
        FORM_LABEL(label_41, 4),
        FORM_RADIO(rb8_2, 2),
        FORM_RADIO(rb8_1, 1),
        FORM_LABEL(label_42, 1),
        FORM_LABEL(label_43, 0),
        FORM_LABEL(label_44, 2),
        FORM_LABEL(label_45, 3),
        FORM_RADIO(rb8_3, 3) } },
    { &MainWindowForm::page_9, "page_9",
      { FORM_RADIO(rb9_4, 4),
        FORM_LABEL(label_46, 4),
        FORM_RADIO(rb9_2, 2),
        FORM_RADIO(rb9_1, 1),
        FORM_LABEL(label_47, 1),
        FORM_LABEL(label_48, 0),
        FORM_LABEL(label_49, 2),
        FORM_LABEL(label_50, 3),
        FORM_RADIO(rb9_3, 3) } },
    { &MainWindowForm::page_10, "page_10",
      { FORM_RADIO(rb10_4, 4),
        FORM_LABEL(label_51, 4),
        FORM_RADIO(rb10_2, 2),
        FORM_RADIO(rb10_1, 1),
        FORM_LABEL(label_52, 1),
        FORM_LABEL(label_53, 0),
        FORM_LABEL(label_54, 2),
        FORM_LABEL(label_55, 3),
        FORM_RADIO(rb10_3, 3) } },
};

#undef FORM_LABEL
#undef FORM_RADIO
// clang-format on

static_assert(std::size(questionBank) == std::size(questionPages), "every question page needs its question");

// Looks the text up at the time of the call, so the result follows the translators installed at
// that moment. Without a matching translation Qt returns the source text itself, read as UTF-8,
// which keeps the Ukrainian wording intact.
QString translated(const char *sourceText)
{
    return QCoreApplication::translate("MainWindow", sourceText, nullptr, -1);
}

// Makes one named, placed and styled widget of the given type. The parent owns it, so callers keep
// the pointer only to reach the widget.
template <typename Widget>
Widget *createWidget(QWidget *parent, const char *name, const QRect &geometry, const char *styleSheet)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    // Positions are fixed, in pixels relative to the parent. No layout manages these widgets, so a
    // longer text does not make them grow.
    widget->setGeometry(geometry);
    widget->setStyleSheet(QString::fromLatin1(styleSheet));
    return widget;
}

// The page starts without a parent. It gets one when setupForm passes it to
// stackedWidget->addWidget, which takes ownership and gives the page its size.
QWidget *createPage(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

// Row 0 is the question; option rows follow 40 pixels apart. Row 1 starts at y = 50 and row 4 at
// 50 + 40 * 3 = 170, ending at 211, within the stack's height of 251.
QRect labelGeometry(int row)
{
    return row == 0 ? QRect(10, 10, 631, 41) : QRect(40, 50 + 40 * (row - 1), 631, 41);
}

// Takes rows 1 to 4 only. The offset of 60 centres the button on its label: in row 1 the button
// covers 60 to 80 and the label 50 to 90, both with their middle at 70.
QRect radioButtonGeometry(int row)
{
    return QRect(10, 60 + 40 * (row - 1), 16, 21);
}

// Creates a page and its children from the table and stores each pointer in the field that the
// table names. The wording is left to retranslateQuestionPage, so that it can be set again without
// building anew.
QWidget *buildQuestionPage(MainWindowForm &form, const QuestionPage &description)
{
    QWidget *page = createPage(description.name);
    form.*description.page = page;
    for (const PageChild &child : description.children) {
        if (child.label) {
            QLabel *label = createWidget<QLabel>(page, child.name, labelGeometry(child.row),
                                                 child.row == 0 ? questionStyle : optionStyle);
            label->setWordWrap(true);
            form.*child.label = label;
        } else {
            // Radio buttons with the same parent exclude each other by default, so a page widget
            // per question is what lets each question keep its own answer.
            form.*child.radioButton =
                createWidget<QRadioButton>(page, child.name, radioButtonGeometry(child.row), radioStyle);
        }
    }
    return page;
}

// The radio buttons show no text, so screen readers announce each by the wording beside it, and
// describe it by the question above, which the focus never reaches.
void retranslateQuestionPage(MainWindowForm &form, const QuestionPage &description, const Question &question)
{
    // Indexed by row, with 0 for the question. Two passes are needed because a page may list radio
    // buttons before labels: page_3 starts with rb3_4, while label_18, its question, comes sixth.
    // The first pass collects the labels, the second reads them.
    QLabel *rowLabels[1 + optionCount] = {};
    for (const PageChild &child : description.children) {
        if (child.label) {
            QLabel *label = form.*child.label;
            // Rows count from 1 and options from 0, so row 3 shows options[2].
            label->setText(translated(child.row == 0 ? question.text : question.options[child.row - 1]));
            rowLabels[child.row] = label;
        } else {
            (form.*child.radioButton)->setText(QString());
        }
    }
    for (const PageChild &child : description.children) {
        if (child.radioButton) {
            (form.*child.radioButton)->setAccessibleName(rowLabels[child.row]->text());
            (form.*child.radioButton)->setAccessibleDescription(rowLabels[0]->text());
        }
    }
}

}

// Builds the widget tree under window, fills in the texts and connects the slots. MainWindow calls
// it once, before it touches any field of the form. The widgets all end up below window, so Qt
// deletes them together with it.
void MainWindowForm::setupForm(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(675, 358);
    window->setStyleSheet(QString::fromLatin1(windowStyle));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    label = createWidget<QLabel>(centralWidget, "label", QRect(0, 0, 681, 71), headerStyle);
    button_finish = createWidget<QPushButton>(centralWidget, "button_finish", QRect(580, 330, 91, 23), finishStyle);
    button_next = createWidget<QPushButton>(centralWidget, "button_next", QRect(480, 330, 91, 23), navigationStyle);
    button_back = createWidget<QPushButton>(centralWidget, "button_back", QRect(380, 330, 91, 23), navigationStyle);
    stackedWidget = createWidget<QStackedWidget>(centralWidget, "stackedWidget", QRect(0, 70, 681, 251), stackStyle);

    // Indexes are handed out in the order of adding, so the questions get 0 to 9. mainwindow.cpp
    // uses currentQuestion directly as this index, which makes the table's order the order of the
    // quiz.
    for (const QuestionPage &description : questionPages)
        stackedWidget->addWidget(buildQuestionPage(*this, description));

    page_11 = createPage("page_11");
    label_2 = createWidget<QLabel>(page_11, "label_2", QRect(10, 10, 211, 21), captionStyle);
    label_mark = createWidget<QLabel>(page_11, "label_mark", QRect(220, 10, 21, 21), countStyle);
    label_4 = createWidget<QLabel>(page_11, "label_4", QRect(250, 10, 41, 21), captionStyle);
    button_close = createWidget<QPushButton>(page_11, "button_close", QRect(300, 10, 91, 23), closeStyle);
    // Added last, this page gets index 10, the value of resultsPage in mainwindow.cpp.
    stackedWidget->addWidget(page_11);

    window->setCentralWidget(centralWidget);
    retranslateForm(window);
    // Leaves the results page selected; MainWindow's constructor switches to page 0 after this
    // call.
    stackedWidget->setCurrentIndex(10);
    // Comes last because it searches the children by object name: button_next must exist under
    // window before its clicked signal can be tied to on_button_next_clicked.
    QMetaObject::connectSlotsByName(window);
}

// Sets texts and creates nothing, so it can run again after a change of language. It also puts the
// blank text back into label_mark, which would erase a score already shown there.
void MainWindowForm::retranslateForm(QMainWindow *window)
{
    window->setWindowTitle(translated(windowTitle));
    label->setText(translated(headerText));
    button_finish->setText(translated(finishText));
    button_next->setText(translated(nextText));
    button_back->setText(translated(backText));

    // Both tables are walked by the same index. The static_assert above ensures equal length, but
    // not that each question stands opposite its own page.
    for (std::size_t page = 0; page < std::size(questionPages); ++page)
        retranslateQuestionPage(*this, questionPages[page], questionBank[page]);

    label_2->setText(translated(correctAnswersText));
    label_mark->setText(translated(emptyCountText));
    label_4->setText(translated(outOfTenText));
    button_close->setText(translated(closeText));
}
