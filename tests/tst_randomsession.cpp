// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "randomsession.h"

#include <QtTest>

#include <random>

namespace {

const int actionsPerSession = 3000;

const quint32 fixedSeeds[] = { 1, 2, 3, 42, 1969, 65537, 424242, 3735928559u };

}

// Each row plays one seeded session in a process of its own, since the quiz keeps its
// navigation for the whole process. QUIZ_RANDOM_SEED set to a number, or to "random",
// plays that one session instead of the fixed ones.
class tst_RandomSession : public QObject
{
    Q_OBJECT

private slots:
    void session_data();
    void session();
};

void tst_RandomSession::session_data()
{
    QTest::addColumn<quint32>("seed");
    const QByteArray chosen = qgetenv("QUIZ_RANDOM_SEED");
    if (chosen.isEmpty()) {
        for (quint32 seed : fixedSeeds)
            QTest::addRow("seed %u", seed) << seed;
    } else if (chosen == "random") {
        QTest::newRow("random seed") << quint32(std::random_device()());
    } else {
        bool isNumber = false;
        const quint32 seed = chosen.toUInt(&isNumber);
        QVERIFY2(isNumber, "QUIZ_RANDOM_SEED must be a number or \"random\"");
        QTest::addRow("seed %u", seed) << seed;
    }
}

void tst_RandomSession::session()
{
    static bool sessionPlayed = false;
    if (sessionPlayed)
        QSKIP("one session per process: run a single row, e.g. through ctest or with QUIZ_RANDOM_SEED");
    sessionPlayed = true;

    QFETCH(quint32, seed);
    qInfo("seed %u, %d actions", seed, actionsPerSession);
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    RandomSession session(&window, seed, actionsPerSession);
    const QString failure = session.run();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(session.reachedResults(), qPrintable(QStringLiteral("seed %1 never reached the results page").arg(seed)));
    QVERIFY2(session.answersChosenByKeyboard() > 0,
             qPrintable(QStringLiteral("seed %1 never chose an option from the keyboard").arg(seed)));
}

QTEST_MAIN(tst_RandomSession)
#include "tst_randomsession.moc"
