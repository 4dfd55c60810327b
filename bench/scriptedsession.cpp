// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "scriptedsession.h"

#include "quizfacts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QTest>

namespace {

// Every click is followed by the event loop's pass, so that the repaint it causes is paid for.
bool clickAndSettle(QMainWindow &window, const QString &objectName)
{
    // A button that is missing, hidden or disabled fails the step, since a user could not click it
    // either.
    auto *button = window.findChild<QAbstractButton *>(objectName);
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

bool answerEveryQuestion(QMainWindow &window)
{
    for (int question = 1; question <= QuizFacts::questionCount; ++question) {
        if (!clickAndSettle(window, QuizFacts::answerKeyName(question)))
            return false;
        // The finish button becomes visible only on the last question, so the questions before it
        // go on with next.
        const bool last = question == QuizFacts::questionCount;
        if (!clickAndSettle(window, QLatin1String(last ? "button_finish" : "button_next")))
            return false;
    }
    // Every answer given is the right one, so full marks are expected; a click that selected
    // nothing shows up here as a lower number.
    auto *mark = window.findChild<QLabel *>(QStringLiteral("label_mark"));
    return mark && mark->text() == QString::number(QuizFacts::questionCount);
}

}

bool playSession(QMainWindow &window, WindowKind kind)
{
    if (kind == WindowKind::Quiz) {
        if (!answerEveryQuestion(window) || !clickAndSettle(window, QStringLiteral("button_close")))
            return false;
    } else {
        window.close();
        QCoreApplication::processEvents();
    }
    // A closed window is hidden, so one that refused to close counts as a failed session.
    return !window.isVisible();
}
