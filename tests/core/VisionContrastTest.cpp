// The eight colour-vision deficiencies: their matrices against the published
// ones, severity 0 as normal vision, the worst ratio of a pair under the
// checked ones, and the nudge that passes under all of them.
#include "core/colour/VisionContrast.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/Contrast.h"
#include "core/colour/Nudge.h"
#include "core/colour/VisionSchemes.h"
#include "core/colour/VisionSimulation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using colour::Rgb;
using colour::Vision;
using colour::VisionCheck;
using colour::VisionMatrix;

using colour::kBlack;
using colour::kWhite;
constexpr Rgb kOrange{0xE4, 0x40, 0x01};

// Machado, Oliveira and Fernandes 2009, from the paper's supplementary
// tables: severity 1.0 for the three, and two steps between.
constexpr VisionMatrix kPublishedProtan10 = {{{0.152286, 1.052583, -0.204868},
                                              {0.114503, 0.786281, 0.099216},
                                              {-0.003882, -0.048116, 1.051998}}};
constexpr VisionMatrix kPublishedDeutan10 = {{{0.367322, 0.860646, -0.227968},
                                              {0.280085, 0.672501, 0.047413},
                                              {-0.011820, 0.042940, 0.968881}}};
constexpr VisionMatrix kPublishedTritan10 = {{{1.255528, -0.076749, -0.178779},
                                              {-0.078411, 0.930809, 0.147602},
                                              {0.004733, 0.691367, 0.303900}}};
constexpr VisionMatrix kPublishedDeutan05 = {{{0.547494, 0.607765, -0.155259},
                                              {0.181692, 0.781742, 0.036566},
                                              {-0.010410, 0.027275, 0.983136}}};
constexpr VisionMatrix kPublishedDeutan06 = {{{0.498864, 0.674741, -0.173604},
                                              {0.205199, 0.754872, 0.039929},
                                              {-0.011131, 0.030969, 0.980162}}};
constexpr VisionMatrix kPublishedTritan03 = {{{0.905871, 0.127791, -0.033662},
                                              {0.026856, 0.941251, 0.031893},
                                              {0.013410, 0.148296, 0.838294}}};

VisionMatrix Mixed(const VisionMatrix& a, const VisionMatrix& b, double weightOfB) {
    VisionMatrix m{};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            m[r][c] = (1 - weightOfB) * a[r][c] + weightOfB * b[r][c];
        }
    }
    return m;
}

constexpr VisionMatrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr VisionMatrix kLuminance = {
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

TEST(VisionMatrix, PublishedValues) {
    struct Row {
        const char* name;
        Vision vision;
        double severity;
        VisionMatrix expected;
    };
    const Row rows[] = {
        {"protanopia", Vision::Protanopia, 0.3, kPublishedProtan10},
        {"deuteranopia", Vision::Deuteranopia, 0.0, kPublishedDeutan10},
        {"tritanopia", Vision::Tritanopia, 0.6, kPublishedTritan10},
        {"protanomaly 1.0", Vision::Protanomaly, 1.0, kPublishedProtan10},
        {"deuteranomaly 1.0", Vision::Deuteranomaly, 1.0, kPublishedDeutan10},
        {"tritanomaly 1.0", Vision::Tritanomaly, 1.0, kPublishedTritan10},
        {"deuteranomaly 0.5", Vision::Deuteranomaly, 0.5, kPublishedDeutan05},
        {"tritanomaly 0.3", Vision::Tritanomaly, 0.3, kPublishedTritan03},
        {"deuteranomaly 0.531, between the steps", Vision::Deuteranomaly, 0.531,
         Mixed(kPublishedDeutan05, kPublishedDeutan06, 0.31)},
        {"above 1.0 is 1.0", Vision::Protanomaly, 1.7, kPublishedProtan10},
        {"achromatopsia", Vision::Achromatopsia, 0.2, kLuminance},
        {"achromatomaly 1.0", Vision::Achromatomaly, 1.0, kLuminance},
        {"achromatomaly 0.25", Vision::Achromatomaly, 0.25, Mixed(kIdentity, kLuminance, 0.25)},
        {"normal", Vision::Normal, 1.0, kIdentity},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const VisionMatrix got = colour::VisionMatrixFor(row.vision, row.severity);
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                EXPECT_NEAR(got[r][c], row.expected[r][c], 1e-9) << r << "," << c;
            }
        }
    }
}

TEST(VisionSimulation, SeverityZeroIsNormalVision) {
    const Rgb colours[] = {kOrange, {0x12, 0x34, 0x56}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (const Vision vision :
         {Vision::Protanomaly, Vision::Deuteranomaly, Vision::Tritanomaly, Vision::Achromatomaly}) {
        for (const double severity : {0.0, -0.5}) {
            for (const Rgb colour : colours) {
                SCOPED_TRACE(::testing::Message() << static_cast<int>(vision) << " " << severity
                                                  << " " << colour::ColourText(colour));
                EXPECT_EQ(colour::SimulateVision(colour, vision, severity), colour);
                EXPECT_DOUBLE_EQ(
                    colour::SeenLuminance(colour, colour::VisionMatrixFor(vision, severity)),
                    colour::RelativeLuminance(colour));
            }
        }
    }
}

// Ratios worked out separately from the published matrices in linear light.
// #E44001 under protanopia is darker (5.87:1 on white), so normal vision
// stays its worst there; deuteranopia and tritanopia see it lighter.
TEST(VisionCheck, WorstRatioOfKnownPairs) {
    struct Row {
        const char* name;
        Rgb a;
        Rgb b;
        std::vector<Vision> visions;
        double severity;
        double ratio;
        Vision worst;
    };
    const std::vector<Vision> all(colour::kDeficiencies.begin(), colour::kDeficiencies.end());
    const Row rows[] = {
        {"none checked", kOrange, kWhite, {}, 1.0, 4.1728, Vision::Normal},
        {"protanopia", kOrange, kWhite, {Vision::Protanopia}, 1.0, 4.1728, Vision::Normal},
        {"deuteranopia",
         kOrange,
         kWhite,
         {Vision::Deuteranopia},
         1.0,
         3.4996,
         Vision::Deuteranopia},
        {"tritanopia", kOrange, kWhite, {Vision::Tritanopia}, 1.0, 4.0530, Vision::Tritanopia},
        {"deuteranomaly at 60 %",
         kOrange,
         kWhite,
         {Vision::Deuteranomaly},
         0.6,
         3.7344,
         Vision::Deuteranomaly},
        {"all, the order swapped", kWhite, kOrange, all, 0.6, 3.4996, Vision::Deuteranopia},
        {"greys alike for all", {0x77, 0x77, 0x77}, kWhite, all, 0.6, 4.4781, Vision::Normal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const VisionCheck check(row.visions, row.severity);
        const colour::WorstRatio worst = check.Worst(row.a, row.b);
        EXPECT_NEAR(worst.ratio, row.ratio, 1e-4);
        EXPECT_EQ(worst.vision, row.worst);
        EXPECT_EQ(check.ChecksAny(), !row.visions.empty());
    }
    // Protanopia's own ratio, from the luminance it sees.
    const double seen =
        colour::SeenLuminance(kOrange, colour::VisionMatrixFor(Vision::Protanopia, 1.0));
    EXPECT_NEAR((1.0 + 0.05) / (seen + 0.05), 5.8671, 1e-4);
}

TEST(NudgeToPassForAll, PassesForEveryCheckedVision) {
    struct Row {
        const char* name;
        Rgb foreground;
        Rgb background;
        std::vector<Vision> visions;
        bool normalNudgeFails; // the normal-vision nudge would leave a vision short
    };
    const std::vector<Vision> all(colour::kDeficiencies.begin(), colour::kDeficiencies.end());
    const Row rows[] = {
        {"orange on white, all", kOrange, kWhite, all, true},
        {"orange on white, deuteranopia", kOrange, kWhite, {Vision::Deuteranopia}, true},
        {"blue on black, all", {0, 0, 255}, kBlack, all, false},
        {"green on dark blue, all", {0x40, 0x80, 0x40}, {0x20, 0x20, 0x60}, all, true},
        {"red on mid grey, tritanomaly",
         {255, 0, 0},
         {0x77, 0x77, 0x77},
         {Vision::Tritanomaly},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const VisionCheck check(row.visions, 0.6);
        const colour::SeenNudge nudged =
            colour::NudgeToPassForAll(row.foreground, row.background, check);
        ASSERT_TRUE(nudged.colour.has_value());
        EXPECT_GE(colour::ContrastRatio(*nudged.colour, row.background), colour::kAaNormalText);
        for (const Vision vision : row.visions) {
            const VisionCheck one(std::vector<Vision>{vision}, 0.6);
            EXPECT_GE(one.Worst(*nudged.colour, row.background).ratio, colour::kAaNormalText)
                << static_cast<int>(vision);
        }
        EXPECT_EQ(nudged.best, check.Worst(*nudged.colour, row.background));
        // Its hue stays, as the normal nudge keeps it.
        EXPECT_NEAR(colour::OklchOf(*nudged.colour)[2], colour::OklchOf(row.foreground)[2], 2.0);
        const auto normal = colour::NudgeToPass(row.foreground, row.background);
        ASSERT_TRUE(normal.has_value());
        EXPECT_EQ(!check.Reaches(*normal, row.background, colour::kAaNormalText),
                  row.normalNudgeFails);
        // A colour that passes already stays.
        EXPECT_EQ(colour::NudgeToPassForAll(*nudged.colour, row.background, check).colour,
                  nudged.colour);
    }
}

TEST(NudgeToPassForAll, NoneReachesAndTheBestIsNamed) {
    // 7:1 on mid grey: black comes nearest, 4.69:1, and every vision sees it
    // so, so normal vision is the one named.
    const Rgb grey{0x77, 0x77, 0x77};
    const VisionCheck all(colour::kDeficiencies, 0.6);
    const colour::SeenNudge nudged = colour::NudgeToPassForAll({255, 0, 0}, grey, all, 7.0);
    EXPECT_FALSE(nudged.colour.has_value());
    EXPECT_NEAR(nudged.best.ratio, colour::ContrastRatio(kBlack, grey), 1e-9);
    EXPECT_EQ(nudged.best.vision, Vision::Normal);
}

TEST(NudgeLinkToPassForAll, PassesBothUnderEveryVision) {
    const VisionCheck all(colour::kDeficiencies, 0.6);
    struct Row {
        const char* name;
        Rgb link;
        Rgb background;
        Rgb text;
        bool found;
    };
    const Row rows[] = {
        // Normal vision alone finds one (NudgeLinkToPass); under every
        // vision, no orange of the line is both.
        {"orange link, black text, white page", kOrange, kWhite, kBlack, false},
        {"blue link, white text, black page", {0, 0, 255}, kBlack, kWhite, true},
        // Text at 7:1 leaves no room: 4.5:1 on white and 3:1 from it exclude each other.
        {"red link, #595959 text, white page", {255, 0, 0}, kWhite, {0x59, 0x59, 0x59}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto link = colour::NudgeLinkToPassForAll(row.link, row.background, row.text, all);
        if (link) {
            EXPECT_TRUE(all.Reaches(*link, row.background, colour::kAaNormalText));
            EXPECT_TRUE(all.Reaches(*link, row.text, colour::kLinkFromText));
        }
        EXPECT_EQ(link.has_value(), row.found);
    }
    EXPECT_TRUE(colour::NudgeLinkToPass(kOrange, kWhite, kBlack).has_value());
}

} // namespace

namespace {

// The pairs of a scheme that fall short under any vision of `check`, judged
// one by one here rather than by the function under test.
int ShortPairs(const colour::SchemeColours& scheme, const VisionCheck& check) {
    const colour::ColourSet& page = scheme.page;
    int short_ = 0;
    const auto judge = [&](Rgb a, Rgb b, double needed) {
        short_ += check.Reaches(a, b, needed) ? 0 : 1;
    };
    for (std::size_t foreground = 1; foreground < 5; ++foreground) {
        judge(page[foreground], page[0], colour::kAaNormalText);
    }
    for (std::size_t link = 2; link < 5; ++link) {
        judge(page[link], page[1], colour::kLinkFromText);
    }
    short_ += colour::DeltaEOk(colour::OklabOf(page[3]), colour::OklabOf(page[2])) >=
                      colour::kVisitedFromLink
                  ? 0
                  : 1;
    judge(scheme.focus, page[0], colour::kFocusContrast);
    judge(scheme.focus, page[2], colour::kFocusContrast);
    return short_;
}

TEST(MakeDarkFromLightForAll, PassesUnderEveryVisionWhereAColourCan) {
    using colour::SchemeColours;
    struct Row {
        const char* name;
        SchemeColours light;
        int stillShort; // pairs no colour of their hue can make pass for all
    };
    const Row rows[] = {
        {"orange links",
         {{kWhite, kBlack, kOrange, Rgb{0x80, 0, 0x80}, Rgb{0, 0, 255}}, Rgb{0, 0x60, 0}},
         0},
        // A red between black and white that deuteranopia sees 3:1 from the
        // white text is under 4.5:1 on the black page.
        {"browser defaults",
         {{kWhite, kBlack, Rgb{0, 0, 0xEE}, Rgb{0x55, 0x1A, 0x8B}, Rgb{0xEE, 0, 0}},
          Rgb{0x00, 0x5F, 0xCC}},
         1},
    };
    const VisionCheck all(colour::kDeficiencies, 0.6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const colour::DarkFromLightForAll made = colour::MakeDarkFromLightForAll(row.light, all);
        EXPECT_EQ(ShortPairs(made.dark, all), row.stillShort);
        EXPECT_EQ(static_cast<int>(made.unmet.size()), row.stillShort);
        // The dark scheme for normal vision alone falls short more often.
        EXPECT_GT(ShortPairs(colour::MakeDarkFromLight(row.light).dark, all), row.stillShort);
        // With no vision checked, the dark scheme for normal vision passes
        // for normal vision.
        EXPECT_EQ(ShortPairs(colour::MakeDarkFromLightForAll(row.light, {}).dark, {}), 0);
    }
}

TEST(CheckSchemeForAll, NamesTheVisionOfEachShortPair) {
    // #E44001 links on white, black text: AA fails for normal vision
    // (4.17:1) and deuteranopia sees less still (3.50:1).
    const colour::SchemeColours scheme{{kWhite, kBlack, kOrange, kOrange, kOrange}, kBlack};
    const VisionCheck all(colour::kDeficiencies, 0.6);
    const std::vector<colour::SeenUnmetPair> unmet =
        colour::CheckSchemeForAll(scheme, colour::kAaNormalText, all);
    ASSERT_FALSE(unmet.empty());
    EXPECT_EQ(unmet[0].pair.colour, colour::SchemeColour::Link);
    EXPECT_EQ(unmet[0].pair.against, colour::SchemeColour::Background);
    EXPECT_NEAR(unmet[0].pair.reached, 3.4996, 1e-4);
    EXPECT_EQ(unmet[0].vision, Vision::Deuteranopia);
    // Visited and link the same colour: told apart by no vision, named as normal's.
    const auto same = std::find_if(unmet.begin(), unmet.end(), [](const auto& seen) {
        return seen.pair.colour == colour::SchemeColour::VisitedLink &&
               seen.pair.against == colour::SchemeColour::Link;
    });
    ASSERT_NE(same, unmet.end());
    EXPECT_EQ(same->vision, Vision::Normal);
    // With no vision checked it is CheckScheme.
    std::vector<colour::UnmetPair> plain;
    for (const auto& seen : colour::CheckSchemeForAll(scheme, colour::kAaNormalText, {})) {
        plain.push_back(seen.pair);
    }
    EXPECT_EQ(plain, colour::CheckScheme(scheme, colour::kAaNormalText));
}

} // namespace

namespace {

int Rank(std::optional<colour::ContrastBand> band) {
    return band ? static_cast<int>(*band) : -1;
}

// The bands under checked visions: never above normal vision's, lower where
// a vision sees the colour nearer the background, and normal vision's when
// none is checked. Where sRGB ends stays where it is.
TEST(WorstBands, JudgeTheWorstVision) {
    using colour::Channel;
    const VisionCheck deutan(std::vector<Vision>{Vision::Deuteranopia}, 1.0);
    const VisionCheck all(colour::kDeficiencies, 0.6);
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        SCOPED_TRACE(static_cast<int>(channel));
        const colour::ChannelBands normal = colour::ContrastBandsAlong(channel, kOrange, kWhite);
        EXPECT_EQ(colour::WorstBandsAlong(channel, kOrange, kWhite, {}), normal);
        const colour::ChannelBands seen = colour::WorstBandsAlong(channel, kOrange, kWhite, all);
        const colour::ChannelBands one = colour::WorstBandsAlong(channel, kOrange, kWhite, deutan);
        int lowered = 0;
        for (std::size_t value = 0; value < normal.size(); ++value) {
            EXPECT_LE(Rank(seen[value]), Rank(one[value])) << value;
            EXPECT_LE(Rank(one[value]), Rank(normal[value])) << value;
            lowered += Rank(one[value]) < Rank(normal[value]) ? 1 : 0;
        }
        EXPECT_GT(lowered, 0);
    }
    // In OKLCH, the lightness slider from #E44001's place.
    const colour::OklchPlace place = colour::OklchPlaceOf(kOrange, 0);
    std::vector<int> values;
    for (int value = 0; value <= 10000; value += 50) {
        values.push_back(value);
    }
    const auto normal = colour::OklchTroughAlong(0, place, kWhite, values);
    EXPECT_EQ(colour::WorstOklchTroughAlong(0, place, kWhite, values, {}), normal);
    const auto seen = colour::WorstOklchTroughAlong(0, place, kWhite, values, deutan);
    int lowered = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(seen[i] == colour::ContrastBand::OutsideSrgb,
                  normal[i] == colour::ContrastBand::OutsideSrgb)
            << values[i];
        EXPECT_LE(Rank(seen[i]), Rank(normal[i])) << values[i];
        lowered += Rank(seen[i]) < Rank(normal[i]) ? 1 : 0;
    }
    EXPECT_GT(lowered, 0);
}

} // namespace
