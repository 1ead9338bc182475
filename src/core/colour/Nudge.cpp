#include "core/colour/Nudge.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

// Enough halvings to pin the boundary far below one step of a channel.
constexpr int kBisections = 60;

int ToChannel(double value) {
    return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255);
}

// The passing lightness nearest to the failing one, given that every lightness
// beyond the passing one (seen from the failing one) passes too.
template <typename Passes> double Boundary(double passing, double failing, Passes passesAt) {
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (passing + failing) / 2.0;
        if (passesAt(middle)) {
            passing = middle;
        } else {
            failing = middle;
        }
    }
    return passing;
}

} // namespace

Hsl ToHsl(Rgb colour) {
    const double r = colour.red / 255.0;
    const double g = colour.green / 255.0;
    const double b = colour.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (high + low) / 2.0;
    const double spread = high - low;
    if (spread == 0.0) {
        return hsl;
    }
    hsl.saturation = hsl.lightness > 0.5 ? spread / (2.0 - high - low) : spread / (high + low);
    double sextant = 0.0;
    if (high == r) {
        sextant = (g - b) / spread + (g < b ? 6.0 : 0.0);
    } else if (high == g) {
        sextant = (b - r) / spread + 2.0;
    } else {
        sextant = (r - g) / spread + 4.0;
    }
    hsl.hue = sextant * 60.0;
    return hsl;
}

Rgb FromHsl(Hsl hsl) {
    // The conversion CSS uses: each channel is the lightness moved by up to
    // saturation * min(L, 1 - L), depending on how far the hue is from it.
    double hue = std::fmod(hsl.hue, 360.0);
    if (hue < 0.0) {
        hue += 360.0;
    }
    const double lightness = std::clamp(hsl.lightness, 0.0, 1.0);
    const double reach =
        std::clamp(hsl.saturation, 0.0, 1.0) * std::min(lightness, 1.0 - lightness);
    const auto channel = [&](double offset) {
        const double k = std::fmod(offset + hue / 30.0, 12.0);
        return ToChannel(lightness - reach * std::clamp(std::min(k - 3.0, 9.0 - k), -1.0, 1.0));
    };
    return {channel(0.0), channel(8.0), channel(4.0)};
}

std::optional<Rgb> NudgeToPass(Rgb foreground, Rgb background, double minimumRatio) {
    if (ContrastRatio(foreground, background) >= minimumRatio) {
        return foreground;
    }
    const Hsl hsl = ToHsl(foreground);
    const double start = hsl.lightness;
    const auto atLightness = [&](double lightness) {
        return FromHsl({hsl.hue, hsl.saturation, lightness});
    };
    const auto passesAt = [&](double lightness) {
        return ContrastRatio(atLightness(lightness), background) >= minimumRatio;
    };
    // With hue and saturation fixed, every channel grows with lightness, so the
    // luminance does too: going darker, once a lightness passes all darker ones
    // pass; going lighter, likewise. Each side has one boundary to bisect for.
    std::optional<double> darker;
    if (passesAt(0.0)) {
        darker = Boundary(0.0, start, passesAt);
    }
    std::optional<double> lighter;
    if (passesAt(1.0)) {
        lighter = Boundary(1.0, start, passesAt);
    }
    if (!darker && !lighter) {
        return std::nullopt;
    }
    if (!lighter || (darker && start - *darker <= *lighter - start)) {
        return atLightness(*darker);
    }
    return atLightness(*lighter);
}

} // namespace colour
