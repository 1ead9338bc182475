// The program's own outputs read back exactly: the both-scheme style sheet
// (alone or in a page's <style>), the Tailwind theme and the design tokens
// (see snippets/SchemeOutputs.h for what they hold). They are recognised by
// the names they write, and read from the same tokens and rules as any
// sheet; the tokens' JSON is read by nlohmann/json.
#pragma once

#include "core/colour/Schemes.h"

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
std::optional<colour::SchemePair> ReadProgramOutput(std::string_view text);

} // namespace reader
