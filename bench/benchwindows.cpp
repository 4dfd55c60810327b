// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "benchwindows.h"

#include "mainwindow.h"
#include "quizfacts.h"

#include <QMainWindow>
#include <QString>

#include <cstring>

// Maps the two window kinds to names and back, and builds a window of either kind. Parsing
// compares against the same names that are printed, so the two directions cannot drift apart.
const char *windowKindName(WindowKind kind)
{
    return kind == WindowKind::Quiz ? "quiz" : "floor";
}

bool parseWindowKind(const char *name, WindowKind *kind)
{
    for (WindowKind candidate : { WindowKind::Floor, WindowKind::Quiz }) {
        if (std::strcmp(name, windowKindName(candidate)) == 0) {
            *kind = candidate;
            return true;
        }
    }
    // An unknown name leaves the caller's kind untouched.
    return false;
}

std::unique_ptr<QMainWindow> buildWindow(WindowKind kind)
{
    if (kind == WindowKind::Quiz)
        return std::make_unique<MainWindow>();
    auto floor = std::make_unique<QMainWindow>();
    floor->resize(QuizFacts::windowWidth, QuizFacts::windowHeight);
    floor->setStyleSheet(QuizFacts::windowSheet());
    return floor;
}
