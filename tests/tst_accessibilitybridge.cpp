// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "quizapplication.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTest>

namespace {

class CallsToTheBridge : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && watched->inherits("QSpiAccessibleBridge"))
            ++count;
        return false;
    }
};

}

// The application holds back the call that Qt 5's AT-SPI bridge, as Debian patches it, queues at its
// creation, on the toolkit versions where that was seen to keep the quiz off the accessibility bus.
// This holds those versions to what that relies on: a toolkit update that drops the call or renames
// the bridge fails here. (Qt 6.8's bridge queues a like call, which the registration checks find
// harmless there.)
class tst_AccessibilityBridge : public QObject
{
    Q_OBJECT

private slots:
    void theBridgeQueuesItsActivationWhereTheApplicationHoldsIt();
};

void tst_AccessibilityBridge::theBridgeQueuesItsActivationWhereTheApplicationHoldsIt()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    CallsToTheBridge calls;
    qApp->installEventFilter(&calls);
    QAccessible::isActive();
    QCoreApplication::processEvents();
#ifdef QUIZ_HOLDS_EARLY_BRIDGE_ACTIVATION
    QVERIFY2(calls.count == 1,
             qPrintable(QStringLiteral("Qt %1's AT-SPI bridge queued %2 calls at its creation, not the one "
                                       "QuizApplication holds back: see whether it still needs holding")
                            .arg(QLatin1String(qVersion()))
                            .arg(calls.count)));
#else
    QSKIP("The application holds back no call of this toolkit's bridge; the registration checks show whether "
          "it needs to");
#endif
}

QTEST_MAIN(tst_AccessibilityBridge)

#include "tst_accessibilitybridge.moc"
