#include "core/colour/WideGamut.h"

#include "ReadingPrint.h"
#include "core/colour/ColourSpaces.h"
#include "core/colour/Contrast.h"
#include "core/colour/OklchSliders.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using colour::P3Colour;
using colour::Rgb;

constexpr P3Colour P3(int red, int green, int blue) {
    return {{red, green, blue}};
}

// sRGB's primaries and white in display-p3, as style sheets' sample
// conversions publish them to four decimals.
TEST(WideGamut, SrgbColoursInP3) {
    const struct {
        Rgb srgb;
        P3Colour p3;
    } rows[] = {
        {{255, 0, 0}, P3(9175, 2003, 1386)},
        {{0, 255, 0}, P3(4584, 9853, 2983)},
        {{0, 0, 255}, P3(0, 0, 9596)},
        {{255, 255, 255}, P3(10000, 10000, 10000)},
        {{0, 0, 0}, P3(0, 0, 0)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(colour::P3Of(row.srgb), row.p3) << colour::ColourText(row.srgb);
    }
}

// P3 colours outside sRGB fall back as the gamut mapping of style sheets
// maps them: the published results for the display-p3 primaries and
// secondaries (to within a channel step, as implementations round).
TEST(WideGamut, FallbacksOfP3Colours) {
    const struct {
        P3Colour p3;
        Rgb fallback;
    } rows[] = {
        {P3(10000, 0, 0), {255, 11, 12}},      {P3(0, 10000, 0), {0, 251, 41}},
        {P3(10000, 10000, 0), {254, 255, 0}},  {P3(0, 10000, 10000), {0, 254, 251}},
        {P3(10000, 0, 10000), {255, 43, 251}},
    };
    for (const auto& row : rows) {
        const Rgb fallback = colour::SrgbFallbackOf(row.p3);
        EXPECT_TRUE(WithinOne(fallback, row.fallback))
            << colour::DisplayP3Text(row.p3) << " fell back to " << colour::ColourText(fallback);
        EXPECT_FALSE(colour::InsideSrgb(colour::LinearSrgbOf(row.p3)));
        EXPECT_TRUE(colour::InsideP3(colour::LinearSrgbOf(row.p3)));
    }
}

// Every 8-bit colour is inside P3, and its P3 form falls back to itself:
// a colour given in sRGB is checked and written as it was given.
TEST(WideGamut, SrgbColoursFallBackToThemselves) {
    for (int red = 0; red < 256; red += 15) {
        for (int green = 0; green < 256; green += 17) {
            for (int blue = 0; blue < 256; blue += 5) {
                const Rgb colour{red, green, blue};
                const P3Colour p3 = colour::P3Of(colour);
                ASSERT_EQ(colour::SrgbFallbackOf(p3), colour) << colour::ColourText(colour);
                ASSERT_TRUE(colour::InsideP3(colour::LinearSrgbOf(p3)));
            }
        }
    }
}

// Relative luminance of a P3 colour is Y of its CIE XYZ: the P3 primaries'
// Y are the middle row of the published P3-to-XYZ matrix; an sRGB colour's
// agrees with WCAG's sRGB formula.
TEST(WideGamut, LuminanceIsY) {
    const struct {
        P3Colour p3;
        double y;
    } rows[] = {
        {P3(10000, 0, 0), 35783.0 / 156275},
        {P3(0, 10000, 0), 247089.0 / 357200},
        {P3(0, 0, 10000), 198249.0 / 2500400},
        {P3(10000, 10000, 10000), 1.0},
        {P3(0, 0, 0), 0.0},
        {colour::P3Of(Rgb{0x77, 0x77, 0x77}), colour::RelativeLuminance({0x77, 0x77, 0x77})},
        {colour::P3Of(Rgb{0xE4, 0x40, 0x01}), colour::RelativeLuminance({0xE4, 0x40, 0x01})},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(colour::P3Luminance(row.p3), row.y, 1e-4) << colour::DisplayP3Text(row.p3);
    }
}

// A pair's ratio is the lower of the P3 pair's and the fallback pair's.
// P3's red has Y 0.2290, its fallback #FF0B0C 0.2153: on black the fallback
// is the weaker (5.31 against 5.58), on white the P3 red (3.76 against 3.96).
TEST(WideGamut, RatioTakesTheWorseOfBoth) {
    const P3Colour red = P3(10000, 0, 0);
    const struct {
        const char* name;
        P3Colour background;
        double ratio;
    } rows[] = {
        {"on black", P3(0, 0, 0), 5.305},
        {"on white", P3(10000, 10000, 10000), 3.764},
    };
    for (const auto& row : rows) {
        const double ratio = colour::ContrastRatioOfBoth(colour::SrgbFallbackOf(red),
                                                         colour::SrgbFallbackOf(row.background),
                                                         red, row.background);
        EXPECT_NEAR(ratio, row.ratio, 0.01) << row.name;
    }
}

// Along the chroma slider at P3 red's lightness and hue: contrast bands
// inside sRGB, then where sRGB ends, then past P3, in that order; without
// wide gamut the trough knows only where sRGB ends.
TEST(WideGamut, TroughMarksWhereSrgbAndP3End) {
    const colour::OklchPlace place = {6486, 0, 2896};
    std::vector<int> values;
    for (int chroma = 0; chroma <= colour::kOklchScales[1].maximum; chroma += 10) {
        values.push_back(chroma);
    }
    const auto wide = colour::OklchTroughAlong(1, place, Rgb{255, 255, 255}, values, true);
    const auto narrow = colour::OklchTroughAlong(1, place, Rgb{255, 255, 255}, values, false);
    using colour::ContrastBand;
    const auto rank = [](ContrastBand band) {
        return band == ContrastBand::OutsideP3 ? 2 : band == ContrastBand::OutsideSrgb ? 1 : 0;
    };
    int reached = 0;
    bool sawBetweenEdges = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_TRUE(wide[i] && narrow[i]);
        ASSERT_GE(rank(*wide[i]), reached) << "chroma " << values[i];
        reached = rank(*wide[i]);
        sawBetweenEdges = sawBetweenEdges || reached == 1;
        EXPECT_NE(*narrow[i], ContrastBand::OutsideP3);
        EXPECT_EQ(rank(*narrow[i]) > 0, rank(*wide[i]) > 0) << "chroma " << values[i];
    }
    EXPECT_TRUE(sawBetweenEdges);
    EXPECT_EQ(reached, 2);
}

// The texts the outputs write: display-p3 channels to four decimals without
// trailing zeros; oklch() with the fewest decimals that give the colour back.
TEST(WideGamut, Texts) {
    const struct {
        P3Colour p3;
        const char* displayP3;
    } rows[] = {
        {P3(10000, 0, 0), "color(display-p3 1 0 0)"},
        {P3(9175, 2003, 1386), "color(display-p3 0.9175 0.2003 0.1386)"},
        {P3(5000, 10, 9990), "color(display-p3 0.5 0.001 0.999)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(colour::DisplayP3Text(row.p3), row.displayP3);
    }
    EXPECT_EQ(colour::OklchTextOf(P3(10000, 10000, 10000)), "oklch(100% 0 0)");
    EXPECT_EQ(colour::OklchTextOf(P3(0, 0, 0)), "oklch(0% 0 0)");
    // P3's red is oklch(64.86% 0.2995 28.96) to four figures.
    for (const P3Colour p3 : {P3(10000, 0, 0), P3(1234, 5678, 9012), P3(2, 9999, 4000)}) {
        const std::string text = colour::OklchTextOf(p3);
        double lightness = 0;
        double chroma = 0;
        double hue = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "oklch(%lf%% %lf %lf)", &lightness, &chroma, &hue), 3)
            << text;
        EXPECT_EQ(colour::P3FromLinearSrgb(
                      colour::ToLinearSrgb(colour::Space::Oklch, {lightness / 100, chroma, hue})),
                  p3)
            << text;
        if (p3 == P3(10000, 0, 0)) {
            EXPECT_NEAR(lightness, 64.86, 0.01);
            EXPECT_NEAR(chroma, 0.2995, 0.0001);
            EXPECT_NEAR(hue, 28.96, 0.01);
        }
    }
}

} // namespace
