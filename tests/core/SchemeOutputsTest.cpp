#include "core/snippets/SchemeOutputs.h"

#include "RgbPrint.h"
#include "core/read/ProgramOutput.h"
#include "core/snippets/ModernOutput.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace colour {
// Failures show a pair as the colour texts of its schemes.
inline void PrintTo(const SchemeColours& scheme, std::ostream* out) {
    for (const Rgb& colour : scheme.page) {
        *out << ColourText(colour) << ' ';
    }
    *out << "focus " << ColourText(scheme.focus);
}
inline void PrintTo(const SchemePair& pair, std::ostream* out) {
    *out << "light ";
    PrintTo(pair.light, out);
    *out << " / dark ";
    if (pair.dark) {
        PrintTo(*pair.dark, out);
    } else {
        *out << "none";
    }
}
} // namespace colour

namespace {

using colour::Rgb;
using colour::SchemeColours;
using colour::SchemePair;
using reader::ReadProgramOutput;

constexpr Rgb Hex(unsigned value) {
    return {static_cast<int>(value >> 16U), static_cast<int>((value >> 8U) & 0xFFU),
            static_cast<int>(value & 0xFFU)};
}

SchemeColours Scheme(unsigned background, unsigned text, unsigned link, unsigned visited,
                     unsigned active, unsigned focus) {
    return {{Hex(background), Hex(text), Hex(link), Hex(visited), Hex(active)}, Hex(focus)};
}

// One known pair and its "more contrast" sets, every colour a different one,
// so that a colour written in the wrong place shows.
const SchemeColours kLight = Scheme(0xFFFFFF, 0x1A1A1A, 0x0645AD, 0x6B2C91, 0xB00020, 0x1A73E8);
const SchemeColours kDark = Scheme(0x121212, 0xE8E8E8, 0x8AB4F8, 0xC58AF9, 0xFF8A80, 0xFDD663);
const SchemeColours kLightMore = Scheme(0xFFFFFF, 0x000000, 0x003399, 0x4B0070, 0x8B0000, 0x0B57D0);
const SchemeColours kDarkMore = Scheme(0x000000, 0xFFFFFF, 0xAECCFF, 0xE0B8FF, 0xFFB3AD, 0xFFE082);

// Written out in full from the rules of the format: the style sheet, then the
// tokens, then the Tailwind theme.
const std::string kBothSchemesCss = R"(:root { color-scheme: light dark; }
:root {
  --page-background: light-dark(#ffffff, #121212);
  --page-text: light-dark(#1a1a1a, #e8e8e8);
  --page-link: light-dark(#0645ad, #8ab4f8);
  --page-visited: light-dark(#6b2c91, #c58af9);
  --page-active: light-dark(#b00020, #ff8a80);
  --page-focus: light-dark(#1a73e8, #fdd663);
}
@supports not (color: light-dark(#000, #fff)) {
  :root {
    --page-background: #ffffff;
    --page-text: #1a1a1a;
    --page-link: #0645ad;
    --page-visited: #6b2c91;
    --page-active: #b00020;
    --page-focus: #1a73e8;
  }
  @media (prefers-color-scheme: dark) {
    :root {
      --page-background: #121212;
      --page-text: #e8e8e8;
      --page-link: #8ab4f8;
      --page-visited: #c58af9;
      --page-active: #ff8a80;
      --page-focus: #fdd663;
    }
  }
}
@media (prefers-contrast: more) {
  :root {
    --page-background: light-dark(#ffffff, #000000);
    --page-text: light-dark(#000000, #ffffff);
    --page-link: light-dark(#003399, #aeccff);
    --page-visited: light-dark(#4b0070, #e0b8ff);
    --page-active: light-dark(#8b0000, #ffb3ad);
    --page-focus: light-dark(#0b57d0, #ffe082);
  }
  @supports not (color: light-dark(#000, #fff)) {
    :root {
      --page-background: #ffffff;
      --page-text: #000000;
      --page-link: #003399;
      --page-visited: #4b0070;
      --page-active: #8b0000;
      --page-focus: #0b57d0;
    }
    @media (prefers-color-scheme: dark) {
      :root {
        --page-background: #000000;
        --page-text: #ffffff;
        --page-link: #aeccff;
        --page-visited: #e0b8ff;
        --page-active: #ffb3ad;
        --page-focus: #ffe082;
      }
    }
  }
  /* Links keep whichever colour stands out more on the background; the underline tells them from the text. */
  a:link, a:visited { text-decoration: underline; }
}
body { background-color: var(--page-background); color: var(--page-text); }
a:link { color: var(--page-link); }
a:visited { color: var(--page-visited); }
a:active { color: var(--page-active); }
a:focus-visible { outline: 2px solid var(--page-focus); outline-offset: 2px; })";

// Components are channel / 255 to four decimals, trailing zeros left off:
// 0x1A = 26 gives 0.10196 -> "0.102", 0x06 = 6 gives 0.02353 -> "0.0235".
const std::string kDesignTokens = R"({
  "page": {
    "light": {
      "background": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [1, 1, 1], "hex": "#ffffff"}},
      "text": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.102, 0.102, 0.102], "hex": "#1a1a1a"}},
      "link": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.0235, 0.2706, 0.6784], "hex": "#0645ad"}},
      "visited": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.4196, 0.1725, 0.5686], "hex": "#6b2c91"}},
      "active": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.6902, 0, 0.1255], "hex": "#b00020"}},
      "focus": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.102, 0.451, 0.9098], "hex": "#1a73e8"}}
    },
    "dark": {
      "background": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.0706, 0.0706, 0.0706], "hex": "#121212"}},
      "text": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.9098, 0.9098, 0.9098], "hex": "#e8e8e8"}},
      "link": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.5412, 0.7059, 0.9725], "hex": "#8ab4f8"}},
      "visited": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.7725, 0.5412, 0.9765], "hex": "#c58af9"}},
      "active": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [1, 0.5412, 0.502], "hex": "#ff8a80"}},
      "focus": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0.9922, 0.8392, 0.3882], "hex": "#fdd663"}}
    }
  }
})";

const std::string kTailwindTheme = R"(@theme {
  --color-page-background: #ffffff;
  --color-page-text: #1a1a1a;
  --color-page-link: #0645ad;
  --color-page-visited: #6b2c91;
  --color-page-active: #b00020;
  --color-page-focus: #1a73e8;
}
@layer theme {
  :root, :host {
    @variant dark {
      --color-page-background: #121212;
      --color-page-text: #e8e8e8;
      --color-page-link: #8ab4f8;
      --color-page-visited: #c58af9;
      --color-page-active: #ff8a80;
      --color-page-focus: #fdd663;
    }
  }
})";

TEST(SchemeOutputs, KnownPairWrittenExactly) {
    EXPECT_EQ(snippets::ColoursAsCssForBothSchemes(kLight, kDark, kLightMore, kDarkMore, false),
              kBothSchemesCss);
    EXPECT_EQ(snippets::ColoursAsDesignTokens(kLight, kDark), kDesignTokens);
    EXPECT_EQ(snippets::ColoursAsTailwindTheme(kLight, kDark), kTailwindTheme);
}

// With P3 colours: the sRGB sheet as it was, and before its more-contrast
// block the P3 colours for screens that show them; tokens in display-p3
// keeping the sRGB hex; Tailwind's P3 colours in oklch() after each scheme's
// hex ones.
TEST(SchemeOutputs, WideGamutColoursFollowTheirFallbacks) {
    const colour::P3Colour red{{10000, 0, 0}};
    const colour::P3Colour white{{10000, 10000, 10000}};
    const colour::P3Colour black{{0, 0, 0}};
    const colour::P3Colour green{{0, 5000, 1250}};
    const colour::WidePair wide{{white, black, red, green, red}, {black, white, green, red, green}};
    const std::string p3Block = R"(@media (color-gamut: p3) {
  @supports (color: color(display-p3 0 0 0)) {
    :root {
      --page-background: light-dark(color(display-p3 1 1 1), color(display-p3 0 0 0));
      --page-text: light-dark(color(display-p3 0 0 0), color(display-p3 1 1 1));
      --page-link: light-dark(color(display-p3 1 0 0), color(display-p3 0 0.5 0.125));
      --page-visited: light-dark(color(display-p3 0 0.5 0.125), color(display-p3 1 0 0));
      --page-active: light-dark(color(display-p3 1 0 0), color(display-p3 0 0.5 0.125));
    }
    @supports not (color: light-dark(#000, #fff)) {
      :root {
        --page-background: color(display-p3 1 1 1);
        --page-text: color(display-p3 0 0 0);
        --page-link: color(display-p3 1 0 0);
        --page-visited: color(display-p3 0 0.5 0.125);
        --page-active: color(display-p3 1 0 0);
      }
      @media (prefers-color-scheme: dark) {
        :root {
          --page-background: color(display-p3 0 0 0);
          --page-text: color(display-p3 1 1 1);
          --page-link: color(display-p3 0 0.5 0.125);
          --page-visited: color(display-p3 1 0 0);
          --page-active: color(display-p3 0 0.5 0.125);
        }
      }
    }
  }
}
)";
    std::string expected = kBothSchemesCss;
    expected.insert(expected.find("@media (prefers-contrast: more)"), p3Block);
    EXPECT_EQ(
        snippets::ColoursAsCssForBothSchemes(kLight, kDark, kLightMore, kDarkMore, false, wide),
        expected);

    const std::string tokens = snippets::ColoursAsDesignTokens(kLight, kDark, wide);
    for (const char* line :
         {R"("link": {"$type": "color", "$value": {"colorSpace": "display-p3", "components": )"
          R"([1, 0, 0], "hex": "#0645ad"}},)",
          R"("background": {"$type": "color", "$value": {"colorSpace": "display-p3", )"
          R"("components": [0, 0, 0], "hex": "#121212"}},)",
          R"("focus": {"$type": "color", "$value": {"colorSpace": "display-p3", "components": )"
          R"([0.2178, 0.4443, 0.8794], "hex": "#1a73e8"}})"}) {
        EXPECT_NE(tokens.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(tokens.find("\"srgb\""), std::string::npos);

    const std::string tailwind = snippets::ColoursAsTailwindTheme(kLight, kDark, wide);
    const std::string lightP3 = "    @media (color-gamut: p3) {\n"
                                "      --color-page-background: oklch(100% 0 0);\n";
    const std::string darkHex = "    @variant dark {\n      --color-page-background: #121212;\n";
    const std::string darkP3 = "      @media (color-gamut: p3) {\n"
                               "        --color-page-background: oklch(0% 0 0);\n";
    ASSERT_NE(tailwind.find(lightP3), std::string::npos) << tailwind;
    EXPECT_LT(tailwind.find(lightP3), tailwind.find(darkHex));
    EXPECT_LT(tailwind.find(darkHex), tailwind.find(darkP3));
}

// Black and white, whose OKLCH forms are known without a calculator: each
// light-dark() line followed by the same in oklch(), the rest as without.
TEST(SchemeOutputs, OklchFollowsEachLightDarkDeclaration) {
    const SchemeColours white = Scheme(0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    const SchemeColours black = Scheme(0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000);
    const std::string withOklch =
        snippets::ColoursAsCssForBothSchemes(white, black, black, white, true);
    const std::string rootBlock =
        ":root { color-scheme: light dark; }\n"
        ":root {\n"
        "  --page-background: light-dark(#ffffff, #000000);\n"
        "  --page-background: light-dark(oklch(100% 0 0), oklch(0% 0 0));\n"
        "  --page-text: light-dark(#ffffff, #000000);\n"
        "  --page-text: light-dark(oklch(100% 0 0), oklch(0% 0 0));\n"
        "  --page-link: light-dark(#ffffff, #000000);\n"
        "  --page-link: light-dark(oklch(100% 0 0), oklch(0% 0 0));\n"
        "  --page-visited: light-dark(#ffffff, #000000);\n"
        "  --page-visited: light-dark(oklch(100% 0 0), oklch(0% 0 0));\n"
        "  --page-active: light-dark(#ffffff, #000000);\n"
        "  --page-active: light-dark(oklch(100% 0 0), oklch(0% 0 0));\n"
        "  --page-focus: light-dark(#ffffff, #000000);\n"
        "  --page-focus: light-dark(oklch(100% 0 0), oklch(0% 0 0));\n"
        "}\n";
    EXPECT_EQ(withOklch.substr(0, rootBlock.size()), rootBlock);
    // The more contrast block has them too, the other way round.
    EXPECT_NE(withOklch.find("\n    --page-focus: light-dark(#000000, #ffffff);\n"
                             "    --page-focus: light-dark(oklch(0% 0 0), oklch(100% 0 0));\n"),
              std::string::npos);

    // Without the oklch() lines it is the sheet without OKLCH, byte for byte:
    // the fallback blocks stay hex alone.
    std::string withoutOklchLines;
    for (std::size_t start = 0; start <= withOklch.size();) {
        const std::size_t end = std::min(withOklch.find('\n', start), withOklch.size());
        const std::string line = withOklch.substr(start, end - start);
        if (line.find("oklch(") == std::string::npos) {
            withoutOklchLines += (withoutOklchLines.empty() ? "" : "\n") + line;
        }
        start = end + 1;
    }
    EXPECT_EQ(withoutOklchLines,
              snippets::ColoursAsCssForBothSchemes(white, black, black, white, false));
}

// The page carries the sheet with each line's own indentation kept.
TEST(SchemeOutputs, PageKeepsTheNesting) {
    const std::string css =
        snippets::ColoursAsCssForBothSchemes(kLight, kDark, kLightMore, kDarkMore, true);
    const std::string page = snippets::Html5Page(css, "", "", "2026-12-14T10:00:00Z");
    const std::string styleOpening = "  <style>\n";
    const std::string styleClosing = "\n  </style>";
    const std::size_t from = page.find(styleOpening);
    const std::size_t to = page.find(styleClosing);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::string expected;
    for (std::size_t start = 0; start <= css.size();) {
        const std::size_t end = std::min(css.find('\n', start), css.size());
        expected += (expected.empty() ? "    " : "\n    ") + css.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(page.substr(from + styleOpening.size(), to - from - styleOpening.size()), expected);
    EXPECT_NE(page.find("\n          --page-focus: #fdd663;\n"), std::string::npos);
}

// Pairs the outputs must carry through unchanged: the known one, the ends of
// each channel, colours near each other, the same set for both schemes, and
// a run of colours spread over the whole cube.
std::vector<std::pair<SchemeColours, SchemeColours>> PairsToCarry() {
    std::vector<std::pair<SchemeColours, SchemeColours>> pairs = {
        {kLight, kDark},
        {kLightMore, kDarkMore},
        {Scheme(0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00),
         Scheme(0xFFFFFF, 0x000000, 0x00FFFF, 0xFF00FF, 0x010101, 0xFEFEFE)},
        {Scheme(0x010203, 0x020304, 0x7F8081, 0x808080, 0x818283, 0xFEFDFC),
         Scheme(0x0A0A0B, 0x0A0B0A, 0x0B0A0A, 0xF0F0F1, 0xF1F0F0, 0xF0F1F0)},
        {kLight, kLight},
    };
    // A fixed sequence, so that a failure comes back on every run.
    unsigned state = 12345U;
    const auto next = [&state] {
        state = state * 1103515245U + 12345U;
        return (state >> 8U) & 0xFFFFFFU;
    };
    for (int i = 0; i < 40; ++i) {
        const SchemeColours light = Scheme(next(), next(), next(), next(), next(), next());
        const SchemeColours dark = Scheme(next(), next(), next(), next(), next(), next());
        pairs.emplace_back(light, dark);
    }
    return pairs;
}

TEST(SchemeOutputs, EachOutputReadsBackToTheSamePair) {
    for (const auto& [light, dark] : PairsToCarry()) {
        const SchemePair pair{light, dark};
        // The "more contrast" sets are not read back; any will do.
        const SchemeColours& more = kLightMore;
        const std::string css =
            snippets::ColoursAsCssForBothSchemes(light, dark, more, more, false);
        const std::string cssWithOklch =
            snippets::ColoursAsCssForBothSchemes(light, dark, more, more, true);
        const struct {
            const char* form;
            std::string text;
        } outputs[] = {
            {"style sheet", css},
            {"style sheet with OKLCH", cssWithOklch},
            {"page", snippets::Html5Page(cssWithOklch, "", "", "2026-12-14T10:00:00Z")},
            {"design tokens", snippets::ColoursAsDesignTokens(light, dark)},
            {"Tailwind theme", snippets::ColoursAsTailwindTheme(light, dark)},
        };
        for (const auto& output : outputs) {
            EXPECT_EQ(ReadProgramOutput(output.text), pair) << output.form << "\n" << output.text;
        }
    }
}

// With P3 colours, each output gives back the P3 colours exactly and their
// fallbacks as the sRGB pair; without, it gives no P3 colours.
TEST(SchemeOutputs, WideGamutOutputsReadBackToTheSameP3Colours) {
    const colour::P3Colour red{{10000, 0, 0}};
    const colour::P3Colour lime{{4584, 9853, 2983}}; // sRGB's own green
    const colour::P3Colour green{{1234, 9876, 2}};
    const colour::P3Colour white{{10000, 10000, 10000}};
    const colour::P3Colour ink{{1200, 1300, 1900}};
    const colour::WidePair wide{{white, ink, red, green, lime}, {ink, white, green, lime, red}};
    const SchemeColours light{colour::SrgbFallbacksOf(wide.light), Hex(0x1A73E8)};
    const SchemeColours dark{colour::SrgbFallbacksOf(wide.dark), Hex(0xFDD663)};
    const std::string css =
        snippets::ColoursAsCssForBothSchemes(light, dark, kLightMore, kDarkMore, false, wide);
    const struct {
        const char* form;
        std::string text;
        std::string withoutWide;
    } outputs[] = {
        {"style sheet", css,
         snippets::ColoursAsCssForBothSchemes(light, dark, kLightMore, kDarkMore, false)},
        {"page", snippets::Html5Page(css, "", "", "2026-12-14T10:00:00Z"), ""},
        {"design tokens", snippets::ColoursAsDesignTokens(light, dark, wide),
         snippets::ColoursAsDesignTokens(light, dark)},
        {"Tailwind theme", snippets::ColoursAsTailwindTheme(light, dark, wide),
         snippets::ColoursAsTailwindTheme(light, dark)},
    };
    for (const auto& output : outputs) {
        const auto read = reader::ReadProgramOutputColours(output.text);
        ASSERT_TRUE(read.has_value()) << output.form << "\n" << output.text;
        EXPECT_EQ(read->schemes, (SchemePair{light, dark})) << output.form;
        ASSERT_TRUE(read->wide.has_value()) << output.form;
        EXPECT_EQ(read->wide->light, wide.light) << output.form;
        EXPECT_EQ(read->wide->dark, wide.dark) << output.form;
        if (!output.withoutWide.empty()) {
            const auto plain = reader::ReadProgramOutputColours(output.withoutWide);
            ASSERT_TRUE(plain.has_value()) << output.form;
            EXPECT_FALSE(plain->wide.has_value()) << output.form;
        }
    }
    // A P3 block that lacks a colour gives none, and the fallbacks still read.
    std::string partial = css;
    const std::string link = "      --page-link: light-dark(";
    partial.erase(partial.find(link), partial.find('\n', partial.find(link)) - partial.find(link));
    const auto partialRead = reader::ReadProgramOutputColours(partial);
    ASSERT_TRUE(partialRead.has_value());
    EXPECT_EQ(partialRead->schemes, (SchemePair{light, dark}));
    EXPECT_FALSE(partialRead->wide.has_value());
}

const std::string kSixLight = "--color-page-background: #fff; --color-page-text: #111;"
                              " --color-page-link: #00f; --color-page-visited: purple;"
                              " --color-page-active: red; --color-page-focus: #08f;";
const std::string kSixDark = "--color-page-background: #111; --color-page-text: #eee;"
                             " --color-page-link: #8af; --color-page-visited: plum;"
                             " --color-page-active: salmon; --color-page-focus: gold;";
const SchemeColours kSixLightColours =
    Scheme(0xFFFFFF, 0x111111, 0x0000FF, 0x800080, 0xFF0000, 0x0088FF);
const SchemeColours kSixDarkColours =
    Scheme(0x111111, 0xEEEEEE, 0x88AAFF, 0xDDA0DD, 0xFA8072, 0xFFD700);

std::string ColourToken(const char* name, const char* value) {
    return std::string("\"") + name + "\": {\"$type\": \"color\", \"$value\": " + value + "}";
}

// Six tokens of the same value.
std::string Group(const char* value) {
    std::string group = "{";
    for (const char* name : {"background", "text", "link", "visited", "active", "focus"}) {
        group += (group.size() > 1 ? ", " : "") + ColourToken(name, value);
    }
    return group + "}";
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text.append(piece);
    }
    return text;
}

SchemeColours AllOf(unsigned colour) {
    return Scheme(colour, colour, colour, colour, colour, colour);
}

TEST(ProgramOutput, WhatPeopleWriteByHand) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<SchemePair> expected;
    };
    const std::string lightGroup = Group(R"({"colorSpace": "srgb", "components": [1, 0.502, 0]})");
    const Row rows[] = {
        {"style sheet: any colour spelling, comments, case, the later declaration winning",
         "/* mine */ :ROOT { --page-background: light-dark(white, black);"
         " --page-text: light-dark(#111, oklch(90% 0 0)); --page-link: LIGHT-DARK(blue, "
         "rgb(0 128 255));"
         " --page-visited: light-dark(purple, rgb(from purple r g 255));"
         " --page-active: red; --page-focus: light-dark(#000, #000);"
         " --page-focus: light-dark(hsl(240 100% 50%), #fff) }",
         SchemePair{Scheme(0xFFFFFF, 0x111111, 0x0000FF, 0x800080, 0xFF0000, 0x0000FF),
                    Scheme(0x000000, 0xDEDEDE, 0x0080FF, 0x8000FF, 0xFF0000, 0xFFFFFF)}},
        {"Tailwind: the dark colours under the dark media query",
         "@import \"tailwindcss\";\n@theme { " + kSixLight +
             " }\n@media (prefers-color-scheme: dark) { :root { " + kSixDark + " } }",
         SchemePair{kSixLightColours, kSixDarkColours}},
        {"Tailwind: the dark variant straight in the theme",
         "@theme inline { " + kSixLight + " @variant dark { " + kSixDark + " } }",
         SchemePair{kSixLightColours, kSixDarkColours}},
        {"Tailwind: light-dark() in the theme gives both",
         "@theme { --color-page-background: light-dark(#fff, #111);"
         " --color-page-text: light-dark(#111, #eee); --color-page-link: light-dark(#00f, "
         "#8af);"
         " --color-page-visited: light-dark(purple, plum);"
         " --color-page-active: light-dark(red, salmon); --color-page-focus: "
         "light-dark(#08f, gold) }",
         SchemePair{kSixLightColours, kSixDarkColours}},
        {"Tailwind: the theme alone has no dark set", "@theme { " + kSixLight + " }",
         SchemePair{kSixLightColours, std::nullopt}},
        {"Tailwind: dark colours in a rule that is not :root are not the page's",
         "@theme { " + kSixLight + " } .card { @variant dark { " + kSixDark + " } }",
         SchemePair{kSixLightColours, std::nullopt}},
        {"Tailwind: a long selector list that names :root among others",
         "@theme { " + kSixLight + " } @media (prefers-color-scheme: dark) { " +
             Repeated("a, ", 10000) + "html ,  :ROOT, body { " + kSixDark + " } }",
         SchemePair{kSixLightColours, kSixDarkColours}},
        {"Tailwind: a long selector list without :root",
         "@theme { " + kSixLight + " } " + Repeated("a, ", 10000) + "body { @variant dark { " +
             kSixDark + " } }",
         SchemePair{kSixLightColours, std::nullopt}},
        {"tokens: colour texts as values, no page group, no dark group",
         R"({"light": )" + Group("\"oklch(0.628 0.2577 29.23)\"") + "}",
         SchemePair{AllOf(0xFF0000), std::nullopt}},
        {"tokens: another colour space, and the hex where the space is unknown",
         R"({"page": {"light": )" + lightGroup + R"(, "dark": )" +
             Group(
                 R"({"colorSpace": "some-future-space", "components": [1, 2, 3], "hex": "#123456"})") +
             "}}",
         SchemePair{AllOf(0xFF8000), AllOf(0x123456)}},
        {"tokens: hsl takes percentages, an alpha of 1 is opaque",
         R"({"light": )" +
             Group(R"({"colorSpace": "hsl", "components": [120, 100, 50], "alpha": 1})") + "}",
         SchemePair{AllOf(0x00FF00), std::nullopt}},
        {"tokens: escapes in names and values",
         R"({"light": )" + Group(R"({"colorSpace": "s\u0072gb", "components": [0, 0, 1e0]})") +
             R"(, "note\"": "x\n\\"})",
         SchemePair{AllOf(0x0000FF), std::nullopt}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReadProgramOutput(row.text), row.expected) << row.name;
    }
}

TEST(ProgramOutput, NotOneOfTheFormsGivesNothing) {
    const std::string css =
        snippets::ColoursAsCssForBothSchemes(kLight, kDark, kLightMore, kDarkMore, false);
    const std::string tokens = snippets::ColoursAsDesignTokens(kLight, kDark);
    const auto replaced = [](std::string text, const std::string& what, const std::string& with) {
        const std::size_t at = text.find(what);
        return at == std::string::npos ? std::string("(not found: ") + what + ")"
                                       : text.replace(at, what.size(), with);
    };
    const std::string rootOnlyInMedia =
        "@media (prefers-contrast: more) { :root { --page-background: light-dark(#fff, #000);"
        " --page-text: #000; --page-link: #00f; --page-visited: #800080; --page-active: #f00;"
        " --page-focus: #08f } }";
    const std::string deepJson = std::string(100, '[') + std::string(100, ']');
    const char* const rows[][2] = {
        {"empty", ""},
        {"one colour", "#ff0000"},
        {"a BODY tag",
         R"(<BODY BGCOLOR= "#000000" TEXT="#FFFFFF" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >)"},
        {"the one-set style sheet", "body { background-color: #c0c0c0; color: #0a0b0c; }\n"
                                    "a:link { color: #0000ff; }\na:visited { color: #800080; }\n"
                                    "a:active { color: #ff00aa; }"},
        {"the page's properties only inside @media", rootOnlyInMedia.c_str()},
        {"JSON that is not tokens", R"({"name": "x", "version": 2})"},
        {"JSON too deep", deepJson.c_str()},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ReadProgramOutput(row[1]), std::nullopt) << row[0];
    }
    const struct {
        const char* name;
        std::string text;
    } spoiled[] = {
        {"a property missing",
         replaced(css, "  --page-visited: light-dark(#6b2c91, #c58af9);\n", "")},
        {"a colour that does not read", replaced(css, "light-dark(#b00020,", "light-dark(#b0002,")},
        {"light-dark() with one colour",
         replaced(css, "light-dark(#b00020, #ff8a80)", "light-dark(#b00020)")},
        {"a transparent colour", replaced(css, "#1a73e8, #fdd663", "#1a73e8, #fdd66380")},
        {"a brace left open",
         replaced(css, "a:active { color: var(--page-active); }", "a:active {")},
        {"a brace too many", css + "}"},
        {"a comment left open", css + "/*"},
        {"tokens: a token missing", replaced(tokens, "\"focus\"", "\"ring\"")},
        {"tokens: a token of another type", replaced(tokens, "\"color\"", "\"dimension\"")},
        {"tokens: not opaque",
         replaced(tokens, "\"colorSpace\"", "\"alpha\": 0.5, \"colorSpace\"")},
        {"tokens: two components", replaced(tokens, "[1, 1, 1]", "[1, 1]")},
        {"tokens: a component that is no number", replaced(tokens, "[1, 1, 1]", "[1, \"1\", 1]")},
        {"tokens: a comma too many", replaced(tokens, "\"#fdd663\"}}", "\"#fdd663\"}},")},
        {"tokens: a number JSON does not allow", replaced(tokens, "[1, 1, 1]", "[01, 1, 1]")},
        {"tokens: text after the end", tokens + "x"},
        {"Tailwind: half of the dark set",
         "@theme { " + kSixLight + " } @variant dark { --color-page-text: #eee; }"},
    };
    for (const auto& row : spoiled) {
        EXPECT_EQ(ReadProgramOutput(row.text), std::nullopt) << row.name;
    }
}

// Nesting is bounded: deep texts are turned away, not followed down the stack.
TEST(ProgramOutput, DeepNestingIsTurnedAway) {
    constexpr std::size_t kDepth = 1U << 20U;
    const std::string texts[] = {
        std::string(kDepth, '{'),
        std::string(kDepth, '['),
        [] {
            std::string text;
            for (std::size_t i = 0; i < kDepth / 8; ++i) {
                text += ":root { ";
            }
            return text;
        }(),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(ReadProgramOutput(text), std::nullopt) << text.substr(0, 16);
    }
}

} // namespace
