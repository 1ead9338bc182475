// Where each of the five page colours sits in a style sheet. The CSS the
// program writes and the CSS it reads back both follow this table.
#pragma once

#include "core/colour/PageColours.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace colour {

struct CssColourPlace {
    std::string_view selector;
    std::string_view property;
};

// In the order of the BODY tag: background, text, link, visited link, active link.
inline constexpr std::array<CssColourPlace, kAttributeCount> kCssColourPlaces = {{
    {"body", "background-color"},
    {"body", "color"},
    {"a:link", "color"},
    {"a:visited", "color"},
    {"a:active", "color"},
}};

// The six colours of a scheme (the five above, then the focus ring's) as the
// both-scheme outputs name and place them. The style sheet, the Tailwind theme
// and the design tokens all write from this table, and the reader reads back
// from it.
//
// `name` is the token name in the design tokens and the end of each custom
// property: "--page-" + name in the style sheet, "--color-page-" + name in the
// Tailwind theme (Tailwind makes "bg-page-background" and the like from it).
// `valueOpening` goes before the var() in the rule, for the outline's width
// and style; `extra` is a declaration of its own after it, for the outline's
// gap from the link.
struct SchemeColourPlace {
    std::string_view name;
    std::string_view selector;
    std::string_view property;
    std::string_view valueOpening;
    std::string_view extra;
};

inline constexpr std::size_t kSchemeColourCount = kAttributeCount + 1;
inline constexpr std::size_t kFocusPlace = kAttributeCount;

inline constexpr std::array<SchemeColourPlace, kSchemeColourCount> kSchemeColourPlaces = {{
    {"background", kCssColourPlaces[0].selector, kCssColourPlaces[0].property, "", ""},
    {"text", kCssColourPlaces[1].selector, kCssColourPlaces[1].property, "", ""},
    {"link", kCssColourPlaces[2].selector, kCssColourPlaces[2].property, "", ""},
    {"visited", kCssColourPlaces[3].selector, kCssColourPlaces[3].property, "", ""},
    {"active", kCssColourPlaces[4].selector, kCssColourPlaces[4].property, "", ""},
    // A ring drawn outside the link, so that it hides none of the text.
    {"focus", "a:focus-visible", "outline", "2px solid ", "outline-offset: 2px"},
}};

// The custom properties' names: "--page-background" in the style sheet,
// "--color-page-background" in the Tailwind theme.
inline constexpr std::string_view kPagePropertyPrefix = "--page-";
inline constexpr std::string_view kTailwindPropertyPrefix = "--color-page-";

// What the outputs write and the reader looks for around the custom
// properties: the rule that holds the page's own, the function that gives a
// colour for each scheme, Tailwind's theme and the place for its dark values.
inline constexpr std::string_view kRootSelector = ":root";
inline constexpr std::string_view kLightDarkFunction = "light-dark";
inline constexpr std::string_view kTailwindTheme = "@theme";
inline constexpr std::string_view kTailwindThemeLayer = "@layer theme";
inline constexpr std::string_view kTailwindRootSelectors = ":root, :host";
inline constexpr std::string_view kTailwindDarkVariant = "@variant dark";
inline constexpr std::string_view kDarkSchemeMedia = "@media (prefers-color-scheme: dark)";
// Around the P3 colours: screens that show them, in browsers that read them
// (one that knows the media query but not color() would otherwise take a
// custom property it cannot use, and lose the fallback with it).
inline constexpr std::string_view kWideGamutMedia = "@media (color-gamut: p3)";
inline constexpr std::string_view kWithP3Colours = "@supports (color: color(display-p3 0 0 0))";

// The design tokens: the group the two schemes sit in, and the schemes' own.
inline constexpr std::string_view kTokenGroup = "page";
inline constexpr std::string_view kLightTokenGroup = "light";
inline constexpr std::string_view kDarkTokenGroup = "dark";

} // namespace colour
