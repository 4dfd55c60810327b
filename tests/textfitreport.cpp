// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "labelfit.h"
#include "mainwindow.h"
#include "quizapplication.h"

#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTextStream>

// Prints, for every text of the window, the space it needs against its box at the resolution and
// scaling this process runs with, set up as the program sets itself up.
int main(int argc, char **argv)
{
    QuizApplication application(argc, argv);
    MainWindow window;
    auto *count = window.findChild<QLabel *>(QStringLiteral("label_mark"));
    count->setNum(10);
    window.show();
    application.processEvents();

    QTextStream out(stdout);
    out << "font " << QFontInfo(count->font()).family() << ", " << window.screen()->logicalDotsPerInch()
        << " logical dpi, scaled by " << window.devicePixelRatioF() << "\n";
    int cut = 0;
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        const LabelFit fit = LabelFit::measure(*label);
        cut += fit.fits() ? 0 : 1;
        out << fit.describe() << "\n";
    }
    out << cut << " of " << labels.size() << " texts cut\n";
    return 0;
}
