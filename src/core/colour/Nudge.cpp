#include "core/colour/Nudge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

// The lightnesses of one hue that reach a ratio against another colour: all
// up to darkUpTo, and all from lightFrom (either may be missing).
struct PassingLightness {
    std::optional<double> darkUpTo;
    std::optional<double> lightFrom;
};

template <typename AtLightness>
PassingLightness FindPassingLightness(AtLightness atLightness, Rgb other, double minimumRatio) {
    const auto passesAt = [&](double lightness) {
        return ContrastRatio(atLightness(lightness), other) >= minimumRatio;
    };
    // The ratio is least where the luminance meets the other colour's; both
    // sides of that point pass from some lightness on.
    const double target = RelativeLuminance(other);
    double below = 0.0;
    double above = 1.0;
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (below + above) / 2.0;
        (RelativeLuminance(atLightness(middle)) < target ? below : above) = middle;
    }
    const double failing = passesAt(below) ? above : below;
    if (passesAt(failing)) {
        return {1.0, 0.0}; // every lightness passes
    }
    PassingLightness found;
    if (passesAt(0.0)) {
        found.darkUpTo = Boundary(0.0, failing, passesAt);
    }
    if (passesAt(1.0)) {
        found.lightFrom = Boundary(1.0, failing, passesAt);
    }
    return found;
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

namespace colour {

std::optional<Rgb> NudgeLinkToPass(Rgb link, Rgb background, Rgb text, double minimumRatio,
                                   double apartRatio) {
    if (ContrastRatio(link, background) >= minimumRatio &&
        ContrastRatio(link, text) >= apartRatio) {
        return link;
    }
    const Hsl hsl = ToHsl(link);
    const auto atLightness = [&](double lightness) {
        return FromHsl({hsl.hue, hsl.saturation, lightness});
    };
    const PassingLightness onBackground =
        FindPassingLightness(atLightness, background, minimumRatio);
    const PassingLightness fromText = FindPassingLightness(atLightness, text, apartRatio);
    // Each rule passes on a dark stretch [0, a] and a light one [b, 1]; the
    // colours that pass both lie where a stretch of one meets one of the other.
    struct Stretch {
        std::optional<double> low;
        std::optional<double> high;
    };
    const auto dark = [](const PassingLightness& p) { return Stretch{0.0, p.darkUpTo}; };
    const auto light = [](const PassingLightness& p) { return Stretch{p.lightFrom, 1.0}; };
    const std::array<std::pair<Stretch, Stretch>, 4> meetings = {{
        {dark(onBackground), dark(fromText)},
        {dark(onBackground), light(fromText)},
        {light(onBackground), dark(fromText)},
        {light(onBackground), light(fromText)},
    }};
    std::optional<double> best;
    for (const auto& [first, second] : meetings) {
        if (!first.low || !first.high || !second.low || !second.high) {
            continue;
        }
        const double low = std::max(*first.low, *second.low);
        const double high = std::min(*first.high, *second.high);
        if (low > high) {
            continue;
        }
        const double nearest = std::clamp(hsl.lightness, low, high);
        const double distance = std::abs(nearest - hsl.lightness);
        if (!best || distance < std::abs(*best - hsl.lightness) ||
            (distance == std::abs(*best - hsl.lightness) && nearest < *best)) {
            best = nearest;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return atLightness(*best);
}

} // namespace colour
