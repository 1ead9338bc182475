// Making the dark set from a light one and the more-contrast sets of both, as
// the window does when the user asks for a dark scheme: the whole solver for
// one set, which the user waits for, so it must stay well under 50 ms.
#include "core/colour/PageColours.h"
#include "core/colour/Schemes.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

struct NamedSet {
    const char* name = "";
    colour::ColourSet page;
};

// From cheap to dear: grey lines are cheap to search; strong blues and
// purples lie outside sRGB along much of their lines; grey links all alike
// make the visited colour search other hues.
const std::array kSets = {
    NamedSet{"classic",
             {colour::Rgb{255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {128, 0, 128}, {255, 0, 0}}},
    NamedSet{"tailwind",
             {colour::Rgb{0xF9, 0xFA, 0xFB},
              {0x11, 0x18, 0x27},
              {0x25, 0x63, 0xEB},
              {0x7E, 0x22, 0xCE},
              {0xDC, 0x26, 0x26}}},
    NamedSet{"grey text, browser links",
             {colour::Rgb{255, 255, 255},
              {0x76, 0x76, 0x76},
              {0, 0, 0xEE},
              {0x55, 0x1A, 0x8B},
              {0xEE, 0, 0}}},
    NamedSet{"first colours",
             {colour::kInitialBackground, colour::kInitialForeground, colour::kInitialForeground,
              colour::kInitialForeground, colour::kInitialForeground}},
};

void BM_SchemeDarkAndMoreContrast(benchmark::State& state) {
    const NamedSet& set = kSets.at(static_cast<std::size_t>(state.range(0)));
    const colour::SchemeColours light{set.page, colour::ChooseFocusColour(set.page)};
    for (auto _ : state) {
        const colour::DarkFromLight dark = colour::MakeDarkFromLight(light);
        benchmark::DoNotOptimize(dark);
        benchmark::DoNotOptimize(colour::MoreContrast(dark.dark));
        benchmark::DoNotOptimize(colour::MoreContrast(light));
    }
    state.SetLabel(set.name);
}
BENCHMARK(BM_SchemeDarkAndMoreContrast)
    ->DenseRange(0, static_cast<int>(kSets.size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
