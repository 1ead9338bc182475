#pragma once

class QWidget;

// Places a top-level window by the one placement rule all windows share:
// centred across the screen, with the free height divided by `divisor` above it.
// A resizable window is first cut down to the free part of the screen, and the
// place is then kept inside it, so on a small or strongly scaled screen the
// title bar and menu bar stay reachable; on a screen with room the place is
// the rule's own.
void CenterWindow(QWidget* window, double divisor);

// Cuts a resizable window down to the free part of its screen and moves it,
// as little as needed, to lie inside it (top-left first when it cannot fit).
// A window already inside stays where it is, so the window system's own
// placement of a window the program never placed is kept.
void KeepOnScreen(QWidget* window);

// Only the first half of KeepOnScreen: a resizable window cut down to the
// free part of its screen, left where it is. For Wayland, where the
// compositor, not the program, decides where windows go.
void FitToScreen(QWidget* window);
