#include "core/placement/Placement.h"

#include <algorithm>

namespace placement {

TwipPoint CenteredPlace(TwipSize screen, TwipSize window, double divisor) {
    return {(screen.width - window.width) / 2.0, (screen.height - window.height) / divisor};
}

namespace {

// One axis of KeepInside: never past the far edge, and then never before the
// near one, so the near edge wins when the window is the longer.
double KeepAxisInside(double roomStart, double roomLength, double start, double length) {
    return std::max(roomStart, std::min(start, roomStart + roomLength - length));
}

} // namespace

TwipPoint KeepInside(TwipRect room, TwipPoint place, TwipSize window) {
    return {KeepAxisInside(room.left, room.width, place.left, window.width),
            KeepAxisInside(room.top, room.height, place.top, window.height)};
}

TwipSize FitInside(TwipSize room, TwipSize window) {
    return {std::min(window.width, room.width), std::min(window.height, room.height)};
}

} // namespace placement
