#include "gui/startup/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool CanReachDisplay() {
    // An explicit platform (offscreen, vnc, ...) is the user's choice; trust it.
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

const char* NoDisplayMessage() {
    return "htmlpallux: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not "
           "set).\n"
           "Start it from a desktop session, or under a virtual X server:\n"
           "    xvfb-run -a htmlpallux\n";
}
