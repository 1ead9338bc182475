// Where a window goes on the screen. Plain arithmetic in twips (1/1440 inch),
// kept free of the toolkit so the numbers can be checked exactly.
#pragma once

namespace placement {

// At the standard 96 dots per inch.
inline constexpr double kTwipsPerPixel = 15.0;

struct TwipSize {
    double width;
    double height;
    friend bool operator==(const TwipSize&, const TwipSize&) = default;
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

// The part of the screen windows may use (without panels and docks).
struct TwipRect {
    double left;
    double top;
    double width;
    double height;
};

// Horizontally centred; the free height is divided by the divisor above the
// window. A screen smaller than the window gives negative coordinates; the
// place goes through KeepInside before a window is moved there.
TwipPoint CenteredPlace(TwipSize screen, TwipSize window, double divisor);

// The place moved the least so that the whole window lies inside `room`. A
// window wider or taller than the room starts at its left or top edge, so the
// title bar and the menu bar are always on the screen; what does not fit runs
// off the right and the bottom. A place already inside is returned unchanged.
TwipPoint KeepInside(TwipRect room, TwipPoint place, TwipSize window);

// A resizable window's size cut down, on each axis on its own, to the room
// it has; a window that fits keeps its size.
TwipSize FitInside(TwipSize room, TwipSize window);

} // namespace placement
