// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef SCRIPTEDSESSION_H
#define SCRIPTEDSESSION_H

#include "benchwindows.h"

// Plays a shown window to its end as a user would: on the quiz ten answers, Finish and Close,
// on the floor just Close. False when the window did not end as the script expects.
bool playSession(QMainWindow &window, WindowKind kind);

#endif
