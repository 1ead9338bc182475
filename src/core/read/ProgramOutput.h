// The program's own outputs read back exactly: the both-scheme style sheet
// (alone or in a page's <style>), the Tailwind theme and the design tokens
// (see snippets/SchemeOutputs.h for what they hold). They are recognised by
// the names they write, and read from the same tokens and rules as any
// sheet; the tokens' JSON is read by nlohmann/json.
#pragma once

#include "core/colour/Schemes.h"
#include "core/colour/WideGamut.h"
#include "core/read/StyleSheet.h"

#include <optional>
#include <string_view>

namespace reader {

// Both schemes' six colours, or nullopt when the text is none of the three
// forms. What decides:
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
//
// `whole` is the text parsed as one style sheet, where the caller has it
// already; else the text is parsed here.
std::optional<colour::SchemePair> ReadProgramOutput(std::string_view text,
                                                    const StyleSheet* whole = nullptr);

// What an output gives back: both schemes, and, for one written with wide
// gamut on, both schemes' five page colours in Display P3, of which
// `schemes` holds the sRGB fallbacks. Those are the style sheet's light-dark()
// under :root in @media (color-gamut: p3) and @supports for display-p3, the
// tokens' colour objects in display-p3, and the Tailwind theme's values in
// its block for P3 screens under :root and under the dark variant. `wide` is
// there only when every one of the ten reads as an opaque colour.
struct ProgramOutputColours {
    colour::SchemePair schemes;
    std::optional<colour::WidePair> wide;
};

// The same reading as ReadProgramOutput, with the P3 colours.
std::optional<ProgramOutputColours> ReadProgramOutputColours(std::string_view text,
                                                             const StyleSheet* whole = nullptr);

} // namespace reader
