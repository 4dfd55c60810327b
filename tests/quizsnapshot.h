// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef QUIZSNAPSHOT_H
#define QUIZSNAPSHOT_H

#include "quizfacts.h"

#include <QString>
#include <QStringList>

#include <array>

// What the user can see of the quiz at one moment, so that the window and the model can be compared.
class QuizSnapshot
{
public:
    static const int questionCount = QuizFacts::questionCount;
    static const int resultsPage = 10;
    // No page, or more than one, is shown.
    static const int noSinglePage = -1;
    static const int noAnswer = 0;
    static const int severalAnswers = -1;

    bool windowShown = false;
    int page = noSinglePage;
    bool backShown = false;
    bool backEnabled = false;
    bool nextShown = false;
    bool nextEnabled = false;
    bool finishShown = false;
    bool finishEnabled = false;
    // The checked row (1 to 4) on each question page.
    std::array<int, questionCount> answers{};
    QString mark;

    QStringList differencesFrom(const QuizSnapshot &other) const;
    QString describe() const;
};

#endif
