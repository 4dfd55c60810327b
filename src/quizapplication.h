// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef QUIZAPPLICATION_H
#define QUIZAPPLICATION_H

#include <QApplication>

// Debian's Qt 5 (5.15.8 in Debian 12, 5.15.15 in Debian 13) has its AT-SPI bridge queue one call at
// its creation that activates it at once if accessibility is on; the application holds that call
// back where it would come too early. Checked on those versions alone.
#if defined(Q_OS_LINUX) && QT_VERSION >= QT_VERSION_CHECK(5, 15, 8) && QT_VERSION <= QT_VERSION_CHECK(5, 15, 15)
#define QUIZ_HOLDS_EARLY_BRIDGE_ACTIVATION
#endif

class QuizApplication : public QApplication
{
public:
    QuizApplication(int &argc, char **argv);

protected:
    bool event(QEvent *event) override;
};

#endif
