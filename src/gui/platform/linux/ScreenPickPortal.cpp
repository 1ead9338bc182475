// The screen pick's route on Linux: Qt's own screen grab where the program
// can read the screen (X11), the desktop portal's picker over D-Bus where it
// cannot (a Wayland session).
#include "gui/colourentry/ColourEntry.h"
#include "gui/colourentry/ScreenColourPick.h"
#include "gui/platform/DisplayCheck.h"
#include "gui/platform/linux/PortalColourPick.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

constexpr const char* kNoAnswer = QT_TRANSLATE_NOOP(
    "ScreenColourPick",
    "The desktop did not answer within a minute, so the pick was given up. Nothing was changed.");
constexpr const char* kNoPortal = QT_TRANSLATE_NOOP(
    "ScreenColourPick",
    "Screen picking is not available here: this desktop lets no program read the screen, "
    "and it offers no colour picker of its own.");
constexpr const char* kNoBus = QT_TRANSLATE_NOOP(
    "ScreenColourPick",
    "Screen picking is not available here: this desktop lets no program read the screen, "
    "and there is no session bus to reach its colour picker on.");
constexpr const char* kBusSetAside = QT_TRANSLATE_NOOP(
    "ScreenColourPick",
    "Screen picking is not available here: this desktop lets no program read the screen, "
    "and the session bus that would reach its colour picker was set aside at start-up (%1).");

// On a Wayland session a screen grab comes back empty: a pick would read
// black wherever the user clicks.
bool CanReadScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

// Whether a session bus can be there, without connecting to it.
bool SessionBusNamed() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// How the portal names the window it should put its picker in front of.
QString PortalParentWindow(QWidget* window) {
    if (window != nullptr && QGuiApplication::platformName() == QLatin1StringView("xcb")) {
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    }
    return {};
}

} // namespace

void ScreenColourPick::ChooseRoute() {
    if (route_ != Route::Unchosen) {
        return;
    }
    if (CanReadScreen()) {
        route_ = Route::ScreenGrab;
        return;
    }
    // The bus is connected to on the first pick, not here: opening a menu
    // must not wait on it.
    route_ = Route::Portal;
    if (!SessionBusProblem().empty()) {
        // Start-up found it silent, or found none, and pointed D-Bus away.
        portalMissing_ = tr(kBusSetAside).arg(QString::fromStdString(SessionBusProblem()));
    } else if (!SessionBusNamed()) {
        portalMissing_ = tr(kNoBus);
    }
}

void ScreenColourPick::UsePortalOn(const QDBusConnection& bus) {
    Cancel();
    delete portal_;
    route_ = Route::Portal;
    portalMissing_ = bus.isConnected() ? QString()
                     : SessionBusProblem().empty()
                         ? tr(kNoBus)
                         : tr(kBusSetAside).arg(QString::fromStdString(SessionBusProblem()));
    portal_ = new PortalColourPick(bus, this);
    connect(portal_, &PortalColourPick::picked, this,
            [this](const QColor& colour) { Finish(colour, {}, false); });
    connect(portal_, &PortalColourPick::cancelled, this,
            [this] { Finish(std::nullopt, CancelledText(), false); });
    connect(portal_, &PortalColourPick::failed, this, [this](PortalColourPick::Failure failure) {
        switch (failure) {
        case PortalColourPick::Failure::NoPortal:
            portalMissing_ = tr(kNoPortal);
            Finish(std::nullopt, portalMissing_, true);
            break;
        case PortalColourPick::Failure::NoUsableColour:
            Finish(std::nullopt, NoUsableColourText(), true);
            break;
        case PortalColourPick::Failure::NoAnswer:
            Finish(std::nullopt, tr(kNoAnswer), true);
            break;
        }
    });
}

void ScreenColourPick::StartPortalPick(QWidget* requester) {
    if (portal_ == nullptr && portalMissing_.isEmpty()) {
        UsePortalOn(QDBusConnection::sessionBus());
    }
    if (portal_ == nullptr || !portalMissing_.isEmpty()) {
        Finish(std::nullopt, portalMissing_, true);
        return;
    }
    portal_->Pick(PortalParentWindow(requester->window()));
    if (portal_->Waiting()) {
        emit waitingChanged(true);
    }
}

void ScreenColourPick::CancelPortalPick() {
    if (portal_ != nullptr && portal_->Waiting()) {
        portal_->Cancel(); // says so through `cancelled`
    }
}

bool ScreenColourPick::PortalWaiting() const {
    return portal_ != nullptr && portal_->Waiting();
}

void ColourEntry::PickThroughPortal(const QDBusConnection& bus) {
    screenPick_->UsePortalOn(bus);
    if (pickButton_ != nullptr) {
        RouteButtonToScreenPick();
    }
}
