// Prints, after the usual table, how our windows compare with the toolkit's
// floor measured in the same run.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        PrintRatio("window alone, warm process", "BM_WarmMainWindow", "BM_WarmBareWindow");
    }

private:
    void PrintRatio(const char* what, const std::string& ours, const std::string& floor) const {
        const auto a = times_.find(ours);
        const auto b = times_.find(floor);
        if (a != times_.end() && b != times_.end() && b->second > 0) {
            std::printf("ratio to a bare window of as many plain widgets, %s: %.2f\n", what,
                        a->second / b->second);
        }
    }

public:
private:
    std::map<std::string, double> times_;
};
