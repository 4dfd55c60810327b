// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "mainwindowform.h"
#include "quizfacts.h"
#include "markingtranslator.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// The style sheets are compared character by character with what styleSheet() returns, so line
// breaks and spaces count even where they make no difference on screen.
const char headerSheet[] = "color: #fff;\nfont: 14pt \"Trebuchet MS\";\nbackground: rgba(255,255,255, 0);";
const char finishSheet[] =
    "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(0, 79, 0, 255), stop:1 rgba(0, 255, 0, 255));\nborder: 1px solid #000;\nborder-radius: 5px;\nheight: 30px;\n\ncolor: #000;";
const char navigationSheet[] =
    "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(0, 0, 91, 255), stop:1 rgba(0, 138, 255, 255));\nborder: 1px solid #000;\nborder-radius: 5px;\nheight: 30px;\n\ncolor: #fff;";
const char stackSheet[] =
    "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(201, 201, 201, 255), stop:1 rgba(255, 255, 255, 255));";
const char questionSheet[] = "background: rgba(255,255,255,0);\nfont: 11pt \"Trebuchet MS\";";
const char optionSheet[] = "background: rgba(255,255,255,0);\nfont: 9pt \"Trebuchet MS\";";
const char radioSheet[] = "border-radius: 3px;\nborder: 1px solid #000;\nbackground-color: rgb(13, 41, 86);";
const char captionSheet[] = "font: 14pt \"Trebuchet MS\";\nbackground: rgba(255,255,255,0);";
const char countSheet[] = "font: 14pt \"Trebuchet MS\";\ncolor: rgb(0, 103, 17);\nbackground: rgba(255,255,255,0);";
const char closeSheet[] =
    "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(158, 0, 0, 255), stop:1 rgba(255, 0, 0, 255));\nborder: 1px solid #000;\nborder-radius: 5px;\nheight: 30px;\n\ncolor: #fff;";

// Used both as an expected text of label_mark and as what retranslateForm() must put back after a
// number was shown.
const char blankCountText[] = "<html><head/><body><p><br/></p></body></html>";

const int optionRows = 4;

// Describes a question page from two sides: the order in which its children were created, and
// which label plays which part. The two are kept apart because creation order does not follow the
// rows from top to bottom.
struct QuestionPageLayout
{
    const char *page;
    // Nine names: the question label, four option labels and four radio buttons.
    const char *creationOrder[1 + 2 * optionRows];
    const char *questionLabel;
    // Ordered by row from the top, so entry 0 is row 1 and belongs to the radio button whose name
    // ends in _1.
    const char *optionLabels[optionRows];
};

// Entry question - 1 describes that question. On page_2, for example, rows 1 to 4 read label_15,
// label_12, label_13 and label_11, so rb2_4 stands beside label_11 although both were created
// before the label of row 1.
const QuestionPageLayout questionPages[] = {
    { "page",
      { "label_6", "label_7", "label_8", "label_9", "label_10", "rb1_1", "rb1_2", "rb1_3", "rb1_4" },
      "label_6",
      { "label_7", "label_8", "label_9", "label_10" } },
    { "page_2",
      { "label_11", "label_12", "rb2_4", "rb2_1", "label_13", "label_14", "label_15", "rb2_2", "rb2_3" },
      "label_14",
      { "label_15", "label_12", "label_13", "label_11" } },
    { "page_3",
      { "rb3_4", "label_16", "rb3_2", "rb3_1", "label_17", "label_18", "label_19", "label_20", "rb3_3" },
      "label_18",
      { "label_17", "label_19", "label_20", "label_16" } },
    { "page_4",
      { "rb4_4", "label_21", "rb4_2", "rb4_1", "label_22", "label_23", "label_24", "label_25", "rb4_3" },
      "label_23",
      { "label_22", "label_24", "label_25", "label_21" } },
    { "page_5",
      { "rb5_4", "label_26", "rb5_2", "rb5_1", "label_27", "label_28", "label_29", "label_30", "rb5_3" },
      "label_28",
      { "label_27", "label_29", "label_30", "label_26" } },
    { "page_6",
      { "rb6_4", "label_31", "rb6_2", "rb6_1", "label_32", "label_33", "label_34", "label_35", "rb6_3" },
      "label_33",
      { "label_32", "label_34", "label_35", "label_31" } },
    { "page_7",
      { "rb7_4", "label_36", "rb7_2", "rb7_1", "label_37", "label_38", "label_39", "label_40", "rb7_3" },
      "label_38",
      { "label_37", "label_39", "label_40", "label_36" } },
    { "page_8",
      { "rb8_4", "label_41", "rb8_2", "rb8_1", "label_42", "label_43", "label_44", "label_45", "rb8_3" },
      "label_43",
      { "label_42", "label_44", "label_45", "label_41" } },
    { "page_9",
      { "rb9_4", "label_46", "rb9_2", "rb9_1", "label_47", "label_48", "label_49", "label_50", "rb9_3" },
      "label_48",
      { "label_47", "label_49", "label_50", "label_46" } },
    { "page_10",
      { "rb10_4", "label_51", "rb10_2", "rb10_1", "label_52", "label_53", "label_54", "label_55", "rb10_3" },
      "label_53",
      { "label_52", "label_54", "label_55", "label_51" } },
};

// Rows count from 1 and lie rowStep apart: row 1 is the given box itself, and row 3 is the same
// box moved down by two steps. Size and horizontal position stay the same.
QRect onRow(const QRect &firstRowBox, int row)
{
    return firstRowBox.translated(0, QuizFacts::rowStep * (row - 1));
}

// Pairs an object name with the text the widget must show. The text is read as UTF-8, so the
// source file has to be saved in that encoding.
struct WidgetText
{
    const char *name;
    const char *text;
};

// label_35 is missing on purpose: its wording is the program's own, checked on its own.
const WidgetText lookedUpTexts[] = {
    { "MainWindow", "ПРАВОВА СТАТИСТИКА. ТЕСТОВЕ ЗАВДАННЯ." },
    { "label",
      "<html><head/><body><p align=\"center\"><span style=\" font-size:14pt; font-weight:600;\">ПРАВОВА СТАТИСТИКА. ТЕМА № 1.</span></p><p align=\"center\"><span style=\" font-size:12pt;\">ТЕСТОВЕ ЗАВДАННЯ</span></p></body></html>" },
    { "button_finish", "ЗАВЕРШИТИ" },
    { "button_next", "ДАЛІ" },
    { "button_back", "НАЗАД" },
    { "label_6", "1. Статистика це:" },
    { "label_7",
      "самостійна наука, яка вивчає кількісну сторону масових явищ суспільного життя в нерозривному зв’язку з їх якісною стороною в конкретних умовах простору і часу;" },
    { "label_8", "багатогалузева наука про суспільні явища та цифрові показники підвищення його якості;" },
    { "label_9", "наука що вивчає кількісну і якісну сторони масових явищ суспільного життя;" },
    { "label_10", "універсальна наука, що вивчає усі явища в повному обсязі." },
    { "label_14", "2. Правова статистика це:" },
    { "label_15", "наука, що вивчає кількісну сторону правових явищ у нерозривному зв’язку з їх якісними ознаками;" },
    { "label_12", "наука про злочинність та кількість осіб, які вчиняють злочин;" },
    { "label_13", "вчення про злочинність та інші правопорушення;" },
    { "label_11",
      "система положень і прийомів загальної теорії статистики, яка застосовується при вивченні кількісної сторони правопорушень і пов’язаних з ними явищ та заходів соціального контролю за ними." },
    { "label_18", "3. Що є галуззю правової статистики?" },
    { "label_17", "статистика цивільного судочинства;" },
    { "label_19", "статистика дисциплінарних вчинків;" },
    { "label_20", "цивільно-правова статистика;" },
    { "label_16", "статистика виконання судових рішень." },
    { "label_23", "4. Предмет правової статистики складає:" },
    { "label_22", "статистика попереднього слідства;" },
    { "label_24", "кількісна сторона тих явищ і процесів, які належать до сфери діяльності органів внутрішніх справ;" },
    { "label_25", "кримінально – правова статистика, а також заходи контролю за злочинністю;" },
    { "label_21",
      "кількісна сторона тих правових явищ, які входять в сферу діяльності правоохоронних органів і сама їх діяльність." },
    { "label_28", "5. Методом правової статистики є:" },
    { "label_27", "діалектичного матеріалізму;" },
    { "label_29", "юридичного аналізу;" },
    { "label_30", "масового статистичного спостереження;" },
    { "label_26", "вивчення і узагальнення кримінальних справ." },
    { "label_33", "6. Що є загальним об’єктом спостереження в правовій статистиці?" },
    { "label_32", "діяльність правоохоронних органів по узагальненню статистичної інформації;" },
    { "label_34", "правові явища, що входять до предмету правової статистики;" },
    { "label_31", "злочини та особи, що їх вчинили." },
    { "label_38", "7. Процес виникнення, становлення і розвитку правової статистики складається:" },
    { "label_37", "І, ІІ етапів;" },
    { "label_39", "І,ІІ, ІІІ етапів;" },
    { "label_40", "І,ІІ,ІІІ, ІV етапів;" },
    { "label_36", "І етапу." },
    { "label_43", "8. Підгалуззю правової статистики є:" },
    { "label_42", "статистика прокурорського нагляду;" },
    { "label_44", "статистика про явища та процеси в суспільстві;" },
    { "label_45", "статистика народного господарства;" },
    { "label_41", "статистика економічного характеру;" },
    { "label_48", "9. Кримінально-правова статистика в своїх показниках відображає:" },
    { "label_47", "статистика попереднього розслідування;" },
    { "label_49", "статистика кримінального судочинства;" },
    { "label_50", "статистика виконання вироків;" },
    { "label_46", "всі вищевказані стадії." },
    { "label_53", "10. Що є об’єктом цивільно-правової статистики:" },
    { "label_52", "всі явища і процеси, які відбуваються в суспільстві;" },
    { "label_54", "цивільні справи;" },
    { "label_55", "цивільні спори і сторони, які задіяні в них;" },
    { "label_51", "цивільні спори, сторони цивільного процесу, судові рішення по цим спорам." },
    { "label_2",
      "<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">ПРАВИЛЬНИХ ВІДПОВІДЕЙ </span></p></body></html>" },
    { "label_mark", blankCountText },
    { "label_4", "<html><head/><body><p>З 10.</p></body></html>" },
    { "button_close", "ЗАКРИТИ" },
};

// The wordings of rows 1, 2 and 4 of question 6, which label_35 in row 3 must not repeat. They
// also stand in lookedUpTexts, so a change of wording has to be made in both places.
const char *const question6OtherOptions[] = {
    "діяльність правоохоронних органів по узагальненню статистичної інформації;",
    "правові явища, що входять до предмету правової статистики;",
    "злочини та особи, що їх вчинили.",
};

// Lets one table cover labels, buttons and the main window: what is neither a label nor a button
// is asked for its window title, which is how the "MainWindow" entry is checked.
QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return widget->windowTitle();
}

// Keeps the order of children(), in which Qt appends each new child. Raising or lowering a widget
// would change that order too.
QStringList widgetChildNames(const QWidget *parent)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        // Layouts are children as well, for example the one a QMainWindow creates for itself, and
        // must not appear among the widgets.
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

// The values are streamed in the order in which widgetTree_data() declares its columns; Qt Test
// checks their types as they come in, so both places have to change together.
void addWidgetRow(const QString &name, const QByteArray &className, const QString &parent, const QRect &geometry,
                  const char *styleSheet, bool wordWrap)
{
    QTest::newRow(qPrintable(name)) << name << className << parent << geometry << QString::fromUtf8(styleSheet)
                                    << wordWrap;
}

// Adds one row for the page and one for each of its nine children. The part a child plays is found
// by comparing its name with the layout, and that part decides class, box, style sheet and word
// wrap.
void addQuestionPageRows(const QuestionPageLayout &layout, int question)
{
    // The null rectangle tells widgetTree() to leave out the geometry check for this widget.
    addWidgetRow(QString::fromLatin1(layout.page), "QWidget", "stackedWidget", QRect(), "", false);
    const QString page = QString::fromLatin1(layout.page);
    for (const char *child : layout.creationOrder) {
        const QString name = QString::fromLatin1(child);
        if (qstrcmp(child, layout.questionLabel) == 0)
            addWidgetRow(name, "QLabel", page, QuizFacts::questionBox, questionSheet, true);
        for (int row = 1; row <= optionRows; ++row) {
            // For label_12 on page_2 this matches at row 2, so the expected box is the first
            // option's box moved down by one step.
            if (qstrcmp(child, layout.optionLabels[row - 1]) == 0)
                addWidgetRow(name, "QLabel", page, onRow(QuizFacts::firstOptionBox, row), optionSheet, true);
            // Radio buttons get their row from their name, not from the layout table, so rb2_4 is
            // expected in row 4 wherever it stands in the creation order.
            if (name == QuizFacts::radioButtonName(question, row))
                addWidgetRow(name, "QRadioButton", page, onRow(QuizFacts::firstRadioButtonBox, row), radioSheet, false);
        }
    }
}

// Fits any data function whose columns are name and text, in this order.
void addTextRow(const QString &name, const QString &text)
{
    QTest::newRow(qPrintable(name)) << name << text;
}

// Shared by texts_data() and textsGoThroughTheLookup_data(), so each listed text is checked both
// as it stands and as a translator changes it.
void addLookedUpTextRows()
{
    for (const WidgetText &entry : lookedUpTexts)
        addTextRow(QString::fromLatin1(entry.name), QString::fromUtf8(entry.text));
}

}

// Compares the widget tree built by the form with tables of expected values: names, classes,
// parents, boxes, style sheets and texts. One window, made in initTestCase(), serves all read-only
// tests. Tests that switch pages, install a translator or call the form directly build a window of
// their own, so the shared one stays as it was for the rows that follow. The data functions run
// after initTestCase() and may therefore read from the shared window.
class tst_MainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void widgetTree_data();
    void widgetTree();
    void widgetChildrenInCreationOrder_data();
    void widgetChildrenInCreationOrder();
    void questionPageHoldsNineChildrenOnly_data();
    void questionPageHoldsNineChildrenOnly();
    void stackOrder_data();
    void stackOrder();
    void setupFormLeavesResultsPageCurrent();
    void windowObjectName_data();
    void windowObjectName();
    void windowFrame();
    void nothingElseIsSet();

    void texts_data();
    void texts();
    void lookAlikeCharacters_data();
    void lookAlikeCharacters();
    void countIsBlankBeforeFinish();
    void question6Row3IsADistinctOption();
    void textsGoThroughTheLookup_data();
    void textsGoThroughTheLookup();
    void radioButtonsStayEmptyUnderTranslation();
    void retranslateFormBlanksTheCountAgain();
    void radioButtonsAreNamedAfterTheirOption_data();
    void radioButtonsAreNamedAfterTheirOption();

private:
    QWidget *widgetNamed(const QString &name) const;

    // Shared by all tests and rows, so a test must not change it.
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowForm::initTestCase()
{
    window = std::make_unique<MainWindow>();
    window->show();
    // Sizes and geometry are only settled once the window is shown, so the tests that compare them
    // depend on this wait.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_MainWindowForm::cleanupTestCase()
{
    window.reset();
}

// findChild() searches descendants only and never returns the object it is called on, so the
// window's own name is handled first. Returns null for an unknown name; callers verify that before
// they use the result.
QWidget *tst_MainWindowForm::widgetNamed(const QString &name) const
{
    if (name == window->objectName())
        return window.get();
    return window->findChild<QWidget *>(name);
}

// Lists every widget below the main window: six for the central widget and its direct children,
// ten pages with nine children each, which makes 100, and five for the results page. The sum of
// 111 is the number nothingElseIsSet() expects, so a new widget needs a row here and a higher
// number there.
void tst_MainWindowForm::widgetTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("wordWrap");

    addWidgetRow("centralWidget", "QWidget", "MainWindow", QRect(0, 0, QuizFacts::windowWidth, QuizFacts::windowHeight),
                 "", false);
    addWidgetRow("label", "QLabel", "centralWidget", QRect(0, 0, 681, 71), headerSheet, false);
    addWidgetRow("button_finish", "QPushButton", "centralWidget", QRect(580, 330, 91, 23), finishSheet, false);
    addWidgetRow("button_next", "QPushButton", "centralWidget", QRect(480, 330, 91, 23), navigationSheet, false);
    addWidgetRow("button_back", "QPushButton", "centralWidget", QRect(380, 330, 91, 23), navigationSheet, false);
    addWidgetRow("stackedWidget", "QStackedWidget", "centralWidget", QuizFacts::stackBox, stackSheet, false);
    // The page table starts at index 0 and questions at 1, hence the - 1. The question number is
    // passed on because the radio button names are built from it.
    for (int question = 1; question <= 10; ++question)
        addQuestionPageRows(questionPages[question - 1], question);
    addWidgetRow("page_11", "QWidget", "stackedWidget", QRect(), "", false);
    addWidgetRow("label_2", "QLabel", "page_11", QRect(10, 10, 211, 21), captionSheet, false);
    addWidgetRow("label_mark", "QLabel", "page_11", QRect(220, 10, 21, 21), countSheet, false);
    addWidgetRow("label_4", "QLabel", "page_11", QRect(250, 10, 41, 21), captionSheet, false);
    addWidgetRow("button_close", "QPushButton", "page_11", QRect(300, 10, 91, 23), closeSheet, false);
}

void tst_MainWindowForm::widgetTree()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, styleSheet);
    QFETCH(bool, wordWrap);

    const QList<QWidget *> matches = window->findChildren<QWidget *>(name);
    // Exactly one match is required: a missing widget fails here, and so does a name used twice,
    // which would make any lookup by name ambiguous.
    QCOMPARE(matches.size(), 1);
    const QWidget *widget = matches.first();
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QVERIFY(widget->parentWidget());
    // Pages are expected directly under stackedWidget and their contents under the page, so a
    // widget placed on the wrong page fails even if its box is right.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // A page gets its size from the stack only once it is shown; stackOrder checks that.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->styleSheet(), styleSheet);
    // Word wrap exists on labels only; for other widgets the column holds false and is ignored.
    if (auto *label = qobject_cast<const QLabel *>(widget))
        QCOMPARE(label->wordWrap(), wordWrap);
}

// Order among siblings matters on screen and for the keyboard: later siblings are drawn over
// earlier ones, and the default tab order follows creation.
void tst_MainWindowForm::widgetChildrenInCreationOrder_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("children");

    // A single entry, because the layout that QMainWindow adds is no widget and is filtered out by
    // widgetChildNames().
    QTest::newRow("MainWindow") << "MainWindow" << QStringList{ "centralWidget" };
    QTest::newRow("centralWidget") << "centralWidget"
                                   << QStringList{ "label", "button_finish", "button_next", "button_back",
                                                   "stackedWidget" };
    for (const QuestionPageLayout &layout : questionPages) {
        QStringList children;
        for (const char *child : layout.creationOrder)
            children << QString::fromLatin1(child);
        QTest::newRow(layout.page) << QString::fromLatin1(layout.page) << children;
    }
    QTest::newRow("page_11") << "page_11" << QStringList{ "label_2", "label_mark", "label_4", "button_close" };
}

void tst_MainWindowForm::widgetChildrenInCreationOrder()
{
    QFETCH(QString, parent);
    QFETCH(QStringList, children);

    const QWidget *parentWidget = widgetNamed(parent);
    QVERIFY(parentWidget);
    QCOMPARE(widgetChildNames(parentWidget), children);
}

void tst_MainWindowForm::questionPageHoldsNineChildrenOnly_data()
{
    QTest::addColumn<QString>("page");
    for (const QuestionPageLayout &layout : questionPages)
        QTest::newRow(layout.page) << QString::fromLatin1(layout.page);
}

// Counts the page's children in several ways, as each count rules out something else.
void tst_MainWindowForm::questionPageHoldsNineChildrenOnly()
{
    QFETCH(QString, page);

    const QWidget *pageWidget = widgetNamed(page);
    QVERIFY(pageWidget);
    // children() lists every QObject, so nine in all leaves no room for a layout or a button group
    // on the page.
    QCOMPARE(pageWidget->children().size(), 9);
    // One label for the question and four for its options.
    QCOMPARE(pageWidget->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 5);
    QCOMPARE(pageWidget->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly).size(), 4);
    // This search goes through all levels. Nine again means that no child has widgets of its own.
    QCOMPARE(pageWidget->findChildren<QWidget *>().size(), 9);
}

void tst_MainWindowForm::stackOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");

    const QStringList pages{ "page",   "page_2", "page_3", "page_4",  "page_5", "page_6",
                             "page_7", "page_8", "page_9", "page_10", "page_11" };
    // The row's place in the list is the expected stack index, so question n sits at n - 1 and the
    // results page at 10.
    for (int index = 0; index < pages.size(); ++index)
        QTest::newRow(qPrintable(pages.at(index))) << index << pages.at(index);
}

void tst_MainWindowForm::stackOrder()
{
    QFETCH(int, index);
    QFETCH(QString, page);

    const auto *stack = window->findChild<QStackedWidget *>("stackedWidget");
    QVERIFY(stack);
    // Ten question pages and the results page.
    QCOMPARE(stack->count(), 11);
    QWidget *pageWidget = stack->widget(index);
    QVERIFY(pageWidget);
    QCOMPARE(pageWidget->objectName(), page);

    // The page has to be made current to get its size, and doing that in the shared window would
    // change it for other tests.
    MainWindow shownWindow;
    shownWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shownWindow));
    auto *shownStack = shownWindow.findChild<QStackedWidget *>("stackedWidget");
    QVERIFY(shownStack);
    shownStack->setCurrentIndex(index);
    // A page's geometry is relative to the stack, so it starts at 0, 0 and takes only the size of
    // stackBox, not its position.
    QCOMPARE(shownStack->currentWidget()->geometry(), QRect(QPoint(), QuizFacts::stackBox.size()));
}

// Calls the form on a plain QMainWindow, so what is seen here is the work of setupForm() alone,
// without anything the MainWindow class does afterwards. A window that should open on question 1
// has to select that page itself after the call.
void tst_MainWindowForm::setupFormLeavesResultsPageCurrent()
{
    QMainWindow plainWindow;
    MainWindowForm form;
    form.setupForm(&plainWindow);

    QCOMPARE(form.stackedWidget->currentIndex(), QuizFacts::resultsPageIndex);
    QCOMPARE(form.stackedWidget->currentWidget(), form.page_11);
}

// The name is expected to be filled in only when it is empty; a name set before setupForm() has to
// survive. The third row shows that a preset equal to the default is fine as well.
void tst_MainWindowForm::windowObjectName_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty name") << QString() << "MainWindow";
    QTest::newRow("preset name") << "quizWindow"
                                 << "quizWindow";
    QTest::newRow("preset as the default") << "MainWindow"
                                           << "MainWindow";
}

void tst_MainWindowForm::windowObjectName()
{
    QFETCH(QString, preset);
    QFETCH(QString, expected);

    QMainWindow plainWindow;
    // Must come before setupForm(), since the test is about a name that already exists at that
    // moment.
    plainWindow.setObjectName(preset);
    MainWindowForm form;
    form.setupForm(&plainWindow);

    QCOMPARE(plainWindow.objectName(), expected);
}

void tst_MainWindowForm::windowFrame()
{
    QCOMPARE(window->size(), QSize(QuizFacts::windowWidth, QuizFacts::windowHeight));
    QCOMPARE(window->styleSheet(), QuizFacts::windowSheet());
    QVERIFY(window->centralWidget());
    QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("centralWidget"));
}

// Checks that the window has nothing beyond the listed widgets and that properties not named in
// the tables still have their Qt defaults.
void tst_MainWindowForm::nothingElseIsSet()
{
    // menuWidget() only reports what exists. menuBar() would create a menu bar when asked, and so
    // change the window under test.
    QVERIFY(!window->menuWidget());
    QVERIFY(window->findChildren<QStatusBar *>().isEmpty());
    QVERIFY(window->findChildren<QToolBar *>().isEmpty());
    QVERIFY(window->findChildren<QDockWidget *>().isEmpty());
    // With no button group, choosing one option per question rests on autoExclusive, which is
    // checked below.
    QVERIFY(window->findChildren<QButtonGroup *>().isEmpty());

    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    QCOMPARE(widgets.size(), 111);
    for (const QWidget *widget : widgets) {
        // Passed as the failure message of the checks below, so a failing property is reported
        // with the widget it belongs to.
        const QByteArray name = widget->objectName().toLatin1();
        // A QStackedWidget brings a layout of its own, so it is exempt; other widgets must be
        // placed by fixed boxes alone.
        QVERIFY2(!widget->layout() || qobject_cast<const QStackedWidget *>(widget), name);
        QVERIFY2(widget->toolTip().isEmpty(), name);
        if (auto *label = qobject_cast<const QLabel *>(widget)) {
            // With AutoText a label decides from its content whether to show it as rich text,
            // which the texts starting with an html tag depend on.
            QVERIFY2(label->textFormat() == Qt::AutoText, name);
            QVERIFY2(!label->buddy(), name);
            // The default of QLabel. The heading is centred by its markup, not by this property.
            QVERIFY2(label->alignment() == (Qt::AlignLeft | Qt::AlignVCenter), name);
        }
        // Auto-exclusive buttons with the same parent act as one group. As each question has its
        // own page as parent, a choice on one page leaves the others alone.
        if (auto *radioButton = qobject_cast<const QRadioButton *>(widget))
            QVERIFY2(radioButton->autoExclusive(), name);
    }
}

void tst_MainWindowForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    addLookedUpTextRows();
    // The 40 radio buttons must have no text of their own, since the wording stands in the label
    // beside them.
    for (int question = 1; question <= 10; ++question) {
        for (int row = 1; row <= optionRows; ++row)
            addTextRow(QuizFacts::radioButtonName(question, row), QString());
    }
}

void tst_MainWindowForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    const QWidget *widget = widgetNamed(name);
    QVERIFY(widget);
    QCOMPARE(textOf(widget), text);
}

void tst_MainWindowForm::lookAlikeCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("required");
    QTest::addColumn<QChar>("lookAlike");

    const QChar asciiApostrophe('\'');
    const QChar enDash(0x2013);
    const QChar latinI('I');
    QTest::newRow("U+2019 in label_7") << "label_7" << QString::fromUtf8("зв\u2019язку") << asciiApostrophe;
    QTest::newRow("U+2019 in label_15") << "label_15" << QString::fromUtf8("зв\u2019язку") << asciiApostrophe;
    QTest::newRow("U+2019 in label_11") << "label_11" << QString::fromUtf8("пов\u2019язаних") << asciiApostrophe;
    QTest::newRow("U+2019 in label_33") << "label_33" << QString::fromUtf8("об\u2019єктом") << asciiApostrophe;
    QTest::newRow("U+2019 in label_53") << "label_53" << QString::fromUtf8("об\u2019єктом") << asciiApostrophe;
    // This wording uses an en dash, and label_20 a hyphen. The pair of rows keeps either from
    // being changed to match the other.
    QTest::newRow("U+2013 in label_25") << "label_25" << QString::fromUtf8("кримінально \u2013 правова") << QChar('-');
    QTest::newRow("hyphen in label_20") << "label_20" << QString::fromUtf8("цивільно-правова") << enDash;
    QTest::newRow("hyphen in label_48") << "label_48" << QString::fromUtf8("Кримінально-правова") << enDash;
    QTest::newRow("hyphen in label_53") << "label_53" << QString::fromUtf8("цивільно-правової") << enDash;
    QTest::newRow("Cyrillic I in label_37") << "label_37" << QString::fromUtf8("\u0406, \u0406\u0406 ") << latinI;
    QTest::newRow("Cyrillic I in label_39")
        << "label_39" << QString::fromUtf8("\u0406,\u0406\u0406, \u0406\u0406\u0406 ") << latinI;
    QTest::newRow("Cyrillic I in label_40")
        << "label_40" << QString::fromUtf8("\u0406,\u0406\u0406,\u0406\u0406\u0406, \u0406") << latinI;
    QTest::newRow("Cyrillic I in label_36") << "label_36" << QString::fromUtf8("\u0406 ") << latinI;
    // The numeral mixes scripts: a Cyrillic I (U+0406) is followed by a Latin V, and the character
    // ruled out is the similar Cyrillic U+0474.
    QTest::newRow("Latin V in label_40") << "label_40" << QString(QChar(0x0406)) + QLatin1Char('V') << QChar(0x0474);
    QTest::newRow("U+2116 in label") << "label" << QString::fromUtf8("\u0422\u0415\u041c\u0410 \u2116 1.")
                                     << QChar('N');
    // The first character is the Cyrillic letter and not the digit 3, so the label reads as a word
    // followed by 10.
    QTest::newRow("Cyrillic ZE in label_4") << "label_4" << QString::fromUtf8("\u0417 10.") << QChar('3');
}

void tst_MainWindowForm::lookAlikeCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, required);
    QFETCH(QChar, lookAlike);

    const QWidget *widget = widgetNamed(name);
    QVERIFY(widget);
    const QString text = textOf(widget);
    QVERIFY2(text.contains(required), qPrintable(text));
    // Looks through the whole text, markup included, so a look-alike outside the required piece
    // fails as well.
    QVERIFY2(!text.contains(lookAlike), qPrintable(text));
}

// Checks what a user would see, not the raw string: the markup is loaded into a text document and
// read back as plain text.
void tst_MainWindowForm::countIsBlankBeforeFinish()
{
    const auto *mark = window->findChild<QLabel *>("label_mark");
    QVERIFY(mark);
    // If the label did not take the text for rich text, it would show the tags themselves.
    QVERIFY(Qt::mightBeRichText(mark->text()));
    QTextDocument shown;
    shown.setHtml(mark->text());
    // The line break in the markup comes back as white space, so the text is trimmed before it is
    // compared with an empty string.
    QCOMPARE(shown.toPlainText().trimmed(), QString());
}

// No fixed wording is expected for label_35. It only has to be more than white space and differ
// from the other three options, so that question 6 really offers four choices.
void tst_MainWindowForm::question6Row3IsADistinctOption()
{
    const auto *option = window->findChild<QLabel *>("label_35");
    QVERIFY(option);
    const QString text = option->text();
    QVERIFY(!text.trimmed().isEmpty());
    for (const char *other : question6OtherOptions)
        QVERIFY2(text != QString::fromUtf8(other), other);
}

void tst_MainWindowForm::textsGoThroughTheLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    addLookedUpTextRows();
    // Since label_35 has no entry in the table, its expected text is read from the shared window,
    // which was built before any translator was installed.
    addTextRow("label_35", textOf(widgetNamed("label_35")));
}

// Shows that each text is fetched through Qt's translation lookup: with a marking translator
// installed, the widget must show the marked form of its text. A text set directly would come out
// unmarked and fail.
void tst_MainWindowForm::textsGoThroughTheLookup()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    MarkingTranslator translator;
    // Has to come before the window is built, because the texts are expected to be looked up
    // during construction. The translator is declared before the window and thus outlives it; its
    // destructor takes it out of the application again, so later rows start without it.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    MainWindow translatedWindow;
    // findChild() does not return the window itself, so the row for the window title needs this
    // case.
    const QWidget *widget =
        name == translatedWindow.objectName() ? &translatedWindow : translatedWindow.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(textOf(widget), MarkingTranslator::marked(text));
}

// The radio buttons are absent from the table of looked-up texts. This test covers them instead:
// even with the translator installed, all 40 must stay without text.
void tst_MainWindowForm::radioButtonsStayEmptyUnderTranslation()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    MainWindow translatedWindow;

    const QList<QRadioButton *> radioButtons = translatedWindow.findChildren<QRadioButton *>();
    QCOMPARE(radioButtons.size(), 40);
    for (const QRadioButton *radioButton : radioButtons)
        QVERIFY2(radioButton->text().isEmpty(), qPrintable(radioButton->objectName()));
}

// retranslateForm() sets all texts anew, the blank count among them. Code that calls it after a
// mark has been shown must therefore write the mark again.
void tst_MainWindowForm::retranslateFormBlanksTheCountAgain()
{
    QMainWindow plainWindow;
    MainWindowForm form;
    form.setupForm(&plainWindow);
    // Stands in for a finished quiz: setNum() writes the number as plain text, and the next line
    // confirms that it replaced the blank.
    form.label_mark->setNum(7);
    QCOMPARE(form.label_mark->text(), QStringLiteral("7"));

    form.retranslateForm(&plainWindow);

    QCOMPARE(form.label_mark->text(), QString::fromLatin1(blankCountText));
}

// Pairs each radio button with the label in the same row. For question 2, row 1, that is rb2_1
// with questionPages[1].optionLabels[0], which is label_15.
void tst_MainWindowForm::radioButtonsAreNamedAfterTheirOption_data()
{
    QTest::addColumn<QString>("radioButton");
    QTest::addColumn<QString>("optionLabel");

    for (int question = 1; question <= 10; ++question) {
        for (int row = 1; row <= optionRows; ++row) {
            const QString radioButton = QuizFacts::radioButtonName(question, row);
            QTest::newRow(qPrintable(radioButton))
                << radioButton << QString::fromLatin1(questionPages[question - 1].optionLabels[row - 1]);
        }
    }
}

// Without text a radio button would be announced by a screen reader with no hint of what it
// selects, so its accessible name has to equal the wording beside it.
void tst_MainWindowForm::radioButtonsAreNamedAfterTheirOption()
{
    QFETCH(QString, radioButton);
    QFETCH(QString, optionLabel);

    const auto *button = window->findChild<QRadioButton *>(radioButton);
    const auto *label = window->findChild<QLabel *>(optionLabel);
    QVERIFY(button);
    QVERIFY(label);
    // Keeps the comparison from passing just because both strings are empty.
    QVERIFY(!label->text().isEmpty());
    QCOMPARE(button->accessibleName(), label->text());
}

QTEST_MAIN(tst_MainWindowForm)

#include "tst_mainwindowform.moc"
