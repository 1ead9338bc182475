// Real framework and classless sheets, as a user pastes them: the style
// sheets among the test fixtures one after another, as many times as it
// takes, cut at 1, 4 and 10 MB, read as Ctrl+V reads them. A megabyte must
// take under 50 ms, and each size about as long per megabyte as the others
// (s_per_MB), the cost linear in the text.
#include "core/read/PageRead.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string& FixtureSheets() {
    static const std::string kSheets = [] {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(PALLUX_SHEETS_DIR)) {
            if (entry.path().extension() == ".css") {
                paths.push_back(entry.path());
            }
        }
        std::sort(paths.begin(), paths.end());
        std::string text;
        for (const auto& path : paths) {
            std::ifstream file(path, std::ios::binary);
            std::ostringstream content;
            content << file.rdbuf();
            text += content.str();
            text += '\n';
        }
        return text;
    }();
    return kSheets;
}

std::string SheetsOfSize(std::size_t size) {
    const std::string& sheets = FixtureSheets();
    std::string text;
    text.reserve(size + sheets.size());
    while (!sheets.empty() && text.size() < size) {
        text += sheets;
    }
    text.resize(std::min(text.size(), size));
    return text;
}

void BM_ReadFrameworkSheets(benchmark::State& state) {
    const std::string text = SheetsOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader::ReadPastedText(text));
    }
    constexpr double kMegabyte = 1 << 20;
    state.counters["MB"] = static_cast<double>(text.size()) / kMegabyte;
    state.counters["s_per_MB"] = benchmark::Counter(static_cast<double>(text.size()) / kMegabyte,
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ReadFrameworkSheets)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);
