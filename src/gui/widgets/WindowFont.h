#pragma once

#include <QFont>

// The windows' font: the classic "MS Sans Serif" where it is installed, else a
// sans serif of similar width, else the system's sans serif, at the given
// size and weight.
QFont WindowFont(double points, bool bold);

// The size the small windows use for all their text.
inline constexpr double kWindowFontPoints = 8.25;

// Menus, the help window and message boxes take the application's font. On a
// system whose default sans-serif alias resolves to a monospace font (Debian
// with only the Liberation fonts installed gives Liberation Mono), ask for a
// proportional sans by name instead; a desktop's own proportional choice is
// kept as it is.
void EnsureProportionalApplicationFont();
