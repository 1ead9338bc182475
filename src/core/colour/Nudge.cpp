#include "core/colour/Nudge.h"

#include "core/colour/ColourSpaces.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

int ToChannel(double value) {
    return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255);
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

namespace {

// The sRGB colour at an OKLCH lightness with the colour's own hue and chroma;
// where sRGB has less chroma at that lightness, as much as it has.
Rgb AtOklchLightness(const Triple& oklch, double lightness) {
    return AtMostChromaInSrgb({lightness, oklch[1], oklch[2]});
}

// Of the colours along the start colour's OKLCH lightness line that pass, the
// one nearest to it by OKLab distance (on a tie, the darker). The line is
// walked in small steps; where passing changes between two steps, the edge
// is pinned by bisection, since the nearest passing colour lies at such an
// edge or on a step.
template <typename Passes> std::optional<Rgb> NearestPassing(Rgb start, Passes passes) {
    if (passes(start)) {
        return start;
    }
    constexpr int kSteps = 256;
    constexpr int kEdgeBisections = 40;
    const Triple oklch = OklchOf(start);
    const Triple origin = OklabOf(start);
    std::optional<Rgb> best;
    double bestDistance = 0.0;
    const auto consider = [&](Rgb candidate) {
        if (!passes(candidate)) {
            return;
        }
        const double distance = DeltaEOk(OklabOf(candidate), origin);
        if (!best || distance < bestDistance ||
            (distance == bestDistance && RelativeLuminance(candidate) < RelativeLuminance(*best))) {
            best = candidate;
            bestDistance = distance;
        }
    };
    double previousLightness = 0.0;
    bool previousPassed = passes(AtOklchLightness(oklch, 0.0));
    for (int step = 0; step <= kSteps; ++step) {
        const double lightness = static_cast<double>(step) / kSteps;
        const Rgb colour = AtOklchLightness(oklch, lightness);
        const bool passed = passes(colour);
        consider(colour);
        if (step > 0 && passed != previousPassed) {
            double passing = passed ? lightness : previousLightness;
            double failing = passed ? previousLightness : lightness;
            for (int i = 0; i < kEdgeBisections; ++i) {
                const double middle = (passing + failing) / 2.0;
                (passes(AtOklchLightness(oklch, middle)) ? passing : failing) = middle;
            }
            consider(AtOklchLightness(oklch, passing));
        }
        previousLightness = lightness;
        previousPassed = passed;
    }
    return best;
}

} // namespace

std::optional<Rgb> NudgeToPass(Rgb foreground, Rgb background, double minimumRatio) {
    return NearestPassing(
        foreground, [&](Rgb colour) { return ContrastRatio(colour, background) >= minimumRatio; });
}

std::optional<Rgb> NudgeLinkToPass(Rgb link, Rgb background, Rgb text, double minimumRatio,
                                   double apartRatio) {
    return NearestPassing(link, [&](Rgb colour) {
        return ContrastRatio(colour, background) >= minimumRatio &&
               ContrastRatio(colour, text) >= apartRatio;
    });
}

std::optional<Rgb> NudgeAlongLightness(Rgb start, const std::function<bool(Rgb)>& passes) {
    return NearestPassing(start, passes);
}

} // namespace colour
