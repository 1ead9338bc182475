#pragma once

#include <string>

// Before Qt starts: a window system that answers, and a session bus that
// answers or none at all. Qt aborts with a terse message (and a core) when it
// finds no window system, and waits without end on one that accepted the
// connection and never replies; its D-Bus library waits minutes on a silent
// session bus, and with none at all launches one through the X display that
// outlives the program. We would rather say what failed and go on, or stop,
// within a bound. On Windows there is always a desktop and never a session
// bus: the checks find nothing, and the guard below names the platform
// plugin that is missing or cannot be loaded.

// How long each of them (an X server, a Wayland compositor, the session bus)
// has to answer before the program gives up on it.
inline constexpr int kDisplayAnswerSeconds = 5;

// Empty when the window system Qt will try first answers. When it does not
// and another that Qt could use does (a silent Wayland socket beside a
// working X display), Qt is pointed at that one (QT_QPA_PLATFORM) and a note
// goes to stderr. Otherwise the message to show instead of starting: what
// WAYLAND_DISPLAY, DISPLAY and QT_QPA_PLATFORM name, what went wrong with
// each, and the usual ways out.
std::string NoDisplayMessage();

// Asks the session bus (DBUS_SESSION_BUS_ADDRESS, or the usual socket in
// XDG_RUNTIME_DIR) to answer. When it is silent past the bound, or there is
// none, D-Bus is pointed at an address that fails at once, so that nothing
// waits on it and nothing launches one; the program goes on without the
// desktop's D-Bus services (the portal's colour pick, screen readers). The
// answer is the reason, for stderr; empty when the bus answered.
std::string PrepareSessionBus();

// PrepareSessionBus's reason in this run, for the features that need the bus
// to say why they are off.
const std::string& SessionBusProblem();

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
