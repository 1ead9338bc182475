// Pasted texts shaped to make a reader do more than one pass: each shape at
// 64 KB, 1 MB and 10 MB, read as the window reads a paste. A reader whose
// cost is linear shows about the same time per megabyte at every size
// (s_per_MB), less what a small text spends on fixed costs and a large one on
// tables that outgrow the caches.
#include "core/meta/MetaTags.h"
#include "core/read/PageRead.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// `opening`, then `piece` as often as the size leaves room for, then `closing`.
std::string Filled(std::size_t size, std::string_view opening, std::string_view piece,
                   std::string_view closing) {
    std::string text(opening);
    text.reserve(size + piece.size() + closing.size());
    while (text.size() + piece.size() + closing.size() <= size) {
        text.append(piece);
    }
    text.append(closing);
    return text;
}

// Custom properties each using the next one many times, the last one empty,
// and colours using the first as often again, as many as the size leaves room
// for: a reading that substitutes every use anew does 100^4 substitutions for
// each colour.
std::string VarChains(std::size_t size) {
    constexpr int kUses = 100;
    const auto usesOf = [](std::string_view name) {
        std::string text;
        for (int i = 0; i < kUses; ++i) {
            text.append("var(").append(name).append(")");
        }
        return text;
    };
    return Filled(size,
                  ":root{--a:" + usesOf("--b") + ";--b:" + usesOf("--c") + ";--c:" + usesOf("--d") +
                      ";--d:;}",
                  "body{color:" + usesOf("--a") + "}", "");
}

// One rule whose selector list takes half the text, its declarations of a
// theme colour the other half.
std::string CommaSelectors(std::size_t size) {
    const std::string selectors = Filled(size / 2, "", "a,", "a{");
    return selectors + Filled(size - selectors.size(), "", "--color-page-text:red;", "}");
}

// A sheet of as many distinct custom properties as the size has room for,
// their names as short as can be, one of them used.
std::string ManyCustomProperties(std::size_t size) {
    constexpr std::string_view kNameLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    constexpr std::size_t kLongestDeclaration = 16;
    const std::string_view use = "} body{color:var(--b)}";
    std::string text = ":root{";
    text.reserve(size);
    for (std::size_t i = 0; text.size() + kLongestDeclaration + use.size() <= size; ++i) {
        text.append("--");
        for (std::size_t rest = i; rest > 0 || text.back() == '-'; rest /= kNameLetters.size()) {
            text.push_back(kNameLetters[rest % kNameLetters.size()]);
        }
        text.append(":0;");
    }
    return text.append(use);
}

// META content with embeddings opened (LRE) and isolate closers (PDI) that
// have no isolate to close.
std::string EmbeddingsAndIsolateClosers(std::size_t size) {
    const std::string embeddings = Filled(size / 2, "", "\xE2\x80\xAA", "");
    return embeddings + Filled(size - embeddings.size(), "", "\xE2\x81\xA9", "");
}

// All that Ctrl+V in the main window reads a text as.
void ReadAsColourPaste(const std::string& text) {
    benchmark::DoNotOptimize(reader::ReadPastedText(text));
}

// What a META window makes of a box's text.
void ReadAsMetaContent(const std::string& text) {
    benchmark::DoNotOptimize(meta::BuildDescriptionTag(text));
}

void BM_PasteShape(benchmark::State& state, std::string (*shape)(std::size_t),
                   void (*read)(const std::string&)) {
    const std::string text = shape(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        read(text);
    }
    constexpr double kMegabyte = 1 << 20;
    state.counters["MB"] = static_cast<double>(text.size()) / kMegabyte;
    state.counters["s_per_MB"] = benchmark::Counter(static_cast<double>(text.size()) / kMegabyte,
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

constexpr int kSizes[] = {64 << 10, 1 << 20, 10 << 20};

void Sized(benchmark::internal::Benchmark* bench) {
    for (const int size : kSizes) {
        bench->Arg(size);
    }
    bench->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_PasteShape, var_chains, VarChains, ReadAsColourPaste)->Apply(Sized);
BENCHMARK_CAPTURE(BM_PasteShape, comma_selectors, CommaSelectors, ReadAsColourPaste)->Apply(Sized);
BENCHMARK_CAPTURE(BM_PasteShape, many_custom_properties, ManyCustomProperties, ReadAsColourPaste)
    ->Apply(Sized);
BENCHMARK_CAPTURE(BM_PasteShape, meta_embeddings_isolate_closers, EmbeddingsAndIsolateClosers,
                  ReadAsMetaContent)
    ->Apply(Sized);
