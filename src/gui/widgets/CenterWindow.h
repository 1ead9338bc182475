#pragma once

class QWidget;

// Places a top-level window by the one placement rule all windows share:
// centred across the screen, with the free height divided by `divisor` above it.
void CenterWindow(QWidget* window, double divisor);
