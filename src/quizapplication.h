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

// The AT-SPI bridges of Qt 5.15 and 6.4 read the accessibility launcher's state once, as the program
// starts, and never follow its changes, so a screen reader turned on later never hears the quiz. The
// application starts their bridge on instead. Checked on 5.15.8, 5.15.15 and 6.4.2; Qt 6.8's bridge
// follows the launcher.
#if defined(Q_OS_LINUX) \
    && ((QT_VERSION >= QT_VERSION_CHECK(5, 15, 8) && QT_VERSION <= QT_VERSION_CHECK(5, 15, 15)) \
        || QT_VERSION == QT_VERSION_CHECK(6, 4, 2))
#define QUIZ_STARTS_BRIDGE_ON
#endif

class QuizApplication : public QApplication
{
public:
    // The benchmark measures the bridge started on against the toolkit's own start.
    enum class BridgeStart { ForLateScreenReaders, AsTheToolkitDecides };

    QuizApplication(int &argc, char **argv, BridgeStart bridgeStart = BridgeStart::ForLateScreenReaders);

protected:
    bool event(QEvent *event) override;
};

#endif
