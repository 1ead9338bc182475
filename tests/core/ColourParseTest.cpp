#include "core/colour/ColourParse.h"

#include "RgbPrint.h"
#include "core/read/PageRead.h"
#include "core/snippets/MinimalPage.h"
#include "core/snippets/ModernOutput.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>

namespace {

using colour::ColourSet;
using colour::kBlack;
using colour::kWhite;
using colour::Rgb;
using namespace std::string_literals;

TEST(ColourParse, SingleColoursAccepted) {
    const std::pair<std::string, Rgb> rows[] = {
        {"#0A80FF", {10, 128, 255}},
        {"#0a80Ff", {10, 128, 255}},
        {"  #0a80ff\t\r\n", {10, 128, 255}},
        {"#fFf", {255, 255, 255}},
        {"#F0a", {255, 0, 170}},
        {"rgb(10,128,255)", {10, 128, 255}},
        {"RGB( 10 , 128 ,255 )", {10, 128, 255}},
        {"rgb(0, 0, 0)", {0, 0, 0}},
        {"rgb(100%, 0%, 50%)", {255, 0, 128}},
        {"rgb(20%,40%,60%)", {51, 102, 153}},
        {"RebeccaPurple", {0x66, 0x33, 0x99}},
        {" LIGHTGOLDENRODYELLOW ", {0xFA, 0xFA, 0xD2}},
        // Where CSS parts ways with the X11 names of the same spelling.
        {"gray", {0x80, 0x80, 0x80}},
        {"grey", {0x80, 0x80, 0x80}},
        {"green", {0, 0x80, 0}},
        {"maroon", {0x80, 0, 0}},
        {"purple", {0x80, 0, 0x80}},
        {"aliceblue", {0xF0, 0xF8, 0xFF}},
        {"yellowgreen", {0x9A, 0xCD, 0x32}},
        // Refused before style sheets' colour syntax grew; browsers take them:
        // out-of-range channels are clamped, fractions rounded, alpha 1 is opaque.
        {"#ffff", {255, 255, 255}},
        {"rgb(256, 0, 0)", {255, 0, 0}},
        {"rgb(-1, 0, 0)", {0, 0, 0}},
        {"rgb(1, 2, 3, 4)", {1, 2, 3}},
        {"rgb(1 2 3)", {1, 2, 3}},
        {"rgb(1.5, 2, 3)", {2, 2, 3}},
        {"rgb(101%, 0%, 0%)", {255, 0, 0}},
        {"rgb(99999999999999999999, 0, 0)", {255, 0, 0}},
        {"rgba(1, 2, 3, 1)", {1, 2, 3}},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(colour::ParseSingleColour(text), expected) << text;
    }
}

TEST(ColourParse, SingleColoursRejected) {
    const std::string rows[] = {
        "",
        " \t ",
        "#",
        "#ff",
        "#fffff",
        "#fffffff",
        "#ggg",
        "#12345G",
        "# fff",
        "fff",
        "0A80FF",
        "rgb(1, 2)",
        "rgb(1, 2, 3",
        "rgb (1, 2, 3)",
        "rgb(1, , 3)",
        "rgb(50%, 0, 0)",
        "rgb(50 %, 0%, 0%)",
        "transparent",
        "currentcolor",
        "redd",
        "re d",
        "red blue",
        "#ff\0fff"s,
        "red\0"s,
        "\xEF\xBD\x86\xEF\xBD\x86\xEF\xBD\x86", // fullwidth "fff"
        "#\xC3\xA9\xC3\xA9\xC3\xA9",            // "#ééé": six bytes after the "#"
        "r\xC3\xB8\x64",                        // "rød"
    };
    for (const std::string& text : rows) {
        EXPECT_EQ(colour::ParseSingleColour(text), std::nullopt) << text;
    }
}

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kPurple{0x80, 0, 0x80};
constexpr Rgb kRed{255, 0, 0};
const ColourSet kSet = {kBlack, kWhite, kBlue, kPurple, kRed};
const colour::StoredColourTexts kStored = {"#000000", "#FFFFFF", "#0000FF", "#800080", "#FF0000"};

// A megabyte of the given piece, repeated.
std::string Megabyte(std::string_view piece) {
    std::string text;
    while (text.size() < (1u << 20)) {
        text.append(piece);
    }
    return text;
}

// Custom properties --a to --c each using the next one `uses` times, --d
// empty: a colour using --a `uses` times stands for uses^4 substitutions.
std::string EmptyVarChains(int uses) {
    const auto usesOf = [uses](std::string_view name) {
        std::string text;
        for (int i = 0; i < uses; ++i) {
            text.append("var(").append(name).append(")");
        }
        return text;
    };
    return ":root { --a: " + usesOf("--b") + "; --b: " + usesOf("--c") + "; --c: " + usesOf("--d") +
           "; --d: ; --blue: blue }\nbody { background-color: " + usesOf("--a") +
           " black; color: white }\n";
}

// Every BODY tag and style sheet here means the colours of kSet.
TEST(ColourParse, ColourSetsAccepted) {
    const std::string tag = colour::BuildBodyTag(kStored);
    const std::string css = snippets::ColoursAsCss(kStored);
    const std::pair<const char*, std::string> rows[] = {
        {"the program's own tag", tag},
        {"a page from the program", snippets::MinimalPage(tag, "", "", "07/04/1996 10:30:00")},
        {"any case, quotes or none, no #, any order, other attributes",
         R"x(<body onload="init(1)" alink=#f00 VLink='800080' link="0000FF" )x"
         R"(text=white class=main bgcolor='#000'>)"},
        {"spaces around =, line breaks, self-closing",
         "<BODY\n BGCOLOR = \"#000000\"\tTEXT=\" #FFFFFF \" LINK=\"blue\"\r\n"
         "VLINK=\"rgb(128, 0, 128)\" ALINK=\"red\"/>"},
        {"first of two counts", R"(<body bgcolor=black bgcolor=white text=white link=blue )"
                                R"(vlink=purple alink=red>)"},
        {"> inside a quoted value", R"(<body title="a > b" bgcolor=black text=white )"
                                    R"(link=blue vlink=purple alink=red>)"},
        {"text around the tag", "<p>pasted</p>" + tag + "<h1>Hi</h1>"},
        {"UTF-8 and NUL in other attributes",
         "<body title=\"Gr\xC3\xBC\xC3\x9F\x65 \xF0\x9F\x8E\xA8\" data-x=\"a\0b\" "s +
             tag.substr(6)},
        {"the program's style sheet", css},
        {"an HTML5 page from the program",
         snippets::Html5Page(css, "", "", "2026-12-13T14:05:01Z")},
        {"a style sheet written by hand",
         "/* colours */ A:Link, a:visited { color: BLUE } html { margin: 0 }\n"
         "body{color:#fff;background-color:rgb(0,0,0) !important;font-family:serif}\n"
         "a:visited { color: #800080; } a:active { color: red !IMPORTANT; }"},
        {"later declarations win", "body { color: red; background-color: #000; color: white }"
                                   "a:link { color: #00f } a:visited { color: purple }"
                                   "a:active { color: red }"},
        {"a megabyte of other attributes", "<body title=\"" + Megabyte("x") + "\"" + tag.substr(5)},
        {"a megabyte of text before the tag", Megabyte("text < not a tag ") + tag},
        {"a megabyte of other rules", Megabyte("p { margin: 0 } ") + css},
        {"modern spellings in a tag",
         "<body bgcolor='oklch(0% 0 0)' text=hsl(0,0%,100%) link='color(srgb 0 0 1)' "
         "vlink='rgb(from purple r g b)' alink='color-mix(in srgb, red, red)'>"},
        {"custom properties, one of them through a fallback",
         ":root { --bg: oklch(0 0 0); --fg: #fff }\n"
         "body { background: var(--bg); color: var(--fg) }\n"
         "a:link { color: var(--link, blue) } a:visited { color: var(--visited, #800080) }\n"
         "a:active { color: var(--accent) } html { --accent: rgb(255 0 0) }"},
        {"a custom property that uses another", ":root { --red: red; --accent: var(--red) }"
                                                "body { background-color: black; color: white }"
                                                "a:link { color: blue } a:visited { color: purple }"
                                                "a:active { color: var(--accent) }"},
        {"custom properties used many times over, empty at the end",
         EmptyVarChains(4) +
             "a:link { color: var(--blue) } a:visited { color: purple } a:active { color: red }"},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        const reader::PageReading reading = reader::ReadPastedText(text);
        ASSERT_FALSE(reading.schemes.empty());
        EXPECT_EQ(reading.Schemes().light.page, kSet);
    }
}

// Sheets a browser reads, though a hand-made reader would refuse them: the
// rest of the sheet still counts where a block or comment stays open, an
// unknown value drops its declaration alone, and the browser's own colours
// stand in where the sheet sets none or a var() fails.
TEST(ColourParse, SheetsReadAsABrowserReadsThem) {
    const std::string css = snippets::ColoursAsCss(kStored);
    constexpr Rgb kLinkDefault{0x00, 0x00, 0xEE};
    constexpr Rgb kVisitedDefault{0x55, 0x1A, 0x8B};
    const std::tuple<const char*, std::string, ColourSet> rows[] = {
        {"the rules win over the BODY attributes",
         "<style>" + css + "</style><body bgcolor=black text=white>", kSet},
        {"style sheet without a:active",
         "body { background-color: #000; color: #fff } a:link { color: blue } "
         "a:visited { color: purple }",
         ColourSet{kBlack, kWhite, kBlue, kPurple, kBlue}},
        {"a colour that does not read, even if a later one does",
         "body { background-color: #000; color: #fffff; color: #fff } a:link { color: blue } "
         "a:visited { color: purple } a:active { color: red }",
         kSet},
        {"block never closed", css.substr(0, css.size() - 1), kSet},
        {"a brace too many", css + " }", kSet},
        {"text after the rules", css + " body", kSet},
        {"nested block", "@media screen { " + css + " }", kSet},
        {"comment never closed", css + " /* a:active { color: red }", kSet},
        {"style element never closed", "<style>" + css, kSet},
        {"a megabyte of declarations", "body {" + Megabyte("color: red;") + "}",
         ColourSet{kWhite, kRed, kLinkDefault, kVisitedDefault, kRed}},
        {"a custom property that is not set",
         "body { background-color: black; color: white }"
         "a:link { color: var(--link) } a:visited { "
         "color: purple } a:active { color: red }",
         ColourSet{kBlack, kWhite, kWhite, kPurple, kRed}},
        {"custom properties that use each other",
         ":root { --a: var(--b); --b: var(--a) }"
         "body { background-color: var(--a); color: "
         "white } a:link { color: blue } a:visited { "
         "color: purple } a:active { color: red }",
         ColourSet{kWhite, kWhite, kBlue, kPurple, kRed}},
        {"custom properties used a hundred times over, each computed once",
         EmptyVarChains(100) +
             "a:link { color: blue } a:visited { color: purple } a:active { color: red }",
         kSet},
        {"a later background shorthand resets the colour; its picture has the white fallback",
         "body { background-color: black; background: url(sky.png) repeat-x; color: white }"
         "a:link { color: blue } a:visited { color: purple } a:active { color: red }",
         ColourSet{kWhite, kWhite, kBlue, kPurple, kRed}},
    };
    for (const auto& [name, text, expected] : rows) {
        SCOPED_TRACE(name);
        const reader::PageReading reading = reader::ReadPastedText(text);
        ASSERT_EQ(reading.kind, reader::TextKind::Page);
        EXPECT_EQ(reading.Schemes().light.page, expected);
    }
}

TEST(ColourParse, ColourSetsRejected) {
    std::string noise;
    std::uint32_t state = 12345;
    while (noise.size() < (1u << 20)) {
        state = state * 1664525u + 1013904223u; // every byte value turns up, NUL included
        noise.push_back(static_cast<char>(state >> 24));
    }
    const std::string css = snippets::ColoursAsCss(kStored);
    const std::pair<const char*, std::string> rows[] = {
        {"empty", ""},
        {"plain text", "no colours here"},
        {"a single colour", "#000000"},
        {"tag without ALINK: nothing is half-applied",
         R"(<BODY BGCOLOR= "#000000" TEXT="#FFFFFF" LINK="#0000FF" VLINK="#800080" >)"},
        {"one colour that does not read",
         R"(<BODY BGCOLOR= "#000000" TEXT="#FFFFFG" LINK="#0000FF" VLINK="#800080" )"
         R"(ALINK="#FF0000" >)"},
        {"tag never closed", R"(<body bgcolor=black text=white link=blue vlink=purple alink=red)"},
        {"quote never closed",
         R"(<body bgcolor="black text=white link=blue vlink=purple alink=red>)"},
        {"attribute without a value", "<body bgcolor text=white link=blue vlink=purple alink=red>"},
        {"empty value", "<body bgcolor='' text=white link=blue vlink=purple alink=red>"},
        {"NUL in a value",
         "<body bgcolor='#\0fffff' text=white link=blue vlink=purple alink=red>"s},
        {"UTF-8 in a value",
         "<body bgcolor=black text=wei\xC3\x9F link=blue vlink=purple alink=red>"},
        {"a bare BODY tag", "<body>"},
        {"random bytes", noise},
        {"a megabyte of <", Megabyte("<")},
        {"a megabyte of <body", Megabyte("<body")},
        {"a tag name a megabyte long", "<body " + Megabyte("a")},
        {"a megabyte of {", Megabyte("{")},
        {"a megabyte of selectors", Megabyte("body,") + "{ color: red }"},
        {"a megabyte of comment openings", Megabyte("/*")},
        {"a megabyte of NUL", std::string(1u << 20, '\0')},
        {"a transparent colour", "<body bgcolor=transparent text=white link=blue vlink=purple "
                                 "alink=red>"},
        {"a megabyte of custom properties and uses",
         Megabyte("--a: var(--a) var(--a); ") + "body { background-color: var(--a) }"},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        // One pass over the text: a reading that went back over it for each
        // piece would take minutes on a megabyte, not milliseconds.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(reader::ReadPastedText(text).schemes.size(), 0U);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
}

// What a BODY tag gave, for the message that names the missing colours: each
// place as its letter (Background, Text, Link, Visited, Active) or "-". A
// style sheet has no missing colours: the browser's own stand in for them.
TEST(ColourParse, WhichOfTheFiveATextGives) {
    const std::pair<std::string, const char*> rows[] = {
        {"", "-----"},
        {"no colours here", "-----"},
        {"#000000", "-----"},
        {"<body>", "-----"},
        {R"(<BODY BGCOLOR= "#000000" TEXT="#FFFFFF" LINK="#0000FF" VLINK="#800080" >)", "BTLV-"},
        {"<body link=blue alink=red>", "--L-A"},
        // Named but unreadable counts as missing; the first of two counts.
        {"<body bgcolor=#00000g text=white text=red>", "-T---"},
        // The first BODY tag alone decides, as for a whole set.
        {"<body text=white><body bgcolor=black link=blue vlink=red alink=red>", "-T---"},
        {"<body bgcolor=black text=white link=blue vlink=purple alink=red>", "BTLVA"},
    };
    for (const auto& [text, expected] : rows) {
        const auto found = reader::ReadPastedText(text).found;
        std::string shown;
        for (std::size_t i = 0; i < found.size(); ++i) {
            shown.push_back(found[i] ? "BTLVA"[i] : '-');
        }
        EXPECT_EQ(shown, expected) << text;
    }
}

} // namespace
