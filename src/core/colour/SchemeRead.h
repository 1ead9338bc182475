// Reading back both schemes from what the program wrote for them: the
// both-scheme style sheet (alone or in a page's <style>), the design tokens
// and the Tailwind theme (see snippets/SchemeOutputs.h).
//
// Like the other readers of pasted text, it reads in one pass, nests no
// deeper than a fixed bound, and answers nullopt for whatever it does not
// understand.
#pragma once

#include "core/colour/Schemes.h"
#include "core/colour/WideGamut.h"

#include <optional>
#include <string_view>

namespace colour {

// Both schemes' six colours, or nullopt when the text is none of the three
// forms, so that the caller can read it as a single set (ReadColourSet).
// Colours may be written in any spelling a style sheet takes (hex, oklch(),
// names, ...). What decides:
//
// - The style sheet: the custom properties --page-background, --page-text,
//   --page-link, --page-visited, --page-active and --page-focus in a :root
//   rule outside any @media or @supports block, each "light-dark(LIGHT, DARK)"
//   (a lone colour counts for both schemes); the later declaration wins, as in
//   the cascade. The blocks for other browsers and for more contrast are not
//   read: they repeat or adjust what :root says.
// - The Tailwind theme: --color-page-background and the others in @theme give
//   the light colours (light-dark() gives both); the same names under Tailwind's
//   dark variant (@variant dark, or @media (prefers-color-scheme: dark)) inside
//   :root, @layer theme or @theme give the dark ones. Without any, the pair has
//   no dark set.
// - The design tokens: JSON whose "page" group (or the top level) holds a
//   "light" and optionally a "dark" group of the six tokens background, text,
//   link, visited, active and focus. A token's $value is a colour object
//   (colorSpace and components, the hex used only where the colour space is
//   unknown) or a colour text.
//
// All six colours of a scheme or none: a scheme with a colour missing or not
// readable, or a colour that is not opaque, gives nullopt.
std::optional<SchemePair> ReadSchemePair(std::string_view text);

// The Display P3 colours of one of those outputs written with wide gamut on:
// the style sheet's block for P3 screens, the tokens in display-p3, the
// Tailwind theme's values for P3 screens. ReadSchemePair gives their sRGB
// fallbacks. Nothing when the text does not give all five page colours of
// both schemes so.
std::optional<WidePair> ReadWidePair(std::string_view text);

} // namespace colour
