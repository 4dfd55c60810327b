// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "bundledfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

// Registers both faces, then sets the substitutions and the default font even if one failed. The
// registration stands left of && all, so an earlier failure does not skip the second face.
bool useBundledFonts()
{
    bool all = true;
    for (const char *face : { ":/fonts/PTS55F.ttf", ":/fonts/PTS75F.ttf" })
        all = QFontDatabase::addApplicationFont(QString::fromLatin1(face)) >= 0 && all;
    const QString family = QStringLiteral(QUIZ_WEB_FONT_FAMILY);
    QFont::insertSubstitution(QStringLiteral("PT Sans"), family);
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), family);
    QGuiApplication::setFont(QFont(family, 9));
    return all;
}
