// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "randomsession.h"
#include "quizfacts.h"
#include "quizsnapshot.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <iterator>

namespace {

// Plays a random session on the quiz window and stops at the first action after which window and
// model disagree. Each step draws an action that suits the current state, sends it as a mouse or
// key event, applies it to the model by the name of its target, and compares snapshots of both.
// The model's state and the action's number decide the phase: exploring, heading for Finish, then
// trying the frozen results page. Random numbers come from one seeded generator through below(),
// so adding, removing or reordering a draw changes what a seed plays.
const int trailLength = 9;
// Leaves room for the way to Finish, at most nine times Next and once Finish from the first page,
// and for dozens of actions on the results page.
const int shortestTail = 50;

struct KeyChoice
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Space stands twice because it is the key that does most.
const KeyChoice keyChoices[] = {
    { Qt::Key_Tab, Qt::NoModifier, "Tab" },
    { Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab" },
    { Qt::Key_Backtab, Qt::ShiftModifier, "Backtab" },
    { Qt::Key_Space, Qt::NoModifier, "Space" },
    { Qt::Key_Space, Qt::NoModifier, "Space" },
    { Qt::Key_Up, Qt::NoModifier, "Up" },
    { Qt::Key_Down, Qt::NoModifier, "Down" },
    { Qt::Key_Left, Qt::NoModifier, "Left" },
    { Qt::Key_Right, Qt::NoModifier, "Right" },
    { Qt::Key_Return, Qt::NoModifier, "Return" },
    { Qt::Key_Enter, Qt::KeypadModifier, "Enter" },
    { Qt::Key_Escape, Qt::NoModifier, "Escape" },
};

// The model counts pages and questions from 0 and option rows from 1.
QString pageName(int page)
{
    return QuizFacts::pageName(page + 1);
}

QString optionName(int question, int row)
{
    return QuizFacts::radioButtonName(question + 1, row + 1);
}

// Gives the question counted from 0 but the row counted from 1, as the model's answers are,
// whereas optionName() takes both from 0.
bool parseOptionName(const QString &name, int *question, int *row)
{
    if (!QuizFacts::parseRadioButtonName(name, question, row))
        return false;
    --*question;
    return true;
}

QString nameOf(const QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("(no focus)");
}

}

// Widgets that are not found stay null here and are reported by run() before it uses them. The
// model takes the label's text at this moment as the one expected until Finish, so mark must stay
// declared before model. actionCount must be at least 10, because a tenth of it is the bound of a
// draw.
RandomSession::RandomSession(QWidget *window, quint32 seed, int actionCount)
    : window(window)
    , seed(seed)
    , actionCount(actionCount)
    , random(seed)
    , back(window->findChild<QPushButton *>(QStringLiteral("button_back")))
    , next(window->findChild<QPushButton *>(QStringLiteral("button_next")))
    , finish(window->findChild<QPushButton *>(QStringLiteral("button_finish")))
    , close(window->findChild<QPushButton *>(QStringLiteral("button_close")))
    , mark(window->findChild<QLabel *>(QStringLiteral("label_mark")))
    , model(mark ? mark->text() : QString())
{
    // With 300 actions this is 300 - 50 - (0 to 29), so the walk to Finish begins between action
    // 221 and 250.
    finishAt = actionCount - shortestTail - below(actionCount / 10);
    closeAtEnd = below(2) == 1;
    // Gives 30 to 90 percent.
    keyPercent = 30 + below(61);
    for (int page = 0; page < int(pages.size()); ++page)
        pages[page] = window->findChild<QWidget *>(pageName(page));
    for (int question = 0; question < QuizModel::questionCount; ++question) {
        for (int row = 0; row < QuizModel::optionCount; ++row)
            options[question][row] = window->findChild<QRadioButton *>(optionName(question, row));
    }
}

QString RandomSession::run()
{
    const QString missing = missingWidgets();
    if (!missing.isEmpty())
        return missing;
    Action start;
    start.description = QStringLiteral("start");
    // Checks the untouched window first, so that a wrong starting state is not blamed on the first
    // action.
    QString failure = check(0, start);
    for (int index = 1; failure.isEmpty() && index <= actionCount && !model.isClosed(); ++index)
        failure = play(index);
    return failure;
}

bool RandomSession::reachedResults() const
{
    return model.isFinished();
}

int RandomSession::answersChosenByKeyboard() const
{
    return keyboardAnswers;
}

QString RandomSession::missingWidgets() const
{
    QStringList missing;
    if (!back || !next || !finish || !close || !mark)
        missing << QStringLiteral("a navigation button, Close or label_mark");
    for (int page = 0; page < int(pages.size()); ++page) {
        if (!pages[page])
            missing << pageName(page);
    }
    for (int question = 0; question < QuizModel::questionCount; ++question) {
        for (int row = 0; row < QuizModel::optionCount; ++row) {
            if (!options[question][row])
                missing << optionName(question, row);
        }
    }
    return missing.isEmpty() ? QString() : QStringLiteral("the window lacks ") + missing.join(QStringLiteral(", "));
}

QString RandomSession::play(int index)
{
    // The action must be chosen before it is performed: a key's target is the widget that has the
    // focus now, and the key itself may move the focus.
    const Action action = chooseAction(index);
    const QuizSnapshot before = model.expected();
    perform(action);
    applyToModel(action);
    // Counts changed answers, not key presses, so Space on an option that is already checked adds
    // nothing.
    if (!action.clicked && model.expected().answers != before.answers)
        ++keyboardAnswers;
    trail << QStringLiteral("#%1 %2").arg(index).arg(action.description);
    if (trail.size() > trailLength)
        trail.removeFirst();
    return check(index, action);
}

QString RandomSession::check(int index, const Action &action) const
{
    const QuizSnapshot actual = readWindow();
    return model.expected().differencesFrom(actual).isEmpty() ? QString() : report(index, action, actual);
}

// Close can come only as the very last action, and only if the constructor drew it; until then the
// results page gets frozen actions.
RandomSession::Action RandomSession::chooseAction(int index)
{
    if (model.isFinished())
        return index == actionCount && closeAtEnd ? closingAction() : frozenAction();
    return index >= finishAt ? finishingAction() : exploringAction();
}

// Finish and Close end what can be explored, so they wait for the end of the session.
RandomSession::Action RandomSession::exploringAction()
{
    if (below(100) < keyPercent)
        return randomKey(finish);
    // Of the actions that are not keys, 45 in 100 click Back or Next, 35 an option and 20 a label.
    const int roll = below(100);
    if (roll < 45)
        return navigationClick(false);
    if (roll < 80)
        return optionClick();
    return labelClick();
}

// Repeated calls walk forward until the last page shows Finish, then press it. From page index 3
// that takes six times Next and once Finish.
RandomSession::Action RandomSession::finishingAction()
{
    return spaceOr(finish->isVisible() ? finish : next);
}

RandomSession::Action RandomSession::frozenAction()
{
    // The navigation buttons are disabled by now, so clicks on them must change nothing. Space on
    // Close is held back, as it would end the session early.
    const int roll = below(100);
    if (roll < 25)
        return navigationClick(true);
    if (roll < 35)
        return labelClick();
    return randomKey(close);
}

RandomSession::Action RandomSession::closingAction()
{
    return spaceOr(close);
}

RandomSession::Action RandomSession::navigationClick(bool finishAllowed)
{
    QList<QPushButton *> shown;
    for (QPushButton *button : { back, next, finish }) {
        if (button->isVisible() && (finishAllowed || button != finish))
            shown << button;
    }
    // The list is not empty: the model has Next shown on every page, and the session stops as soon
    // as the window differs from it.
    QPushButton *button = shown.at(below(int(shown.size())));
    return click(button, button->rect().center());
}

RandomSession::Action RandomSession::optionClick()
{
    // Used only before Finish, and the last check matched the model, so shownPage() is a question
    // index here and not the results page or noSinglePage.
    QRadioButton *option = options[shownPage()][below(QuizModel::optionCount)];
    return click(option, option->rect().center());
}

// A point inside the wording, away from the pixel row that neighbouring boxes share.
RandomSession::Action RandomSession::labelClick()
{
    const QList<QLabel *> labels = pages[shownPage()]->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QLabel *label = labels.at(below(int(labels.size())));
    // In a label 20 pixels high the point lies in rows 1 to 18, leaving out 0 and 19. The height
    // must be more than 2, or below() gets no valid bound.
    const QPoint position(below(label->width()), 1 + below(label->height() - 2));
    // If another widget lies at that point, it would get the click while the model was told of the
    // label, so a key is drawn instead.
    if (window->childAt(label->mapTo(window, position)) != label)
        return randomKey(nullptr);
    return click(label, position);
}

RandomSession::Action RandomSession::randomKey(const QWidget *forbiddenTarget)
{
    const KeyChoice &choice = keyChoices[below(int(std::size(keyChoices)))];
    // Space would press the button that has to wait, so Tab takes its place. Return and Enter need
    // no such swap, as the model expects them to press nothing.
    if (choice.key == Qt::Key_Space && forbiddenTarget && focusedWidget() == forbiddenTarget)
        return keyPress(Qt::Key_Tab, Qt::NoModifier, "Tab");
    return keyPress(choice.key, choice.modifiers, choice.name);
}

RandomSession::Action RandomSession::spaceOr(QWidget *button)
{
    // A key goes to the focused widget, so Space is an option only when the button has the focus.
    // The second draw is made only then.
    if (focusedWidget() == button && below(2) == 1)
        return keyPress(Qt::Key_Space, Qt::NoModifier, "Space");
    return click(button, button->rect().center());
}

RandomSession::Action RandomSession::click(QWidget *widget, const QPoint &position)
{
    Action action;
    action.target = widget->objectName();
    action.description = QStringLiteral("click %1 at (%2, %3)").arg(action.target).arg(position.x()).arg(position.y());
    action.clicked = widget;
    // The report gives the point within the widget, but the event is sent to the window and needs
    // window coordinates.
    action.position = widget->mapTo(window, position);
    return action;
}

RandomSession::Action RandomSession::keyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, const char *name)
{
    Action action;
    action.target = focusedWidget() ? focusedWidget()->objectName() : QString();
    action.description = QStringLiteral("key %1 on %2").arg(QLatin1String(name), nameOf(focusedWidget()));
    action.key = key;
    action.modifiers = modifiers;
    return action;
}

// Events enter through the window, as the platform delivers them: clicks reach the widget
// under the point, keys the widget with the focus.
void RandomSession::perform(const Action &action)
{
    if (action.clicked)
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, action.position);
    else
        QTest::keyClick(window->windowHandle(), action.key, action.modifiers);
}

// A click and Space both activate their target, and Up and Down matter only on an option. The
// other keys leave the model as it is, so the check after them fails if they change anything it
// compares.
void RandomSession::applyToModel(const Action &action)
{
    if (action.clicked || action.key == Qt::Key_Space) {
        activateInModel(action.target);
        return;
    }
    int question = 0;
    int row = 0;
    if ((action.key == Qt::Key_Up || action.key == Qt::Key_Down) && parseOptionName(action.target, &question, &row))
        model.pressArrowOnOption(question, row, action.key == Qt::Key_Up ? -1 : +1);
}

// Calls the model even for disabled buttons; its own rules ignore what is not allowed.
void RandomSession::activateInModel(const QString &name)
{
    int question = 0;
    int row = 0;
    if (name == QLatin1String("button_next"))
        model.clickNext();
    else if (name == QLatin1String("button_back"))
        model.clickBack();
    else if (name == QLatin1String("button_finish"))
        model.clickFinish();
    else if (name == QLatin1String("button_close"))
        model.clickClose();
    else if (parseOptionName(name, &question, &row))
        model.chooseOption(question, row);
}

QuizSnapshot RandomSession::readWindow() const
{
    QuizSnapshot snapshot;
    snapshot.windowShown = window->isVisible();
    snapshot.page = shownPage();
    // isVisibleTo() disregards whether the window itself is shown, so the buttons and the page
    // still count as shown after Close, as in the model.
    snapshot.backShown = back->isVisibleTo(window);
    snapshot.backEnabled = back->isEnabled();
    snapshot.nextShown = next->isVisibleTo(window);
    snapshot.nextEnabled = next->isEnabled();
    snapshot.finishShown = finish->isVisibleTo(window);
    snapshot.finishEnabled = finish->isEnabled();
    for (int question = 0; question < QuizModel::questionCount; ++question) {
        int &answer = snapshot.answers[question];
        for (int row = 0; row < QuizModel::optionCount; ++row) {
            // The first checked row is stored counted from 1, and a further one turns it into
            // severalAnswers: rows 2 and 4 checked give 2, then -1.
            if (options[question][row]->isChecked())
                answer = answer == QuizSnapshot::noAnswer ? row + 1 : QuizSnapshot::severalAnswers;
        }
    }
    snapshot.mark = mark->text();
    return snapshot;
}

int RandomSession::shownPage() const
{
    int shown = QuizSnapshot::noSinglePage;
    for (int page = 0; page < int(pages.size()); ++page) {
        if (pages[page]->isVisibleTo(window)) {
            if (shown != QuizSnapshot::noSinglePage)
                return QuizSnapshot::noSinglePage;
            shown = page;
        }
    }
    return shown;
}

QWidget *RandomSession::focusedWidget() const
{
    return window->focusWidget();
}

QString RandomSession::report(int index, const Action &action, const QuizSnapshot &actual) const
{
    const QuizSnapshot expected = model.expected();
    // The seed fills both places marked %1. The six texts follow in one call, so that percent
    // signs inside them are not replaced.
    return QStringLiteral("seed %1: action %2 of %3, \"%4\", left the model; differs in: %5\n"
                          "  model:  %6\n  window: %7\n  focus now on %8\n  actions before it: %9\n"
                          "  replay this session alone with QUIZ_RANDOM_SEED=%1")
        .arg(seed)
        .arg(index)
        .arg(actionCount)
        .arg(action.description, expected.differencesFrom(actual).join(QStringLiteral(", ")), expected.describe(),
             actual.describe(), nameOf(focusedWidget()), earlierActions());
}

QString RandomSession::earlierActions() const
{
    // The last entry is the failing action, which the report already names, so at most eight
    // remain. If the start check fails, the trail is still empty.
    const QStringList earlier = trail.mid(0, trail.size() - 1);
    return earlier.isEmpty() ? QStringLiteral("none") : earlier.join(QStringLiteral("; "));
}

// Gives 0 to bound - 1, so bound must be positive. The C++ standard fixes the output of mt19937
// but not that of its distributions, so a plain remainder keeps a seed's numbers the same with
// every library.
int RandomSession::below(int bound)
{
    return int(random() % quint32(bound));
}
