// Where a window goes on the screen. Plain arithmetic in twips (1/1440 inch),
// kept free of the toolkit so the numbers can be checked exactly.
#pragma once

namespace placement {

// At the standard 96 dots per inch.
inline constexpr double kTwipsPerPixel = 15.0;

struct TwipSize {
    double width;
    double height;
};

struct TwipPoint {
    double left;
    double top;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

// The client areas of the three windows, below any menu bar.
inline constexpr TwipSize kMainWindowSize{7320, 4995};
inline constexpr TwipSize kKeywordsWindowSize{5175, 3810};
inline constexpr TwipSize kDescriptionWindowSize{5160, 2745};

// The main window sits in the upper part of the screen (a sixth of the free
// height above it); the small windows are truly centred.
inline constexpr double kMainWindowDivisor = 6.0;
inline constexpr double kToolWindowDivisor = 2.0;

// Horizontally centred; the free height is divided by the divisor above the
// window. A screen smaller than the window gives negative coordinates, which
// are kept: the toolkit clips as it sees fit.
TwipPoint CenteredPlace(TwipSize screen, TwipSize window, double divisor);

} // namespace placement
