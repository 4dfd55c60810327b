// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "startupprobe.h"

#include "firstframe.h"
#include "scriptedsession.h"

#include <QAccessible>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>

// Measures one window's start-up in a child process and hands the figures back to the parent.
// probeInFreshProcess starts this executable again with the flag below followed by a window kind;
// runStartupProbe is the child's end, which times each stage and prints one line of seven numbers.
// parseFigures reads that line back in the parent, so the printing order and the parsing order
// must change together. A failing child prints its reason to stderr and exits with 1, leaving
// stdout without figures.
const char startupProbeFlag[] = "--startup-probe=";

namespace {

const char bridgeAsTheToolkitDecidesFlag[] = "--bridge-as-the-toolkit-decides";

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double peakResidentMib()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB. It is a high-water mark that never
    // falls, so the moment of the call decides what it covers.
    return double(usage.ru_maxrss) / 1024.0;
}

// Every thread's, the toolkit's D-Bus thread among them, from the process's start.
double processorSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) {
        // 1 s and 250000 µs make 1.25.
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Scans the raw arguments because the answer is needed to construct the application. Without the
// flag it returns the same default as ProbePlatform.
QuizApplication::BridgeStart bridgeStartOf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], bridgeAsTheToolkitDecidesFlag) == 0)
            return QuizApplication::BridgeStart::AsTheToolkitDecides;
    }
    return QuizApplication::BridgeStart::ForLateScreenReaders;
}

bool parseFigures(const QString &line, StartupFigures *figures)
{
    // Empty output splits into one empty field, and a doubled space adds one, so both fail the
    // count.
    const QStringList fields = line.trimmed().split(QLatin1Char(' '));
    if (fields.size() != 7)
        return false;
    double bridgeActive = 0;
    // Same order as the printf in runStartupProbe. Targets are written as they are read, so a bad
    // later field leaves the earlier figures already overwritten.
    double *targets[] = { &figures->startToFirstFrameSeconds,
                          &figures->buildSeconds,
                          &figures->firstFrameSeconds,
                          &figures->sessionSeconds,
                          &figures->peakResidentMib,
                          &figures->processorSeconds,
                          &bridgeActive };
    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        *targets[i] = fields.at(i).toDouble(&ok);
        if (!ok)
            return false;
    }
    figures->bridgeActive = bridgeActive != 0;
    return true;
}

}

// The session's clock covers show, first frame and the script; the memory reading between
// them is left out of it.
int runStartupProbe(int &argc, char **argv, WindowKind kind)
{
    // Taken before the application is constructed, so that its cost counts in the start to first
    // frame.
    const Clock::time_point processStart = Clock::now();
    QuizApplication application(argc, argv, bridgeStartOf(argc, argv));

    const Clock::time_point buildStart = Clock::now();
    std::unique_ptr<QMainWindow> window = buildWindow(kind);
    const Clock::time_point showStart = Clock::now();
    if (!showFirstFrame(*window)) {
        std::fprintf(stderr, "the %s window was never painted\n", windowKindName(kind));
        return 1;
    }
    const Clock::time_point firstFrameEnd = Clock::now();
    // Read before the script runs, so the peak excludes the answers and results; the processor
    // time, read at printing, includes them.
    const double peakMib = peakResidentMib();
    const Clock::time_point scriptStart = Clock::now();
    if (!playSession(*window, kind)) {
        std::fprintf(stderr, "the scripted session on the %s window went astray\n", windowKindName(kind));
        return 1;
    }
    const Clock::time_point scriptEnd = Clock::now();

    // With show at 0.100 s, first frame at 0.130, script from 0.131 to 0.181, the session is 0.030
    // + 0.050 = 0.080 s.
    std::printf("%.9f %.9f %.9f %.9f %.3f %.9f %d\n", secondsBetween(processStart, firstFrameEnd),
                secondsBetween(buildStart, showStart), secondsBetween(showStart, firstFrameEnd),
                secondsBetween(showStart, firstFrameEnd) + secondsBetween(scriptStart, scriptEnd), peakMib,
                processorSeconds(), QAccessible::isActive() ? 1 : 0);
    return 0;
}

bool probeInFreshProcess(WindowKind kind, ProbePlatform platform, StartupFigures *figures, QString *error)
{
    QProcess probe;
    // The child's messages reach the parent's stderr, which keeps stdout for the figures alone.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = { QString::fromLatin1(startupProbeFlag) + QString::fromLatin1(windowKindName(kind)) };
    if (platform.onX) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (platform.bridgeStart == QuizApplication::BridgeStart::AsTheToolkitDecides) {
            // An inherited setting would turn the bridge on whatever the flag says.
            environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
            arguments << QString::fromLatin1(bridgeAsTheToolkitDecidesFlag);
        }
        probe.setProcessEnvironment(environment);
    }
    probe.start(QCoreApplication::applicationFilePath(), arguments);
    // A child that cannot start, or runs past 60 seconds, fails the wait; a crash or a nonzero
    // exit code fails the later checks.
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        *error = QStringLiteral("the %1 probe failed with status %2: %3")
                     .arg(QString::fromLatin1(windowKindName(kind)))
                     .arg(probe.exitCode())
                     .arg(probe.errorString());
        return false;
    }
    if (!parseFigures(QString::fromLocal8Bit(probe.readAllStandardOutput()), figures)) {
        *error = QStringLiteral("the %1 probe printed no figures").arg(QString::fromLatin1(windowKindName(kind)));
        return false;
    }
    return true;
}
