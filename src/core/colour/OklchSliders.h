// The three sliders as OKLCH lightness, chroma and hue instead of red, green
// and blue: their scales, where they stand for a colour, the colour they give,
// and what their troughs show.
//
// The sliders are whole numbers: lightness in tenths of a percent, chroma in
// thousandths, hue in tenths of a degree. A place outside sRGB gives the most
// chroma sRGB holds at that lightness and hue, so dragging past the edge of
// sRGB keeps the hue.
#pragma once

#include "core/colour/ContrastBands.h"
#include "core/colour/Rgb.h"
#include "core/colour/WideGamut.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace colour {

enum class SliderMode { Rgb, Oklch };

// A slider's range (from 0) and its steps: arrows and arrow keys move it by
// the small step, the trough and PageUp/PageDown by the large one.
struct SliderScale {
    int maximum = 0;
    int smallStep = 0;
    int largeStep = 0;
};

inline constexpr SliderScale kRgbScale{255, 5, 20};

// Lightness 0..100 %, chroma 0..0.37, hue 0..360 degrees.
inline constexpr std::array<SliderScale, 3> kOklchScales = {{
    {10000, 100, 1000},
    {3700, 50, 500},
    {36000, 500, 3000},
}};

const SliderScale& ScaleOf(SliderMode mode, std::size_t slider);

// Where the three OKLCH sliders stand: lightness, chroma, hue.
using OklchPlace = std::array<int, 3>;

// The nearest place to a colour. A grey has no hue: it keeps `hueBefore`.
OklchPlace OklchPlaceOf(Rgb colour, int hueBefore);
OklchPlace OklchPlaceOfWide(P3Colour colour, int hueBefore);

// The colour a place gives: the nearest 8-bit colour inside sRGB; outside, the
// most chroma sRGB holds at that lightness and hue.
Rgb ColourAtOklchPlace(const OklchPlace& place);
// With wide gamut on: the nearest P3 colour; outside P3, the most chroma P3
// holds at that lightness and hue.
P3Colour WideColourAtOklchPlace(const OklchPlace& place);

// What a slider's read-outs show for a colour: "62.3 %", "0.214", "259.8°";
// a grey's hue, which it does not have, as "—".
std::array<std::string, 3> OklchReadouts(Rgb colour);
std::array<std::string, 3> OklchReadoutsOfWide(P3Colour colour);

// Where OKLCH slider `slider` stands at `value`, in the units its read-out
// shows and as the read-out writes it: lightness 6280 is 62.8 ("62.8 %"),
// chroma 1500 is 0.15 ("0.150"), hue 500 is 5 ("5.0°").
struct SliderReading {
    double shown = 0;
    std::string text;
};
SliderReading ReadOklchSlider(std::size_t slider, int value);

// What the trough of OKLCH slider `slider` shows at each of `values`, the
// other two sliders held at `place`: outside sRGB, OutsideSrgb; inside, the
// contrast band of the colour there against `against`, or nothing without it.
// With `wideGamut`, outside P3 too is OutsideP3.
std::vector<std::optional<ContrastBand>>
OklchTroughAlong(std::size_t slider, const OklchPlace& place, const std::optional<Rgb>& against,
                 std::span<const int> values, bool wideGamut = false);

} // namespace colour
