// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "labelfit.h"

#include <QLabel>

// Compares the pixels a label's text needs with those its box has, and words the result for a
// test. The numbers are taken once, from the label's geometry at the time of measure(), so the
// label must already have its final size.
LabelFit LabelFit::measure(const QLabel &label)
{
    if (label.wordWrap())
        return LabelFit(label.objectName(), true, label.heightForWidth(label.width()), label.height());
    return LabelFit(label.objectName(), false, label.sizeHint().width(), label.width());
}

LabelFit::LabelFit(const QString &name, bool wrapped, int needed, int available)
    : name(name)
    , wrapped(wrapped)
    , needed(needed)
    , available(available)
{
}

bool LabelFit::fits() const
{
    // An exact match fits: 120 needed of 120 passes, 121 does not.
    return needed <= available;
}

QString LabelFit::describe() const
{
    return QStringLiteral("%1 needs %2 px of %3 of its %4: %5")
        .arg(name)
        .arg(needed)
        .arg(wrapped ? QStringLiteral("height") : QStringLiteral("width"))
        .arg(available)
        .arg(fits() ? QStringLiteral("fits") : QStringLiteral("CUT"));
}
