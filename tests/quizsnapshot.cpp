// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "quizsnapshot.h"

namespace {

// Compares two snapshots of the quiz and puts them into words for a test report. differencesFrom()
// names the parts that differ without their values, while describe() writes out one whole
// snapshot, with the help of the functions above it.
QString describePage(int page)
{
    // The special values are tested first, or -1 would read as question 0 and 10 as question 11.
    if (page == QuizSnapshot::noSinglePage)
        return QStringLiteral("no single page");
    if (page == QuizSnapshot::resultsPage)
        return QStringLiteral("results");
    return QStringLiteral("question %1").arg(page + 1);
}

QString describeButton(const char *name, bool shown, bool enabled)
{
    return QStringLiteral("%1 %2/%3")
        .arg(QLatin1String(name), QLatin1String(shown ? "shown" : "hidden"),
             QLatin1String(enabled ? "enabled" : "disabled"));
}

QString describeAnswer(int answer)
{
    if (answer == QuizSnapshot::noAnswer)
        return QStringLiteral("-");
    if (answer == QuizSnapshot::severalAnswers)
        return QStringLiteral("several");
    return QString::number(answer);
}

}

// An empty list means that the snapshots agree.
QStringList QuizSnapshot::differencesFrom(const QuizSnapshot &other) const
{
    QStringList differences;
    if (windowShown != other.windowShown)
        differences << QStringLiteral("window visibility");
    if (page != other.page)
        differences << QStringLiteral("page shown");
    // Shown and enabled share one entry per button; describe() tells which of them is off.
    if (backShown != other.backShown || backEnabled != other.backEnabled)
        differences << QStringLiteral("Back");
    if (nextShown != other.nextShown || nextEnabled != other.nextEnabled)
        differences << QStringLiteral("Next");
    if (finishShown != other.finishShown || finishEnabled != other.finishEnabled)
        differences << QStringLiteral("Finish");
    for (int question = 0; question < questionCount; ++question) {
        if (answers[question] != other.answers[question])
            differences << QStringLiteral("answer to question %1").arg(question + 1);
    }
    if (mark != other.mark)
        differences << QStringLiteral("score");
    return differences;
}

QString QuizSnapshot::describe() const
{
    // One text per page in page order: answers 2, 0 and -1 read "2 - several".
    QStringList answerTexts;
    for (int answer : answers)
        answerTexts << describeAnswer(answer);
    // The texts go in with a single arg() call, so a percent sign and digit inside the score text
    // is not taken for a placeholder.
    return QStringLiteral("window %1, %2, %3, %4, %5, answers [%6], score text \"%7\"")
        .arg(QLatin1String(windowShown ? "shown" : "hidden"), describePage(page),
             describeButton("Back", backShown, backEnabled), describeButton("Next", nextShown, nextEnabled),
             describeButton("Finish", finishShown, finishEnabled), answerTexts.join(QLatin1Char(' ')), mark);
}
