// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "quizapplication.h"

int main(int argc, char **argv)
{
    QuizApplication application(argc, argv);
    MainWindow window;
    window.show();
    return application.exec();
}
