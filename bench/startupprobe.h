// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef STARTUPPROBE_H
#define STARTUPPROBE_H

#include "benchwindows.h"
#include "quizapplication.h"

class QString;

// One window's start-up, measured in a process that has built nothing before it.
struct StartupFigures
{
    double startToFirstFrameSeconds = 0;
    double buildSeconds = 0;
    double firstFrameSeconds = 0;
    double sessionSeconds = 0;
    double peakResidentMib = 0;
    double processorSeconds = 0;
    bool bridgeActive = false;
};

// Where the probe shows its window: offscreen, where no accessibility bridge runs, or on the X server
// of the caller's environment, with the application's bridge started as given.
struct ProbePlatform
{
    bool onX = false;
    QuizApplication::BridgeStart bridgeStart = QuizApplication::BridgeStart::ForLateScreenReaders;
};

extern const char startupProbeFlag[];

// The child's side: builds, shows and plays one window, then prints its figures.
int runStartupProbe(int &argc, char **argv, WindowKind kind);

// The parent's side: runs this executable again as a probe and reads its figures.
bool probeInFreshProcess(WindowKind kind, ProbePlatform platform, StartupFigures *figures, QString *error);

#endif
