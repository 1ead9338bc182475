// Colour readings in the core's tests: how a failure shows one, and the
// one-step-a-channel tolerance browsers' own arithmetic needs.
#pragma once

#include "RgbPrint.h"
#include "core/colour/ColourParse.h"

#include <cstdlib>
#include <string>

namespace colour {
inline std::string Shown(const ColourReading& reading) {
    switch (reading.outcome) {
    case ColourReadOutcome::Ok:
        return ColourText(reading.colour);
    case ColourReadOutcome::Mapped:
        return ColourText(reading.colour) + " (mapped)";
    case ColourReadOutcome::Transparent:
        return "transparent: " + reading.offending;
    case ColourReadOutcome::NotUnderstood:
        return "not understood: " + reading.offending;
    }
    return {};
}

inline bool WithinOne(Rgb a, Rgb b) {
    return std::abs(a.red - b.red) <= 1 && std::abs(a.green - b.green) <= 1 &&
           std::abs(a.blue - b.blue) <= 1;
}
} // namespace colour
