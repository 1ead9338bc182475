/*
 * Runs a pick by taking over a window's pointer and keyboard, or passes it to the portal route. On
 * the grab route StartScreenGrab() installs the event filter, the filter turns a click or Escape
 * into an outcome, and Finish() reports it. The grabbed window doubles as the flag that a grab is
 * running, so the grab is ended before Finish() is called.
 */
#include "gui/colourentry/ScreenColourPick.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

namespace {

constexpr const char* kCancelled =
    QT_TRANSLATE_NOOP("ScreenColourPick", "Pick cancelled: nothing was changed.");
constexpr const char* kNoUsableColour = QT_TRANSLATE_NOOP(
    "ScreenColourPick", "The desktop sent no usable colour. Nothing was changed.");

// The grab of window 0 takes coordinates relative to the screen: on a screen whose left edge is at
// 1920, a click at x 2000 reads x 80. A point on no screen, or an empty grab, gives no colour.
std::optional<QColor> PixelAt(const QPoint& global) {
    QScreen* screen = QGuiApplication::screenAt(global);
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QPoint local = global - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull()) {
        return std::nullopt;
    }
    return pixel.pixelColor(0, 0);
}

} // namespace

ScreenColourPick::ScreenColourPick(QObject* parent) : QObject(parent) {}

// Not const, because asking may first have to settle the route.
bool ScreenColourPick::ThroughPortal() {
    ChooseRoute();
    return route_ == Route::Portal;
}

QString ScreenColourPick::WhyUnavailable() {
    ChooseRoute();
    return route_ == Route::Portal ? portalMissing_ : QString();
}

bool ScreenColourPick::Waiting() const {
    return !grabbing_.isNull() || PortalWaiting();
}

// The requester must not be null on the grab route: its top-level window is the one that takes the
// input.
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
    StartPortalPick(requester);
}

void ScreenColourPick::Cancel() {
    if (!grabbing_.isNull()) {
        EndScreenGrab();
        Finish(std::nullopt, tr(kCancelled), false);
    } else {
        CancelPortalPick();
    }
}

QString ScreenColourPick::CancelledText() {
    return tr(kCancelled);
}

QString ScreenColourPick::NoUsableColourText() {
    return tr(kNoUsableColour);
}

// The requester is forgotten before the signals go out, so a pick started from a slot keeps its
// own. Receivers hear that the wait is over before they get the result, and get a null requester
// if that widget has been destroyed meanwhile.
void ScreenColourPick::Finish(const std::optional<QColor>& colour, const QString& message,
                              bool failure) {
    QWidget* requester = requester_;
    requester_.clear();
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
    // Set before the filter goes in, since eventFilter() ignores every window but this one, and
    // before the signal, so that Waiting() is already true for its receivers.
    grabbing_ = window;
    window->installEventFilter(this);
    window->grabMouse(Qt::CrossCursor);
    window->grabKeyboard();
    emit waitingChanged(true);
}

void ScreenColourPick::EndScreenGrab() {
    // Null if the window was destroyed during the grab; then there is nothing to release.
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
    // Swallowed, so that clicking during the grab does not work the window's own controls.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    // Qt sends ShortcutOverride ahead of the key press. Accepting it for Escape keeps a shortcut
    // from taking the key, which then arrives as the KeyPress that cancels. Other key presses are
    // swallowed without effect.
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
