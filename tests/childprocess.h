// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

#include <QByteArrayList>

class QByteArray;
class QString;

// Starts a program with exactly the given bytes as its argument vector and environment, which
// need not be text in any encoding, and waits for it within a time limit.
class ChildProcess
{
public:
    // How the run ended: "exit N", "signal N", "timeout" or "not started: reason".
    static QString run(const QByteArray &program, const QByteArrayList &arguments, const QByteArrayList &environment,
                       int timeoutMilliseconds);
};

#endif
