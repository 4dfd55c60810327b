// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "summaryreporter.h"

#include <cstdio>

namespace {

// Collects the figures of the benchmark runs and prints them as a table of floor against quiz,
// with a verdict on two targets. ReportRuns fills a map keyed by benchmark name, such as
// session/quiz, and hands all runs on to the console reporter. The printing methods only read that
// map, so they belong after the benchmarks; a row that lacks its floor or its quiz is left out. A
// missed target is printed but does not set the failure flag.
const double firstFrameRatioTarget = 2.0;
const double peakMemoryMarginMib = 6.0;

std::string sideName(const std::string &benchmark, const char *side)
{
    return benchmark + "/" + side;
}

// Google Benchmark 1.8 replaced a run's error_occurred by skipped, which also tells an error from
// a plain skip; the release decides which of the two overloads is viable.
template <typename Run>
auto endedInError(const Run &run, int) -> decltype(run.error_occurred)
{
    return run.error_occurred;
}

// The caller passes 0, an int, so the overload above is preferred wherever error_occurred exists;
// where it does not, substitution removes that one and this one takes the call by converting 0 to
// long.
template <typename Run>
auto endedInError(const Run &run, long) -> decltype(run.skipped == decltype(run.skipped)::SkippedWithError)
{
    return run.skipped == decltype(run.skipped)::SkippedWithError;
}

}

// With repetitions the median stands for the benchmark; a single run stands for itself.
void SummaryReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // A failed run gets no entry in the map, though the console reporter below still shows it.
        if (endedInError(run, 0)) {
            failed = true;
            continue;
        }
        const bool aggregate = run.run_type == Run::RT_Aggregate;
        if (aggregate && run.aggregate_name != "median")
            continue;
        // function_name leaves out the suffixes for iterations and manual time, so the key stays
        // session/quiz. A median arrives after the single runs and overwrites their entry.
        Figure &entry = figures[run.run_name.function_name];
        // The time comes in the run's own unit. Dividing by the unit's multiplier gives seconds:
        // 12500 us / 1e6 * 1e3 is 12.5 ms.
        entry.milliseconds = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto &counter : run.counters)
            entry.counters[counter.first] = counter.second.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

const SummaryReporter::Figure *SummaryReporter::figure(const std::string &name) const
{
    const auto found = figures.find(name);
    return found == figures.end() ? nullptr : &found->second;
}

void SummaryReporter::printTimeRow(const char *title, const std::string &benchmark, const char *counter,
                                   const char *left, const char *right) const
{
    const Figure *floor = figure(sideName(benchmark, left));
    const Figure *quiz = figure(sideName(benchmark, right));
    if (!floor || !quiz)
        return;
    const double floorMs = counter ? floor->counters.at(counter) : floor->milliseconds;
    const double quizMs = counter ? quiz->counters.at(counter) : quiz->milliseconds;
    std::printf("%-34s %10.3f ms %10.3f ms %8.2fx\n", title, floorMs, quizMs, quizMs / floorMs);
}

void SummaryReporter::printMemoryRow() const
{
    const Figure *floor = figure("session/floor");
    const Figure *quiz = figure("session/quiz");
    if (!floor || !quiz)
        return;
    const double floorMib = floor->counters.at("peak_rss_MiB");
    const double quizMib = quiz->counters.at("peak_rss_MiB");
    std::printf("%-34s %9.2f MiB %9.2f MiB %+7.2f MiB\n", "peak RSS after the first frame", floorMib, quizMib,
                quizMib - floorMib);
}

void SummaryReporter::printSummary() const
{
    std::printf("\n%-34s %13s %13s %9s\n", "", "floor", "quiz", "quiz/floor");
    printTimeRow("build, in process", "build", nullptr);
    printTimeRow("first frame, in process", "first_frame", nullptr);
    printTimeRow("build, fresh process", "session", "build_ms");
    printTimeRow("first frame, fresh process", "session", "first_frame_ms");
    printTimeRow("start to first frame, fresh process", "session", "start_to_frame_ms");
    printTimeRow("session, fresh process", "session", nullptr);
    printMemoryRow();
    printVerdicts();
    printBridgeRows();
}

// The same quiz on X with accessibility off, its bridge left to the toolkit and started on; where the
// toolkit follows a screen reader turned on later, the application leaves the bridge alone and the
// two sides differ by noise alone.
void SummaryReporter::printBridgeRows() const
{
    const Figure *toolkit = figure("bridge/toolkit");
    const Figure *startedOn = figure("bridge/started_on");
    if (!toolkit || !startedOn)
        return;
    std::printf("\n%-34s %13s %13s %9s\n", "on X, accessibility off", "toolkit's", "started on", "ratio");
    printTimeRow("start to first frame", "bridge", "start_to_frame_ms", "toolkit", "started_on");
    printTimeRow("session", "bridge", nullptr, "toolkit", "started_on");
    printTimeRow("processor time, whole process", "bridge", "cpu_ms", "toolkit", "started_on");
    std::printf("%-34s %9.2f MiB %9.2f MiB %+7.2f MiB\n", "peak RSS after the first frame",
                toolkit->counters.at("peak_rss_MiB"), startedOn->counters.at("peak_rss_MiB"),
                startedOn->counters.at("peak_rss_MiB") - toolkit->counters.at("peak_rss_MiB"));
    std::printf("%-34s %13.2f %13.2f\n", "share of starts with the bridge on", toolkit->counters.at("bridge_on"),
                startedOn->counters.at("bridge_on"));
}

// The start-up that a user waits for runs from the application object to the first frame.
void SummaryReporter::printVerdicts() const
{
    const Figure *floor = figure("session/floor");
    const Figure *quiz = figure("session/quiz");
    if (!floor || !quiz)
        return;
    // A floor of 40 ms and a quiz of 70 ms give 1.75x, which is met; a value exactly on its limit
    // also counts as met.
    const double ratio = quiz->counters.at("start_to_frame_ms") / floor->counters.at("start_to_frame_ms");
    const double margin = quiz->counters.at("peak_rss_MiB") - floor->counters.at("peak_rss_MiB");
    std::printf("target: start to first frame within %.1fx of the floor: %.2fx, %s\n", firstFrameRatioTarget, ratio,
                ratio <= firstFrameRatioTarget ? "met" : "missed");
    std::printf("target: peak RSS within %.0f MiB of the floor: %+.2f MiB, %s\n", peakMemoryMarginMib, margin,
                margin <= peakMemoryMarginMib ? "met" : "missed");
}
