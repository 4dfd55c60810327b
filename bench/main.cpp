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
#include <utility>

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
void benchmarkSessionInFreshProcess(benchmark::State &state, WindowKind kind, ProbePlatform platform)
{
    StartupFigures total;
    int bridgesActive = 0;
    for (auto _ : state) {
        StartupFigures figures;
        QString error;
        if (!probeInFreshProcess(kind, platform, &figures, &error)) {
            state.SkipWithError(error.toLocal8Bit().constData());
            break;
        }
        state.SetIterationTime(figures.sessionSeconds);
        total.startToFirstFrameSeconds += figures.startToFirstFrameSeconds;
        total.buildSeconds += figures.buildSeconds;
        total.firstFrameSeconds += figures.firstFrameSeconds;
        total.peakResidentMib += figures.peakResidentMib;
        total.processorSeconds += figures.processorSeconds;
        bridgesActive += figures.bridgeActive ? 1 : 0;
    }
    state.counters["start_to_frame_ms"] =
        benchmark::Counter(total.startToFirstFrameSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["build_ms"] = benchmark::Counter(total.buildSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] =
        benchmark::Counter(total.firstFrameSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MiB"] = benchmark::Counter(total.peakResidentMib, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(total.processorSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["bridge_on"] = benchmark::Counter(bridgesActive, benchmark::Counter::kAvgIterations);
}

const char freshProcessesFlag[] = "--fresh-processes=";
const char accessibilityBridgeFlag[] = "--accessibility-bridge";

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

// The bridge's rows need an X server and an accessibility bus with accessibility off, which
// scripts/bench.sh starts; takes the flag out of the command line.
bool takeAccessibilityBridgeFlag(int &argc, char **argv)
{
    const int before = argc;
    argc = int(std::remove_if(argv + 1, argv + argc,
                              [](const char *argument) {
                                  return std::strcmp(argument, accessibilityBridgeFlag) == 0;
                              })
               - argv);
    return argc != before;
}

// The quiz on X with accessibility off, its bridge started on for a screen reader turned on later
// and left to the toolkit: what the start-on costs a student who runs no screen reader.
void registerBridgeBenchmarks(int freshProcesses)
{
    const std::pair<const char *, QuizApplication::BridgeStart> starts[] = {
        { "bridge/toolkit", QuizApplication::BridgeStart::AsTheToolkitDecides },
        { "bridge/started_on", QuizApplication::BridgeStart::ForLateScreenReaders },
    };
    for (const auto &start : starts) {
        benchmark::RegisterBenchmark(start.first, benchmarkSessionInFreshProcess, WindowKind::Quiz,
                                     ProbePlatform{ true, start.second })
            ->UseManualTime()
            ->Iterations(freshProcesses)
            ->Unit(benchmark::kMillisecond);
    }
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
        benchmark::RegisterBenchmark(("session/" + std::string(windowKindName(kind))).c_str(),
                                     benchmarkSessionInFreshProcess, kind, ProbePlatform())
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    WindowKind kind;
    if (probeKind(argc, argv, &kind))
        return runStartupProbe(argc, argv, kind);

    // Its probes start the bridge each as they are told, and their environment is this one's.
    QuizApplication application(argc, argv, QuizApplication::BridgeStart::AsTheToolkitDecides);

    const int freshProcesses = takeFreshProcessCount(argc, argv);
    const bool bridgeRows = takeAccessibilityBridgeFlag(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    registerBenchmarks(freshProcesses);
    if (bridgeRows)
        registerBridgeBenchmarks(freshProcesses);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return reporter.anyRunFailed() ? 1 : 0;
}
