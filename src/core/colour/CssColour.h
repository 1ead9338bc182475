// Reading one colour value as style sheets write it: hex, names, the rgb(),
// hsl(), hwb(), lab(), lch(), oklab(), oklch() and color() functions in every
// spelling browsers take, color-mix(), relative colours ("from") and alpha(),
// with calc(), min(), max(), clamp(), abs() and sign() over numbers, angles,
// lengths and the origin's channels.
//
// The reader takes its tokens from the style sheets' own tokenizer
// (read/Tokenizer.h): the cascade hands over a value's tokens as the sheet
// already cut them, a single pasted colour is cut as it is read. It walks
// them once and nests no deeper than a fixed bound, so that no pasted text
// can make it slow or exhaust the stack.
#pragma once

#include "core/colour/ColourSpaces.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace reader {
struct Token;
} // namespace reader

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

// What a colour in a page's value leaves to the element it colours.
struct PageContext {
    bool dark = false;             // the used colour scheme: the side light-dark() takes
    CssColour current{};           // what currentcolor stands for
    bool* usedLightDark = nullptr; // set when a light-dark() chose a side
    // The browser's own colours (Canvas, LinkText...) as 0xRRGGBB in the
    // scheme, by the name as written; nullopt for any other name.
    std::optional<std::uint32_t> (*systemColour)(std::string_view name, bool dark) = nullptr;
};

// A value's tokens (white space among them allowed) as exactly one colour,
// with currentcolor, light-dark() and the system colours read in the page's
// context. The tokens' values must outlive the call only.
std::optional<CssColour> ReadCssColour(std::span<const reader::Token* const> tokens,
                                       const PageContext& page);

// A colour given as its channels in a space (as ColourSpaces.h lists them)
// and its opacity, read as the space's own function or color() reads them
// when written out: lightness kept within its range, and an HSL or HWB
// colour within sRGB.
CssColour ColourOfChannels(Space space, const Triple& channels, double alpha);

// The whole text as light-dark(<colour>, <colour>): a colour for each scheme.
struct LightAndDark {
    CssColour light;
    CssColour dark;
};
std::optional<LightAndDark> ReadLightDarkColours(std::string_view text);

} // namespace colour
