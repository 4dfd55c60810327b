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
#include <QRadioButton>
#include <QTest>

// A screen reader knows a radio button only by its accessible name, so each must carry the
// wording that a sighted user reads beside it, whatever language the window is shown in.
class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void eachRadioButtonIsNamedByItsOption_data();
    void eachRadioButtonIsNamedByItsOption();
    void namesFollowTheTranslatedTexts_data();
    void namesFollowTheTranslatedTexts();
    void namingChangesNothingVisible();

private:
    MarkingTranslator translator;
};

namespace {

// Found by position alone: the option label whose box the radio button sits in front of.
const QLabel *optionBeside(const QRadioButton &radioButton)
{
    const QList<QLabel *> siblings = radioButton.parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QLabel *label : siblings) {
        if (label->x() == 40 && label->y() == radioButton.y() - 10)
            return label;
    }
    return nullptr;
}

QString accessibleName(QRadioButton *radioButton)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(radioButton);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

void verifyNamesMatchTranslatedOptions(const QWidget &window)
{
    const QList<QRadioButton *> radioButtons = window.findChildren<QRadioButton *>();
    QCOMPARE(radioButtons.size(), 40);
    for (QRadioButton *radioButton : radioButtons) {
        const QLabel *option = optionBeside(*radioButton);
        QVERIFY2(option, qPrintable(radioButton->objectName() + QStringLiteral(" has no option beside it")));
        QVERIFY2(option->text().startsWith(QStringLiteral("«")), qPrintable(option->text() + QStringLiteral(" is untranslated")));
        QCOMPARE(accessibleName(radioButton), option->text());
    }
}

}

void AccessibleNamesTest::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
}

void AccessibleNamesTest::eachRadioButtonIsNamedByItsOption_data()
{
    QTest::addColumn<QString>("radioButtonName");
    for (int question = 1; question <= 10; ++question) {
        for (int row = 1; row <= 4; ++row) {
            const QString name = QuizFacts::radioButtonName(question, row);
            QTest::newRow(qPrintable(name)) << name;
        }
    }
}

void AccessibleNamesTest::eachRadioButtonIsNamedByItsOption()
{
    QFETCH(QString, radioButtonName);
    MainWindow window;
    auto *radioButton = window.findChild<QRadioButton *>(radioButtonName);
    QVERIFY(radioButton);
    const QLabel *option = optionBeside(*radioButton);
    QVERIFY(option);
    QVERIFY(!option->text().isEmpty());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(radioButton);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::RadioButton);
    QCOMPARE(accessible->text(QAccessible::Name), option->text());
}

void AccessibleNamesTest::namesFollowTheTranslatedTexts_data()
{
    QTest::addColumn<bool>("translateBeforeBuilding");
    QTest::newRow("translator installed before the window is built") << true;
    QTest::newRow("window retranslated after the translator is installed") << false;
}

void AccessibleNamesTest::namesFollowTheTranslatedTexts()
{
    QFETCH(bool, translateBeforeBuilding);
    if (translateBeforeBuilding)
        QCoreApplication::installTranslator(&translator);
    QMainWindow window;
    MainWindowForm form;
    form.setupForm(&window);
    if (!translateBeforeBuilding) {
        QCoreApplication::installTranslator(&translator);
        form.retranslateForm(&window);
    }
    verifyNamesMatchTranslatedOptions(window);
}

void AccessibleNamesTest::namingChangesNothingVisible()
{
    MainWindow window;
    for (QRadioButton *radioButton : window.findChildren<QRadioButton *>()) {
        QVERIFY2(radioButton->text().isEmpty(), qPrintable(radioButton->objectName()));
        QVERIFY2(radioButton->accessibleDescription().isEmpty(), qPrintable(radioButton->objectName()));
    }
    for (const QLabel *label : window.findChildren<QLabel *>())
        QVERIFY2(!label->buddy(), qPrintable(label->objectName()));
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
