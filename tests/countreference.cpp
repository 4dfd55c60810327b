// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "quizapplication.h"
#include "quizfacts.h"

#include <QLabel>
#include <QStackedWidget>

// Shows the quiz window on its results page with the count given as the only argument written
// straight in, without any answering: the picture of a known count that the real-window test
// compares the program's own result with.
int main(int argc, char **argv)
{
    QuizApplication application(argc, argv);
    MainWindow window;
    window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentIndex(QuizFacts::resultsPageIndex);
    window.findChild<QLabel *>(QStringLiteral("label_mark"))->setNum(application.arguments().value(1).toInt());
    window.show();
    return application.exec();
}
