// The conditions of @media and @supports, answered for the one window the
// page is read in: a screen 1280 by 800 CSS pixels at one device pixel per
// CSS pixel, a mouse, colour, no forced colours, motion and transparency
// as they come, in the light or the dark preference, asking or not for more
// contrast. Print and other media never match.
#pragma once

#include "core/read/StyleSheet.h"

#include <functional>
#include <string_view>

namespace reader {

struct MediaContext {
    bool dark = false;
    bool moreContrast = false;
};

inline constexpr double kWindowWidth = 1280;
inline constexpr double kWindowHeight = 800;

// A media query list, as in @media or @import; an empty list matches.
bool MatchMediaList(const StyleSheet& sheet, TokenRange queries, const MediaContext& context);

// Whether the list asks about prefers-color-scheme at all.
bool AsksColourScheme(const StyleSheet& sheet, TokenRange queries);

// What the reader itself supports, for @supports: a declaration (property
// name in lower case, value), a selector.
struct Supports {
    std::function<bool(std::string_view property, TokenRange value)> declaration;
    std::function<bool(TokenRange selector)> selector;
};

bool MatchSupports(const StyleSheet& sheet, TokenRange condition, const Supports& supports);

} // namespace reader
