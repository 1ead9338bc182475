// A colour as three channel values, and the colour text the program stores for it.
#pragma once

#include "core/colour/Attribute.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace colour {

// Each channel 0..255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The five colours of a page, in the order the BODY tag lists them.
using ColourSet = std::array<Rgb, kAttributeCount>;

// Reads a stored colour text: "#" and exactly six hexadecimal digits. The
// program writes them upper-case; lower case is read too.
std::optional<Rgb> ParseColourText(std::string_view text);

// The stored form of a colour, e.g. "#0A80FF".
std::string ColourText(Rgb colour);

} // namespace colour
