// Where each of the five page colours sits in a style sheet. The CSS the
// program writes and the CSS it reads back both follow this table.
#pragma once

#include "core/colour/PageColours.h"

#include <array>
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

} // namespace colour
