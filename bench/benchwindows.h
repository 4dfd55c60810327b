// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef BENCHWINDOWS_H
#define BENCHWINDOWS_H

#include <memory>

class QMainWindow;

// The floor is the cheapest window that looks like the quiz from outside: same size, same sheet.
enum class WindowKind { Floor, Quiz };

const char *windowKindName(WindowKind kind);
bool parseWindowKind(const char *name, WindowKind *kind);

std::unique_ptr<QMainWindow> buildWindow(WindowKind kind);

#endif
