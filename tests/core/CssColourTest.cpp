// Colours as style sheets write them, against published reference values:
// the web-platform-tests parsing expectations for browsers, the worked
// examples of the colour conversions that style sheets are defined with, and
// their gamut mapping.
#include "ReadingPrint.h"
#include "core/colour/ColourParse.h"
#include "core/colour/ColourSpaces.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using colour::ColourReadOutcome;
using colour::Rgb;
using colour::Shown;
using colour::WithinOne;

// Inside sRGB: the colour a browser gives, within 1 per channel.
TEST(CssColour, ReadsAsBrowsersDo) {
    const std::pair<const char*, Rgb> rows[] = {
        // Hex and names.
        {"#369", {0x33, 0x66, 0x99}},
        {"#369F", {0x33, 0x66, 0x99}},
        {"#336699ff", {0x33, 0x66, 0x99}},
        {"#ffff", {255, 255, 255}},
        {"rebeccapurple", {102, 51, 153}},
        // rgb(), legacy and modern, with none and out-of-range values.
        {"rgb(10 20 30)", {10, 20, 30}},
        {"rgb(none none none)", {0, 0, 0}},
        {"rgb(128 none none)", {128, 0, 0}},
        {"rgba(20% none none)", {51, 0, 0}},
        {"rgb(-2 3 4)", {0, 3, 4}},
        {"rgb(-20% 20% 40%)", {0, 51, 102}},
        {"rgb(257 30 40)", {255, 30, 40}},
        {"rgb(250% 20% 40%)", {255, 51, 102}},
        {"rgb(10% 20 30%)", {26, 20, 77}},
        {"rgb(1.5, 2, 3)", {2, 2, 3}},
        {"rgba(1, 2, 3, 1)", {1, 2, 3}},
        {"rgb(1, 2, 3, 4)", {1, 2, 3}},
        {"rgb(1 2 3 / 100%)", {1, 2, 3}},
        {"rgb(calc(infinity), 0, 0)", {255, 0, 0}},
        {"rgb(0, calc(-infinity), 0)", {0, 0, 0}},
        {"rgba(0, 0, 0, calc(infinity))", {0, 0, 0}},
        // hsl() and hwb(), with every angle unit.
        {"hsl(210 50% 40%)", {51, 102, 153}},
        {"hsl(120 30% 50%)", {89, 166, 89}},
        {"hsl(120 30 50)", {89, 166, 89}},
        {"hsla(120, 30%, 50%, 1)", {89, 166, 89}},
        {"hsl(10 100% 50%)", {255, 43, 0}},
        {"hsl(0 0% 49.99999%)", {127, 127, 127}},
        {"hsl(0 -50% 40%)", {102, 102, 102}},
        {"hsl(calc(infinity) 100% 50%)", {255, 0, 0}},
        {"hsl(calc(0 / 0) 100% 50%)", {255, 0, 0}},
        {"hsl(90 50% 50% / calc(infinity))", {128, 191, 64}},
        {"hsl(0.5turn 100% 50%)", {0, 255, 255}},
        {"hsl(200grad 100% 50%)", {0, 255, 255}},
        {"hsl(3.14159265rad 100% 50%)", {0, 255, 255}},
        {"hsl(-120deg 100% 50%)", {0, 0, 255}},
        {"hwb(120 30% 50%)", {77, 128, 77}},
        {"hwb(0 60% 60%)", {128, 128, 128}},
        // Lab, LCH, OKLab and OKLCH: the conversion examples' colours.
        {"lab(29.2345% 39.3825 20.0664)", {125, 35, 41}},
        {"lch(29.2345% 44.2 27)", {125, 35, 41}},
        {"oklab(40.101% 0.1147 0.0453)", {125, 35, 41}},
        {"oklch(40.101% 0.12332 21.555)", {125, 35, 41}},
        {"lab(52.2345% 40.1645 59.9971)", {198, 93, 6}},
        {"lch(52.2345% 72.2 56.2)", {198, 93, 6}},
        {"oklch(59.686% 0.15619 49.7694)", {198, 93, 6}},
        {"lab(-40 0 0)", {0, 0, 0}},
        {"oklab(-0.4 0 0)", {0, 0, 0}},
        // color() in every space it names; white is white in all of them.
        {"color(srgb 0.2 0.4 0.6)", {0x33, 0x66, 0x99}},
        {"color(srgb 20% 40% 60%)", {0x33, 0x66, 0x99}},
        {"color(srgb-linear 1 1 1)", {255, 255, 255}},
        {"color(srgb-linear 0.2140 0.2140 0.2140)", {128, 128, 128}},
        {"color(display-p3 1 1 1)", {255, 255, 255}},
        {"color(a98-rgb 1 1 1)", {255, 255, 255}},
        {"color(prophoto-rgb 1 1 1)", {255, 255, 255}},
        {"color(rec2020 1 1 1)", {255, 255, 255}},
        {"color(xyz 0.9505 1 1.089)", {255, 255, 255}},
        {"color(xyz-d65 0.9505 1 1.089)", {255, 255, 255}},
        {"color(xyz-d50 0.9642 1 0.8252)", {255, 255, 255}},
        {"color(rec2020 0 0 0)", {0, 0, 0}},
        // Relative colours, with calc() over the origin's channels.
        {"rgb(from rebeccapurple r g b)", {102, 51, 153}},
        {"rgb(from rebeccapurple b alpha r / g)", {153, 1, 102}},
        {"rgb(from rebeccapurple r calc(g * 2) 10)", {102, 102, 10}},
        {"rgb(from rgb(from rebeccapurple r g b) r g b)", {102, 51, 153}},
        {"hsl(from rebeccapurple h s 20%)", {51, 26, 77}},
        {"hsl(from rebeccapurple h l s)", {128, 77, 179}},
        {"hsl(from rebeccapurple calc(h) calc(s) calc(l))", {102, 51, 153}},
        {"hsl(from rebeccapurple 25 s l / alpha)", {153, 94, 51}},
        {"hsl(from rebeccapurple calc((h / 360) * 360deg) calc((s / 100) * 100%) "
         "calc((l / 100) * 100%) / calc(alpha * 100%))",
         {102, 51, 153}},
        {"rgb(from color-mix(in srgb, red, red) r g b / alpha)", {255, 0, 0}},
        {"oklch(from #336699 l c h)", {0x33, 0x66, 0x99}},
        {"color(from #336699 xyz x y z)", {0x33, 0x66, 0x99}},
        {"lab(from #336699 l a b)", {0x33, 0x66, 0x99}},
        // color-mix().
        {"color-mix(in srgb, red, blue)", {128, 0, 128}},
        {"color-mix(in srgb, red 25%, blue)", {64, 0, 191}},
        {"color-mix(in srgb, 25% red, blue)", {64, 0, 191}},
        {"color-mix(in srgb, red 60%, blue 60%)", {128, 0, 128}},
        {"color-mix(in hsl, red, blue)", {255, 0, 255}},
        {"color-mix(in hsl longer hue, red, blue)", {0, 255, 0}},
        {"color-mix(in srgb-linear, black, white)", {188, 188, 188}},
        // A missing channel takes the other colour's, however its space
        // names it; missing opacity too.
        {"color-mix(in hsl, hsl(none none none), hsl(30deg 40% 80%))", {0xE0, 0xCC, 0xB8}},
        {"color-mix(in hsl, hsl(none 20% 40%), hsl(30deg none 80%))", {0xAD, 0x99, 0x85}},
        {"color-mix(in srgb, rgb(none 0 0), rgb(100 200 50))", {0x64, 0x64, 0x19}},
        {"color-mix(in srgb, color(xyz none 0.2 0.3), rgb(100 200 50))", {0x64, 0xB8, 0x61}},
        {"color-mix(in lab, hsl(120 40% none), lab(60 20 30))", {0xA9, 0x8A, 0x77}},
        {"color-mix(in lch, oklch(none 0.1 none), lch(60 40 30))", {0xB3, 0x85, 0x80}},
        {"color-mix(in srgb, rgb(0 0 255 / none), rgb(255 0 0))", {0x80, 0x00, 0x80}},
        // A hue written in the mixing space counts though the colour is grey;
        // a grey converted into it has none and takes the other's.
        {"color-mix(in hsl, hsl(120deg 0% 40%), hsl(30deg 40% 80%))", {0xA3, 0xAD, 0x85}},
        {"color-mix(in hsl, hsl(120deg 40% 100%), hsl(30deg 40% 80%))", {0xEB, 0xF0, 0xDB}},
        {"color-mix(in lch, lch(50 0 120), lch(50 40 30))", {0x88, 0x73, 0x56}},
        {"color-mix(in hsl, rgb(128 128 128), hsl(30deg 40% 80%))", {0xB8, 0xA6, 0x94}},
        {"color-mix(in oklch, gray, oklch(0.5 0.1 30))", {0x8D, 0x67, 0x60}},
        // alpha(): the origin with another opacity.
        {"alpha(from green / 1)", {0x00, 0x80, 0x00}},
        {"alpha(from green / alpha)", {0x00, 0x80, 0x00}},
        {"alpha(from rgb(10 20 30 / 0.5) / calc(alpha * 2))", {0x0A, 0x14, 0x1E}},
        // Lengths in calc(), against a plain page's default font and window.
        {"rgb(calc(1em / 1px) 0 0)", {0x10, 0, 0}},
        {"rgb(calc(10ex / 1px) 0 0)", {0x49, 0, 0}},
        {"rgb(calc(10ch / 1px) 0 0)", {0x50, 0, 0}},
        {"rgb(calc(10lh / 1px) 0 0)", {0xB4, 0, 0}},
        {"rgb(calc(10cqw / 1px) 0 0)", {0x80, 0, 0}},
        {"rgb(calc(10vh / 1px) 0 0)", {0x50, 0, 0}},
        {"rgb(calc(1in / 1pt) 0 0)", {0x48, 0, 0}},
        {"hsl(calc(1em / 1px * 10deg) 100% 50%)", {0x00, 0xFF, 0xAA}},
        // The other math functions.
        {"rgb(min(10, 20, 5) max(1, 2) clamp(0, 300, 100))", {0x05, 0x02, 0x64}},
        {"rgb(abs(-20) calc(sign(-5) * -40) 0)", {0x14, 0x28, 0x00}},
        {"rgb(calc(sign(1em - 20px) * -50) 0 0)", {0x32, 0x00, 0x00}},
        {"rgb(calc(min(1em, 20px) / 1px) 0 0)", {0x10, 0x00, 0x00}},
        {"hsl(max(10deg, 0.5turn) 100% 50%)", {0x00, 0xFF, 0xFF}},
        // Comments and escapes, as the style sheet's own tokens have them.
        {"rgb(/* a */ 10 20 30)", {0x0A, 0x14, 0x1E}},
        {"rgb(10,20,30 /**/)", {0x0A, 0x14, 0x1E}},
        {"r\\65 d", {0xFF, 0x00, 0x00}},
        // A hue past what a double holds is infinite, and counts as 0.
        {"hsl(1e999 100% 50%)", {0xFF, 0x00, 0x00}},
        // The hue of a colour beyond sRGB, taken into HSL and HWB.
        {"hsl(from lab(100 104.3 -50.9) h 100% 50%)", {0x00, 0xFF, 0x30}},
        {"hwb(from lab(100 104.3 -50.9) h 0% 0%)", {0xFF, 0x00, 0xCF}},
        {"hwb(from lab(50 104.3 -50.9) h 0% 0%)", {0xFF, 0x00, 0xE4}},
    };
    for (const auto& [text, expected] : rows) {
        const colour::ColourReading reading = colour::ReadSingleColour(text);
        EXPECT_EQ(reading.outcome, ColourReadOutcome::Ok) << text << " gave " << Shown(reading);
        EXPECT_TRUE(WithinOne(reading.colour, expected))
            << text << " gave " << Shown(reading) << ", a browser " << colour::ColourText(expected);
    }
}

// Spellings that mean the same colour: percentages, units and calc() resolve
// as the parsing expectations serialise them.
TEST(CssColour, SpellingsOfTheSameColour) {
    const std::pair<const char*, const char*> rows[] = {
        {"lab(calc(50 * 3) calc(0.5 - 1) calc(1.5))", "lab(100 -0.5 1.5)"},
        {"lab(50% 25% -25%)", "lab(50 31.25 -31.25)"},
        {"lab(calc(Infinity) 0 0)", "lab(100 0 0)"},
        {"lch(10 20 1.28rad)", "lch(10 20 73.3386)"},
        {"lch(10 20 -700deg)", "lch(10 20 20)"},
        {"lch(10 20 -700)", "lch(10 20 20)"},
        {"lch(20 -20 0)", "lch(20 0 0)"},
        {"lch(50% 50% 120)", "lch(50 75 120)"},
        {"oklab(50% 25% -25%)", "oklab(0.5 0.1 -0.1)"},
        {"oklch(0.1 0.2 740deg)", "oklch(0.1 0.2 20)"},
        {"oklch(0.2 -0.2 0)", "oklch(0.2 0 0)"},
        {"oklch(50% 50% 120)", "oklch(0.5 0.2 120)"},
        {"oklch(calc(0.5 * 3) calc(0.5 - 1) calc(20deg * 2))", "oklch(1 0 40)"},
        {"OKLCH(0.5 0.1 30)", "oklch(0.5 0.1 30)"},
        {"oklch(from oklch(0.5 0.1 30) calc(l + 0.1) c h)", "oklch(0.6 0.1 30)"},
        {"oklch(from oklch(0.5 0.1 30) l calc(c / 2) calc(h + 180))", "oklch(0.5 0.05 210)"},
        {"hwb(120 30% 50%)", "hwb(120 30 50)"},
        {"color(xyz 0.2 0.3 0.4)", "color(xyz-d65 0.2 0.3 0.4)"},
        {"color(from #336699 srgb r g b)", "#336699"},
        {"color(srgb 0.2 0.4 0.6 / 1)", "#336699"},
        {"color-mix(in srgb, red 30%, blue)", "color-mix(in srgb, red 30%, blue 70%)"},
        {"color-mix(red, blue)", "color-mix(in oklab, red, blue)"},
        {"color-mix(in oklab, #06c calc(1 * 100%), transparent)",
         "color-mix(in oklab, #06c 100%, transparent)"},
        {"color-mix(in srgb, red min(30%, 90%), blue)", "color-mix(in srgb, red 30%, blue)"},
        {"color-mix(in srgb, calc(10% + 20%) red, blue)", "color-mix(in srgb, red 30%, blue)"},
        {"color-mix(in srgb, red, blue calc(140% / 2))", "color-mix(in srgb, red 30%, blue)"},
        // A relative colour keeps channels beyond sRGB as Chromium computes
        // them, to be fitted in as any such colour is.
        {"rgb(from lab(100 104.3 -50.9) r g b)", "color(srgb 1.59338 0.587955 1.40555)"},
        {"hwb(from lab(100 104.3 -50.9) h w b)", "color(srgb 1.59338 0.587955 1.40555)"},
        {"hsl(from lab(50 104.3 -50.9) h s l)", "color(srgb 0.953152 -0.304149 0.81981)"},
        {"rgb(from rebeccapurple 300 g b)", "color(srgb 1.17647 0.2 0.6)"},
        {"hsl(from rebeccapurple h s 150%)", "color(srgb 1.5 1.75 1.25)"},
    };
    for (const auto& [text, same] : rows) {
        const colour::ColourReading a = colour::ReadSingleColour(text);
        const colour::ColourReading b = colour::ReadSingleColour(same);
        EXPECT_NE(a.outcome, ColourReadOutcome::NotUnderstood) << text;
        EXPECT_EQ(a.colour, b.colour)
            << text << " gave " << Shown(a) << ", " << same << " " << Shown(b);
    }
}

// What browsers refuse is refused, and so is whatever a page colour cannot
// be; the reason names the text.
TEST(CssColour, Refusals) {
    std::string deepOrigins;
    std::string deepCalc;
    for (int i = 0; i < 100000; ++i) {
        deepOrigins += "rgb(from ";
        deepCalc += "calc(";
    }
    deepOrigins += "red r g b)";
    deepCalc = "rgb(" + deepCalc + "1";
    const std::pair<std::string, ColourReadOutcome> rows[] = {
        {"auto", ColourReadOutcome::NotUnderstood},
        {"123", ColourReadOutcome::NotUnderstood},
        {"#12", ColourReadOutcome::NotUnderstood},
        {"#123456789", ColourReadOutcome::NotUnderstood},
        {"rgb", ColourReadOutcome::NotUnderstood},
        {"rgb(1)", ColourReadOutcome::NotUnderstood},
        {"rgb(1,2,3,4,5)", ColourReadOutcome::NotUnderstood},
        {"hsla(1,2,3,4,5)", ColourReadOutcome::NotUnderstood},
        {"rgb(10%, 20, 30%)", ColourReadOutcome::NotUnderstood},
        {"rgba(-2, 300, 400%, -0.5)", ColourReadOutcome::NotUnderstood},
        {"rgb(none, 0, 0)", ColourReadOutcome::NotUnderstood},
        {"hwba(120 30% 50%)", ColourReadOutcome::NotUnderstood},
        {"color(srgb 0 0 0 0)", ColourReadOutcome::NotUnderstood},
        {"color(srgb 0deg 0% 0)", ColourReadOutcome::NotUnderstood},
        {"color(rec2020 0% 0 0deg)", ColourReadOutcome::NotUnderstood},
        {"color(xyz-d50 0% 0 0 10%)", ColourReadOutcome::NotUnderstood},
        {"lab(0% 0 0 1)", ColourReadOutcome::NotUnderstood},
        {"oklab(40% 0 0deg)", ColourReadOutcome::NotUnderstood},
        {"color(lab 20% 0 10 / 50%)", ColourReadOutcome::NotUnderstood},
        {"oklch(20% 10 10deg 10)", ColourReadOutcome::NotUnderstood},
        {"color(oklch 20% 0 10 / 50%)", ColourReadOutcome::NotUnderstood},
        {"hsl(50% 50% 50%)", ColourReadOutcome::NotUnderstood},
        {"rgb(from red r g x)", ColourReadOutcome::NotUnderstood},
        {"alpha(from green)", ColourReadOutcome::NotUnderstood},
        {"alpha(green / 1)", ColourReadOutcome::NotUnderstood},
        {"alpha(from green / r)", ColourReadOutcome::NotUnderstood},
        {"rgb(calc(10px) 0 0)", ColourReadOutcome::NotUnderstood},
        {"rgb(calc(1em + 1) 0 0)", ColourReadOutcome::NotUnderstood},
        {"rgb(calc(1em / 1deg) 0 0)", ColourReadOutcome::NotUnderstood},
        {"rgb(min(10, 20%) 0 0)", ColourReadOutcome::NotUnderstood},
        {"rgb(clamp(1, 2) 0 0)", ColourReadOutcome::NotUnderstood},
        {"rgb(min(1em, 20px) 0 0)", ColourReadOutcome::NotUnderstood},
        {"rgb(r g b)", ColourReadOutcome::NotUnderstood},
        {"rgb(calc(1 -2) 0 0)", ColourReadOutcome::NotUnderstood},
        {"rgb(calc(10% + 1) 0 0)", ColourReadOutcome::NotUnderstood},
        {"color-mix(in srgb, red 120%, blue)", ColourReadOutcome::NotUnderstood},
        {"color-mix(in srgb, red 0%, blue 0%)", ColourReadOutcome::NotUnderstood},
        {"color-mix(in srgb, red calc(0.5), blue)", ColourReadOutcome::NotUnderstood},
        {"color-mix(in srgb, red calc(10%) 20%, blue)", ColourReadOutcome::NotUnderstood},
        {"color-mix(in srgb, red, rgb(0 0 255) calc(1px))", ColourReadOutcome::NotUnderstood},
        {"light-dark(red, blue)", ColourReadOutcome::NotUnderstood},
        {"canvas", ColourReadOutcome::NotUnderstood},
        {"color-mix(in nowhere, red, blue)", ColourReadOutcome::NotUnderstood},
        {"currentcolor", ColourReadOutcome::NotUnderstood},
        {"var(--bg)", ColourReadOutcome::NotUnderstood},
        {"rgb(1, 2, 3", ColourReadOutcome::NotUnderstood},
        {deepOrigins, ColourReadOutcome::NotUnderstood},
        {deepCalc, ColourReadOutcome::NotUnderstood},
        // Transparency, however it is written.
        {"transparent", ColourReadOutcome::Transparent},
        {"#0000", ColourReadOutcome::Transparent},
        {"#336699fe", ColourReadOutcome::Transparent},
        {"rgb(1 2 3 / 50%)", ColourReadOutcome::Transparent},
        {"rgba(1, 2, 3, 0.5)", ColourReadOutcome::Transparent},
        {"rgb(none none none / none)", ColourReadOutcome::Transparent},
        {"hsl(120 30% 50% / 0)", ColourReadOutcome::Transparent},
        {"lab(400 0 10/50%)", ColourReadOutcome::Transparent},
        {"color(display-p3 1 1 1 / 0.5)", ColourReadOutcome::Transparent},
        {"color-mix(in srgb, red 30%, blue 30%)", ColourReadOutcome::Transparent},
        {"rgb(from red r g b / calc(alpha - 0.5))", ColourReadOutcome::Transparent},
        {"alpha(from green / calc(alpha / 2))", ColourReadOutcome::Transparent},
        {"alpha(from green / none)", ColourReadOutcome::Transparent},
    };
    for (const auto& [text, expected] : rows) {
        const std::string shownText = text.substr(0, 60);
        const auto start = std::chrono::steady_clock::now();
        const colour::ColourReading reading = colour::ReadSingleColour(text);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100))
            << shownText;
        EXPECT_EQ(reading.outcome, expected) << shownText << " gave " << Shown(reading);
        EXPECT_FALSE(reading.offending.empty()) << shownText;
        EXPECT_LE(reading.offending.size(), colour::kMostOffendingLength + 3) << shownText;
    }
    // A short text is named whole; a long one from where reading stopped.
    EXPECT_EQ(colour::ReadSingleColour(" oklch(62% 0.2 blue) ").offending, "oklch(62% 0.2 blue)");
    EXPECT_EQ(colour::ReadSingleColour("rgb(1 2 3 / 0.5)").offending, "rgb(1 2 3 / 0.5)");
    EXPECT_EQ(colour::ReadSingleColour(std::string(100, ' ') + "oklch(0.5 0.1 30) " +
                                       std::string(100, 'x'))
                  .offending,
              std::string(60, 'x') + "...");
}

// light-dark(): two page colours, split where the colour grammar says, not
// at a comma inside either of them.
TEST(CssColour, LightDarkPairs) {
    using Pair = std::optional<std::pair<Rgb, Rgb>>;
    const std::pair<const char*, Pair> rows[] = {
        {"light-dark(#fff, #000)", std::pair(Rgb{255, 255, 255}, Rgb{0, 0, 0})},
        {"light-dark(rgb(1, 2, 3), hsl(0, 100%, 50%))", std::pair(Rgb{1, 2, 3}, Rgb{255, 0, 0})},
        {" LIGHT-DARK( red /* brand */ , blue ) ", std::pair(Rgb{255, 0, 0}, Rgb{0, 0, 255})},
        {"light-dark(red)", std::nullopt},
        {"light-dark(red, blue, lime)", std::nullopt},
        {"light-dark(red, rgb(0 0 0 / 0.5))", std::nullopt},
        {"light-dark(red, blue) red", std::nullopt},
        {"red", std::nullopt},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(colour::ParseLightDarkColours(text), expected) << text;
    }
}

// Outside sRGB: OKLCH chroma is reduced until the colour fits, as style
// sheets' gamut mapping does, and the reading says so. The expected colours
// are the published results of that mapping for the display-p3 primaries.
TEST(CssColour, GamutMapping) {
    const std::pair<const char*, Rgb> rows[] = {
        {"color(display-p3 1 0 0)", {255, 11, 12}},
        {"color(display-p3 0 1 0)", {0, 251, 41}},
        {"color(display-p3 1 1 0)", {254, 255, 0}},
        {"color(display-p3 0 1 1)", {0, 254, 251}},
        {"color(display-p3 1 0 1)", {255, 43, 251}},
        {"color(display-p3 2 0 1)", {255, 255, 255}},
        {"color(display-p3 -1 0 0)", {0, 0, 0}},
        {"oklch(from color(display-p3 1 0 0) l c h)", {255, 11, 12}},
        {"rgb(from color(display-p3 1 0 0) r g b)", {255, 11, 12}},
        {"hsl(from color(display-p3 1 0 0) h s l)", {255, 11, 12}},
        {"alpha(from color(display-p3 1 0 0) / 1)", {255, 11, 12}},
        // Lighter than white: white, however the relative colour names it.
        {"rgb(from lab(100 104.3 -50.9) r g b)", {255, 255, 255}},
        {"hwb(from lab(100 104.3 -50.9) h w b)", {255, 255, 255}},
        // A blue of the current default palettes, a hair outside sRGB; its
        // published sRGB fallback.
        {"oklch(62.3% 0.214 259.815)", {0x2B, 0x7F, 0xFF}},
    };
    for (const auto& [text, expected] : rows) {
        const colour::ColourReading reading = colour::ReadSingleColour(text);
        EXPECT_EQ(reading.outcome, ColourReadOutcome::Mapped) << text;
        EXPECT_TRUE(WithinOne(reading.colour, expected))
            << text << " gave " << Shown(reading) << ", expected " << colour::ColourText(expected);
    }
    // Mapping keeps the hue nearer than clipping each channel would: a vivid
    // OKLCH blue stays blue, where clipping turns it violet.
    const colour::ColourReading blue = colour::ReadSingleColour("oklch(0.7 0.3 264)");
    ASSERT_EQ(blue.outcome, ColourReadOutcome::Mapped);
    colour::Triple clipped = colour::FromLinearSrgb(
        colour::Space::Srgb, colour::ToLinearSrgb(colour::Space::Oklch, {0.7, 0.3, 264.0}));
    for (double& c : clipped) {
        c = std::clamp(c, 0.0, 1.0);
    }
    const Rgb clippedColour{static_cast<int>(std::lround(clipped[0] * 255)),
                            static_cast<int>(std::lround(clipped[1] * 255)),
                            static_cast<int>(std::lround(clipped[2] * 255))};
    EXPECT_LT(std::abs(colour::OklchOf(blue.colour)[2] - 264.0),
              std::abs(colour::OklchOf(clippedColour)[2] - 264.0))
        << Shown(blue) << " against " << colour::ColourText(clippedColour);
    // Within half a step of sRGB, rounding is all there is to it.
    EXPECT_EQ(colour::ReadSingleColour("color(srgb 1.001 -0.001 0.5)").outcome,
              ColourReadOutcome::Ok);
}

// Every 8-bit colour goes to OKLab and back, and through OKLCH and back, to
// itself. One tight loop that gathers what fails, so that it stays quick in
// a sanitizer build.
TEST(CssColour, EverySrgbColourRoundTripsThroughOklabAndOklch) {
    std::vector<std::string> failures;
    for (int red = 0; red < 256; ++red) {
        for (int green = 0; green < 256; ++green) {
            for (int blue = 0; blue < 256; ++blue) {
                const Rgb colour{red, green, blue};
                const colour::Triple oklab = colour::OklabOf(colour);
                const Rgb viaOklab = colour::RgbFromOklab(oklab);
                const Rgb viaOklch =
                    colour::RgbFromOklab(colour::OklchToOklab(colour::OklabToOklch(oklab)));
                if ((viaOklab != colour || viaOklch != colour) && failures.size() < 10) {
                    failures.push_back(colour::ColourText(colour) + " -> " +
                                       colour::ColourText(viaOklab) + ", " +
                                       colour::ColourText(viaOklch));
                }
            }
        }
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// The OKLCH text of a colour reads back to it, clear of a rounding edge, and
// it has no decimal to spare: one fewer in any of its numbers reads back to
// another colour, or too near an edge.
TEST(CssColour, OklchTextReadsBackWithTheFewestDecimals) {
    const std::pair<Rgb, const char*> rows[] = {
        {{255, 255, 255}, "oklch(100% 0 0)"},
        {{0, 0, 0}, "oklch(0% 0 0)"},
        {{0x80, 0x80, 0x80}, nullptr},
        {{0x33, 0x66, 0x99}, nullptr},
        {{255, 0, 0}, nullptr},
        {{0, 0, 255}, nullptr},
        {{0x2B, 0x7F, 0xFF}, nullptr},
        {{1, 2, 3}, nullptr},
        {{254, 255, 253}, nullptr},
        {{0xFF, 0x00, 0x01}, nullptr}, // hue just short of 360
        // Its shortest text that reads back has a red 0.483 off the middle,
        // which Chromium paints one step lower.
        {{0x3F, 0x79, 0xE2}, nullptr},
    };
    for (const auto& [colour, exact] : rows) {
        const std::string text = colour::OklchText(colour);
        SCOPED_TRACE(colour::ColourText(colour) + " as " + text);
        if (exact != nullptr) {
            EXPECT_EQ(text, exact);
        }
        ASSERT_TRUE(text.starts_with("oklch(") && text.ends_with(")"));
        const colour::ColourReading back = colour::ReadSingleColour(text);
        EXPECT_EQ(back.outcome, ColourReadOutcome::Ok);
        EXPECT_EQ(back.colour, colour);
        EXPECT_LE(*colour::StepsOffCentre(text, colour), colour::kOklchTextMostOffCentre);
        // Each number with one decimal fewer, rounded.
        for (std::size_t at = text.find('.'); at != std::string::npos;
             at = text.find('.', at + 1)) {
            std::size_t start = at;
            while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') {
                --start;
            }
            std::size_t end = at + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                ++end;
            }
            const int decimals = static_cast<int>(end - at - 1);
            const double value = std::stod(text.substr(start, end - start));
            const double scale = std::pow(10.0, decimals - 1);
            char shorter[32];
            std::snprintf(shorter, sizeof shorter, "%.*f", decimals - 1,
                          std::round(value * scale) / scale);
            const std::string fewer = text.substr(0, start) + shorter + text.substr(end);
            const colour::ColourReading other = colour::ReadSingleColour(fewer);
            EXPECT_FALSE(other.outcome == ColourReadOutcome::Ok && other.colour == colour &&
                         *colour::StepsOffCentre(fewer, colour) <= colour::kOklchTextMostOffCentre)
                << fewer << " reads back too, as clearly";
        }
        EXPECT_LE(text.size(), std::string("oklch(100.000% 0.123456 359.999)").size());
    }
}

} // namespace
