// The sliders' contrast bands and the colour-vision simulation: stretches of
// each band worked out separately from the WCAG formulas, and simulated colours
// worked out separately from the published matrices.
#include "core/colour/ContrastBands.h"

#include "RgbPrint.h"
#include "core/colour/Contrast.h"
#include "core/colour/VisionSimulation.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace colour {
inline void PrintTo(const BandRun& run, std::ostream* out) {
    static constexpr const char* kNames[] = {"fails", "AA large", "AA"};
    *out << run.first << ".." << run.last << " " << kNames[static_cast<int>(run.band)];
}
} // namespace colour

namespace {

using colour::BandRun;
using colour::Channel;
using colour::kBlack;
using colour::kWhite;
using colour::Rgb;
using colour::Vision;
using enum colour::ContrastBand;

TEST(ContrastBands, StretchesAlongOneChannel) {
    struct Row {
        const char* name;
        Channel channel;
        Rgb colour; // the moving channel's own value does not matter
        Rgb against;
        std::vector<BandRun> runs;
    };
    const Row rows[] = {
        // Text on black, green and blue at 0: red turns AA at 235.
        {"red text on black",
         Channel::Red,
         {128, 0, 0},
         kBlack,
         {{0, 182, Fails}, {183, 234, AaLarge}, {235, 255, Aa}}},
        {"red text on white", Channel::Red, kBlack, kWhite, {{0, 238, Aa}, {239, 255, AaLarge}}},
        {"green text on white",
         Channel::Green,
         kBlack,
         kWhite,
         {{0, 138, Aa}, {139, 173, AaLarge}, {174, 255, Fails}}},
        {"green on blue, against black",
         Channel::Green,
         {0, 77, 255},
         kBlack,
         {{0, 55, Fails}, {56, 105, AaLarge}, {106, 255, Aa}}},
        // A mid grey: the dark end passes, and the light end almost does.
        {"green against #777777",
         Channel::Green,
         kBlack,
         {0x77, 0x77, 0x77},
         {{0, 9, Aa}, {10, 55, AaLarge}, {56, 245, Fails}, {246, 255, AaLarge}}},
        {"blue alone on black never passes", Channel::Blue, kBlack, kBlack, {{0, 255, Fails}}},
        {"magenta on black always passes", Channel::Green, {255, 0, 255}, kBlack, {{0, 255, Aa}}},
        {"yellow on white never passes", Channel::Blue, {255, 255, 0}, kWhite, {{0, 255, Fails}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const colour::ChannelBands bands =
            colour::ContrastBandsAlong(row.channel, row.colour, row.against);
        EXPECT_EQ(colour::BandRuns(bands), row.runs);
        // Bands are symmetric: a background moving against the text colour
        // shows the same stretches as the text moving against the background.
        for (std::size_t value = 0; value < bands.size(); value += 51) {
            Rgb moved = row.colour;
            (row.channel == Channel::Red     ? moved.red
             : row.channel == Channel::Green ? moved.green
                                             : moved.blue) = static_cast<int>(value);
            EXPECT_EQ(bands[value], colour::BandOf(colour::ContrastRatio(row.against, moved)))
                << value;
        }
    }
}

// The band follows the verdicts exactly at each threshold, like the grid.
TEST(ContrastBands, ThresholdsAreTheVerdicts) {
    const std::pair<double, colour::ContrastBand> rows[] = {
        {1.0, Fails},
        {2.9999, Fails},
        {3.0, AaLarge},
        {4.4999, AaLarge},
        {colour::kAaNormalText, Aa},
        {21.0, Aa},
    };
    for (const auto& [ratio, band] : rows) {
        EXPECT_EQ(colour::BandOf(ratio), band) << ratio;
    }
}

TEST(ContrastBands, LinearChannelIsTheLuminanceCurve) {
    EXPECT_EQ(colour::LinearChannel(0), 0.0);
    EXPECT_EQ(colour::LinearChannel(255), 1.0);
    // 10/255 is under the 0.03928 knee: the straight part.
    EXPECT_DOUBLE_EQ(colour::LinearChannel(10), 10.0 / 255.0 / 12.92);
    EXPECT_NEAR(colour::LinearChannel(128), 0.2158605, 1e-7);
    EXPECT_EQ(colour::LinearChannel(-5), 0.0);
    EXPECT_EQ(colour::LinearChannel(300), 1.0);
}

// Pure red, green, blue, white and a mid-grey under each deficiency, from the
// published severity-1.0 matrices applied in linear RGB (worked out
// separately); within one step of 255 for rounding.
TEST(VisionSimulation, KnownOutputsOfTheModel) {
    struct Row {
        Vision vision;
        Rgb in;
        Rgb seen;
    };
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, grey{128, 128, 128};
    const Row rows[] = {
        {Vision::Protanopia, red, {109, 95, 0}},
        {Vision::Protanopia, green, {255, 229, 0}},
        {Vision::Protanopia, blue, {0, 89, 255}},
        {Vision::Protanopia, kWhite, kWhite},
        {Vision::Protanopia, grey, grey},
        {Vision::Deuteranopia, red, {163, 144, 0}},
        {Vision::Deuteranopia, green, {239, 214, 58}},
        {Vision::Deuteranopia, blue, {0, 61, 251}},
        {Vision::Deuteranopia, kWhite, kWhite},
        {Vision::Deuteranopia, grey, grey},
        {Vision::Tritanopia, red, {255, 0, 15}},
        {Vision::Tritanopia, green, {0, 247, 217}},
        {Vision::Tritanopia, blue, {0, 107, 150}},
        {Vision::Tritanopia, kWhite, kWhite},
        {Vision::Tritanopia, grey, grey},
        {Vision::Achromatopsia, red, {127, 127, 127}},
        {Vision::Achromatopsia, green, {220, 220, 220}},
        {Vision::Achromatopsia, blue, {76, 76, 76}},
        {Vision::Achromatopsia, kWhite, kWhite},
        {Vision::Achromatopsia, grey, grey},
        {Vision::Normal, red, red},
        {Vision::Normal, {0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(row.vision) << " " << colour::ColourText(row.in));
        const Rgb seen = colour::SimulateVision(row.in, row.vision);
        EXPECT_NEAR(seen.red, row.seen.red, 1);
        EXPECT_NEAR(seen.green, row.seen.green, 1);
        EXPECT_NEAR(seen.blue, row.seen.blue, 1);
    }
}

TEST(VisionSimulation, SimulatedContrastLine) {
    // Red links and green text on white. The ratio judges lightness only:
    // the two are close (1.28:1) for normal vision already, and deuteranopia
    // (red seen as #A39000, green as #776A18) leaves them 1.70:1 apart.
    const colour::ColourSet page = {kWhite, Rgb{0, 128, 0}, Rgb{255, 0, 0}, Rgb{0, 0, 255},
                                    Rgb{128, 0, 128}};
    const colour::SimulatedContrast normal = colour::CheckSimulatedContrast(page, Vision::Normal);
    EXPECT_DOUBLE_EQ(normal.lowestOnBackground, colour::ContrastRatio(Rgb{255, 0, 0}, kWhite));
    EXPECT_DOUBLE_EQ(normal.linkFromText, colour::ContrastRatio(Rgb{255, 0, 0}, Rgb{0, 128, 0}));

    const colour::SimulatedContrast deutan =
        colour::CheckSimulatedContrast(page, Vision::Deuteranopia);
    const Rgb seenRed = colour::SimulateVision({255, 0, 0}, Vision::Deuteranopia);
    const Rgb seenGreen = colour::SimulateVision({0, 128, 0}, Vision::Deuteranopia);
    EXPECT_DOUBLE_EQ(deutan.linkFromText, colour::ContrastRatio(seenRed, seenGreen));
    EXPECT_NEAR(deutan.linkFromText, 1.6963684, 1e-6);
    // Every colour seen as grey: the lowest ratio is the grey link's.
    const colour::SimulatedContrast grey =
        colour::CheckSimulatedContrast(page, Vision::Achromatopsia);
    EXPECT_DOUBLE_EQ(grey.lowestOnBackground, colour::ContrastRatio(Rgb{127, 127, 127}, kWhite));
}

// The trough's shades beside thumbs of a light, a dark and a high-contrast
// desktop, and a mid grey with little room either side: each shade 3:1 from
// both ends of the thumb, lightness rising from outside sRGB to AA, the
// stripes 3:1 from what they lie on.
TEST(TroughShades, StandThreeToOneFromTheThumb) {
    using colour::ContrastBand;
    using colour::TroughShadesBeside;
    struct Row {
        const char* name;
        Rgb darker;
        Rgb lighter;
        bool shadesLighter; // which side of the thumb they take
    };
    const Row rows[] = {
        {"light desktop", {0xEF, 0xEF, 0xEF}, {0xFF, 0xFF, 0xFF}, false},
        {"dark desktop", {0x52, 0x52, 0x55}, {0x6B, 0x6B, 0x6F}, true},
        {"high contrast, black", kBlack, kBlack, true},
        {"high contrast, white", kWhite, kWhite, false},
        {"mid grey", {0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}, false},
    };
    constexpr std::array<ContrastBand, 4> kRising = {ContrastBand::OutsideSrgb, ContrastBand::Fails,
                                                     ContrastBand::AaLarge, ContrastBand::Aa};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const colour::TroughShades trough = TroughShadesBeside(row.darker, row.lighter);
        double below = -1.0;
        for (const ContrastBand band : kRising) {
            const Rgb shade = trough.shades.at(static_cast<std::size_t>(band));
            SCOPED_TRACE(colour::ColourText(shade));
            EXPECT_GE(colour::ContrastRatio(shade, row.darker), 3.0);
            EXPECT_GE(colour::ContrastRatio(shade, row.lighter), 3.0);
            EXPECT_EQ(colour::RelativeLuminance(shade) > colour::RelativeLuminance(row.lighter),
                      row.shadesLighter);
            EXPECT_GT(colour::RelativeLuminance(shade), below);
            below = colour::RelativeLuminance(shade);
        }
        EXPECT_GE(colour::ContrastRatio(trough.stripes, trough.shades.at(static_cast<std::size_t>(
                                                            ContrastBand::OutsideSrgb))),
                  3.0);
    }
    // The dark desktop's thumb leaves the light end too little room for the
    // stripes in a shade of the bands: they are black.
    EXPECT_EQ(TroughShadesBeside({0x52, 0x52, 0x55}, {0x6B, 0x6B, 0x6F}).stripes, kBlack);
}

} // namespace
