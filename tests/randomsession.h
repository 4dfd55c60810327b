// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef RANDOMSESSION_H
#define RANDOMSESSION_H

#include "quizmodel.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <array>
#include <random>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class QuizSnapshot;

// Drives a shown, active quiz window with clicks and key presses drawn from a seed, and checks
// the window against QuizModel after each of them. The same seed replays the same session.
class RandomSession
{
public:
    RandomSession(QWidget *window, quint32 seed, int actionCount);

    // Empty when the window followed the model throughout, otherwise a report of where it left it.
    QString run();
    bool reachedResults() const;
    int answersChosenByKeyboard() const;

private:
    struct Action
    {
        QString description;
        // The widget clicked, or the one that has the focus when a key is pressed.
        QString target;
        QWidget *clicked = nullptr;
        QPoint position;
        Qt::Key key = Qt::Key_unknown;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };

    QString missingWidgets() const;
    QString play(int index);
    QString check(int index, const Action &action) const;
    Action chooseAction(int index);
    Action exploringAction();
    Action finishingAction();
    Action frozenAction();
    Action closingAction();
    Action navigationClick(bool finishAllowed);
    Action optionClick();
    Action labelClick();
    Action randomKey(const QWidget *forbiddenTarget);
    Action spaceOr(QWidget *button);
    Action click(QWidget *widget, const QPoint &position);
    Action keyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, const char *name);
    void perform(const Action &action);
    void applyToModel(const Action &action);
    void activateInModel(const QString &name);
    QuizSnapshot readWindow() const;
    int shownPage() const;
    QWidget *focusedWidget() const;
    QString report(int index, const Action &action, const QuizSnapshot &actual) const;
    QString earlierActions() const;
    int below(int bound);

    QWidget *window;
    quint32 seed;
    int actionCount;
    std::mt19937 random;
    int finishAt;
    bool closeAtEnd;
    // Sessions range from mostly clicking to mostly typing, which answers more pages by keyboard.
    int keyPercent;
    QPushButton *back;
    QPushButton *next;
    QPushButton *finish;
    QPushButton *close;
    QLabel *mark;
    std::array<QWidget *, QuizModel::questionCount + 1> pages{};
    std::array<std::array<QRadioButton *, QuizModel::optionCount>, QuizModel::questionCount> options{};
    QuizModel model;
    QStringList trail;
    int keyboardAnswers = 0;
};

#endif
