/*
 * Runs one colour pick at a time, either by grabbing the mouse and reading the clicked pixel
 * through Qt or by handing the pick to the desktop portal. The route is chosen on first need and
 * then kept, unless a bus is given explicitly, which forces the portal. On both routes a pick ends
 * in Finish, which forgets the requester and then emits the signals. A reason stored in
 * portalMissing_ turns later portal picks away without asking the desktop.
 */
#include "gui/colourentry/ScreenColourPick.h"

#include "gui/startup/DisplayCheck.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

namespace {

// These texts are only marked for translation here; tr() looks them up when they are used, under
// the same context, the class name.
constexpr const char* kCancelled =
    QT_TRANSLATE_NOOP("ScreenColourPick", "Pick cancelled: nothing was changed.");
constexpr const char* kNoUsableColour = QT_TRANSLATE_NOOP(
    "ScreenColourPick", "The desktop sent no usable colour. Nothing was changed.");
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
    // Grabbing a single pixel is enough of a probe; having no screen at all counts as unreadable
    // too.
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

// Whether a session bus can be there, without connecting to it.
bool SessionBusNamed() {
    // A set variable is taken at its word. Without it the usual socket is looked for: a runtime
    // directory of /run/user/1000 means /run/user/1000/bus has to exist.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// How the portal names the window it should put its picker in front of.
QString PortalParentWindow(QWidget* window) {
    if (window != nullptr && QGuiApplication::platformName() == QLatin1StringView("xcb")) {
        // The window id goes in as bare hexadecimal: id 60817415 gives "x11:3a00007". On other
        // platforms the name stays empty.
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    }
    return {};
}

std::optional<QColor> PixelAt(const QPoint& global) {
    QScreen* screen = QGuiApplication::screenAt(global);
    if (screen == nullptr) {
        return std::nullopt;
    }
    // The grab counts from the screen's own corner, not the desktop's: with a screen starting at
    // (1920, 0), a click at (2000, 300) reads its pixel (80, 300).
    const QPoint local = global - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull()) {
        return std::nullopt;
    }
    return pixel.pixelColor(0, 0);
}

} // namespace

ScreenColourPick::ScreenColourPick(QObject* parent) : QObject(parent) {}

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

bool ScreenColourPick::ThroughPortal() {
    ChooseRoute();
    return route_ == Route::Portal;
}

// An empty answer can turn into a reason later, since a first pick may find that the portal is
// missing.
QString ScreenColourPick::WhyUnavailable() {
    ChooseRoute();
    return route_ == Route::Portal ? portalMissing_ : QString();
}

void ScreenColourPick::UsePortalOn(const QDBusConnection& bus) {
    // A waiting pick has to be cancelled while the old portal object and its connections still
    // exist.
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
            [this] { Finish(std::nullopt, tr(kCancelled), false); });
    connect(portal_, &PortalColourPick::failed, this, &ScreenColourPick::OnPortalFailed);
}

bool ScreenColourPick::Waiting() const {
    return !grabbing_.isNull() || (portal_ != nullptr && portal_->Waiting());
}

void ScreenColourPick::Pick(QWidget* requester) {
    if (Waiting()) {
        Cancel();
        return;
    }
    ChooseRoute();
    requester_ = requester;
    if (route_ == Route::ScreenGrab) {
        StartScreenGrab(requester->window());
        return;
    }
    // The portal object is made on the first pick that needs it. UsePortalOn may fill in
    // portalMissing_ when the bus is not connected, so the test for a reason has to come after it.
    if (portal_ == nullptr && portalMissing_.isEmpty()) {
        UsePortalOn(QDBusConnection::sessionBus());
    }
    if (!portalMissing_.isEmpty()) {
        Finish(std::nullopt, portalMissing_, true);
        return;
    }
    portal_->Pick(PortalParentWindow(requester->window()));
    // If the request has already failed by now, Finish has sent waitingChanged(false), and sending
    // true after it would leave listeners waiting for nothing.
    if (portal_->Waiting()) {
        emit waitingChanged(true);
    }
}

void ScreenColourPick::Cancel() {
    if (!grabbing_.isNull()) {
        EndScreenGrab();
        Finish(std::nullopt, tr(kCancelled), false);
    } else if (portal_ != nullptr && portal_->Waiting()) {
        portal_->Cancel(); // says so through `cancelled`
    }
}

void ScreenColourPick::OnPortalFailed(PortalColourPick::Failure failure) {
    switch (failure) {
    case PortalColourPick::Failure::NoPortal:
        // Only this failure is remembered; after the other two the next pick asks the portal
        // again.
        portalMissing_ = tr(kNoPortal);
        Finish(std::nullopt, portalMissing_, true);
        break;
    case PortalColourPick::Failure::NoUsableColour:
        Finish(std::nullopt, tr(kNoUsableColour), true);
        break;
    case PortalColourPick::Failure::NoAnswer:
        Finish(std::nullopt, tr(kNoAnswer), true);
        break;
    }
}

void ScreenColourPick::Finish(const std::optional<QColor>& colour, const QString& message,
                              bool failure) {
    // The requester is taken out before anything is emitted, so a listener that starts a new pick
    // does not have its requester cleared. It is null if that window has been destroyed meanwhile.
    QWidget* requester = requester_;
    requester_.clear();
    // This is also sent for a pick refused before it began waiting, so listeners can get false
    // without a true before it.
    emit waitingChanged(false);
    if (colour) {
        emit picked(requester, *colour);
    } else {
        emit ended(requester, message, failure);
    }
}

// ---- Qt's own screen grab -----------------------------------------------------------
// The window takes the pointer and the keyboard: the next click anywhere on
// the screen picks that pixel; Escape or another button cancels.

void ScreenColourPick::StartScreenGrab(QWidget* window) {
    grabbing_ = window;
    window->installEventFilter(this);
    window->grabMouse(Qt::CrossCursor);
    window->grabKeyboard();
    emit waitingChanged(true);
}

void ScreenColourPick::EndScreenGrab() {
    if (QWidget* window = grabbing_) {
        window->removeEventFilter(this);
        window->releaseMouse();
        window->releaseKeyboard();
    }
    grabbing_.clear();
}

bool ScreenColourPick::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grabbing_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->globalPosition().toPoint();
        // The grab ends before the result is sent, so Waiting() is already false when listeners
        // run.
        EndScreenGrab();
        if (press->button() != Qt::LeftButton) {
            Finish(std::nullopt, tr(kCancelled), false);
        } else if (const auto colour = PixelAt(at)) {
            Finish(colour, {}, false);
        } else {
            Finish(std::nullopt, tr(kNoUsableColour), true);
        }
        return true;
    }
    // Swallowed while the grab lasts, so the window's own handlers do not act on them.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    // Accepting the override makes Qt deliver Escape as a key press instead of firing a shortcut;
    // that key press then cancels. Other key presses are swallowed too, so typing does not reach
    // the window during a pick.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress) {
                Cancel();
            }
            event->accept();
        }
        return event->type() == QEvent::KeyPress;
    default:
        return false;
    }
}
