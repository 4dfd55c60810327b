// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef MARKINGTRANSLATOR_H
#define MARKINGTRANSLATOR_H

#include <QTranslator>

// Stands in for a real translation of the window: returns each source text of the window's
// context in guillemets, so a test can tell translated texts from the literals.
class MarkingTranslator : public QTranslator
{
    Q_OBJECT

public:
    static QString marked(const QString &sourceText);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;
};

#endif
