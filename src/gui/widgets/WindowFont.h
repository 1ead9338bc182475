#pragma once

#include <QFont>

// The windows' font: the classic "MS Sans Serif" where it is installed, else a
// sans serif of similar width, else the system's sans serif, at the given
// size and weight.
QFont WindowFont(double points, bool bold);

// The size the small windows use for all their text.
inline constexpr double kWindowFontPoints = 8.25;
