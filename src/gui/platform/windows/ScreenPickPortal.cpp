// The screen pick's route on Windows: Qt's own screen grab, which reads any
// pixel of the desktop. Windows has no desktop portal, so no pick ever goes
// that way.
#include "gui/colourentry/ScreenColourPick.h"

void ScreenColourPick::ChooseRoute() {
    route_ = Route::ScreenGrab;
}

void ScreenColourPick::StartPortalPick(QWidget* requester) {
    StartScreenGrab(requester->window());
}

void ScreenColourPick::CancelPortalPick() {}

bool ScreenColourPick::PortalWaiting() const {
    return false;
}
