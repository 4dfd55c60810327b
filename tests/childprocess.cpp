// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "childprocess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Starts a child process and polls until it ends or the time limit passes, then returns the
// outcome as a short text. The arguments and environment are handed over as pointer arrays ending
// in null, which point into the caller's byte arrays without copying them, so those lists must
// outlive the spawn call.
std::vector<char *> nullTerminated(const QByteArrayList &strings)
{
    std::vector<char *> pointers;
    for (const QByteArray &string : strings)
        pointers.push_back(const_cast<char *>(string.constData()));
    pointers.push_back(nullptr);
    return pointers;
}

QString describeEnd(int status)
{
    if (WIFEXITED(status))
        return QStringLiteral("exit %1").arg(WEXITSTATUS(status));
    return QStringLiteral("signal %1").arg(WTERMSIG(status));
}

}

QString ChildProcess::run(const QByteArray &program, const QByteArrayList &arguments, const QByteArrayList &environment,
                          int timeoutMilliseconds)
{
    std::vector<char *> argv = nullTerminated(arguments);
    std::vector<char *> envp = nullTerminated(environment);
    pid_t pid = 0;
    // posix_spawn returns the error number itself instead of setting errno.
    const int error = posix_spawn(&pid, program.constData(), nullptr, nullptr, argv.data(), envp.data());
    if (error != 0)
        return QStringLiteral("not started: ") + QString::fromLocal8Bit(std::strerror(error));

    QElapsedTimer clock;
    clock.start();
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return describeEnd(status);
        // An interrupted call says nothing about the child, so polling goes on; after another
        // error its status cannot be had.
        if (ended < 0 && errno != EINTR)
            return QStringLiteral("lost: ") + QString::fromLocal8Bit(std::strerror(errno));
        if (clock.hasExpired(timeoutMilliseconds)) {
            kill(pid, SIGKILL);
            // Reaps the killed child, which would otherwise stay behind as a zombie.
            waitpid(pid, &status, 0);
            return QStringLiteral("timeout");
        }
        QThread::msleep(5);
    }
}
