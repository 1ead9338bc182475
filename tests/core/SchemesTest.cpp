// The light/dark scheme solver, judged by what a page author would check with
// a contrast checker: ratios worked out from the colours the solver returns,
// and bounds worked out here from luminance alone, not by the solver's search.
#include "core/colour/Schemes.h"

#include "RgbPrint.h"
#include "core/colour/ColourSpaces.h"
#include "core/colour/Contrast.h"
#include "core/colour/PageColours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace colour {
inline void PrintTo(const UnmetPair& pair, std::ostream* out) {
    *out << "{" << static_cast<int>(pair.colour) << " against " << static_cast<int>(pair.against)
         << ": " << pair.reached << " of " << pair.needed << "}";
}
} // namespace colour

namespace {

using colour::Attribute;
using colour::ColourSet;
using colour::ContrastRatio;
using colour::IndexOf;
using colour::kBlack;
using colour::kWhite;
using colour::RelativeLuminance;
using colour::Rgb;
using colour::SchemeColour;
using colour::SchemeColours;
using colour::UnmetPair;

Rgb Of(const ColourSet& page, Attribute attribute) {
    return page[IndexOf(attribute)];
}

constexpr std::array kLinkColours = {Attribute::Link, Attribute::VisitedLink,
                                     Attribute::ActiveLink};

// The starting light sets: the program's own first colours, the colours
// browsers have always used, grey texts at the two lines contrast checkers
// draw (#767676 is the lightest grey passing AA on white, #595959 reaches
// 7:1) with the browsers' link colours, and Tailwind palette pairs.
struct LightSet {
    const char* name = "";
    ColourSet page;
};

const std::array<LightSet, 7> kLightSets = {{
    {"program's first colours",
     {colour::kInitialBackground, colour::kInitialForeground, colour::kInitialForeground,
      colour::kInitialForeground, colour::kInitialForeground}},
    {"classic black on white", {kWhite, kBlack, {0, 0, 0xFF}, {0x80, 0, 0x80}, {0xFF, 0, 0}}},
    {"lightest AA grey, browser links",
     {kWhite, {0x76, 0x76, 0x76}, {0, 0, 0xEE}, {0x55, 0x1A, 0x8B}, {0xEE, 0, 0}}},
    {"AAA grey, browser links",
     {kWhite, {0x59, 0x59, 0x59}, {0, 0, 0xEE}, {0x55, 0x1A, 0x8B}, {0xEE, 0, 0}}},
    {"Tailwind slate-900 on white",
     {kWhite, {0x0F, 0x17, 0x2A}, {0x25, 0x63, 0xEB}, {0x7E, 0x22, 0xCE}, {0xDC, 0x26, 0x26}}},
    {"Tailwind gray-900 on gray-50",
     {Rgb{0xF9, 0xFA, 0xFB},
      {0x11, 0x18, 0x27},
      {0x25, 0x63, 0xEB},
      {0x7E, 0x22, 0xCE},
      {0xDC, 0x26, 0x26}}},
    {"Tailwind slate-700 on white, indigo links",
     {kWhite, {0x33, 0x41, 0x55}, {0x4F, 0x46, 0xE5}, {0x6D, 0x28, 0xD9}, {0xE1, 0x1D, 0x48}}},
}};

double Chroma(Rgb colour) {
    return colour::OklchOf(colour)[1];
}

// Hue difference in degrees, 0..180.
double HueApart(Rgb a, Rgb b) {
    const double d = std::fabs(colour::OklchOf(a)[2] - colour::OklchOf(b)[2]);
    return std::min(d, 360.0 - d);
}

double DistanceOk(Rgb a, Rgb b) {
    return colour::DeltaEOk(colour::OklabOf(a), colour::OklabOf(b));
}

bool IsBlackOrWhite(Rgb colour) {
    return colour == kBlack || colour == kWhite;
}

bool FocusFits(Rgb focus, const ColourSet& page) {
    return ContrastRatio(focus, Of(page, Attribute::Background)) >= colour::kFocusContrast &&
           ContrastRatio(focus, Of(page, Attribute::Link)) >= colour::kFocusContrast;
}

// The highest contrast on the background a colour 3:1 from the text can have,
// from the contrast formula: with Y the luminance and each term Y + 0.05, a
// link between a darker background b and a lighter text t is at most t / 3,
// so at most t / (3 b) on the background (and mirrored for a light page).
double LinkBound(Rgb background, Rgb text) {
    const double b = RelativeLuminance(background) + 0.05;
    const double t = RelativeLuminance(text) + 0.05;
    return b < t ? t / (colour::kLinkFromText * b) : b / (colour::kLinkFromText * t);
}

bool LinksBetweenBackgroundAndText(const ColourSet& page) {
    const double b = RelativeLuminance(Of(page, Attribute::Background));
    const double t = RelativeLuminance(Of(page, Attribute::Text));
    return std::all_of(kLinkColours.begin(), kLinkColours.end(), [&](Attribute link) {
        const double y = RelativeLuminance(Of(page, link));
        return std::min(b, t) < y && y < std::max(b, t);
    });
}

TEST(Schemes, DarkSetFromEachLightSetPassesAa) {
    for (const LightSet& set : kLightSets) {
        SCOPED_TRACE(set.name);
        const SchemeColours light{set.page, colour::ChooseFocusColour(set.page)};
        const colour::DarkFromLight made = colour::MakeDarkFromLight(light);
        const ColourSet& dark = made.dark.page;
        EXPECT_EQ(made.unmet, std::vector<UnmetPair>{});
        EXPECT_EQ(colour::CheckScheme(made.dark, colour::kAaNormalText), std::vector<UnmetPair>{});
        // Dark as dark pages are, yet not pure black.
        EXPECT_LT(RelativeLuminance(Of(dark, Attribute::Background)), 0.05);
        EXPECT_NE(Of(dark, Attribute::Background), kBlack);
        EXPECT_TRUE(LinksBetweenBackgroundAndText(dark))
            << colour::ColourText(Of(dark, Attribute::Link));
        // The link and active colours keep their hues.
        for (const Attribute link : {Attribute::Link, Attribute::ActiveLink}) {
            if (Chroma(Of(set.page, link)) > 0.05) {
                EXPECT_LT(HueApart(Of(dark, link), Of(set.page, link)), 3.0)
                    << colour::ColourText(Of(dark, link));
            }
        }
    }
}

// The focus colour for the light set as it stands: wherever some colour is
// 3:1 from both the background and the link (looked for here on a grid of
// 4096 colours), the chosen one is too; where none is, black or white.
TEST(Schemes, FocusColourForEachLightSet) {
    for (const LightSet& set : kLightSets) {
        SCOPED_TRACE(set.name);
        const Rgb focus = colour::ChooseFocusColour(set.page);
        bool anyFits = false;
        for (int r = 0; r < 256 && !anyFits; r += 17) {
            for (int g = 0; g < 256 && !anyFits; g += 17) {
                for (int b = 0; b < 256 && !anyFits; b += 17) {
                    anyFits = FocusFits({r, g, b}, set.page);
                }
            }
        }
        if (anyFits) {
            EXPECT_TRUE(FocusFits(focus, set.page)) << colour::ColourText(focus);
        } else {
            EXPECT_TRUE(IsBlackOrWhite(focus)) << colour::ColourText(focus);
        }
        EXPECT_EQ(colour::ChooseFocusColour(set.page), focus);
    }
}

TEST(Schemes, FocusColourTakesTheLinksHue) {
    // Tailwind blue-600 links on white: a darker blue rings them.
    const ColourSet page = kLightSets[4].page;
    const Rgb focus = colour::ChooseFocusColour(page);
    EXPECT_TRUE(FocusFits(focus, page));
    EXPECT_LT(HueApart(focus, Of(page, Attribute::Link)), 3.0) << colour::ColourText(focus);
    // On a dark page with a light blue link, the link's hue is there too.
    const ColourSet dark{Rgb{0x12, 0x12, 0x12},
                         {0xE0, 0xE0, 0xE0},
                         {0x3A, 0x74, 0xFF},
                         {0xBF, 0x50, 0xBD},
                         {0xDD, 0x48, 0x39}};
    const Rgb darkFocus = colour::ChooseFocusColour(dark);
    EXPECT_TRUE(FocusFits(darkFocus, dark));
    EXPECT_LT(HueApart(darkFocus, Of(dark, Attribute::Link)), 3.0) << colour::ColourText(darkFocus);
}

// What "more contrast" must give, pair by pair: no colour less contrast on
// the background than in the scheme it comes from, nor the ring less from the
// link; the text black or white. Each link 3:1 from that text and within a
// few hundredths of the bound, unless that would lose contrast on the
// background: then its own colour (the block underlines links, so that 3:1
// from the text is no longer what tells them apart). The visited link stays
// told apart from the link, as far as the scheme itself had it.
TEST(Schemes, MoreContrastLosesNoPair) {
    const auto onBackground = [](const SchemeColours& scheme, Attribute which) {
        return ContrastRatio(Of(scheme.page, which), Of(scheme.page, Attribute::Background));
    };
    const auto focusOn = [](const SchemeColours& scheme, Attribute which) {
        return ContrastRatio(scheme.focus, Of(scheme.page, which));
    };
    for (const LightSet& set : kLightSets) {
        const SchemeColours light{set.page, colour::ChooseFocusColour(set.page)};
        const SchemeColours dark = colour::MakeDarkFromLight(light).dark;
        for (const auto& [which, scheme] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
            SCOPED_TRACE(std::string(set.name) + ", " + which);
            const SchemeColours more = colour::MoreContrast(scheme);
            const ColourSet& page = more.page;
            const Rgb background = Of(page, Attribute::Background);
            const Rgb text = Of(page, Attribute::Text);
            EXPECT_TRUE(IsBlackOrWhite(text)) << colour::ColourText(text);
            EXPECT_GE(ContrastRatio(text, background), colour::kAaaNormalText);
            for (const Attribute colour : {Attribute::Text, Attribute::Link, Attribute::VisitedLink,
                                           Attribute::ActiveLink}) {
                EXPECT_GE(onBackground(more, colour), onBackground(scheme, colour))
                    << colour::ColourText(Of(page, colour));
            }
            EXPECT_GE(focusOn(more, Attribute::Background), focusOn(scheme, Attribute::Background));
            EXPECT_GE(focusOn(more, Attribute::Link), focusOn(scheme, Attribute::Link));
            const double bound = std::min(colour::kAaaNormalText, LinkBound(background, text));
            for (const Attribute link : kLinkColours) {
                const Rgb colour = Of(page, link);
                if (colour == Of(scheme.page, link)) {
                    continue; // its own, which stood out more
                }
                EXPECT_GE(ContrastRatio(colour, text), colour::kLinkFromText)
                    << colour::ColourText(colour);
                EXPECT_GE(ContrastRatio(colour, background), 0.97 * bound)
                    << colour::ColourText(colour);
            }
            EXPECT_GE(DistanceOk(Of(page, Attribute::VisitedLink), Of(page, Attribute::Link)),
                      std::min(colour::kVisitedFromLink,
                               DistanceOk(Of(scheme.page, Attribute::VisitedLink),
                                          Of(scheme.page, Attribute::Link))));
            // A page that was light or dark stays so.
            EXPECT_EQ(RelativeLuminance(background) > 0.5,
                      RelativeLuminance(Of(scheme.page, Attribute::Background)) > 0.5);
        }
    }
}

// The report: #0645AD on white is 8.53:1, which links 3:1 from black text
// (at most 7:1) would lower; it stays, and its ring with it.
TEST(Schemes, MoreContrastKeepsALinkThatStoodOutMore) {
    const Rgb link{0x06, 0x45, 0xAD};
    const ColourSet page{kWhite, {0x20, 0x21, 0x22}, link, {0x0B, 0x00, 0x80}, {0xFA, 0xA7, 0x00}};
    const SchemeColours scheme{page, colour::ChooseFocusColour(page)};
    const SchemeColours more = colour::MoreContrast(scheme);
    EXPECT_EQ(Of(more.page, Attribute::Text), kBlack);
    EXPECT_EQ(Of(more.page, Attribute::Link), link);
    EXPECT_EQ(colour::FormatRatio(ContrastRatio(Of(more.page, Attribute::Link), kWhite)), "8.53:1");
    EXPECT_EQ(more.focus, scheme.focus);
}

// Where no ring can stand 3:1 from both the background and the link, the best
// any can do, worked out here by trying every grey, and the weaker pair.
TEST(Schemes, NoFocusRingFitsNamesTheBestRing) {
    struct Row {
        const char* name;
        Rgb background;
        Rgb link;
        bool fits;
        SchemeColour against;
    };
    const std::array rows = {
        Row{"white, #0645AD link", kWhite, {0x06, 0x45, 0xAD}, false, SchemeColour::Link},
        Row{"white, pure blue link", kWhite, {0, 0, 0xFF}, false, SchemeColour::Link},
        Row{"black, light grey link", kBlack, {0xA0, 0xA0, 0xA0}, false, SchemeColour::Link},
        Row{"white, Tailwind blue-600 link", kWhite, {0x25, 0x63, 0xEB}, true, SchemeColour::Link},
        Row{"near black, light blue link",
            {0x12, 0x12, 0x12},
            {0x3A, 0x74, 0xFF},
            true,
            SchemeColour::Link},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ColourSet page{row.background, kBlack, row.link, row.link, row.link};
        const std::optional<UnmetPair> unmet = colour::NoFocusRingFits(page);
        double best = 0.0;
        for (int grey = 0; grey < 256; ++grey) {
            const Rgb ring{grey, grey, grey};
            best = std::max(
                best, std::min(ContrastRatio(ring, row.background), ContrastRatio(ring, row.link)));
        }
        if (row.fits) {
            EXPECT_EQ(unmet, std::nullopt);
            EXPECT_TRUE(FocusFits(colour::ChooseFocusColour(page), page));
            continue;
        }
        ASSERT_NE(unmet, std::nullopt);
        EXPECT_EQ(unmet->colour, SchemeColour::Focus);
        EXPECT_EQ(unmet->against, row.against);
        EXPECT_EQ(unmet->needed, colour::kFocusContrast);
        EXPECT_LT(best, colour::kFocusContrast);
        // From luminance alone, so a hair above what 8-bit greys reach.
        EXPECT_NEAR(unmet->reached, best, 0.03);
        EXPECT_GE(unmet->reached, best);
    }
    // The report's pair at two decimals, as the window and the copy note say it.
    const ColourSet reported{kWhite, kBlack, {0x06, 0x45, 0xAD}, kBlack, kBlack};
    EXPECT_EQ(colour::FormatRatio(colour::NoFocusRingFits(reported)->reached), "2.92:1");
}

// On #121212 with #E0E0E0 text, a link passes 4.5:1 on the background and
// 3:1 from the text only with a relative luminance of 0.202..0.215: a window
// a few steps wide on each hue line, which the solver must find for each link
// colour and still keep the visited one told apart.
TEST(Schemes, LinksFindTheNarrowWindowOnNearBlack) {
    const Rgb background{0x12, 0x12, 0x12};
    const Rgb text{0xE0, 0xE0, 0xE0};
    const ColourSet page{background, text, Rgb{0, 0, 0xFF}, Rgb{0x80, 0, 0x80}, Rgb{0xFF, 0, 0}};
    const colour::FittedLinks fitted = colour::FitLinks(page, colour::kAaNormalText);
    EXPECT_TRUE(fitted.complete);
    EXPECT_EQ(Of(fitted.page, Attribute::Background), background);
    EXPECT_EQ(Of(fitted.page, Attribute::Text), text);
    for (const Attribute link : kLinkColours) {
        const Rgb colour = Of(fitted.page, link);
        SCOPED_TRACE(colour::ColourText(colour));
        EXPECT_GE(RelativeLuminance(colour), 0.202);
        EXPECT_LE(RelativeLuminance(colour), 0.215);
        EXPECT_GE(ContrastRatio(colour, background), colour::kAaNormalText);
        EXPECT_GE(ContrastRatio(colour, text), colour::kLinkFromText);
        EXPECT_LT(HueApart(colour, Of(page, link)), 3.0);
    }
    EXPECT_GE(DistanceOk(Of(fitted.page, Attribute::VisitedLink), Of(fitted.page, Attribute::Link)),
              colour::kVisitedFromLink);
}

// Grey links all alike: the visited one cannot be told apart by lightness in
// the window, so it takes a hue (the purple of visited links).
TEST(Schemes, GreyVisitedLinkTakesAHue) {
    const ColourSet page{Rgb{0x12, 0x12, 0x12},
                         {0xF0, 0xF0, 0xF0},
                         {0x90, 0x90, 0x90},
                         {0x90, 0x90, 0x90},
                         {0x90, 0x90, 0x90}};
    const colour::FittedLinks fitted = colour::FitLinks(page, colour::kAaNormalText);
    EXPECT_TRUE(fitted.complete);
    const Rgb visited = Of(fitted.page, Attribute::VisitedLink);
    EXPECT_GE(DistanceOk(visited, Of(fitted.page, Attribute::Link)), colour::kVisitedFromLink);
    EXPECT_GT(Chroma(visited), 0.05) << colour::ColourText(visited);
    EXPECT_LT(HueApart(visited, {0x80, 0, 0x80}), 3.0) << colour::ColourText(visited);
}

// Pages whose text leaves the links no place: on mid grey nothing is 4.5:1
// on the background and 3:1 from black text; on near black with a dim grey
// text, links would pass only brighter than the text, and the solver keeps
// them between the two. The links still pass on the background, and the
// scheme names the pairs that cannot pass.
TEST(Schemes, NoPlaceForLinksIsNamed) {
    struct Row {
        const char* name = "";
        Rgb background;
        Rgb text;
    };
    const std::vector<Row> rows = {
        {"mid grey, black text", {0x77, 0x77, 0x77}, kBlack},
        {"near black, dim grey text", {0x12, 0x12, 0x12}, {0x80, 0x80, 0x80}},
    };
    const std::vector<std::pair<SchemeColour, SchemeColour>> fromText = {
        {SchemeColour::Link, SchemeColour::Text},
        {SchemeColour::VisitedLink, SchemeColour::Text},
        {SchemeColour::ActiveLink, SchemeColour::Text}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ColourSet page{row.background, row.text, Rgb{0, 0, 0xFF}, Rgb{0x80, 0, 0x80},
                             Rgb{0xFF, 0, 0}};
        const colour::FittedLinks fitted = colour::FitLinks(page, colour::kAaNormalText);
        EXPECT_FALSE(fitted.complete);
        const SchemeColours scheme{fitted.page, colour::ChooseFocusColour(fitted.page)};
        std::vector<std::pair<SchemeColour, SchemeColour>> named;
        for (const UnmetPair& pair : colour::CheckScheme(scheme, colour::kAaNormalText)) {
            named.emplace_back(pair.colour, pair.against);
            EXPECT_LT(pair.reached, pair.needed);
        }
        for (const auto& pair : fromText) {
            EXPECT_NE(std::find(named.begin(), named.end(), pair), named.end());
        }
        for (const auto& [colour, against] : named) {
            EXPECT_NE(against, SchemeColour::Background);
        }
    }
}

// The pairs a contrast checker reports, with its published ratios.
TEST(Schemes, CheckSchemeNamesEveryFailingPair) {
    const Rgb blue{0, 0, 0xFF};
    const Rgb purple{0x80, 0, 0x80};
    const Rgb red{0xFF, 0, 0};
    struct Row {
        const char* name = "";
        SchemeColours scheme;
        double textRatio;
        std::vector<UnmetPair> expected;
    };
    const std::vector<Row> rows = {
        {"passes",
         {{Rgb{0x12, 0x12, 0x12},
           {0xE8, 0xE8, 0xE8},
           {0x39, 0x73, 0xFF},
           {0xBF, 0x50, 0xBD},
           {0xDD, 0x48, 0x39}},
          {0xE8, 0xE8, 0xE8}},
         colour::kAaNormalText,
         {}},
        {"classic light colours, black focus",
         {{kWhite, kBlack, blue, purple, red}, kBlack},
         colour::kAaNormalText,
         {{SchemeColour::ActiveLink, SchemeColour::Background, 4.00, 4.5},
          {SchemeColour::Link, SchemeColour::Text, 2.44, 3.0},
          {SchemeColour::VisitedLink, SchemeColour::Text, 2.23, 3.0},
          {SchemeColour::Focus, SchemeColour::Link, 2.44, 3.0}}},
        {"visited the same as link, white focus on white",
         {{kWhite, kBlack, {0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}}, kWhite},
         colour::kAaNormalText,
         {{SchemeColour::Link, SchemeColour::Background, 3.95, 4.5},
          {SchemeColour::VisitedLink, SchemeColour::Background, 3.95, 4.5},
          {SchemeColour::ActiveLink, SchemeColour::Background, 3.95, 4.5},
          {SchemeColour::VisitedLink, SchemeColour::Link, 0.0, colour::kVisitedFromLink},
          {SchemeColour::Focus, SchemeColour::Background, 1.0, 3.0}}},
        {"AA text judged at 7:1",
         {{kWhite, {0x76, 0x76, 0x76}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}, kBlack}, kBlack},
         colour::kAaaNormalText,
         {{SchemeColour::Text, SchemeColour::Background, 4.54, 7.0},
          {SchemeColour::VisitedLink, SchemeColour::Link, 0.0, colour::kVisitedFromLink},
          {SchemeColour::Focus, SchemeColour::Link, 1.0, 3.0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<UnmetPair> unmet = colour::CheckScheme(row.scheme, row.textRatio);
        ASSERT_EQ(unmet.size(), row.expected.size());
        for (std::size_t i = 0; i < unmet.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(unmet[i].colour, row.expected[i].colour);
            EXPECT_EQ(unmet[i].against, row.expected[i].against);
            EXPECT_NEAR(unmet[i].reached, row.expected[i].reached, 0.005);
            EXPECT_DOUBLE_EQ(unmet[i].needed, row.expected[i].needed);
        }
    }
}

} // namespace
