// Contrast as every reader sees it: the WCAG 2 ratio of a pair for normal
// vision and under each colour-vision deficiency the user checks, the worst
// of them with the one that gives it, and the nudge that makes a colour pass
// under all of them.
#pragma once

#include "core/colour/ChannelText.h"
#include "core/colour/Contrast.h"
#include "core/colour/ContrastBands.h"
#include "core/colour/OklchSliders.h"
#include "core/colour/Rgb.h"
#include "core/colour/VisionSimulation.h"

#include <optional>
#include <span>
#include <vector>

namespace colour {

// The lowest ratio a pair reaches, and under which vision (Normal when
// normal vision is as low as any checked deficiency).
struct WorstRatio {
    double ratio = 1.0;
    Vision vision = Vision::Normal;

    friend bool operator==(const WorstRatio&, const WorstRatio&) = default;
};

// Normal vision and the deficiencies a check covers, with the severity the
// anomalous ones are seen at. With none checked it judges as ContrastRatio.
class VisionCheck {
public:
    VisionCheck() = default;
    // `visions` in the order they are listed; Normal among them is ignored.
    VisionCheck(std::span<const Vision> visions, double severity);

    [[nodiscard]] bool ChecksAny() const { return !checked_.empty(); }
    [[nodiscard]] double Severity() const { return severity_; }

    // The pair's ratio under normal vision and every checked deficiency, the
    // lowest of them; on a tie, the first (normal vision before any).
    [[nodiscard]] WorstRatio Worst(Rgb a, Rgb b) const;
    [[nodiscard]] bool Reaches(Rgb a, Rgb b, double ratio) const {
        return Worst(a, b).ratio >= ratio;
    }

    friend bool operator==(const VisionCheck&, const VisionCheck&) = default;

private:
    struct Checked {
        Vision vision;
        VisionMatrix matrix;
        friend bool operator==(const Checked&, const Checked&) = default;
    };
    std::vector<Checked> checked_;
    double severity_ = 1.0;
};

// What a nudge under a check finds: the colour when one along the
// foreground's OKLCH lightness line passes for every vision checked (the
// foreground itself when it does already), and otherwise the best any
// colour of that line reaches, with the vision that holds it down.
struct SeenNudge {
    std::optional<Rgb> colour;
    WorstRatio best;
};

// NudgeToPass under every vision of `check`: the nearest colour of the
// foreground's hue whose worst ratio on the background reaches minimumRatio.
SeenNudge NudgeToPassForAll(Rgb foreground, Rgb background, const VisionCheck& check,
                            double minimumRatio = kAaNormalText);

// NudgeLinkToPass under every vision of `check`: minimumRatio on the
// background and apartRatio from the text, both under every vision; nullopt
// when no colour of the link's lightness line gives both.
std::optional<Rgb> NudgeLinkToPassForAll(Rgb link, Rgb background, Rgb text,
                                         const VisionCheck& check,
                                         double minimumRatio = kAaNormalText,
                                         double apartRatio = kLinkFromText);

// The sliders' contrast bands judged by the worst ratio under every vision
// of `check`: as ContrastBandsAlong and OklchTroughAlong, which they are
// with no vision checked.
ChannelBands WorstBandsAlong(Channel channel, Rgb colour, Rgb against, const VisionCheck& check);
std::vector<std::optional<ContrastBand>>
WorstOklchTroughAlong(std::size_t slider, const OklchPlace& place,
                      const std::optional<Rgb>& against, std::span<const int> values,
                      const VisionCheck& check, bool wideGamut = false);

} // namespace colour
