// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "quizfacts.h"

#include <QRegularExpression>

namespace QuizFacts {

// Turns question numbers and option rows into the form's widget names and back, and adds up what
// the fixed session scores against the answer key.
QString windowSheet()
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);")
        .arg(qRed(windowColour))
        .arg(qGreen(windowColour))
        .arg(qBlue(windowColour));
}

QString pageName(int question)
{
    // The first page's name has no number: question 1 gives "page", question 2 gives "page_2".
    return question == 1 ? QStringLiteral("page") : QStringLiteral("page_%1").arg(question);
}

QString radioButtonName(int question, int row)
{
    return QStringLiteral("rb%1_%2").arg(question).arg(row);
}

bool parseRadioButtonName(const QString &name, int *question, int *row)
{
    // The row is a single digit, so "rb10_4" gives 10 and 4, while "rb1_12" does not match and
    // leaves both outputs untouched.
    static const QRegularExpression pattern(QStringLiteral("^rb(\\d+)_(\\d)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    *question = match.captured(1).toInt();
    *row = match.captured(2).toInt();
    return true;
}

QString answerKeyName(int question)
{
    // Questions count from 1 and the array from 0, so question must be at least 1.
    return radioButtonName(question, answerKeyRows[question - 1]);
}

int sessionScore()
{
    int score = 0;
    for (int question = 0; question < questionCount; ++question)
        score += sessionRows[question] == answerKeyRows[question] ? 1 : 0;
    return score;
}

}
