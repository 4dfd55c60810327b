// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "quizfacts.h"

#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// Drives a real main window with simulated mouse clicks and compares what it shows with the
// expected facts from QuizFacts. The helpers find widgets by object name, click them through the
// window, walk to a question and fold the visible state into one string, so that a single
// comparison covers the page and its buttons. The test slots take a row of clicks or a plan of
// radio buttons, play it and compare the page, the checked options, the mark or the recorded
// answers. Further slots check the window's meta object and that closing it ends the event loop.
const int lastQuestion = QuizFacts::questionCount;
// What label_mark holds until finish is clicked. QLabel::text() returns the markup as it was set,
// so the comparison needs the whole document and not just its blank visible text.
const char blankCountText[] = "<html><head/><body><p><br/></p></body></html>";
// Filled during static initialization, before main creates the application, so answerKeyName must
// work without one. The names stand in question order, which lets follow() walk through them going
// forward only.
const QStringList answerKey = [] {
    QStringList names;
    for (int question = 1; question <= QuizFacts::questionCount; ++question)
        names << QuizFacts::answerKeyName(question);
    return names;
}();

// Looks a widget up at any depth, so widgets on pages that are not showing are found as well. The
// result is never null, which is why callers use it unchecked.
template <typename Widget>
Widget *child(const QWidget &window, const QString &name)
{
    auto *widget = window.findChild<Widget *>(name);
    // qFatal ends the process: a renamed widget stops the run with its name in the message instead
    // of a null pointer crash later on.
    if (!widget)
        qFatal("the window has no %s named %s", Widget::staticMetaObject.className(), qPrintable(name));
    return widget;
}

// Takes the question number out of a name such as "rb3_2", which gives 3. A name that does not
// parse is a mistake in the test data and ends the process.
int questionOfRadioButton(const QString &name)
{
    int question = 0;
    int row = 0;
    if (!QuizFacts::parseRadioButtonName(name, &question, &row))
        qFatal("%s names no radio button", qPrintable(name));
    return question;
}

// The click goes to the window at the widget's place, so it reaches whatever lies on top
// there, as a user's click would.
void clickAt(const QWidget *widget, const QPoint &position)
{
    // windowHandle() is null until the top-level window exists natively, so the window must have
    // been shown before any click. mapTo turns the widget's own coordinates into those of the same
    // window that receives the event.
    const QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, position));
}

void click(const QWidget *widget)
{
    // rect() starts at (0, 0) in the widget's own coordinates, as clickAt expects. For a widget of
    // 80 by 24 pixels the centre is (39, 11).
    clickAt(widget, widget->rect().center());
}

void clickNext(const MainWindow &window)
{
    click(child<QPushButton>(window, "button_next"));
}

void clickBack(const MainWindow &window)
{
    click(child<QPushButton>(window, "button_back"));
}

// Plays one letter of a click string: 'N' is next, and every other character counts as back, so a
// typing mistake in a row is not reported here.
void clickNextOrBack(const MainWindow &window, QChar button)
{
    if (button == QLatin1Char('N'))
        clickNext(window);
    else
        clickBack(window);
}

void clickFinish(const MainWindow &window)
{
    click(child<QPushButton>(window, "button_finish"));
}

void clickClose(const MainWindow &window)
{
    click(child<QPushButton>(window, "button_close"));
}

// Gives the object name of the current page, or an empty string when the stack has no page.
QString shownPage(const MainWindow &window)
{
    const QWidget *page = child<QStackedWidget>(window, "stackedWidget")->currentWidget();
    return page ? page->objectName() : QString();
}

int shownQuestion(const MainWindow &window)
{
    // The stack counts from 0 and questions from 1, so this holds only while the question pages
    // stand first in the stack and in question order.
    return child<QStackedWidget>(window, "stackedWidget")->currentIndex() + 1;
}

QString markText(const MainWindow &window)
{
    return child<QLabel>(window, "label_mark")->text();
}

// Walks to a question with the next and back buttons and tells whether it got there. It works only
// while those buttons respond, so not once finish has disabled them.
bool goToQuestion(const MainWindow &window, int question)
{
    // The step limit keeps a button that does nothing from looping forever. With ten questions it
    // allows 20 clicks, while the longest walk, from 1 to 10, needs 9. The direction is chosen
    // anew before each click.
    for (int step = 0; step < 2 * lastQuestion && shownQuestion(window) != question; ++step) {
        if (shownQuestion(window) < question)
            clickNext(window);
        else
            clickBack(window);
    }
    return shownQuestion(window) == question;
}

// A step is either a radio button to click ("rb3_2") or a question to go to ("@3").
bool follow(const MainWindow &window, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1Char('@'))) {
            // toInt() gives 0 for text that is no number. No page counts as question 0, so such a
            // step uses up the click limit and makes follow() return false.
            if (!goToQuestion(window, step.mid(1).toInt()))
                return false;
            continue;
        }
        // The page has to be showing before the click, because the click goes to a place in the
        // window and would otherwise hit whatever the current page has there.
        if (!goToQuestion(window, questionOfRadioButton(step)))
            return false;
        click(child<QRadioButton>(window, step));
    }
    return true;
}

// Visibility and enabled state are reported separately, so a hidden button still has to have the
// expected enabled state.
QString buttonState(bool visible, bool enabled)
{
    return QLatin1String(visible ? "shown" : "hidden") + QLatin1String(enabled ? "+enabled" : "+disabled");
}

QString buttonState(const QPushButton *button)
{
    // isVisible() is also false while the window itself is not shown, so this is meaningful only
    // after init() has shown it.
    return buttonState(button->isVisible(), button->isEnabled());
}

// Builds the one format used for both the actual and the expected state. Question 2 reads "page_2
// | back shown+enabled | next shown+enabled | finish hidden+enabled".
QString stateText(const QString &page, const QString &back, const QString &next, const QString &finish)
{
    return page + QLatin1String(" | back ") + back + QLatin1String(" | next ") + next + QLatin1String(" | finish ")
        + finish;
}

QString actualState(const MainWindow &window)
{
    return stateText(shownPage(window), buttonState(child<QPushButton>(window, "button_back")),
                     buttonState(child<QPushButton>(window, "button_next")),
                     buttonState(child<QPushButton>(window, "button_finish")));
}

// The rules for a question page: back is hidden on question 1 only, next is shown even on the last
// question, finish is shown on the last question only, and all three stay enabled.
QString questionState(int question)
{
    return stateText(QuizFacts::pageName(question), buttonState(question > 1, true), buttonState(true, true),
                     buttonState(question == lastQuestion, true));
}

// After finish all three buttons are in view but disabled, so the answers can no longer be
// revisited.
QString resultState()
{
    return stateText(QStringLiteral("page_11"), buttonState(true, false), buttonState(true, false),
                     buttonState(true, false));
}

// Collects the checked options of all pages, not just the current one, so a click that disturbs
// another page shows up too.
QString checkedRadioButtons(const MainWindow &window)
{
    QStringList checked;
    for (const QRadioButton *radioButton : window.findChildren<QRadioButton *>()) {
        if (radioButton->isChecked())
            checked << radioButton->objectName();
    }
    checked.sort();
    return checked.join(QLatin1Char(' '));
}

QString expectedSelection(const std::map<int, QString> &selectionByQuestion)
{
    QStringList checked;
    for (const auto &selection : selectionByQuestion)
        checked << selection.second;
    // Both sides must be sorted as text. The map yields question 1 before question 10, but as text
    // "rb10_3" comes before "rb1_4", because '0' sorts before '_'.
    checked.sort();
    return checked.join(QLatin1Char(' '));
}

// Runs the event loop until the quiz ends it; a loop the quiz fails to end is cut off and reported.
int runEventLoopGuarded()
{
    // A local timer, so it is destroyed and cannot fire once the loop has returned.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        // The code -1 becomes the return value of exec(). Callers compare with 0, the code of an
        // ordinary quit, so a loop that had to be cut off after 30 seconds fails the test.
        QCoreApplication::exit(-1);
    });
    watchdog.start(30000);
    return QApplication::exec();
}

}

// QtTest finds the tests through the meta object, so they must be private slots. For each row that
// a "_data" slot adds, it runs init(), the test and cleanup() in that order.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void navigation_data();
    void navigation();
    void backThroughTheMetaObjectOnQuestion1_data();
    void backThroughTheMetaObjectOnQuestion1();

    void scoring_data();
    void scoring();

    void answers_data();
    void answers();
    void selection_data();
    void selection();
    void clickOnOptionWordingSelectsNothing_data();
    void clickOnOptionWordingSelectsNothing();
    void nothingIsSelectedAtStart();

    void metaObjectIdentity();
    void ownMethods_data();
    void ownMethods();
    void qtMetacast_data();
    void qtMetacast();
    void slotRunsOncePerClick_data();
    void slotRunsOncePerClick();

    void closeAfterFinishEndsTheEventLoop();
    void closingOnAQuestionPageEndsTheEventLoop_data();
    void closingOnAQuestionPageEndsTheEventLoop();

private:
    // Owned here and non-null only between init() and cleanup().
    std::unique_ptr<MainWindow> window;
};

// The quiz keeps its place and its count for the whole process, so every row must run in a
// process of its own (the test is registered ISOLATED) and starts from a fresh window.
void tst_MainWindow::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    // Clicks are sent to the native window, so the test waits until it is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_MainWindow::cleanup()
{
    window.reset();
}

// Each letter in clicks has one entry in questions: the question that must be showing after that
// click.
void tst_MainWindow::navigation_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QList<int>>("questions");

    // One click fewer than there are questions: nine times next leads from question 1 to 10.
    const QString toLast(lastQuestion - 1, QLatin1Char('N'));
    const QList<int> forward{ 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    QTest::newRow("start") << QString() << QList<int>{};
    QTest::newRow("next up to question 10") << toLast << forward;
    QTest::newRow("next on question 10 once then back") << toLast + "NB" << forward + QList<int>{ 10, 9 };
    // Surplus clicks on the last page must leave no trace. If they were counted on silently, the
    // single back at the end would not show question 9.
    QTest::newRow("next on question 10 many times then back")
        << toLast + "NNNNNB" << forward + QList<int>{ 10, 10, 10, 10, 10, 9 };
    QTest::newRow("back on question 2") << "NB" << QList<int>{ 2, 1 };
    QTest::newRow("back on question 10 then next on 9") << toLast + "BN" << forward + QList<int>{ 9, 10 };
    QTest::newRow("back and forth") << "NNNBBBNNB" << QList<int>{ 2, 3, 4, 3, 2, 1, 2, 3, 2 };
    QTest::newRow("all the way back") << toLast + "BBBBBBBBB" << forward + QList<int>{ 9, 8, 7, 6, 5, 4, 3, 2, 1 };
}

void tst_MainWindow::navigation()
{
    QFETCH(QString, clicks);
    QFETCH(QList<int>, questions);
    // Guards the loop below, which reads both columns with the same index.
    QCOMPARE(clicks.size(), questions.size());

    // Checked before any click, so the "start" row, which has none, still tests the first page.
    QCOMPARE(actualState(*window), questionState(1));
    for (int step = 0; step < clicks.size(); ++step) {
        clickNextOrBack(*window, clicks.at(step));
        const QString actual = actualState(*window);
        const QString expected = questionState(questions.at(step));
        QVERIFY2(
            actual == expected,
            qPrintable(
                QStringLiteral("after click %1 of %2: %3, expected %4").arg(step + 1).arg(clicks, actual, expected)));
    }
}

// The back button is hidden on question 1, so a click cannot reach its slot there. These rows call
// the slot by name instead.
void tst_MainWindow::backThroughTheMetaObjectOnQuestion1_data()
{
    QTest::addColumn<QString>("clicksBefore");
    QTest::addColumn<int>("invocations");

    QTest::newRow("at start, once") << QString() << 1;
    QTest::newRow("at start, three times") << QString() << 3;
    QTest::newRow("back on question 1 again") << "NB" << 1;
}

void tst_MainWindow::backThroughTheMetaObjectOnQuestion1()
{
    QFETCH(QString, clicksBefore);
    QFETCH(int, invocations);

    for (const QChar button : clicksBefore)
        clickNextOrBack(*window, button);
    // invokeMethod returns false when no slot has this name. Called from the window's own thread
    // it runs the slot at once, so the state can be compared straight afterwards.
    for (int invocation = 0; invocation < invocations; ++invocation)
        QVERIFY(QMetaObject::invokeMethod(window.get(), "on_button_back_clicked"));
    QCOMPARE(actualState(*window), questionState(1));

    // One next must lead to question 2. Had the calls pushed a position below question 1, the page
    // could still look right above, but this click would fall short.
    clickNext(*window);
    QCOMPARE(actualState(*window), questionState(2));
}

// A later option on the same page replaces an earlier one, so correct counts the questions whose
// last choice matches the key.
void tst_MainWindow::scoring_data()
{
    QTest::addColumn<QStringList>("plan");
    QTest::addColumn<int>("correct");

    QTest::newRow("every key option") << answerKey << 10;
    QTest::newRow("no option") << QStringList() << 0;
    QTest::newRow("a wrong option everywhere")
        << QStringList{ "rb1_2", "rb2_1", "rb3_1", "rb4_1", "rb5_1", "rb6_3", "rb7_4", "rb8_2", "rb9_1", "rb10_3" }
        << 0;
    // Questions 3, 6 and 10 get the key option first and then a wrong one, which leaves 10 - 3 =
    // 7.
    QTest::newRow("key then another option on the same page")
        << QStringList{ "rb1_1", "rb2_4", "rb3_3", "rb3_1", "rb4_4",  "rb5_3", "rb6_2",
                        "rb6_3", "rb7_3", "rb8_1", "rb9_4", "rb10_4", "rb10_1" }
        << 7;
    QTest::newRow("answers kept across back and next")
        << QStringList{ "rb1_1", "rb2_4", "rb3_3", "rb4_4", "rb5_3", "@1", "rb6_2", "@2", "@9" } << 6;
    // Question 1 ends on a wrong row, question 2 returns to its key row and question 3 stays
    // right, which makes 2.
    QTest::newRow("key changed after going back")
        << QStringList{ "rb1_1", "rb2_4", "rb3_3", "@1", "rb1_3", "rb2_1", "rb2_4" } << 2;
    QTest::newRow("only the last question right") << QStringList{ "rb10_4" } << 1;
    QTest::newRow("mixed") << QStringList{ "rb1_1", "rb2_2", "rb4_4",  "rb5_3", "rb6_3", "rb7_3",
                                           "rb8_4", "rb9_1", "rb10_4", "@2",    "rb2_4" }
                           << 6;
}

void tst_MainWindow::scoring()
{
    QFETCH(QStringList, plan);
    QFETCH(int, correct);

    QVERIFY(follow(*window, plan));
    // Finish is shown on the last question only, and a plan may end on any page.
    QVERIFY(goToQuestion(*window, lastQuestion));
    clickFinish(*window);

    QCOMPARE(markText(*window), QString::number(correct));
    QCOMPARE(actualState(*window), resultState());

    // With the three buttons disabled, further clicks must neither leave the result page nor
    // change the mark.
    clickBack(*window);
    clickNext(*window);
    clickFinish(*window);
    QCOMPARE(markText(*window), QString::number(correct));
    QCOMPARE(actualState(*window), resultState());
}

// Each question's marked row, in order, as the plan leaves it: a digit per question, 0 for none.
void tst_MainWindow::answers_data()
{
    QTest::addColumn<QStringList>("plan");
    QTest::addColumn<QString>("marked");

    QTest::newRow("every key option") << answerKey << "1434323144";
    QTest::newRow("no option") << QStringList() << "0000000000";
    QTest::newRow("rows the form creates out of order, and the last changed twice")
        << QStringList{ "rb2_1", "rb2_2", "rb3_4", "rb10_1", "rb10_2" } << "0240000002";
    // Question 1 moves from row 1 to 3, question 4 has row 4 and question 9 has row 2. The rest
    // stay 0, so the text is "3004000020".
    QTest::newRow("changed after going back, blanks between")
        << QStringList{ "rb1_1", "rb4_4", "rb9_2", "@1", "rb1_3" } << "3004000020";
}

void tst_MainWindow::answers()
{
    QFETCH(QStringList, plan);
    QFETCH(QString, marked);

    QVERIFY(follow(*window, plan));
    QVERIFY(goToQuestion(*window, lastQuestion));
    clickFinish(*window);

    QString markedRows;
    QString rightRows;
    QString keyRows;
    // Each row number adds one digit, so an answer's place in the string is its question. A
    // missing, extra or misplaced answer therefore changes the text.
    for (const MainWindow::Answer &answer : window->answers()) {
        markedRows += QString::number(answer.marked);
        rightRows += QString::number(answer.right);
    }
    for (const int row : QuizFacts::answerKeyRows)
        keyRows += QString::number(row);
    QCOMPARE(markedRows, marked);
    // The right rows must equal the key whatever was marked, even when no option was chosen.
    QCOMPARE(rightRows, keyRows);
}

void tst_MainWindow::selection_data()
{
    QTest::addColumn<QStringList>("clicks");

    QTest::newRow("each option of one page in turn") << QStringList{ "rb3_2", "rb3_4", "rb3_1", "rb3_3" };
    QTest::newRow("first page, top to bottom") << QStringList{ "rb1_1", "rb1_2", "rb1_3", "rb1_4" };
    QTest::newRow("second page, in creation order") << QStringList{ "rb2_4", "rb2_1", "rb2_2", "rb2_3" };
    // Clicking a checked radio button again must leave it checked rather than clear it.
    QTest::newRow("the checked option clicked again") << QStringList{ "rb4_1", "rb4_1", "rb4_3", "rb4_3" };
    QTest::newRow("pages apart") << QStringList{ "rb1_2", "rb2_3",  "rb2_1", "rb3_4",
                                                 "rb1_4", "rb10_2", "rb9_2", "rb10_3" };
}

void tst_MainWindow::selection()
{
    QFETCH(QStringList, clicks);

    std::map<int, QString> selectionByQuestion;
    for (int step = 0; step < clicks.size(); ++step) {
        const QString &radioButton = clicks.at(step);
        QVERIFY(follow(*window, { radioButton }));
        // The map models the rule under test: a new choice replaces the one for its own question
        // and leaves the others alone. "rb2_3" followed by "rb2_1" keeps only "rb2_1", while
        // "rb1_2" stays.
        selectionByQuestion[questionOfRadioButton(radioButton)] = radioButton;
        const QString actual = checkedRadioButtons(*window);
        const QString expected = expectedSelection(selectionByQuestion);
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("after clicking %1 (step %2): checked %3, expected %4")
                                .arg(radioButton)
                                .arg(step + 1)
                                .arg(actual, expected)));
    }
}

void tst_MainWindow::clickOnOptionWordingSelectsNothing_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("optionLabel");

    // Indexed by question - 1, so it needs an entry for every question. The label name also serves
    // as the row's name.
    const char *const keyOptionLabels[] = { "label_7",  "label_11", "label_20", "label_21", "label_30",
                                            "label_34", "label_40", "label_42", "label_46", "label_51" };
    for (int question = 1; question <= lastQuestion; ++question) {
        const char *label = keyOptionLabels[question - 1];
        QTest::newRow(label) << question << QString::fromLatin1(label);
    }
    QTest::newRow("label_35") << 6 << "label_35";
}

void tst_MainWindow::clickOnOptionWordingSelectsNothing()
{
    QFETCH(int, question);
    QFETCH(QString, optionLabel);

    // The label's page must be in front, or the clicks would land on another question and prove
    // nothing about this wording.
    QVERIFY(goToQuestion(*window, question));
    const auto *label = child<QLabel>(*window, optionLabel);
    click(label);
    // A second try one pixel in from the left edge, at half height, since the centre covers only
    // one spot of the label.
    clickAt(label, QPoint(1, label->height() / 2));

    QCOMPARE(checkedRadioButtons(*window), QString());
}

void tst_MainWindow::nothingIsSelectedAtStart()
{
    // Ten questions with four options each. Without this count, a window with no radio buttons at
    // all would pass the check that none is selected.
    QCOMPARE(window->findChildren<QRadioButton *>().size(), 40);
    QCOMPARE(checkedRadioButtons(*window), QString());
}

void tst_MainWindow::metaObjectIdentity()
{
    const QMetaObject &metaObject = MainWindow::staticMetaObject;
    QCOMPARE(QByteArray(metaObject.className()), QByteArrayLiteral("MainWindow"));
    QCOMPARE(metaObject.superClass(), &QMainWindow::staticMetaObject);
    // The object must report MainWindow's own meta object, not one of a base class.
    QCOMPARE(window->metaObject(), &metaObject);
    // The counts include what is inherited and the offsets mark where the class's own entries
    // begin, so equal values mean that MainWindow adds none.
    QCOMPARE(metaObject.propertyCount(), metaObject.propertyOffset());
    QCOMPARE(metaObject.enumeratorCount(), metaObject.enumeratorOffset());
    QCOMPARE(metaObject.classInfoCount(), metaObject.classInfoOffset());
    QCOMPARE(metaObject.constructorCount(), 0);
}

// The index is a slot's place among MainWindow's own methods, which follows the order of
// declaration. Reordering the slots in the class breaks these rows.
void tst_MainWindow::ownMethods_data()
{
    QTest::addColumn<int>("relativeIndex");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("0") << 0 << QByteArrayLiteral("on_button_next_clicked");
    QTest::newRow("1") << 1 << QByteArrayLiteral("on_button_back_clicked");
    QTest::newRow("2") << 2 << QByteArrayLiteral("on_button_finish_clicked");
    QTest::newRow("3") << 3 << QByteArrayLiteral("on_button_close_clicked");
}

void tst_MainWindow::ownMethods()
{
    QFETCH(int, relativeIndex);
    QFETCH(QByteArray, name);

    const QMetaObject &metaObject = MainWindow::staticMetaObject;
    // An exact count, so a method added to the meta object fails here even though it has no row of
    // its own.
    QCOMPARE(metaObject.methodCount() - metaObject.methodOffset(), 4);
    // method() takes an index that counts inherited methods too, hence the offset.
    const QMetaMethod method = metaObject.method(metaObject.methodOffset() + relativeIndex);
    QCOMPARE(method.name(), name);
    QCOMPARE(method.methodSignature(), name + "()");
    QCOMPARE(method.methodType(), QMetaMethod::Slot);
    QCOMPARE(method.access(), QMetaMethod::Private);
    QCOMPARE(method.parameterCount(), 0);
    QCOMPARE(method.returnType(), int(QMetaType::Void));
}

void tst_MainWindow::qtMetacast_data()
{
    QTest::addColumn<bool>("nullName");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("castsToTheWindow");
    QTest::addColumn<bool>("castsToSomething");

    QTest::newRow("MainWindow") << false << QByteArrayLiteral("MainWindow") << true << true;
    QTest::newRow("QMainWindow") << false << QByteArrayLiteral("QMainWindow") << false << true;
    QTest::newRow("QWidget") << false << QByteArrayLiteral("QWidget") << false << true;
    QTest::newRow("QPaintDevice") << false << QByteArrayLiteral("QPaintDevice") << false << true;
    QTest::newRow("QObject") << false << QByteArrayLiteral("QObject") << false << true;
    QTest::newRow("other class") << false << QByteArrayLiteral("QDialog") << false << false;
    QTest::newRow("other case") << false << QByteArrayLiteral("mainwindow") << false << false;
    QTest::newRow("prefix") << false << QByteArrayLiteral("MainWindo") << false << false;
    // Null needs a flag of its own: constData() of an empty QByteArray points to an empty string
    // and is not a null pointer.
    QTest::newRow("null") << true << QByteArray() << false << false;
}

void tst_MainWindow::qtMetacast()
{
    QFETCH(bool, nullName);
    QFETCH(QByteArray, className);
    QFETCH(bool, castsToTheWindow);
    QFETCH(bool, castsToSomething);

    const char *name = nullName ? nullptr : className.constData();
    void *cast = window->qt_metacast(name);

    QCOMPARE(cast != nullptr, castsToSomething);
    // Only the class's own name has to give the window's address. Any other name must give what
    // QMainWindow answers, which may be a different address for a second base such as
    // QPaintDevice, or null for an unknown class.
    if (castsToTheWindow)
        QCOMPARE(cast, static_cast<void *>(window.get()));
    else
        QCOMPARE(cast, window->QMainWindow::qt_metacast(name));
}

// Each row ends in a state that a slot run twice would miss: next would reach page_3, back from
// question 3 would reach page_1, and a mark added up twice would not read 10.
void tst_MainWindow::slotRunsOncePerClick_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("mark");

    QTest::newRow("button_next") << QStringList() << "button_next"
                                 << "page_2" << blankCountText;
    QTest::newRow("button_back") << QStringList{ "@3" } << "button_back"
                                 << "page_2" << blankCountText;
    QTest::newRow("button_finish") << answerKey << "button_finish"
                                   << "page_11"
                                   << "10";
}

void tst_MainWindow::slotRunsOncePerClick()
{
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QString, mark);

    // Brings the window to where the button is in use. For finish, the key's last entry leaves it
    // on question 10.
    QVERIFY(follow(*window, before));
    click(child<QPushButton>(*window, button));

    QCOMPARE(shownPage(*window), page);
    QCOMPARE(markText(*window), mark);
}

void tst_MainWindow::closeAfterFinishEndsTheEventLoop()
{
    QVERIFY(goToQuestion(*window, lastQuestion));
    clickFinish(*window);
    QCOMPARE(actualState(*window), resultState());

    // Deferred so that the click happens inside the event loop. Quitting before exec() has started
    // would have no effect, and the loop would then run until the watchdog.
    QTimer::singleShot(0, window.get(), [this] {
        clickClose(*window);
    });
    QCOMPARE(runEventLoopGuarded(), 0);
    QVERIFY(!window->isVisible());
}

// The rows cover the first page untouched, a middle page and the last page with all answers given,
// each closed without finish.
void tst_MainWindow::closingOnAQuestionPageEndsTheEventLoop_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("question");

    QTest::newRow("question 1") << QStringList() << 1;
    QTest::newRow("question 5, answered") << QStringList{ "rb1_1", "rb5_3" } << 5;
    QTest::newRow("question 10, answered") << answerKey << 10;
}

void tst_MainWindow::closingOnAQuestionPageEndsTheEventLoop()
{
    QFETCH(QStringList, before);
    QFETCH(int, question);

    QVERIFY(follow(*window, before));
    QVERIFY(goToQuestion(*window, question));

    // Closes the window directly, since these pages are left without the finish step, and from
    // within the loop so that the quit takes effect.
    QTimer::singleShot(0, window.get(), &QWidget::close);
    QCOMPARE(runEventLoopGuarded(), 0);
    QVERIFY(!window->isVisible());
    // Closing must not act as finish: the question page stays current and the mark stays blank,
    // even with every answer given.
    QCOMPARE(shownPage(*window), QuizFacts::pageName(question));
    QCOMPARE(markText(*window), QString::fromLatin1(blankCountText));
}

// Supplies main() with a QApplication, which must exist before init() builds the window.
QTEST_MAIN(tst_MainWindow)

#include "tst_mainwindow.moc"
