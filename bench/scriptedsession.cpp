// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "scriptedsession.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QTest>

#include <iterator>

namespace {

const char *const correctAnswers[] = {
    "rb1_1", "rb2_4", "rb3_3", "rb4_4", "rb5_3", "rb6_2", "rb7_3", "rb8_1", "rb9_4", "rb10_4",
};

// Every click is followed by the event loop's pass, so that the repaint it causes is paid for.
bool clickAndSettle(QMainWindow &window, const char *objectName)
{
    auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(objectName));
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

bool answerEveryQuestion(QMainWindow &window)
{
    const int questionCount = int(std::size(correctAnswers));
    for (int question = 0; question < questionCount; ++question) {
        if (!clickAndSettle(window, correctAnswers[question]))
            return false;
        const bool last = question == questionCount - 1;
        if (!clickAndSettle(window, last ? "button_finish" : "button_next"))
            return false;
    }
    auto *mark = window.findChild<QLabel *>(QStringLiteral("label_mark"));
    return mark && mark->text() == QLatin1String("10");
}

}

bool playSession(QMainWindow &window, WindowKind kind)
{
    if (kind == WindowKind::Quiz) {
        if (!answerEveryQuestion(window) || !clickAndSettle(window, "button_close"))
            return false;
    } else {
        window.close();
        QCoreApplication::processEvents();
    }
    return !window.isVisible();
}
