// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "quizapplication.h"
#include "quizfacts.h"

#include <QImage>
#include <QList>
#include <QPalette>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// The form's sheets paint every surface in fixed colours, so the texts, marks and frames on them
// must not take a dark or high-contrast scheme's colours: whatever palette a desktop hands the
// application, before the window is built or while it is shown, every page looks as it does
// under the toolkit's own.
class tst_VisibleStateStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyPageLooksAsUnderTheToolkitsPalette_data();
    void everyPageLooksAsUnderTheToolkitsPalette();

private:
    QList<QImage> toolkitPages;
};

namespace {

QPalette schemePalette(const QColor &window, const QColor &text, const QColor &base)
{
    return QPalette(text, window, window.lighter(150), window.darker(150), window.darker(120), text, text, base,
                    window);
}

// Every page with its first option marked, as the window draws it.
QList<QImage> pagePictures(MainWindow &window)
{
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QList<QImage> pictures;
    for (int index = 0; index < stack->count(); ++index) {
        stack->setCurrentIndex(index);
        const QList<QRadioButton *> options = stack->currentWidget()->findChildren<QRadioButton *>();
        if (!options.isEmpty())
            options.first()->setChecked(true);
        pictures.append(window.grab().toImage());
    }
    return pictures;
}

}

void tst_VisibleStateStyle::initTestCase()
{
    MainWindow window;
    toolkitPages = pagePictures(window);
    QCOMPARE(toolkitPages.size(), QuizFacts::questionCount + 1);
}

// A palette with no role set leaves the application with the one the toolkit derives.
void tst_VisibleStateStyle::cleanup()
{
    QApplication::setPalette(QPalette());
}

void tst_VisibleStateStyle::everyPageLooksAsUnderTheToolkitsPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("whileShown");

    const QPalette breezeDark =
        schemePalette(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc), QColor(0x23, 0x26, 0x29));
    const QPalette whiteOnBlack = schemePalette(Qt::black, Qt::white, Qt::black);
    const QPalette blackOnWhite = schemePalette(Qt::white, Qt::black, Qt::white);
    QTest::newRow("dark, from the start") << breezeDark << false;
    QTest::newRow("white on black, from the start") << whiteOnBlack << false;
    QTest::newRow("black on white, from the start") << blackOnWhite << false;
    QTest::newRow("dark, switched to while shown") << breezeDark << true;
    QTest::newRow("white on black, switched to while shown") << whiteOnBlack << true;
}

void tst_VisibleStateStyle::everyPageLooksAsUnderTheToolkitsPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, whileShown);

    std::unique_ptr<MainWindow> window;
    QList<QImage> expected = toolkitPages;
    if (whileShown) {
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        expected = pagePictures(*window);
    }
    QApplication::setPalette(palette);
    if (!window)
        window = std::make_unique<MainWindow>();

    const QList<QImage> pages = pagePictures(*window);
    QCOMPARE(pages.size(), expected.size());
    for (int index = 0; index < pages.size(); ++index)
        QVERIFY2(pages.at(index) == expected.at(index),
                 qPrintable(QStringLiteral("page %1 looks other than under the toolkit's palette").arg(index)));
}

int main(int argc, char **argv)
{
    QuizApplication application(argc, argv);
    tst_VisibleStateStyle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_visiblestatestyle.moc"
