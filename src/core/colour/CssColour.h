// Reading one colour value as style sheets write it: hex, names, the rgb(),
// hsl(), hwb(), lab(), lch(), oklab(), oklch() and color() functions in every
// spelling browsers take, color-mix(), relative colours ("from") and alpha(),
// with calc(), min(), max(), clamp(), abs() and sign() over numbers, angles,
// lengths and the origin's channels.
//
// The reader takes its tokens from the style sheets' own tokenizer
// (read/Tokenizer.h), walks them once and nests no deeper than a fixed
// bound, so that no pasted text can make it slow or exhaust the stack.
#pragma once

#include "core/colour/ColourSpaces.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace colour {

// A colour as read: linear-light sRGB, unbounded, and its opacity 0..1.
// color-mix() needs more than that: the space the colour was written in, its
// channels there, and which of them (and its opacity, the fourth) were
// "none", since a missing channel takes the other colour's value.
struct CssColour {
    Triple linear{};
    double alpha = 1.0;
    Space space = Space::SrgbLinear;
    Triple channels{};
    std::array<bool, 4> missing{};
};

// The whole text (white space around it allowed) as exactly one colour. On
// failure, nullopt, and `failedAt` (when given) is set to where in the text
// reading stopped.
std::optional<CssColour> ReadCssColour(std::string_view text, std::size_t* failedAt = nullptr);

// The whole text as light-dark(<colour>, <colour>): a colour for each scheme.
struct LightAndDark {
    CssColour light;
    CssColour dark;
};
std::optional<LightAndDark> ReadLightDarkColours(std::string_view text);

} // namespace colour
