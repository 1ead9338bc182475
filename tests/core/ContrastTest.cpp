#include "core/colour/Contrast.h"

#include "RgbPrint.h"
#include "core/colour/ColourSpaces.h"
#include "core/colour/Nudge.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using colour::kBlack;
using colour::kWhite;
using colour::Rgb;

TEST(Contrast, StoredColourText) {
    EXPECT_EQ(colour::ParseColourText("#0A80FF"), (Rgb{10, 128, 255}));
    EXPECT_EQ(colour::ParseColourText("#0a80ff"), (Rgb{10, 128, 255}));
    for (const char* bad : {"", "#", "0A80FF", "#0A80F", "#0A80FF0", "#0A80FG", " #0A80FF"}) {
        EXPECT_EQ(colour::ParseColourText(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(colour::ColourText(Rgb{10, 128, 255}), "#0A80FF");
}

// Reference ratios as contrast checkers publish them; the others worked out
// separately from the WCAG formulas.
TEST(Contrast, RatiosAndTheirText) {
    struct Row {
        const char* name;
        Rgb foreground;
        Rgb background;
        double ratio;
        const char* shown;
    };
    const Row rows[] = {
        {"black on white", kBlack, kWhite, 21.0, "21.00:1"},
        {"#777777 on white", {0x77, 0x77, 0x77}, kWhite, 4.4780895, "4.48:1"},
        {"#767676 on white", {0x76, 0x76, 0x76}, kWhite, 4.5422250, "4.54:1"},
        {"blue on white", {0, 0, 255}, kWhite, 8.5924714, "8.59:1"},
        // 3.998: rounded, not cut off to "3.99:1".
        {"red on white", {255, 0, 0}, kWhite, 3.9984768, "4.00:1"},
        {"silver on dark grey", {0xC0, 0xC0, 0xC0}, {0x40, 0x40, 0x40}, 5.6988073, "5.70:1"},
        {"a colour on itself", {0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}, 1.0, "1.00:1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double ratio = colour::ContrastRatio(row.foreground, row.background);
        EXPECT_NEAR(ratio, row.ratio, 1e-6);
        EXPECT_EQ(colour::ContrastRatio(row.background, row.foreground), ratio);
        EXPECT_EQ(colour::FormatRatio(ratio), row.shown);
    }
    EXPECT_EQ(colour::RelativeLuminance(kBlack), 0.0);
    EXPECT_NEAR(colour::RelativeLuminance(kWhite), 1.0, 1e-12);
}

TEST(Contrast, FormattingEdges) {
    // Ratio, as the window shows it, as a threshold is quoted.
    const std::tuple<double, const char*, const char*> rows[] = {
        {4.499, "4.50:1", "4.5:1"},  {4.4949, "4.49:1", "4.49:1"}, {10.0, "10.00:1", "10:1"},
        {10.5, "10.50:1", "10.5:1"}, {12.3, "12.30:1", "12.3:1"},  {6.996, "7.00:1", "7:1"},
        {1.0, "1.00:1", "1:1"},      {0.5, "1.00:1", "1:1"},       {30.0, "21.00:1", "21:1"},
        {NAN, "1.00:1", "1:1"},      {3.0, "3.00:1", "3:1"},       {20.999, "21.00:1", "21:1"},
    };
    for (const auto& [ratio, shown, threshold] : rows) {
        EXPECT_EQ(colour::FormatRatio(ratio), shown) << ratio;
        EXPECT_EQ(colour::FormatThreshold(ratio), threshold) << ratio;
    }
}

// Real colour pairs a hair either side of each threshold: the verdict follows
// the ratio, even where the text shows the threshold itself.
TEST(Contrast, VerdictsAtTheThresholds) {
    struct Row {
        const char* name;
        Rgb foreground;
        Rgb background;
        const char* shown;
        bool aaNormal, aaLarge, aaa;
    };
    const Rgb green{0x33, 0x64, 0x2C};
    const Rgb pink{0xE9, 0x69, 0xA1};
    const Row rows[] = {
        {"2.9999999", green, kBlack, "3.00:1", false, false, false},
        {"3.0000002", pink, kWhite, "3.00:1", false, true, false},
        {"4.4999999", {0x45, 0x83, 0x01}, kBlack, "4.50:1", false, true, false},
        {"4.5000006", {0x7C, 0x72, 0x90}, kWhite, "4.50:1", true, true, false},
        {"6.9999995", pink, kBlack, "7.00:1", true, true, false},
        {"7.0000003", green, kWhite, "7.00:1", true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double ratio = colour::ContrastRatio(row.foreground, row.background);
        const colour::ContrastVerdict verdict = colour::JudgeContrast(ratio);
        EXPECT_EQ(verdict.ratio, ratio);
        EXPECT_EQ(colour::FormatRatio(ratio), row.shown);
        EXPECT_EQ(verdict.aaNormal, row.aaNormal);
        EXPECT_EQ(verdict.aaLarge, row.aaLarge);
        EXPECT_EQ(verdict.aaaNormal, row.aaa);
    }

    // And on the exact doubles: the threshold passes, the double below it fails.
    const std::pair<double, bool (*)(double)> thresholds[] = {
        {3.0, [](double ratio) { return colour::JudgeContrast(ratio).aaLarge; }},
        {4.5, [](double ratio) { return colour::JudgeContrast(ratio).aaNormal; }},
        {7.0, [](double ratio) { return colour::JudgeContrast(ratio).aaaNormal; }},
        {3.0, colour::IsLinkDistinguishable},
    };
    for (const auto& [threshold, passes] : thresholds) {
        SCOPED_TRACE(threshold);
        EXPECT_TRUE(passes(threshold));
        EXPECT_FALSE(passes(std::nextafter(threshold, 0.0)));
    }
}

TEST(Contrast, GridPairsEachColourWithTheRightOne) {
    const Rgb grey77{0x77, 0x77, 0x77};
    const Rgb grey76{0x76, 0x76, 0x76};
    // Background, text, link, visited, active.
    const colour::ContrastGrid light =
        colour::CheckContrast({kWhite, grey77, grey76, Rgb{0, 0, 255}, Rgb{255, 0, 0}});
    EXPECT_EQ(colour::FormatRatio(light.text.ratio), "4.48:1");
    EXPECT_FALSE(light.text.aaNormal);
    EXPECT_EQ(colour::FormatRatio(light.link.ratio), "4.54:1");
    EXPECT_TRUE(light.link.aaNormal);
    EXPECT_FALSE(light.link.aaaNormal);
    EXPECT_EQ(colour::FormatRatio(light.visited.ratio), "8.59:1");
    EXPECT_TRUE(light.visited.aaaNormal);
    EXPECT_EQ(colour::FormatRatio(light.active.ratio), "4.00:1");
    EXPECT_TRUE(light.active.aaLarge);
    EXPECT_FALSE(light.active.aaNormal);
    EXPECT_EQ(colour::FormatRatio(light.linkFromText), "1.01:1");
    EXPECT_FALSE(light.linkDistinguishable);

    // Link against text right at the threshold, from both sides.
    const Rgb pink{0xE9, 0x69, 0xA1};
    const Rgb green{0x33, 0x64, 0x2C};
    EXPECT_TRUE(colour::CheckContrast({kBlack, kWhite, pink, pink, pink}).linkDistinguishable);
    EXPECT_FALSE(colour::CheckContrast({kWhite, kBlack, green, green, green}).linkDistinguishable);
}

TEST(Hsl, KnownColoursAndRoundTrip) {
    struct Row {
        Rgb rgb;
        double hue, saturation, lightness;
    };
    const Row rows[] = {
        {{255, 0, 0}, 0, 1, 0.5},
        {{0, 255, 0}, 120, 1, 0.5},
        {{0, 0, 255}, 240, 1, 0.5},
        {{0x66, 0x33, 0x99}, 270, 0.5, 0.4},
        {{255, 255, 255}, 0, 0, 1},
        {{0, 0, 0}, 0, 0, 0},
        {{0x80, 0x80, 0x80}, 0, 0, 128.0 / 255},
        {{255, 0, 128}, 329.8823529, 1, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(colour::ColourText(row.rgb));
        const colour::Hsl hsl = colour::ToHsl(row.rgb);
        EXPECT_NEAR(hsl.hue, row.hue, 1e-6);
        EXPECT_NEAR(hsl.saturation, row.saturation, 1e-9);
        EXPECT_NEAR(hsl.lightness, row.lightness, 1e-9);
        EXPECT_EQ(colour::FromHsl({row.hue, row.saturation, row.lightness}), row.rgb);
    }
    // Every colour comes back from its HSL unchanged.
    for (int red = 0; red < 256; ++red) {
        for (int green = 0; green < 256; ++green) {
            for (int blue = 0; blue < 256; ++blue) {
                const Rgb rgb{red, green, blue};
                ASSERT_EQ(colour::FromHsl(colour::ToHsl(rgb)), rgb);
            }
        }
    }
}

// Lightness steps this small never skip a colour: along an OKLCH lightness
// line a channel moves by far less than a step between two of them.
constexpr int kScanSteps = 20000;

// Walks the start colour's OKLCH lightness line (its hue, with as much of its
// chroma as sRGB holds) from black to white and checks that `nudged` is on it,
// passes, and that no colour on it that passes is nearer by OKLab distance.
template <typename Passes> void ExpectNearestPassing(Rgb start, Rgb nudged, Passes passes) {
    EXPECT_TRUE(passes(nudged)) << colour::ColourText(nudged);
    const colour::Triple oklch = colour::OklchOf(start);
    const colour::Triple origin = colour::OklabOf(start);
    const double nudgedDistance = colour::DeltaEOk(colour::OklabOf(nudged), origin);
    bool onTheLine = false;
    for (int step = 0; step <= kScanSteps; ++step) {
        const double lightness = static_cast<double>(step) / kScanSteps;
        const Rgb colour = colour::AtMostChromaInSrgb({lightness, oklch[1], oklch[2]});
        onTheLine = onTheLine || colour == nudged;
        if (passes(colour)) {
            ASSERT_GE(colour::DeltaEOk(colour::OklabOf(colour), origin), nudgedDistance - 1e-12)
                << "nearer: " << colour::ColourText(colour);
        }
    }
    EXPECT_TRUE(onTheLine) << colour::ColourText(nudged) << " is not of the same hue";
}

// The expected colours are checked by the walk above, apart from the code's
// own search; a colour with a visible hue keeps it within a degree.
TEST(Nudge, NearestLightnessThatPasses) {
    struct Row {
        const char* name;
        Rgb foreground;
        Rgb background;
        double minimumRatio;
        Rgb expected;
    };
    const Rgb grey76{0x76, 0x76, 0x76};
    const Rgb grey77{0x77, 0x77, 0x77};
    const Row rows[] = {
        {"already passes: unchanged", {0x33, 0x66, 0x99}, kWhite, 4.5, {0x33, 0x66, 0x99}},
        {"grey a step too light", grey77, kWhite, 4.5, grey76},
        {"red on white goes darker", {255, 0, 0}, kWhite, 4.5, {0xEE, 0, 0}},
        // Lighter blues have less chroma in sRGB: the hue stays, the chroma gives.
        {"blue on black goes lighter", {0, 0, 255}, kBlack, 4.5, {0x2C, 0x68, 0xFF}},
        {"pink on grey: darker is nearer", {0xE9, 0x69, 0xA1}, grey77, 4.5, {0x17, 0x00, 0x09}},
        {"orange on white", {0xFF, 0xA5, 0x00}, kWhite, 4.5, {0xA6, 0x69, 0x00}},
        // On #767676 both black (4.62) and white (4.54) pass.
        {"light grey goes lighter", {0xA0, 0xA0, 0xA0}, grey76, 4.5, {0xFE, 0xFE, 0xFE}},
        {"dark grey goes darker", {0x50, 0x50, 0x50}, grey76, 4.5, {0x04, 0x04, 0x04}},
        {"AAA for dark green on black", {0x33, 0x64, 0x2C}, kBlack, 7.0, {0x6E, 0xA2, 0x66}},
        {"AAA for teal on black", {0x00, 0x80, 0x80}, kBlack, 7.0, {0x3E, 0xA4, 0xA3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Rgb> nudged =
            colour::NudgeToPass(row.foreground, row.background, row.minimumRatio);
        ASSERT_TRUE(nudged.has_value());
        EXPECT_EQ(*nudged, row.expected);
        ExpectNearestPassing(row.foreground, *nudged, [&](Rgb colour) {
            return colour::ContrastRatio(colour, row.background) >= row.minimumRatio;
        });
        const colour::Triple before = colour::OklchOf(row.foreground);
        const colour::Triple after = colour::OklchOf(*nudged);
        if (before[1] > 0.05 && after[1] > 0.05) {
            EXPECT_NEAR(after[2], before[2], 1.0) << colour::ColourText(*nudged);
        }
    }
}

TEST(Nudge, AaAlwaysReachableButAaaNotOnMidGrey) {
    // Black or white reaches 4.58 on any background, so AA always finds a colour.
    for (int level = 0; level < 256; level += 3) {
        const Rgb background{level, level, level};
        for (Rgb foreground : {Rgb{level, level, level}, Rgb{255, 0, 0}, Rgb{0x40, 0x80, 0x20}}) {
            const std::optional<Rgb> nudged = colour::NudgeToPass(foreground, background);
            ASSERT_TRUE(nudged.has_value()) << level;
            EXPECT_GE(colour::ContrastRatio(*nudged, background), colour::kAaNormalText) << level;
        }
    }
    // On #777777 black gives 4.69 and white 4.48: nothing on any line reaches 7.
    const Rgb midGrey{0x77, 0x77, 0x77};
    ASSERT_LT(colour::ContrastRatio(kBlack, midGrey), colour::kAaaNormalText);
    ASSERT_LT(colour::ContrastRatio(kWhite, midGrey), colour::kAaaNormalText);
    EXPECT_EQ(colour::NudgeToPass({0, 0, 255}, midGrey, colour::kAaaNormalText), std::nullopt);
    EXPECT_EQ(colour::NudgeToPass(midGrey, midGrey, colour::kAaaNormalText), std::nullopt);
}

// A link colour nudged to pass on the background while it stays 3:1 from the
// text: checked against a walk along its lightness line, as above.
TEST(Nudge, LinkKeepsItsDistanceFromTheText) {
    struct Row {
        const char* name;
        Rgb link;
        Rgb background;
        Rgb text;
        bool found;
    };
    const Rgb grey76{0x76, 0x76, 0x76};
    const Rgb grey77{0x77, 0x77, 0x77};
    const Row rows[] = {
        {"passes both: unchanged", {255, 0, 0}, kBlack, kWhite, true},
        // Passes AA, but sits on the text's grey: only a much darker grey does both.
        {"grey link on grey text goes dark", grey76, kWhite, grey77, true},
        {"blue links by black text go lighter", {0, 0, 255}, kWhite, kBlack, true},
        {"red on white: darker, and away from black text", {255, 0, 0}, kWhite, kBlack, true},
        {"blue link on black by white text", {0, 0, 255}, kBlack, kWhite, true},
        // AA on white needs luminance 0.18 at most, and 3:1 from #333333 needs
        // 0.2 at least or below zero: nothing does both.
        {"no lightness does both", {0, 0, 255}, kWhite, {0x33, 0x33, 0x33}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Rgb> nudged =
            colour::NudgeLinkToPass(row.link, row.background, row.text);
        const auto passesBoth = [&](Rgb colour) {
            return colour::ContrastRatio(colour, row.background) >= colour::kAaNormalText &&
                   colour::ContrastRatio(colour, row.text) >= colour::kLinkFromText;
        };
        ASSERT_EQ(nudged.has_value(), row.found);
        if (row.found) {
            ExpectNearestPassing(row.link, *nudged, passesBoth);
            continue;
        }
        // Nothing along the line does both.
        const colour::Triple oklch = colour::OklchOf(row.link);
        for (int step = 0; step <= kScanSteps; ++step) {
            const double lightness = static_cast<double>(step) / kScanSteps;
            ASSERT_FALSE(passesBoth(colour::AtMostChromaInSrgb({lightness, oklch[1], oklch[2]})))
                << lightness;
        }
    }
    // Where the plain nudge would leave the grey link beside the grey text.
    EXPECT_EQ(colour::NudgeToPass(grey76, kWhite), grey76);
    EXPECT_NE(colour::NudgeLinkToPass(grey76, kWhite, grey77), grey76);
}

} // namespace
