// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "benchwindows.h"
#include "firstframe.h"
#include "quizapplication.h"
#include "startupprobe.h"
#include "summaryreporter.h"

#include <QMainWindow>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Times the floor and quiz windows in three benchmarks, build, first frame and whole session, and
// prints how they compare. The executable has two roles: started with the probe flag it measures
// one window and exits, otherwise it registers the benchmarks and runs them. The first two
// benchmarks work in this process, while each session iteration starts a child and reports the
// time that the child measured. The reporter gathers the figures for the summary, and its failure
// flag decides the exit code.
void benchmarkBuild(benchmark::State &state, WindowKind kind)
{
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = buildWindow(kind);
        // The window is destroyed with the clock stopped, so only its construction counts.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void benchmarkFirstFrame(benchmark::State &state, WindowKind kind)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QMainWindow> window = buildWindow(kind);
        state.ResumeTiming();
        const bool painted = showFirstFrame(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
        // The failure is reported after timing has resumed, which keeps pauses and resumes paired.
        // SkipWithError does not leave the loop by itself, hence the break.
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
}

// The quiz keeps its navigation state for the whole process, so a real session needs a process
// of its own: each iteration runs one, and only the time that the child measured counts.
void benchmarkSessionInFreshProcess(benchmark::State &state, WindowKind kind)
{
    StartupFigures total;
    for (auto _ : state) {
        StartupFigures figures;
        QString error;
        if (!probeInFreshProcess(kind, &figures, &error)) {
            state.SkipWithError(error.toLocal8Bit().constData());
            break;
        }
        state.SetIterationTime(figures.sessionSeconds);
        total.startToFirstFrameSeconds += figures.startToFirstFrameSeconds;
        total.buildSeconds += figures.buildSeconds;
        total.firstFrameSeconds += figures.firstFrameSeconds;
        total.peakResidentMib += figures.peakResidentMib;
    }
    // kAvgIterations divides each sum by the number of iterations: children at 40 ms and 60 ms add
    // up to 100 and show as 50.
    state.counters["start_to_frame_ms"] =
        benchmark::Counter(total.startToFirstFrameSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["build_ms"] = benchmark::Counter(total.buildSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] =
        benchmark::Counter(total.firstFrameSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MiB"] = benchmark::Counter(total.peakResidentMib, benchmark::Counter::kAvgIterations);
}

const char freshProcessesFlag[] = "--fresh-processes=";

// Each fresh process costs far more wall time than it measures, so their number is fixed
// rather than left to the library's minimum time; takes the flag out of the command line.
int takeFreshProcessCount(int &argc, char **argv)
{
    const std::size_t flagLength = std::strlen(freshProcessesFlag);
    int count = 15;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        // Other arguments slide down over the flag's slot, and index 0 stays the program's name.
        // atoi turns text that is no number into 0, which max raises to 1; if the flag is
        // repeated, the last one wins.
        if (std::strncmp(argv[i], freshProcessesFlag, flagLength) == 0)
            count = std::max(1, std::atoi(argv[i] + flagLength));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return count;
}

void registerBenchmarks(int freshProcesses)
{
    for (WindowKind kind : { WindowKind::Floor, WindowKind::Quiz }) {
        const std::string side = windowKindName(kind);
        benchmark::RegisterBenchmark(("build/" + side).c_str(), benchmarkBuild, kind)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("first_frame/" + side).c_str(), benchmarkFirstFrame, kind)
            ->Unit(benchmark::kMillisecond);
    }
    for (WindowKind kind : { WindowKind::Floor, WindowKind::Quiz }) {
        // With manual time the library reports what SetIterationTime was given, not the parent's
        // clock, which would include starting the child.
        benchmark::RegisterBenchmark(("session/" + std::string(windowKindName(kind))).c_str(),
                                     benchmarkSessionInFreshProcess, kind)
            ->UseManualTime()
            ->Iterations(freshProcesses)
            ->Unit(benchmark::kMillisecond);
    }
}

bool probeKind(int argc, char **argv, WindowKind *kind)
{
    const std::size_t flagLength = std::strlen(startupProbeFlag);
    for (int i = 1; i < argc; ++i) {
        // The first argument with the flag decides; an unknown kind after it gives false, as if
        // there were no flag.
        if (std::strncmp(argv[i], startupProbeFlag, flagLength) == 0)
            return parseWindowKind(argv[i] + flagLength, kind);
    }
    return false;
}

}

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is made, so it is set before that. A value
    // already in the environment wins, and the child processes inherit the result.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    WindowKind kind;
    // A probe branches off before the application object below, because runStartupProbe creates
    // its own within the time it measures.
    if (probeKind(argc, argv, &kind))
        return runStartupProbe(argc, argv, kind);

    QuizApplication application(argc, argv);

    // Our own flag has to be gone before the library checks for arguments it does not recognise.
    const int freshProcesses = takeFreshProcessCount(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    registerBenchmarks(freshProcesses);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return reporter.anyRunFailed() ? 1 : 0;
}
