// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef QUIZAPPLICATION_H
#define QUIZAPPLICATION_H

#include <QApplication>

class QuizApplication : public QApplication
{
public:
    QuizApplication(int &argc, char **argv);

protected:
    bool event(QEvent *event) override;
};

#endif
