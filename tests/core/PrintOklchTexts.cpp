// Prints "#RRGGBB oklch(...)" for many colours, one a line, for the browser
// check (tests/browser/oklch_in_browser.py) to paint each text and compare
// the pixel with the colour it was made from.
#include "core/colour/ColourParse.h"
#include "core/colour/Rgb.h"

#include <cstdint>
#include <iostream>
#include <random>

namespace {

using colour::Rgb;

// Sixteen levels a channel (0, 17, ..., 255): the ends of every channel,
// the greys, and evenly spread colours in between.
constexpr int kGridStep = 17;
constexpr int kMostChannel = 255;

// Colours off the grid, the same every run so that a failure can be run
// again; mt19937's output is fixed by the C++ standard for a given seed.
constexpr int kRandomCount = 20000;
constexpr std::mt19937::result_type kRandomSeed = 20260214;
constexpr int kBitsPerChannel = 8;
constexpr std::uint32_t kChannelMask = 0xFF;

// A colour whose first short text landed a hair from a rounding edge, and
// which Chromium painted one step off.
constexpr Rgb kNearEdge{0x3F, 0x79, 0xE2};

void PrintLine(Rgb colour) {
    std::cout << colour::ColourText(colour) << ' ' << colour::OklchText(colour) << '\n';
}

Rgb FromBits(std::uint32_t bits) {
    return Rgb{static_cast<int>((bits >> (2 * kBitsPerChannel)) & kChannelMask),
               static_cast<int>((bits >> kBitsPerChannel) & kChannelMask),
               static_cast<int>(bits & kChannelMask)};
}

} // namespace

int main() {
    for (int red = 0; red <= kMostChannel; red += kGridStep) {
        for (int green = 0; green <= kMostChannel; green += kGridStep) {
            for (int blue = 0; blue <= kMostChannel; blue += kGridStep) {
                PrintLine(Rgb{red, green, blue});
            }
        }
    }
    std::mt19937 random(kRandomSeed);
    for (int i = 0; i < kRandomCount; ++i) {
        PrintLine(FromBits(static_cast<std::uint32_t>(random())));
    }
    PrintLine(kNearEdge);
    return 0;
}
