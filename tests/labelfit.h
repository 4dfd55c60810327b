// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef LABELFIT_H
#define LABELFIT_H

#include <QString>

class QLabel;

// The space a label's text needs along the one direction it cannot grow in: a wrapped label
// breaks its lines to the box's width, so only its height can overflow; an unwrapped one
// keeps its lines, so its width can.
class LabelFit
{
public:
    static LabelFit measure(const QLabel &label);

    bool fits() const;
    QString describe() const;

private:
    LabelFit(const QString &name, bool wrapped, int needed, int available);

    QString name;
    bool wrapped;
    int needed;
    int available;
};

#endif
