// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "mainwindowform.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextDocumentFragment>

namespace {

const int lastQuestion = 9;
const int resultsPage = 10;

QRadioButton *MainWindowForm::*const answerKey[] = {
    &MainWindowForm::rb1_1, &MainWindowForm::rb2_4,  &MainWindowForm::rb3_3, &MainWindowForm::rb4_4,
    &MainWindowForm::rb5_3, &MainWindowForm::rb6_2,  &MainWindowForm::rb7_3, &MainWindowForm::rb8_1,
    &MainWindowForm::rb9_4, &MainWindowForm::rb10_4,
};

// One quiz runs per process, so the navigation state lives with the process rather than the window.
int currentQuestion = 0;
int correctCount = 0;

QString questionOf(const QWidget *page)
{
    const auto *option = page->findChild<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
    return option ? option->accessibleDescription() : QString();
}

// Each option is named by its question and its row, as rb4_2 for the second of question 4.
int rowOf(const QRadioButton *option)
{
    return option ? option->objectName().section(QLatin1Char('_'), -1).toInt() : 0;
}

QRadioButton *markedOption(const QWidget *page)
{
    for (QRadioButton *option : page->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (option->isChecked())
            return option;
    }
    return nullptr;
}

QString plainText(const QLabel *label)
{
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , form(new MainWindowForm)
{
    form->setupForm(this);
    form->button_back->setVisible(false);
    form->button_next->setVisible(true);
    form->button_finish->setVisible(false);
    form->stackedWidget->setCurrentIndex(0);
    describeNavigation();
}

MainWindow::~MainWindow()
{
    delete form;
}

QVector<MainWindow::Answer> MainWindow::answers() const
{
    QVector<Answer> sheet;
    int question = 0;
    for (QRadioButton *MainWindowForm::*key : answerKey)
        sheet.append({ rowOf(markedOption(form->stackedWidget->widget(question++))), rowOf(form->*key) });
    return sheet;
}

void MainWindow::on_button_next_clicked()
{
    moveToQuestion(+1);
}

void MainWindow::on_button_back_clicked()
{
    moveToQuestion(-1);
}

void MainWindow::on_button_finish_clicked()
{
    form->stackedWidget->setCurrentIndex(resultsPage);
    for (QRadioButton *MainWindowForm::*key : answerKey) {
        if ((form->*key)->isChecked())
            ++correctCount;
    }
    form->label_mark->setNum(correctCount);
    // The focus lands on ЗАКРИТИ, away from the labels that show the score, so it tells the score.
    form->button_close->setAccessibleDescription(
        QStringList{ plainText(form->label_2), plainText(form->label_mark), plainText(form->label_4) }
            .join(QLatin1Char(' '))
            .simplified());
    form->button_back->setEnabled(false);
    form->button_finish->setEnabled(false);
    form->button_next->setEnabled(false);
}

void MainWindow::on_button_close_clicked()
{
    close();
}

// The stack is asked for the unclamped index first: past the last question it briefly
// selects the results page, which the last step undoes; before the first it ignores the request.
void MainWindow::moveToQuestion(int step)
{
    currentQuestion += step;
    form->stackedWidget->setCurrentIndex(currentQuestion);
    form->button_back->setVisible(currentQuestion > 0);
    if (currentQuestion <= 0) {
        currentQuestion = 0;
        form->button_finish->setVisible(false);
    } else if (currentQuestion < lastQuestion) {
        form->button_finish->setVisible(false);
    } else {
        currentQuestion = lastQuestion;
        form->button_finish->setVisible(true);
    }
    if (form->stackedWidget->currentIndex() == resultsPage)
        form->stackedWidget->setCurrentIndex(lastQuestion);
    describeNavigation();
}

// The page changes under the focus, which stays on ДАЛІ or НАЗАД, so they are described by the question
// now shown and a screen reader says it with them. Orca speaks the change of the focused button's
// description at once where Qt's AT-SPI bridge sends the new text (6.8); 5.15 and 6.4 send the button in
// its place, and there the question is heard with the next Tab.
void MainWindow::describeNavigation()
{
    const QString question = questionOf(form->stackedWidget->currentWidget());
    form->button_next->setAccessibleDescription(question);
    form->button_back->setAccessibleDescription(question);
}
