// How readable one colour is on another: the WCAG 2 contrast ratio, the text a
// contrast checker shows for it, and the pass/fail verdicts a page author looks at.
#pragma once

#include "core/colour/Rgb.h"

#include <string>

namespace colour {

// The least ratio each verdict asks for.
inline constexpr double kAaNormalText = 4.5;
inline constexpr double kAaLargeText = 3.0;
inline constexpr double kAaaNormalText = 7.0;
// Links that differ from the text around them only by colour need this much
// contrast against that text to be told apart without an underline.
inline constexpr double kLinkFromText = 3.0;

// One 8-bit sRGB channel in linear light, 0..1 (values outside 0..255 are
// clamped). Read from a table of all 256, so that judging many colours at once
// (the sliders' contrast bands, the simulated preview) costs no powers.
double LinearChannel(int value);

// 0 for black .. 1 for white, from the linearised sRGB channels.
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours .. 21 for black and white.
// The order of the two colours does not matter.
double ContrastRatio(Rgb a, Rgb b);

// The ratio as the contrast window shows it: always two decimals, then ":1",
// e.g. "21.00:1", "4.50:1", "4.48:1", so that ratios line up and compare at a
// glance. Rounded rather than cut off: #777777 on white is 4.4781, which
// checkers show as 4.48:1, not 4.47:1. Ratios outside 1..21 cannot come from
// two colours and are shown clamped.
std::string FormatRatio(double ratio);

// A threshold as rules quote it: trailing zeros dropped, "4.5:1", "3:1", "7:1"
// (rounded and clamped as FormatRatio).
std::string FormatThreshold(double ratio);

// The verdicts for one colour pair. They judge the ratio itself, never the
// rounded text: 4.4999 fails AA although it is shown as "4.5:1", so that a pass
// always means the pair really reaches the threshold.
struct ContrastVerdict {
    double ratio = 1.0;
    bool aaNormal = false;
    bool aaLarge = false;
    bool aaaNormal = false;
};

ContrastVerdict JudgeContrast(double ratio);

// Whether links stand out from the text around them by colour alone, from the
// ratio between the link and text colours.
bool IsLinkDistinguishable(double linkFromText);

// One row of the contrast grid: the four foreground colours each against the
// background, and the link colour against the text colour.
struct ContrastGrid {
    ContrastVerdict text;
    ContrastVerdict link;
    ContrastVerdict visited;
    ContrastVerdict active;
    double linkFromText = 1.0;
    bool linkDistinguishable = false;
};

ContrastGrid CheckContrast(const ColourSet& colours);

} // namespace colour
