#include "core/colour/VisionContrast.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/Nudge.h"

#include <algorithm>

namespace colour {

VisionCheck::VisionCheck(std::span<const Vision> visions, double severity) : severity_(severity) {
    for (const Vision vision : visions) {
        if (vision != Vision::Normal) {
            checked_.push_back({vision, VisionMatrixFor(vision, severity)});
        }
    }
}

WorstRatio VisionCheck::Worst(Rgb a, Rgb b) const {
    WorstRatio worst{ContrastRatio(a, b), Vision::Normal};
    // A deficiency that sees the pair as normal vision does (greys, under
    // any of them) differs from it only by the six decimals the matrices are
    // published with, a few millionths: it is not named.
    constexpr double kSameRatio = 1e-4;
    for (const Checked& checked : checked_) {
        const double la = SeenLuminance(a, checked.matrix);
        const double lb = SeenLuminance(b, checked.matrix);
        const double ratio = (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        if (ratio < worst.ratio * (1.0 - kSameRatio)) {
            worst = {ratio, checked.vision};
        }
    }
    return worst;
}

SeenNudge NudgeToPassForAll(Rgb foreground, Rgb background, const VisionCheck& check,
                            double minimumRatio) {
    SeenNudge found;
    found.colour = NudgeAlongLightness(
        foreground, [&](Rgb colour) { return check.Reaches(colour, background, minimumRatio); });
    if (found.colour) {
        found.best = check.Worst(*found.colour, background);
        return found;
    }
    // None passes: the best the line offers, from the same steps the search
    // walks, so that the ratio named is one a colour really reaches.
    constexpr int kSteps = 256;
    const Triple oklch = OklchOf(foreground);
    found.best = check.Worst(foreground, background);
    for (int step = 0; step <= kSteps; ++step) {
        const double lightness = static_cast<double>(step) / kSteps;
        const WorstRatio here =
            check.Worst(AtMostChromaInSrgb({lightness, oklch[1], oklch[2]}), background);
        if (here.ratio > found.best.ratio) {
            found.best = here;
        }
    }
    return found;
}

ChannelBands WorstBandsAlong(Channel channel, Rgb colour, Rgb against, const VisionCheck& check) {
    return BandsAlong(channel, colour, [&](Rgb at) { return check.Worst(at, against).ratio; });
}

std::vector<std::optional<ContrastBand>>
WorstOklchTroughAlong(std::size_t slider, const OklchPlace& place,
                      const std::optional<Rgb>& against, std::span<const int> values,
                      const VisionCheck& check, bool wideGamut) {
    std::vector<std::optional<ContrastBand>> shades =
        OklchTroughAlong(slider, place, against, values, wideGamut);
    if (!against || !check.ChecksAny()) {
        return shades;
    }
    // Where sRGB and P3 end stays; inside sRGB each band is judged again.
    OklchPlace at = place;
    for (std::size_t i = 0; i < shades.size(); ++i) {
        if (shades[i] && *shades[i] != ContrastBand::OutsideSrgb &&
            *shades[i] != ContrastBand::OutsideP3) {
            at.at(slider) = values[i];
            shades[i] = BandOf(check.Worst(ColourAtOklchPlace(at), *against).ratio);
        }
    }
    return shades;
}

std::optional<Rgb> NudgeLinkToPassForAll(Rgb link, Rgb background, Rgb text,
                                         const VisionCheck& check, double minimumRatio,
                                         double apartRatio) {
    return NudgeAlongLightness(link, [&](Rgb colour) {
        return check.Reaches(colour, background, minimumRatio) &&
               check.Reaches(colour, text, apartRatio);
    });
}

} // namespace colour
