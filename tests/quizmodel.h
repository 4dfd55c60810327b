// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef QUIZMODEL_H
#define QUIZMODEL_H

#include "quizsnapshot.h"

#include <QString>

#include <array>

// The quiz as its rules describe it: ten pages walked with Back and Next, one answer per page,
// Finish on the last page scores the answers and freezes the navigation.
class QuizModel
{
public:
    static const int questionCount = QuizSnapshot::questionCount;
    static const int optionCount = QuizFacts::optionCount;

    explicit QuizModel(const QString &markBeforeFinish);

    void clickNext();
    void clickBack();
    void clickFinish();
    void clickClose();
    void chooseOption(int question, int row);
    void pressArrowOnOption(int question, int row, int rowStep);

    bool isFinished() const;
    bool isClosed() const;
    int score() const;
    QuizSnapshot expected() const;

private:
    bool isAnswerable(int question) const;

    QString markBeforeFinish;
    int shownQuestion = 0;
    bool finished = false;
    bool closed = false;
    std::array<int, questionCount> answers{};
};

#endif
