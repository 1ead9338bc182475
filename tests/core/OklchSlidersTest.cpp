// The sliders as OKLCH lightness, chroma and hue: where they stand for a
// colour, the colour they give back, their read-outs against published OKLCH
// values, and where their troughs leave sRGB.
#include "core/colour/OklchSliders.h"

#include "core/colour/Contrast.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using colour::ContrastBand;
using colour::OklchPlace;
using colour::Rgb;

TEST(OklchSliders, ReadoutsMatchPublishedValues) {
    struct Row {
        Rgb colour;
        std::array<const char*, 3> readouts;
    };
    // Red and blue as CSS Color 4 and the OKLab author give them:
    // oklch(62.8% 0.2577 29.23) and oklch(45.2% 0.313 264.05).
    const Row rows[] = {
        {{255, 0, 0}, {"62.8 %", "0.258", "29.2\u00B0"}},
        {{0, 0, 255}, {"45.2 %", "0.313", "264.1\u00B0"}},
        {{255, 255, 255}, {"100.0 %", "0.000", "\u2014"}},
        {{0, 0, 0}, {"0.0 %", "0.000", "\u2014"}},
        {{128, 128, 128}, {"60.0 %", "0.000", "\u2014"}}, // oklch(59.99% 0 0)
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(colour::ColourText(row.colour));
        const auto readouts = colour::OklchReadouts(row.colour);
        for (std::size_t i = 0; i < readouts.size(); ++i) {
            EXPECT_EQ(readouts[i], row.readouts[i]);
        }
    }
}

TEST(OklchSliders, SliderPlacesReadInTheReadoutsUnits) {
    struct Row {
        const char* name;
        std::size_t slider;
        int value;
        double shown;
        const char* text;
    };
    const Row rows[] = {
        {"lightness", 0, 6280, 62.8, "62.8 %"},
        {"lightness at its top", 0, 10000, 100.0, "100.0 %"},
        {"chroma", 1, 1500, 0.15, "0.150"},
        {"chroma at its top", 1, 3700, 0.37, "0.370"},
        {"hue", 2, 500, 5.0, "5.0\u00B0"},
        {"hue at zero", 2, 0, 0.0, "0.0\u00B0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const colour::SliderReading reading = colour::ReadOklchSlider(row.slider, row.value);
        EXPECT_DOUBLE_EQ(reading.shown, row.shown);
        EXPECT_EQ(reading.text, row.text);
    }
}

TEST(OklchSliders, PlacesAndTheColoursTheyGive) {
    // A grey stands at chroma 0 and leaves the hue slider where it was.
    EXPECT_EQ(colour::OklchPlaceOf({128, 128, 128}, 1234), (OklchPlace{5999, 0, 1234}));
    EXPECT_EQ(colour::OklchPlaceOf({255, 255, 255}, 7), (OklchPlace{10000, 0, 7}));
    EXPECT_EQ(colour::OklchPlaceOf({0, 0, 0}, 7), (OklchPlace{0, 0, 7}));
    // At the ends of lightness sRGB holds (next to) no chroma.
    EXPECT_EQ(colour::ColourAtOklchPlace({0, 3700, 20000}), (Rgb{0, 0, 0}));
    const Rgb white = colour::ColourAtOklchPlace({10000, 3700, 20000});
    EXPECT_GE(std::min({white.red, white.green, white.blue}), 254);

    // Every colour, placed on the sliders, gives itself back to within one
    // step of a channel (the sliders are whole numbers; the colour itself is
    // held apart from them, so switching never changes it).
    int exact = 0;
    int total = 0;
    for (int r = 0; r < 256; r += 3) {
        for (int g = 1; g < 256; g += 3) {
            for (int b = 2; b < 256; b += 3) {
                const Rgb colour{r, g, b};
                const Rgb back = colour::ColourAtOklchPlace(colour::OklchPlaceOf(colour, 0));
                ASSERT_LE(std::abs(back.red - r), 1) << colour::ColourText(colour);
                ASSERT_LE(std::abs(back.green - g), 1) << colour::ColourText(colour);
                ASSERT_LE(std::abs(back.blue - b), 1) << colour::ColourText(colour);
                exact += back == colour ? 1 : 0;
                ++total;
            }
        }
    }
    // Off by one only at the edges of sRGB, where a channel near 0 turns on a
    // hair of chroma.
    EXPECT_GT(exact, total - total / 100);
}

// A place past the edge of sRGB gives the colour at the edge: the same
// lightness and hue (to 8 bits), less chroma.
TEST(OklchSliders, PastTheEdgeKeepsLightnessAndHue) {
    for (const OklchPlace& place : {OklchPlace{7000, 3700, 14200}, OklchPlace{5000, 3000, 26400},
                                    OklchPlace{9000, 2500, 0}}) {
        const Rgb colour = colour::ColourAtOklchPlace(place);
        SCOPED_TRACE(colour::ColourText(colour));
        const OklchPlace back = colour::OklchPlaceOf(colour, 0);
        EXPECT_NEAR(back[0], place[0], 30);
        EXPECT_LT(back[1], place[1]);
        const int hueApart = std::abs(back[2] - place[2]);
        EXPECT_LT(std::min(hueApart, 36000 - hueApart), 100);
    }
}

std::vector<int> AllValues(std::size_t slider) {
    std::vector<int> values(static_cast<std::size_t>(colour::kOklchScales[slider].maximum) + 1);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(OklchSliders, TroughMarksWhereSrgbEnds) {
    // Chroma at a mid green: inside from grey up to one edge, outside beyond.
    const auto chroma = colour::OklchTroughAlong(1, {7000, 0, 14200}, std::nullopt, AllValues(1));
    const auto firstOutside = std::find(chroma.begin(), chroma.end(), ContrastBand::OutsideSrgb);
    ASSERT_NE(firstOutside, chroma.end());
    EXPECT_TRUE(std::all_of(chroma.begin(), firstOutside, [](auto s) { return !s.has_value(); }));
    EXPECT_TRUE(std::all_of(firstOutside, chroma.end(),
                            [](auto s) { return s == ContrastBand::OutsideSrgb; }));
    // The edge is where the colours stop fitting: just below, the place gives
    // a colour of its own chroma; just above, a colour of less.
    const int edge = static_cast<int>(firstOutside - chroma.begin());
    EXPECT_GT(edge, 1000);
    EXPECT_LT(edge, 2500);

    // Lightness of a strong blue: too dark and too light are both outside,
    // and black and white at the very ends are inside again only as greys.
    const auto lightness =
        colour::OklchTroughAlong(0, {0, 1500, 26400}, std::nullopt, AllValues(0));
    EXPECT_EQ(lightness[100], ContrastBand::OutsideSrgb);
    EXPECT_EQ(lightness[5000], std::nullopt);
    EXPECT_EQ(lightness[9900], ContrastBand::OutsideSrgb);
    // A grey has no edge: every hue of it is inside.
    const auto hue = colour::OklchTroughAlong(2, {5000, 0, 0}, std::nullopt, AllValues(2));
    EXPECT_TRUE(std::all_of(hue.begin(), hue.end(), [](auto s) { return !s.has_value(); }));
}

// Inside sRGB each value's band is the contrast check's verdict on the colour
// the slider would give there, so a thumb left in the AA band passes AA.
TEST(OklchSliders, BandsAgreeWithTheColoursTheSlidersGive) {
    const Rgb white{255, 255, 255};
    const OklchPlace place{6000, 1200, 15000};
    for (std::size_t slider = 0; slider < 3; ++slider) {
        SCOPED_TRACE(slider);
        const std::vector<int> values = AllValues(slider);
        const auto shades = colour::OklchTroughAlong(slider, place, white, values);
        std::array<int, 4> seen{};
        for (std::size_t i = 0; i < values.size(); i += 7) {
            ASSERT_TRUE(shades[i].has_value());
            ++seen.at(static_cast<std::size_t>(*shades[i]));
            if (shades[i] == ContrastBand::OutsideSrgb) {
                continue;
            }
            OklchPlace at = place;
            at.at(slider) = values[i];
            const Rgb colour = colour::ColourAtOklchPlace(at);
            EXPECT_EQ(*shades[i], colour::BandOf(colour::ContrastRatio(colour, white)))
                << values[i];
        }
        // Every slider crosses at least two shades here.
        EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](int n) { return n > 0; }), 2);
    }
}

} // namespace
