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
        const auto ours = times_.find("BM_StartUpMainWindow");
        const auto floor = times_.find("BM_StartUpBareWindow");
        if (ours != times_.end() && floor != times_.end() && floor->second > 0) {
            std::printf("\nstart-up ratio (main window / bare window of as many widgets): %.2f "
                        "(limit 1.20)\n",
                        ours->second / floor->second);
        }
    }

private:
    std::map<std::string, double> times_;
};
