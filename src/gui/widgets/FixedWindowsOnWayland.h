// A Wayland compositor may ask any window to maximise, go full screen or tile,
// whatever its size hints say, and the window must then take the size it is
// given: a window that answers a maximised size with a smaller one is a
// protocol error, and the compositor ends the whole program. So on Wayland no
// window of the program keeps a maximum size equal to its minimum: a window
// of fixed design keeps that size as its smallest, and when it is given more
// room its controls stay where they are, at its top left. On X11 and
// elsewhere nothing changes.
#pragma once

class QApplication;

void LetFixedWindowsTakeAnySizeOnWayland(QApplication* application);

// The same for one window, now: its maximum size is lifted if it equals its
// minimum. Exposed for tests, which run on other platforms.
class QWidget;
void LetWindowTakeAnySize(QWidget* window);
