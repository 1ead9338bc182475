/*
 * Moves colours between 8-bit sRGB, P3 steps and CSS text, with linear-light sRGB as the meeting
 * point of the colour spaces. On the way in, P3FromLinearSrgb does the clamping and rounding, both
 * for 8-bit colours and for OKLCH values being tried. On the way out, LinearSrgbOf feeds the
 * fallback, the luminance and the OKLCH text. No function keeps state, so they can be called in
 * any order.
 */
#include "core/colour/WideGamut.h"

#include "core/colour/Contrast.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace colour {

namespace {

constexpr double kStep = 1.0 / kP3Steps;

// Decimals a channel needs to be written exactly: kP3Steps is 10^4.
constexpr int kChannelDecimals = 4;

// A number to at most `decimals` decimals, trailing zeros left off: "0",
// "1", "0.5", "0.9175", "-0.25".
std::string Trimmed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding absorbs the binary error in a step times kStep: a product just under 9175 must not
    // drop to 9174.
    const auto units = static_cast<long long>(std::llround(value * scale));
    if (units == 0) {
        return "0";
    }
    const auto whole = static_cast<long long>(scale);
    std::string text = units < 0 ? "-" : "";
    const long long magnitude = units < 0 ? -units : units;
    text += std::to_string(magnitude / whole);
    std::string fraction = std::to_string(magnitude % whole);
    // to_string drops leading zeros, so they are put back: 0.0203 to four decimals leaves 203,
    // padded to "0203"; unpadded it would read as 0.203.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return text;
}

} // namespace

P3Colour P3FromLinearSrgb(const Triple& linearSrgb) {
    const Triple p3 = FromLinearSrgb(Space::DisplayP3, linearSrgb);
    P3Colour colour;
    for (std::size_t i = 0; i < p3.size(); ++i) {
        // NaN, which no channel should be, is taken as 0.
        const double channel = std::isnan(p3[i]) ? 0.0 : std::clamp(p3[i], 0.0, 1.0);
        colour.channels[i] = static_cast<int>(std::lround(channel * kP3Steps));
    }
    return colour;
}

// sRGB lies inside P3, so for these colours the clamp trims no more than rounding error.
P3Colour P3Of(Rgb colour) {
    return P3FromLinearSrgb(
        {LinearChannel(colour.red), LinearChannel(colour.green), LinearChannel(colour.blue)});
}

P3Set P3Of(const ColourSet& colours) {
    P3Set wide{};
    std::transform(colours.begin(), colours.end(), wide.begin(),
                   [](Rgb colour) { return P3Of(colour); });
    return wide;
}

Triple P3Channels(P3Colour colour) {
    return {colour.channels[0] * kStep, colour.channels[1] * kStep, colour.channels[2] * kStep};
}

Triple LinearSrgbOf(P3Colour colour) {
    return ToLinearSrgb(Space::DisplayP3, P3Channels(colour));
}

Rgb SrgbFallbackOf(P3Colour colour) {
    return FitIntoSrgb(LinearSrgbOf(colour)).colour;
}

ColourSet SrgbFallbacksOf(const P3Set& colours) {
    ColourSet fallbacks{};
    std::transform(colours.begin(), colours.end(), fallbacks.begin(), SrgbFallbackOf);
    return fallbacks;
}

double P3Luminance(P3Colour colour) {
    return FromLinearSrgb(Space::XyzD65, LinearSrgbOf(colour))[1];
}

double P3ContrastRatio(P3Colour a, P3Colour b) {
    constexpr double kFlare = 0.05;
    const double la = P3Luminance(a);
    const double lb = P3Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. Black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + kFlare) / (std::min(la, lb) + kFlare);
}

double ContrastRatioOfBoth(Rgb colour, Rgb against, P3Colour wideColour, P3Colour wideAgainst) {
    return std::min(ContrastRatio(colour, against), P3ContrastRatio(wideColour, wideAgainst));
}

std::string DisplayP3Text(P3Colour colour) {
    const Triple channels = P3Channels(colour);
    return "color(display-p3 " + Trimmed(channels[0], kChannelDecimals) + " " +
           Trimmed(channels[1], kChannelDecimals) + " " + Trimmed(channels[2], kChannelDecimals) +
           ")";
}

std::string OklchTextOf(P3Colour colour) {
    const Triple oklch = FromLinearSrgb(Space::Oklch, LinearSrgbOf(colour));
    // Lightness in percent and hue to `decimals`, chroma to two more.
    const auto rounded = [&](int decimals) {
        const auto to = [](double value, int places) {
            const double scale = std::pow(10.0, places);
            return std::round(value * scale) / scale;
        };
        // When chroma rounds to zero the colour is a grey, whose computed hue is noise, so the hue
        // is written as 0.
        const double chroma = to(oklch[1], decimals + 2);
        const double hue = to(oklch[2], decimals);
        // Hues wrap: 359.996 to two decimals is 0, not 360.
        return Triple{to(oklch[0] * 100.0, decimals), chroma,
                      chroma == 0.0 || hue >= 360.0 ? 0.0 : hue};
    };
    // The fewest decimals that read back to the colour itself.
    constexpr int kFewest = 2;
    constexpr int kMost = 6;
    int decimals = kFewest;
    // Tries 2 to 5 decimals; if none reads back, the loop ends at 6, which is used without a
    // trial.
    for (; decimals < kMost; ++decimals) {
        const Triple text = rounded(decimals);
        // The comparison is in whole P3 steps, so the rounded text need only land in the same step
        // on each channel. Lightness is held in percent, hence the division by 100.
        if (P3FromLinearSrgb(ToLinearSrgb(Space::Oklch, {text[0] / 100.0, text[1], text[2]})) ==
            colour) {
            break;
        }
    }
    const Triple shown = rounded(decimals);
    return "oklch(" + Trimmed(shown[0], decimals) + "% " + Trimmed(shown[1], decimals + 2) + " " +
           Trimmed(shown[2], decimals) + ")";
}

} // namespace colour
