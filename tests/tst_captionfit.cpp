// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "mainwindow.h"
#include "quizapplication.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>

// The push buttons' sheets set no font, so their captions take the desktop's, and the buttons
// are 91 pixels wide whatever that font is. Under each desktop's font every caption must show
// whole, and one that fits must keep the font's own size.
class tst_CaptionFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionShowsWhole_data();
    void captionShowsWhole();
};

namespace {

struct DesktopFont
{
    const char *desktop;
    const char *family;
    int pointSize;
};

// No desktop theme gives the toolkit's fontconfig default; KDE Plasma and GNOME pass their own on,
// from the files in QUIZ_DESKTOP_FONTS.
const DesktopFont desktopFonts[] = {
    { "no theme", "DejaVu Sans", 9 },
    { "DejaVu Sans 10", "DejaVu Sans", 10 },
    { "KDE Plasma", "Noto Sans", 10 },
    { "GNOME", "Cantarell", 11 },
};

const char *const buttonNames[] = { "button_back", "button_next", "button_finish", "button_close" };

QImage buttonPicture(QPushButton &button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The columns where the caption leaves any ink: where the button with its caption differs from
// the same button without one.
QPair<int, int> inkColumns(QPushButton &button)
{
    const QImage captioned = buttonPicture(button);
    const QString caption = button.text();
    button.setText(QString());
    const QImage bare = buttonPicture(button);
    button.setText(caption);

    int left = captioned.width();
    int right = -1;
    for (int y = 0; y < captioned.height(); ++y) {
        for (int x = 0; x < captioned.width(); ++x) {
            if (captioned.pixel(x, y) != bare.pixel(x, y)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return { left, right };
}

}

void tst_CaptionFit::initTestCase()
{
    const QDir fontDir(QString::fromLocal8Bit(qgetenv("QUIZ_DESKTOP_FONTS")));
    const QStringList files = fontDir.entryList({ QStringLiteral("*.ttf"), QStringLiteral("*.otf") }, QDir::Files);
    for (const QString &file : files) {
        QVERIFY2(QFontDatabase::addApplicationFont(fontDir.filePath(file)) >= 0,
                 qPrintable(QStringLiteral("cannot load %1").arg(fontDir.filePath(file))));
    }
    for (const DesktopFont &font : desktopFonts) {
        QVERIFY2(QFontInfo(QFont(QLatin1String(font.family))).family() == QLatin1String(font.family),
                 qPrintable(QStringLiteral("no %1 in %2; scripts/test.sh fetches it")
                                .arg(QLatin1String(font.family), fontDir.path())));
    }
}

void tst_CaptionFit::captionShowsWhole_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("button");
    for (const DesktopFont &font : desktopFonts) {
        for (const char *button : buttonNames) {
            QTest::addRow("%s, %s", font.desktop, button)
                << QString::fromLatin1(font.family) << font.pointSize << QString::fromLatin1(button);
        }
    }
}

void tst_CaptionFit::captionShowsWhole()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(QString, button);
    // A widget with a style sheet takes the application's font when it is polished, as it is
    // when a desktop's font is set before the window is built.
    QApplication::setFont(QFont(family, pointSize));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pushButton = window.findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    QCOMPARE(QFontInfo(pushButton->font()).family(), family);

    // Inside the one-pixel border a cut caption reaches the first or the last column.
    const QPair<int, int> ink = inkColumns(*pushButton);
    const int firstInside = 1;
    const int lastInside = pushButton->width() - 2;
    QVERIFY2(ink.first > firstInside && ink.second < lastInside,
             qPrintable(QStringLiteral("the caption's ink runs from column %1 to %2 of %3")
                            .arg(ink.first)
                            .arg(ink.second)
                            .arg(pushButton->width())));

    const int needed = QFontMetrics(pushButton->font()).horizontalAdvance(pushButton->text());
    if (needed <= lastInside - firstInside + 1) {
        QVERIFY2(ink.second - ink.first + 1 >= needed - 4,
                 qPrintable(QStringLiteral("the caption needs %1 pixels but was drawn in %2")
                                .arg(needed)
                                .arg(ink.second - ink.first + 1)));
    }
}

int main(int argc, char **argv)
{
    QuizApplication application(argc, argv);
    tst_CaptionFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_captionfit.moc"
