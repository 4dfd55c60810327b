// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef FIRSTFRAME_H
#define FIRSTFRAME_H

class QWidget;

// Shows the window and returns once the event loop has painted it, or false if it never does.
bool showFirstFrame(QWidget &window);

#endif
