// Reading pasted colours: ten megabytes of text answered in one pass, as
// Ctrl+V does with whatever the clipboard holds.
#include "core/colour/ColourParse.h"
#include "core/read/PageRead.h"
#include "core/read/ProgramOutput.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr std::size_t kTenMegabytes = 10u << 20;

std::string Repeated(std::string_view piece, std::string_view end = {}) {
    std::string text;
    text.reserve(kTenMegabytes + end.size());
    while (text.size() < kTenMegabytes) {
        text.append(piece);
    }
    text.append(end);
    return text;
}

// A style sheet of ten megabytes whose colours, in modern spellings and
// through custom properties, come last.
const std::string& LargeStyleSheet() {
    static const std::string kText = Repeated(
        ".card { margin: 0 auto; --shade: oklch(70% 0.1 250); color: var(--shade) }\n",
        ":root { --bg: oklch(20% 0.02 250) } body { background: var(--bg); color: #fff }"
        "a:link { color: color-mix(in oklab, blue, white 30%) } a:visited { color: "
        "oklch(from rebeccapurple calc(l + 0.1) c h) } a:active { color: hsl(0 80% 60%) }");
    return kText;
}

void BM_PasteTenMegabyteStyleSheet(benchmark::State& state) {
    const std::string& text = LargeStyleSheet();
    // All that Ctrl+V reads it as.
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader::ReadPastedText(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PasteTenMegabyteStyleSheet)->Unit(benchmark::kMillisecond);

// Texts made to be slow: nesting, custom properties that use each other,
// unclosed functions.
void BM_PasteTenMegabytesHostile(benchmark::State& state) {
    const std::string texts[] = {
        Repeated("rgb(from "),
        Repeated("calc("),
        Repeated("--a: var(--a) var(--a); ", "body { background-color: var(--a) }"),
        Repeated("body { color: oklch(0.5 0.1 30 "),
        Repeated("<body bgcolor=oklch(", ">"),
    };
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(reader::ReadPastedText(text));
        }
    }
}
BENCHMARK(BM_PasteTenMegabytesHostile)->Unit(benchmark::kMillisecond);

// Pasted text read as both schemes (before a single set is tried): a sheet of
// ten megabytes of the page's properties, and texts made to be slow for the
// nested-block and JSON readers.
void BM_ReadProgramOutputTenMegabytes(benchmark::State& state) {
    const std::string texts[] = {
        Repeated(":root { --page-text: light-dark(#000, oklch(90% 0 0)); }\n"),
        Repeated("@theme { --color-page-link: light-dark(rgb(from "),
        Repeated("@media (prefers-color-scheme: dark) { :root { "),
        Repeated("}"),
        Repeated("{"),
        Repeated("[1, "),
        "{\"page\": {\"light\": [" + Repeated("1, ", "1]}}"),
        "{\"page\": \"" + Repeated("\\u0041"),
        LargeStyleSheet(),
    };
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(reader::ReadProgramOutput(text));
        }
    }
}
BENCHMARK(BM_ReadProgramOutputTenMegabytes)->Unit(benchmark::kMillisecond);

} // namespace
