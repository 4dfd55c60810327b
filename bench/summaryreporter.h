// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef SUMMARYREPORTER_H
#define SUMMARYREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints every run as the console reporter does and, at the end, each quiz figure beside its floor.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;

    void printSummary() const;
    bool anyRunFailed() const { return failed; }

private:
    struct Figure
    {
        double milliseconds = 0;
        std::map<std::string, double> counters;
    };

    const Figure *figure(const std::string &name) const;
    void printTimeRow(const char *title, const std::string &benchmark, const char *counter, const char *left = "floor",
                      const char *right = "quiz") const;
    void printMemoryRow() const;
    void printBridgeRows() const;
    void printVerdicts() const;

    std::map<std::string, Figure> figures;
    bool failed = false;
};

#endif
