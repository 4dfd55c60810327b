// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "labelfit.h"
#include "mainwindow.h"
#include "quizapplication.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

// Every text of the window must show whole in the fonts this machine really has, at the
// resolution of the screen it runs on. The count is measured at its widest, 10.
class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsAtTheRequestedResolution();
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();

private:
    MainWindow window;
};

void tst_TextFit::initTestCase()
{
    window.findChild<QLabel *>(QStringLiteral("label_mark"))->setNum(10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QScreen *screen = window.screen();
    qInfo("screen at %g logical dpi, scaled by %g", screen->logicalDotsPerInch(), window.devicePixelRatioF());
}

// A run on a scaled X server that silently came up at 96 dpi would prove nothing.
void tst_TextFit::runsAtTheRequestedResolution()
{
    const QByteArray requested = qgetenv("QUIZ_TEXTFIT_DPI");
    if (requested.isEmpty())
        QSKIP("QUIZ_TEXTFIT_DPI names no resolution to check");
    const qreal effectiveDpi = window.screen()->logicalDotsPerInch() * window.devicePixelRatioF();
    QCOMPARE(qRound(effectiveDpi), requested.toInt());
}

void tst_TextFit::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("name");
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    if (labels.isEmpty())
        QFAIL("the window has no labels to measure");
    for (const QLabel *label : labels)
        QTest::newRow(qPrintable(label->objectName())) << label->objectName();
}

void tst_TextFit::everyTextFitsItsBox()
{
    QFETCH(QString, name);
    const LabelFit fit = LabelFit::measure(*window.findChild<QLabel *>(name));
    QVERIFY2(fit.fits(), qPrintable(fit.describe()));
}

int main(int argc, char **argv)
{
    QuizApplication application(argc, argv);
    tst_TextFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textfit.moc"
