// Test failures show colours as the program stores them, "#0A80FF".
#pragma once

#include "core/colour/Rgb.h"

#include <ostream>

namespace colour {
inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << ColourText(colour);
}
} // namespace colour
