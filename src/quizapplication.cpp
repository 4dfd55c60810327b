// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "quizapplication.h"
#include "visiblestatestyle.h"

#ifdef Q_OS_WASM
#include "bundledfonts.h"
#endif

#include <QFont>
#include <QGuiApplication>

namespace {

// The form places its widgets in pixels but sizes its fonts in points, so on a scaled desktop
// the pixels must scale too or the texts outgrow their boxes. The attribute only counts before
// the application object exists.
int &withHighDpiScaling(int &argc)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
    return argc;
}

}

QuizApplication::QuizApplication(int &argc, char **argv)
    : QApplication(withHighDpiScaling(argc), argv)
{
#ifdef Q_OS_WASM
    if (!useBundledFonts())
        qWarning("The bundled PT Sans could not be loaded; texts may not fit their boxes.");
#endif
    // The style sheets ask for Trebuchet MS; where it is missing, PT Sans keeps every text inside its box.
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), QStringLiteral("PT Sans"));
    setStyle(new VisibleStateStyle(style()));
}
