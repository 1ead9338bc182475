// Colours in the core's tests: failures show them as the program stores them,
// "#0A80FF", and black and white have names.
#pragma once

#include "core/colour/Rgb.h"

#include <ostream>

namespace colour {
inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << ColourText(colour);
}

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
} // namespace colour
