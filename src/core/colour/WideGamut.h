// Page colours in Display P3, and the sRGB colour each falls back to on a
// screen that shows no more than sRGB.
//
// A P3 colour is held as its gamma-encoded display-p3 channels in steps of
// 1/10000, as color(display-p3 r g b) writes them to four decimals: what the
// program checks is exactly what it writes. Its fallback is the 8-bit colour
// that style sheets' gamut mapping gives (FitIntoSrgb: OKLCH chroma reduced,
// lightness and hue kept, until clipping is no more than a just noticeable
// difference).
#pragma once

#include "core/colour/ColourSpaces.h"
#include "core/colour/Rgb.h"

#include <array>
#include <string>

namespace colour {

struct P3Colour {
    std::array<int, 3> channels{}; // red, green, blue, 0..kP3Steps (ColourSpaces.h) each

    friend bool operator==(const P3Colour&, const P3Colour&) = default;
};

// The five colours of a page in P3, in BODY tag order.
using P3Set = std::array<P3Colour, kAttributeCount>;

// Both schemes' P3 colours, for the outputs that write them beside the
// fallbacks (SchemeColours::page holds those).
struct WidePair {
    P3Set light{};
    P3Set dark{};
};

// An 8-bit sRGB colour as P3 channels (to the nearest step).
P3Colour P3Of(Rgb colour);
P3Set P3Of(const ColourSet& colours);

// A linear-light sRGB colour, unbounded, as P3 channels: clamped into 0..1
// and rounded to a step.
P3Colour P3FromLinearSrgb(const Triple& linearSrgb);

// The channels as 0..1 values, and the colour in linear-light sRGB (outside
// 0..1 where P3 reaches past sRGB).
Triple P3Channels(P3Colour colour);
Triple LinearSrgbOf(P3Colour colour);

// The 8-bit sRGB colour a P3 colour falls back to.
Rgb SrgbFallbackOf(P3Colour colour);
ColourSet SrgbFallbacksOf(const P3Set& colours);

// WCAG 2 relative luminance of a P3 colour: the Y of CIE XYZ (D65, white 1).
double P3Luminance(P3Colour colour);
double P3ContrastRatio(P3Colour a, P3Colour b);

// A pair's ratio as judged with wide gamut on: the lower of the sRGB
// colours' and the P3 colours', so that a verdict on it holds for both.
double ContrastRatioOfBoth(Rgb colour, Rgb against, P3Colour wideColour, P3Colour wideAgainst);

// "color(display-p3 0.9175 0.2003 0.1386)": four decimals at most, trailing
// zeros left off.
std::string DisplayP3Text(P3Colour colour);

// "oklch(64.86% 0.29955 28.957)": enough decimals that it reads back to the
// same P3 colour.
std::string OklchTextOf(P3Colour colour);

} // namespace colour
