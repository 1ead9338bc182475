// Making a colour readable on a background with the least visible change: the
// same hue as a person sees it (OKLCH), only lighter or darker, keeping its
// chroma where sRGB has room for it.
#pragma once

#include "core/colour/Contrast.h"
#include "core/colour/Rgb.h"

#include <functional>
#include <optional>

namespace colour {

// Hue in degrees 0..360 (0 for greys), saturation and lightness 0..1.
struct Hsl {
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
};

Hsl ToHsl(Rgb colour);

// Channels rounded to the nearest integer. ToHsl then FromHsl gives back the
// colour it started from.
Rgb FromHsl(Hsl hsl);

// The foreground itself when it already reaches minimumRatio against the
// background; otherwise, of the colours along its OKLCH lightness line (its
// hue and chroma, the chroma reduced where sRGB has less at that lightness)
// that reach it, the one nearest to the foreground by OKLab distance (on a
// tie, the darker). Lightness 0 is black and 1 is white, and one of the two
// always gives at least 4.58 against any background, so the AA default always
// finds a colour; nullopt only for a higher ratio that neither black nor white
// reach.
std::optional<Rgb> NudgeToPass(Rgb foreground, Rgb background, double minimumRatio = kAaNormalText);

// NudgeToPass for a link colour that must also stay apartRatio from the text
// around it: the link itself when it reaches both, else the colour on its
// OKLCH lightness line nearest to it that reaches both (on a tie, the
// darker); nullopt when no lightness reaches both.
std::optional<Rgb> NudgeLinkToPass(Rgb link, Rgb background, Rgb text,
                                   double minimumRatio = kAaNormalText,
                                   double apartRatio = kLinkFromText);

// The search both of the above make, for any test a colour must pass: the
// start itself when it passes, else the passing colour on its OKLCH lightness
// line nearest to it (on a tie, the darker); nullopt when none passes. For
// callers with more than two colours to keep apart, such as a whole scheme.
std::optional<Rgb> NudgeAlongLightness(Rgb start, const std::function<bool(Rgb)>& passes);

} // namespace colour
