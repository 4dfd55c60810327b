// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef SCRIPTEDQUIZRUN_H
#define SCRIPTEDQUIZRUN_H

// Builds the quiz from this process's own command line and environment the way the program
// does, plays one fixed session through to Close, and writes what the window looked like
// at the start and after Finish, and how the event loop ended, to a report file.
class ScriptedQuizRun
{
public:
    static int run(int argc, char **argv, const char *reportPath);
};

#endif
