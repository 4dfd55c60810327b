// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "mainwindowform.h"
#include "quizfacts.h"
#include "markingtranslator.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

// A screen reader knows a radio button only by its accessible name, so each must carry the
// wording that a sighted user reads beside it, whatever language the window is shown in, and
// its question as description, since the focus never reaches the question's label. The focus
// stays on ДАЛІ and НАЗАД while the page changes, so they are described by the question shown,
// and it lands on ЗАКРИТИ away from the score, which describes it.
class tst_AccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    // Compares what Qt's accessibility interface reports for the radio buttons and the navigation
    // buttons with the label texts in the window. Most expected texts are found by label position,
    // not through the code that sets the names, so a wrong pairing shows up as a mismatch. The
    // translation test builds the bare form with a marking translator, while the other tests build
    // MainWindow and, where the page matters, drive it with mouse clicks. The translator is shared
    // by the test functions, so cleanup takes it out again before the next one runs.
    void cleanup();
    void eachRadioButtonIsNamedByItsOption_data();
    void eachRadioButtonIsNamedByItsOption();
    void namesFollowTheTranslatedTexts_data();
    void namesFollowTheTranslatedTexts();
    void namingChangesNothingVisible();
    void navigationIsDescribedByTheQuestionShown_data();
    void navigationIsDescribedByTheQuestionShown();
    void closeIsDescribedByTheScore_data();
    void closeIsDescribedByTheScore();

private:
    // Installing a translator does not hand over its ownership, so it is a member that outlives
    // the windows built in the tests.
    MarkingTranslator translator;
};

namespace {

// Found by position alone: the option label whose box the radio button sits in front of.
const QLabel *optionBeside(const QRadioButton &radioButton)
{
    // The step from the first radio button to the first option's label is taken to be the same on
    // every row, so adding it to a radio button's position gives the corner where its label must
    // be.
    const QPoint besideRadioButton = QuizFacts::firstOptionBox.topLeft() - QuizFacts::firstRadioButtonBox.topLeft();
    // Positions are relative to the parent, so only labels directly on the same page can be
    // compared with the radio button.
    const QList<QLabel *> siblings =
        radioButton.parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QLabel *label : siblings) {
        if (label->pos() == radioButton.pos() + besideRadioButton)
            return label;
    }
    // The callers check for null and fail the test there.
    return nullptr;
}

// The label at the top of the page, above the options.
const QLabel *questionLabelOf(const QWidget &page)
{
    const QList<QLabel *> labels = page.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QLabel *label : labels) {
        // The corner must match exactly: a question label moved by one pixel is not found, and the
        // callers' checks fail.
        if (label->pos() == QuizFacts::questionBox.topLeft())
            return label;
    }
    return nullptr;
}

QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    // The placeholder turns a missing interface into a readable mismatch in the caller's
    // comparison instead of a null dereference.
    return accessible ? accessible->text(text) : QStringLiteral("<no accessible interface>");
}

QString accessibleName(QRadioButton *radioButton)
{
    return accessibleText(radioButton, QAccessible::Name);
}

// A failed check returns only from this function: the test is marked as failed, but the caller
// goes on with its next step.
void click(QWidget *window, const char *name)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    // isVisible() is true only once the window itself is shown, so callers must call show() before
    // the first click.
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Shared by both ways of translating the form. The texts must carry the translator's mark as well
// as agree with each other.
void verifyNamesMatchTranslatedOptions(const QWidget &window)
{
    const QList<QRadioButton *> radioButtons = window.findChildren<QRadioButton *>();
    // Ten questions with four options. The count also keeps the loop below from passing over an
    // empty list.
    QCOMPARE(radioButtons.size(), 40);
    for (QRadioButton *radioButton : radioButtons) {
        const QLabel *option = optionBeside(*radioButton);
        QVERIFY2(option, qPrintable(radioButton->objectName() + QStringLiteral(" has no option beside it")));
        // Without this check an option and a name that were both left untranslated would agree and
        // pass.
        QVERIFY2(option->text().startsWith(QStringLiteral("«")),
                 qPrintable(option->text() + QStringLiteral(" is untranslated")));
        QCOMPARE(accessibleName(radioButton), option->text());
        const QLabel *question = questionLabelOf(*radioButton->parentWidget());
        QVERIFY2(question, qPrintable(radioButton->objectName() + QStringLiteral(" has no question above it")));
        QVERIFY2(question->text().startsWith(QStringLiteral("«")),
                 qPrintable(question->text() + QStringLiteral(" is untranslated")));
        QCOMPARE(accessibleText(radioButton, QAccessible::Description), question->text());
    }
}

}

// Qt Test calls this by its name after each data row, also after a failed one. Removing a
// translator that was not installed does nothing.
void tst_AccessibleNames::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
}

// Makes 40 rows, from rb1_1 to rb10_4, so that a failure names the radio button concerned.
void tst_AccessibleNames::eachRadioButtonIsNamedByItsOption_data()
{
    QTest::addColumn<QString>("radioButtonName");
    for (int question = 1; question <= 10; ++question) {
        for (int row = 1; row <= 4; ++row) {
            const QString name = QuizFacts::radioButtonName(question, row);
            QTest::newRow(qPrintable(name)) << name;
        }
    }
}

void tst_AccessibleNames::eachRadioButtonIsNamedByItsOption()
{
    QFETCH(QString, radioButtonName);
    MainWindow window;
    auto *radioButton = window.findChild<QRadioButton *>(radioButtonName);
    QVERIFY(radioButton);
    const QLabel *option = optionBeside(*radioButton);
    QVERIFY(option);
    // An empty label would equal a name that was never set, so the comparison below means
    // something only when there is text.
    QVERIFY(!option->text().isEmpty());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(radioButton);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::RadioButton);
    QCOMPARE(accessible->text(QAccessible::Name), option->text());
    const QLabel *question = questionLabelOf(*radioButton->parentWidget());
    QVERIFY(question);
    QVERIFY(!question->text().isEmpty());
    QCOMPARE(accessible->text(QAccessible::Description), question->text());
}

void tst_AccessibleNames::namesFollowTheTranslatedTexts_data()
{
    QTest::addColumn<bool>("translateBeforeBuilding");
    QTest::newRow("translator installed before the window is built") << true;
    QTest::newRow("window retranslated after the translator is installed") << false;
}

void tst_AccessibleNames::namesFollowTheTranslatedTexts()
{
    QFETCH(bool, translateBeforeBuilding);
    // Installed here, the translator is already in place when setupForm fills in the texts.
    if (translateBeforeBuilding)
        QCoreApplication::installTranslator(&translator);
    QMainWindow window;
    MainWindowForm form;
    form.setupForm(&window);
    if (!translateBeforeBuilding) {
        // A plain QMainWindow knows nothing of the form, so the new language reaches the texts
        // only through the retranslateForm call, which must renew the names and descriptions along
        // with the labels.
        QCoreApplication::installTranslator(&translator);
        form.retranslateForm(&window);
    }
    verifyNamesMatchTranslatedOptions(window);
}

// A radio button's text or a label's buddy could supply an accessible name too, but the text would
// be drawn beside the button, and a buddy makes an ampersand in the label mark a shortcut. The
// names must therefore come without either.
void tst_AccessibleNames::namingChangesNothingVisible()
{
    MainWindow window;
    for (QRadioButton *radioButton : window.findChildren<QRadioButton *>())
        QVERIFY2(radioButton->text().isEmpty(), qPrintable(radioButton->objectName()));
    for (const QLabel *label : window.findChildren<QLabel *>())
        QVERIFY2(!label->buddy(), qPrintable(label->objectName()));
}

// In clicks, N presses ДАЛІ and B presses НАЗАД. "NNB" goes from question 1 to 2, 3 and back to 2.
// Ten presses of N are one more than the nine that reach question 10, so the last one must leave
// the page as it is.
void tst_AccessibleNames::navigationIsDescribedByTheQuestionShown_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("question");
    QTest::newRow("at start") << QString() << 1;
    QTest::newRow("after ДАЛІ") << QStringLiteral("N") << 2;
    QTest::newRow("after ДАЛІ, ДАЛІ, НАЗАД") << QStringLiteral("NNB") << 2;
    QTest::newRow("after ДАЛІ on the last question") << QStringLiteral("NNNNNNNNNN") << 10;
}

void tst_AccessibleNames::navigationIsDescribedByTheQuestionShown()
{
    QFETCH(QString, clicks);
    QFETCH(int, question);
    MainWindow window;
    window.show();
    for (QChar button : clicks)
        click(&window, button == QLatin1Char('N') ? "button_next" : "button_back");

    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    QCOMPARE(stack->currentIndex(), question - 1);
    const QLabel *shown = questionLabelOf(*stack->currentWidget());
    QVERIFY(shown);
    // Shows that the label found belongs to the expected page. The full stop is needed because "1"
    // alone would also match question 10.
    QVERIFY(shown->text().startsWith(QString::number(question) + QLatin1Char('.')));
    // Both buttons are checked whichever was pressed last, so the description of the one not
    // clicked must keep up as well.
    for (const char *name : { "button_next", "button_back" }) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button);
        QCOMPARE(accessibleText(button, QAccessible::Description), shown->text());
    }
}

void tst_AccessibleNames::closeIsDescribedByTheScore_data()
{
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("score");
    QTest::newRow("none marked") << QStringList() << QStringLiteral("ПРАВИЛЬНИХ ВІДПОВІДЕЙ 0 З 10.");
    // These marks agree with the "all right" row on questions 1, 2, 4, 9 and 10, hence a score of
    // 5.
    QTest::newRow("the first option created on each page")
        << QStringList{ "rb1_1", "rb2_4", "rb3_4", "rb4_4", "rb5_4", "rb6_4", "rb7_4", "rb8_4", "rb9_4", "rb10_4" }
        << QStringLiteral("ПРАВИЛЬНИХ ВІДПОВІДЕЙ 5 З 10.");
    QTest::newRow("all right") << QStringList{ "rb1_1", "rb2_4", "rb3_3", "rb4_4", "rb5_3",
                                               "rb6_2", "rb7_3", "rb8_1", "rb9_4", "rb10_4" }
                               << QStringLiteral("ПРАВИЛЬНИХ ВІДПОВІДЕЙ 10 З 10.");
}

void tst_AccessibleNames::closeIsDescribedByTheScore()
{
    QFETCH(QStringList, marked);
    QFETCH(QString, score);
    MainWindow window;
    window.show();
    for (int page = 0; page < 10; ++page) {
        // An empty list plays the session without marking anything. Any other list needs ten names
        // in page order, since one is read per page and a radio button on a hidden page could not
        // be clicked.
        if (!marked.isEmpty()) {
            auto *radioButton = window.findChild<QRadioButton *>(marked.at(page));
            QVERIFY(radioButton);
            QTest::mouseClick(radioButton, Qt::LeftButton);
            // Shows that the click landed, so a missed mark is reported here and not as a wrong
            // score at the end.
            QVERIFY(radioButton->isChecked());
        }
        // Pages 0 to 8 are left with button_next, and page 9, the last, with button_finish.
        click(&window, page < 9 ? "button_next" : "button_finish");
    }
    auto *close = window.findChild<QPushButton *>(QStringLiteral("button_close"));
    QVERIFY(close);
    QVERIFY(close->isVisible());
    QCOMPARE(accessibleText(close, QAccessible::Description), score);
}

QTEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
