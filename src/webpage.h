// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef WEBPAGE_H
#define WEBPAGE_H

#include "mainwindow.h"

#include <QString>

class QRect;

// All the program says to the page around it in the browser: what a screen reader is to hear, through
// the page's live region, and how the session goes, as events on the page's window that the page and
// whatever embeds it listen to.
class WebPage
{
public:
    static void announce(const QString &text);
    static void showFocus(const QRect &box);
    static void tellFinished(int score, int maximum, const QVector<MainWindow::Answer> &answers);
    static void tellClosed();
};

#endif
