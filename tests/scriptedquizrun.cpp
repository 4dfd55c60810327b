// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "scriptedquizrun.h"

#include "mainwindow.h"
#include "quizapplication.h"
#include "quizfacts.h"
#include "widgettreedump.h"

#include <QAbstractButton>
#include <QFile>
#include <QString>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <langinfo.h>

namespace {

// Takes the real application through one fixed session and writes what its window looked like to a
// report file. run() shows the window and enters the event loop, from which a timer starts
// playSession() to answer each question, finish and close. The report holds the locale, the widget
// tree at the start and after Finish, and how the loop ended. Failures end the process through
// qFatal.
void click(const MainWindow &window, const QString &name)
{
    auto *button = window.findChild<QAbstractButton *>(name);
    if (!button)
        qFatal("the window has no button %s", qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

QString playSession(MainWindow &window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was never exposed");
    QString log = QStringLiteral("at start\n") + WidgetTreeDump::of(window);
    for (int question = 1; question <= QuizFacts::questionCount; ++question) {
        click(window, QuizFacts::radioButtonName(question, QuizFacts::sessionRows[question - 1]));
        // Once question 2 is answered, the session goes back to question 1 and returns, so that
        // Back is used too.
        if (question == 2) {
            click(window, QStringLiteral("button_back"));
            click(window, QStringLiteral("button_next"));
        }
        click(window, QLatin1String(question < QuizFacts::questionCount ? "button_next" : "button_finish"));
    }
    log += QStringLiteral("after Finish\n") + WidgetTreeDump::of(window);
    click(window, QStringLiteral("button_close"));
    return log;
}

QString localeLine()
{
    // With a null locale, setlocale() only reads the current setting.
    return QStringLiteral("locale %1 %2\n")
        .arg(QString::fromLatin1(std::setlocale(LC_CTYPE, nullptr)), QString::fromLatin1(nl_langinfo(CODESET)));
}

}

int ScriptedQuizRun::run(int argc, char **argv, const char *reportPath)
{
    QuizApplication application(argc, argv);
    // Must follow the application object, since Qt sets the C locale from the environment when
    // that is created.
    QString report = localeLine();
    MainWindow window;
    window.show();
    // The callback waits until exec() handles events, so the clicks meet a running loop.
    QTimer::singleShot(0, &window, [&] {
        report += playSession(window);
    });
    const int status = application.exec();
    report += QStringLiteral("event loop ended with %1, window %2\n")
                  .arg(status)
                  .arg(QLatin1String(window.isVisible() ? "shown" : "closed"));

    QFile file(QFile::decodeName(reportPath));
    if (!file.open(QIODevice::WriteOnly) || file.write(report.toUtf8()) < 0)
        qFatal("cannot write the report to %s", reportPath);
    // The loop's own status is found only in the report.
    return 0;
}
