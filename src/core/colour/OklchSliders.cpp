#include "core/colour/OklchSliders.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace colour {

namespace {

// Slider units per unit of OKLab lightness, of chroma, per degree of hue.
constexpr std::array<double, 3> kUnits = {10000.0, 10000.0, 100.0};

// The read-outs' units per OKLCH unit (lightness in percent) and how they
// write a number.
constexpr std::array<double, 3> kShownPerUnit = {100.0, 1.0, 1.0};
constexpr std::array<const char*, 3> kReadoutFormats = {"%.1f %%", "%.3f", "%.1f\u00B0"};

// Below this chroma a colour shows no hue to 8 bits.
constexpr double kGreyChroma = 0.0005;

Triple OklchAt(const OklchPlace& place) {
    return {place[0] / kUnits[0], place[1] / kUnits[1], place[2] / kUnits[2]};
}

std::string Formatted(const char* format, double value) {
    std::array<char, 32> text{};
    const int length = std::snprintf(text.data(), text.size(), format, value);
    return {text.data(), static_cast<std::size_t>(std::max(length, 0))};
}

} // namespace

const SliderScale& ScaleOf(SliderMode mode, std::size_t slider) {
    return mode == SliderMode::Rgb ? kRgbScale : kOklchScales.at(slider);
}

namespace {

OklchPlace PlaceOfOklch(const Triple& oklch, int hueBefore) {
    OklchPlace place{};
    for (std::size_t i = 0; i < place.size(); ++i) {
        place[i] = std::clamp(static_cast<int>(std::lround(oklch[i] * kUnits[i])), 0,
                              kOklchScales[i].maximum);
    }
    if (oklch[1] < kGreyChroma) {
        place[1] = 0;
        place[2] = hueBefore;
    } else if (place[2] == kOklchScales[2].maximum) {
        place[2] = 0; // 360 degrees is 0
    }
    return place;
}

std::array<std::string, 3> ReadoutsOfOklch(const Triple& oklch) {
    const bool grey = oklch[1] < kGreyChroma;
    double hue = std::round(oklch[2] * kUnits[2]) / kUnits[2];
    hue = hue >= 360.0 ? hue - 360.0 : hue;
    return {Formatted(kReadoutFormats[0], std::clamp(oklch[0], 0.0, 1.0) * kShownPerUnit[0]),
            Formatted(kReadoutFormats[1], grey ? 0.0 : oklch[1] * kShownPerUnit[1]),
            grey ? std::string("\u2014") : Formatted(kReadoutFormats[2], hue * kShownPerUnit[2])};
}

} // namespace

OklchPlace OklchPlaceOf(Rgb colour, int hueBefore) {
    return PlaceOfOklch(OklchOf(colour), hueBefore);
}

OklchPlace OklchPlaceOfWide(P3Colour colour, int hueBefore) {
    return PlaceOfOklch(FromLinearSrgb(Space::Oklch, LinearSrgbOf(colour)), hueBefore);
}

P3Colour WideColourAtOklchPlace(const OklchPlace& place) {
    return P3FromLinearSrgb(AtMostChromaInP3(OklchAt(place)));
}

Rgb ColourAtOklchPlace(const OklchPlace& place) {
    return AtMostChromaInSrgb(OklchAt(place));
}

std::array<std::string, 3> OklchReadouts(Rgb colour) {
    return ReadoutsOfOklch(OklchOf(colour));
}

std::array<std::string, 3> OklchReadoutsOfWide(P3Colour colour) {
    return ReadoutsOfOklch(FromLinearSrgb(Space::Oklch, LinearSrgbOf(colour)));
}

SliderReading ReadOklchSlider(std::size_t slider, int value) {
    const double shown = value / kUnits.at(slider) * kShownPerUnit.at(slider);
    return {shown, Formatted(kReadoutFormats.at(slider), shown)};
}

std::vector<std::optional<ContrastBand>>
OklchTroughAlong(std::size_t slider, const OklchPlace& place, const std::optional<Rgb>& against,
                 std::span<const int> values, bool wideGamut) {
    std::vector<std::optional<ContrastBand>> shades;
    shades.reserve(values.size());
    OklchPlace at = place;
    for (const int value : values) {
        at.at(slider) = value;
        const Triple oklch = OklchAt(at);
        // Greys are inside at every lightness; their hue does not matter.
        const Triple linear =
            ToLinearSrgb(Space::Oklch, {oklch[0], oklch[1] < 1e-4 ? 0.0 : oklch[1], oklch[2]});
        if (!InsideSrgb(linear)) {
            shades.emplace_back(wideGamut && !InsideP3(linear) ? ContrastBand::OutsideP3
                                                               : ContrastBand::OutsideSrgb);
        } else if (against) {
            const Rgb colour{LinearToChannel(linear[0]), LinearToChannel(linear[1]),
                             LinearToChannel(linear[2])};
            shades.emplace_back(BandOf(ContrastRatio(colour, *against)));
        } else {
            shades.emplace_back(std::nullopt);
        }
    }
    return shades;
}

} // namespace colour
