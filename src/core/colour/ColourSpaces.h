// The colour spaces style sheets write colours in, and how a colour of any of
// them becomes one of the 16.7 million the program stores.
//
// Every colour travels as linear-light sRGB, unbounded: a colour outside sRGB
// keeps its negative or too-large channels until FitIntoSrgb decides how to
// show it.
#pragma once

#include "core/colour/Rgb.h"

#include <array>
#include <cstddef>

namespace colour {

using Triple = std::array<double, 3>;

// The spaces, with their channels as style sheets give them:
//   Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020: 0..1 each;
//   XyzD50, XyzD65: X, Y, Z with white's Y at 1;
//   Lab: L 0..100, a, b;  Lch: L 0..100, chroma, hue in degrees;
//   Oklab: L 0..1, a, b;  Oklch: L 0..1, chroma, hue in degrees;
//   Hsl: hue in degrees, saturation and lightness 0..100;
//   Hwb: hue in degrees, whiteness and blackness 0..100.
enum class Space {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProPhotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb
};

// Whether a space has a hue, and which of its channels that is.
bool IsPolar(Space space);
std::size_t HueIndex(Space space);

// A colour's channels in a space, to linear-light sRGB and back.
Triple ToLinearSrgb(Space space, const Triple& channels);
Triple FromLinearSrgb(Space space, const Triple& linear);

// One 8-bit sRGB channel for a linear-light value: the channel whose sRGB value
// is nearest, exactly as rounding the gamma-encoded value would give, found
// without a power. Values outside 0..1 give 0 or 255.
int LinearToChannel(double linear);

// OKLab (L 0..1, a, b) and OKLCH (L, chroma, hue in degrees) of 8-bit colours.
Triple OklabOf(Rgb colour);
Triple OklchOf(Rgb colour);
Triple OklabToOklch(const Triple& oklab);
Triple OklchToOklab(const Triple& oklch);
// The 8-bit colour nearest to an OKLab colour inside sRGB (channels clamped).
Rgb RgbFromOklab(const Triple& oklab);

// The distance of two colours in OKLab; 0.02 is about the least difference
// a person notices.
double DeltaEOk(const Triple& oklabA, const Triple& oklabB);

// A colour for the page: inside sRGB (within half a step of a channel) it is
// rounded; outside, its OKLCH chroma is reduced until it fits, keeping
// lightness and hue, and `mapped` says so.
struct Fitted {
    Rgb colour;
    bool mapped = false;
};
Fitted FitIntoSrgb(const Triple& linearSrgb);

// Whether FitIntoSrgb takes the colour as it is (every channel within half a
// step of 0..255), without the cost of mapping one that is not.
bool InsideSrgb(const Triple& linearSrgb);

// The steps P3 colours are held in, from 0 to 1 on each display-p3 channel.
inline constexpr int kP3Steps = 10000;

// Whether a colour lies inside Display P3: every display-p3 channel within
// half a step of 0..1.
bool InsideP3(const Triple& linearSrgb);

// The sRGB colour of an OKLCH lightness and hue with as much of the given
// chroma as sRGB holds there: no clipping, so the hue stays where it was (up
// to the rounding to 8 bits). A chroma too small to show gives an exact grey.
Rgb AtMostChromaInSrgb(const Triple& oklch);

// The same inside Display P3, as linear-light sRGB (outside 0..1 where P3
// reaches past sRGB).
Triple AtMostChromaInP3(const Triple& oklch);

} // namespace colour
