// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "quizmodel.h"
#include "quizfacts.h"

namespace {

// Keeps the state a quiz window should have after the same clicks and keys, without touching a
// widget. Input that the rules do not allow at that moment is ignored, and expected() turns the
// state into a QuizSnapshot to compare with the window.
const int lastQuestion = QuizModel::questionCount - 1;

}

QuizModel::QuizModel(const QString &markBeforeFinish)
    : markBeforeFinish(markBeforeFinish)
{
}

void QuizModel::clickNext()
{
    if (!finished && shownQuestion < lastQuestion)
        ++shownQuestion;
}

void QuizModel::clickBack()
{
    if (!finished && shownQuestion > 0)
        --shownQuestion;
}

void QuizModel::clickFinish()
{
    if (shownQuestion == lastQuestion)
        finished = true;
}

void QuizModel::clickClose()
{
    if (finished)
        closed = true;
}

void QuizModel::chooseOption(int question, int row)
{
    if (isAnswerable(question))
        answers[question] = row;
}

// Arrow keys walk the option column of the page; the check travels along only when the
// option being left was the checked one.
void QuizModel::pressArrowOnOption(int question, int row, int rowStep)
{
    // Up from row 1 gives 0 and Down from the last row gives optionCount + 1; both fall outside
    // the rows and leave the answer alone.
    const int target = row + rowStep;
    if (isAnswerable(question) && target >= 1 && target <= optionCount && answers[question] == row)
        answers[question] = target;
}

bool QuizModel::isFinished() const
{
    return finished;
}

bool QuizModel::isClosed() const
{
    return closed;
}

int QuizModel::score() const
{
    int score = 0;
    for (int question = 0; question < questionCount; ++question) {
        if (answers[question] == QuizFacts::answerKeyRows[question])
            ++score;
    }
    return score;
}

QuizSnapshot QuizModel::expected() const
{
    QuizSnapshot snapshot;
    snapshot.windowShown = !closed;
    // shownQuestion stays on the last question after Finish, so the results page has to come from
    // the flag.
    snapshot.page = finished ? QuizSnapshot::resultsPage : shownQuestion;
    snapshot.backShown = finished || shownQuestion > 0;
    snapshot.nextShown = true;
    snapshot.finishShown = finished || shownQuestion == lastQuestion;
    snapshot.backEnabled = snapshot.nextEnabled = snapshot.finishEnabled = !finished;
    snapshot.answers = answers;
    snapshot.mark = finished ? QString::number(score()) : markBeforeFinish;
    return snapshot;
}

bool QuizModel::isAnswerable(int question) const
{
    // shownQuestion never leaves 0 to lastQuestion, so a question that passes is also a valid
    // index into answers.
    return !finished && question == shownQuestion;
}
