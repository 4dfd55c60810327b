// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "mainwindowform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    MainWindowForm::enableHighDpiScaling();
    QApplication application(argc, argv);
    MainWindowForm::registerFontFallback();
    MainWindow window;
    window.show();
    return application.exec();
}
