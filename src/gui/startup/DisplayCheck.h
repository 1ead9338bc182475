#pragma once

#include <string>

// Whether a window system can be reached, asked before Qt starts. Qt aborts
// with a terse message (and a core) when it cannot; we would rather say what
// failed and what to do.
bool CanReachDisplay();

// How long the X server has to accept a connection before the program gives
// up on it.
inline constexpr int kDisplayAnswerSeconds = 5;

// The message shown instead: what failed and the usual ways out. Empty when
// the display answers.
std::string NoDisplayMessage();

// Held while the application object is built: if Qt then finds no platform
// plugin it can start (a missing plugin, a display lost since the check), the
// program prints its own message and ends with status 1 instead of aborting.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
