// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "markingtranslator.h"

QString MarkingTranslator::marked(const QString &sourceText)
{
    return QStringLiteral("«%1»").arg(sourceText);
}

// Only a lookup made exactly as the window makes it is answered, so a text looked up with
// another disambiguation or a count keeps its source wording and shows the slip.
QString MarkingTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                     int n) const
{
    if (qstrcmp(context, "MainWindow") != 0 || disambiguation != nullptr || n != -1)
        return QString();
    return marked(QString::fromUtf8(sourceText));
}

bool MarkingTranslator::isEmpty() const
{
    return false;
}
