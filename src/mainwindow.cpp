// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "mainwindowform.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

const int lastQuestion = 9;
const int resultsPage = 10;

QRadioButton *MainWindowForm::*const answerKey[] = {
    &MainWindowForm::rb1_1, &MainWindowForm::rb2_4, &MainWindowForm::rb3_3, &MainWindowForm::rb4_4,
    &MainWindowForm::rb5_3, &MainWindowForm::rb6_2, &MainWindowForm::rb7_3, &MainWindowForm::rb8_1,
    &MainWindowForm::rb9_4, &MainWindowForm::rb10_4,
};

// One quiz runs per process, so the navigation state lives with the process rather than the window.
int currentQuestion = 0;
int correctCount = 0;

}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), form(new MainWindowForm)
{
    form->setupForm(this);
    form->button_back->setVisible(false);
    form->button_next->setVisible(true);
    form->button_finish->setVisible(false);
    form->stackedWidget->setCurrentIndex(0);
}

MainWindow::~MainWindow()
{
    delete form;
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
}
