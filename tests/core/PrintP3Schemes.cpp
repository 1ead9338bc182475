// Prints, for the browser check (tests/browser/p3_in_browser.py), a pair of
// schemes whose links lie outside sRGB: first the style sheet for both
// schemes with their P3 colours, then a line "--", then what each colour
// must come out as, one a line:
//   SCHEME NAME display-p3 R G B #rrggbb
// the P3 channels and the sRGB fallback of the five page colours (the
// focus ring, an sRGB colour, as its own P3 form).
#include "core/colour/OklchSliders.h"
#include "core/colour/Schemes.h"
#include "core/colour/WideGamut.h"
#include "core/snippets/SchemeOutputs.h"

#include <array>
#include <cstdio>
#include <iostream>

namespace {

using colour::OklchPlace;
using colour::P3Set;

// Slider places (lightness in 1/10000, chroma in 1/10000, hue in 1/100 of
// a degree): on white, links at lightness 53 % in the blues, purples and
// reds, where P3 holds more chroma than sRGB; on black, grey text and links
// at 92 % in the yellows and greens, 3:1 from that text.
constexpr std::array<OklchPlace, colour::kAttributeCount> kLight = {
    {{10000, 0, 0}, {0, 0, 0}, {5300, 3700, 26400}, {5300, 3700, 32000}, {5300, 3700, 2900}}};
constexpr std::array<OklchPlace, colour::kAttributeCount> kDark = {
    {{0, 0, 0}, {6000, 0, 0}, {9200, 3700, 14000}, {9200, 3700, 10000}, {9200, 3700, 12500}}};

P3Set WideSet(const std::array<OklchPlace, colour::kAttributeCount>& places) {
    P3Set wide{};
    for (std::size_t i = 0; i < wide.size(); ++i) {
        wide[i] = colour::WideColourAtOklchPlace(places[i]);
    }
    return wide;
}

colour::SchemeColours FallbackScheme(const P3Set& wide) {
    const colour::ColourSet page = colour::SrgbFallbacksOf(wide);
    return {page, colour::ChooseFocusColour(page)};
}

void PrintExpected(const char* scheme, const P3Set& wide, const colour::SchemeColours& fallback) {
    constexpr std::array<const char*, colour::kAttributeCount + 1> kNames = {
        "background", "text", "link", "visited", "active", "focus"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const colour::Rgb srgb = i < wide.size() ? fallback.page[i] : fallback.focus;
        const colour::Triple p3 =
            colour::P3Channels(i < wide.size() ? wide[i] : colour::P3Of(fallback.focus));
        std::printf("%s %s display-p3 %.4f %.4f %.4f #%02x%02x%02x\n", scheme, kNames[i], p3[0],
                    p3[1], p3[2], srgb.red, srgb.green, srgb.blue);
    }
}

} // namespace

int main() {
    const colour::WidePair wide{WideSet(kLight), WideSet(kDark)};
    const colour::SchemeColours light = FallbackScheme(wide.light);
    const colour::SchemeColours dark = FallbackScheme(wide.dark);
    std::cout << snippets::ColoursAsCssForBothSchemes(light, dark, colour::MoreContrast(light),
                                                      colour::MoreContrast(dark), false, wide)
              << "\n--\n"
              << std::flush;
    PrintExpected("light", wide.light, light);
    PrintExpected("dark", wide.dark, dark);
    return 0;
}
