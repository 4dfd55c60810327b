// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef WIDGETTREEDUMP_H
#define WIDGETTREEDUMP_H

class QString;
class QWidget;

// One line per widget, children indented under their parent, with everything that decides what
// the widget shows: class, name, geometry, state, the font actually matched, style sheet and texts.
class WidgetTreeDump
{
public:
    static QString of(const QWidget &root);
};

#endif
