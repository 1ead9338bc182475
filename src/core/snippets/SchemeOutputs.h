// Both schemes' colours, light and dark, in the forms pages and design tools
// take them today: a style sheet that follows the reader's preference, design
// tokens, and a Tailwind theme. Each is read back by reader::ReadProgramOutput.
//
// Every output breaks its lines with LF alone, with no break after the last
// line, and writes colours as lower-case hex ("#0a80ff"), as ColoursAsCss does.
#pragma once

#include "core/colour/Schemes.h"
#include "core/colour/WideGamut.h"

#include <optional>
#include <string>

namespace snippets {

// The page's colours as custom properties on :root, each
// "light-dark(LIGHT, DARK)", and the rules that use them:
//
//   :root { color-scheme: light dark; }
//   :root {
//     --page-background: light-dark(#ffffff, #121212);
//     ... --page-text, --page-link, --page-visited, --page-active, --page-focus
//   }
//   @supports not (color: light-dark(#000, #fff)) {
//     :root { the light colours, one a line }
//     @media (prefers-color-scheme: dark) {
//       :root { the dark colours, one a line }
//     }
//   }
//   @media (prefers-contrast: more) {
//     the same two blocks again with lightMore and darkMore
//     a comment, then a:link, a:visited { text-decoration: underline; }
//   }
//   body { background-color: var(--page-background); color: var(--page-text); }
//   a:link { color: var(--page-link); }
//   a:visited { color: var(--page-visited); }
//   a:active { color: var(--page-active); }
//   a:focus-visible { outline: 2px solid var(--page-focus); outline-offset: 2px; }
//
// Blocks open on their own line and are indented two spaces a level.
//
// The "more contrast" sets come from the caller (colour::MoreContrast of each
// set), so that what is written here does not depend on how they are made.
//
// With `withOklch`, each light-dark() declaration is followed by the same one
// in oklch() (colour::OklchText, which reads back to the same colour). Every
// browser that reads light-dark() reads oklch() too, so the second always
// takes effect where the first would; the hex one stays for whoever reads
// the sheet. The blocks for browsers without light-dark() stay hex alone: some
// of them lack oklch(), and a custom property takes any value, so a second,
// unreadable one would not fall back to the first but break it.
// With `wide` (Display P3 colours, of which light.page and dark.page hold the
// sRGB fallbacks), the sRGB blocks above are followed, before the
// more-contrast block, by
//   @media (color-gamut: p3) {
//     @supports (color: color(display-p3 0 0 0)) {
//       :root { the five page colours, each "light-dark(color(display-p3 r g b), ...)" }
//       @supports not (color: light-dark(#000, #fff)) { the same plain, as above }
//     }
//   }
// so that a screen that shows P3 gets the P3 colours and any other the
// fallbacks. The more-contrast sets stay sRGB.
std::string ColoursAsCssForBothSchemes(const colour::SchemeColours& light,
                                       const colour::SchemeColours& dark,
                                       const colour::SchemeColours& lightMore,
                                       const colour::SchemeColours& darkMore, bool withOklch,
                                       const std::optional<colour::WidePair>& wide = std::nullopt);

// Design tokens as JSON, in the design tokens community format with its
// colour module: {"page": {"light": {...}, "dark": {...}}}, and in each
// scheme six tokens, background, text, link, visited, active and focus,
// one a line:
//   "background": {"$type": "color", "$value": {"colorSpace": "srgb",
//                  "components": [1, 0.502, 0], "hex": "#ff8000"}},
// The schemes sit in a group of their own, "page", so that the file can be
// merged into a larger set of tokens without its names clashing. Components
// are channel / 255 to four decimals, trailing zeros left off: enough that
// each one times 255 rounds back to its channel.
// With `wide`, every token's colorSpace is "display-p3" and its components
// are the P3 colour's (the focus ring's the P3 form of its sRGB colour);
// "hex" stays the sRGB fallback.
std::string ColoursAsDesignTokens(const colour::SchemeColours& light,
                                  const colour::SchemeColours& dark,
                                  const std::optional<colour::WidePair>& wide = std::nullopt);

// A Tailwind v4 theme: the light colours as theme variables, and the dark
// ones where Tailwind's dark variant puts them, so that whichever way the
// project turns dark mode on (the reader's preference, by default, or a
// class) they follow:
//   @theme {
//     --color-page-background: #ffffff;
//     ...
//   }
//   @layer theme {
//     :root, :host {
//       @variant dark {
//         --color-page-background: #121212;
//         ...
//       }
//     }
//   }
// light-dark() is not used here: Tailwind does not set color-scheme, without
// which light-dark() always gives the light colour.
// With `wide`, each scheme's hex colours are followed, where the variables
// are set, by "@media (color-gamut: p3) { --color-page-...: oklch(...); }"
// with the P3 colours (the focus ring stays hex).
std::string ColoursAsTailwindTheme(const colour::SchemeColours& light,
                                   const colour::SchemeColours& dark,
                                   const std::optional<colour::WidePair>& wide = std::nullopt);

} // namespace snippets
