#include "gui/widgets/CenterWindow.h"

#include "gui/widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QScreen* ScreenOf(const QWidget* window) {
    return window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
}

placement::TwipSize ToTwips(QSize size) {
    return {PixelsToTwips(size.width()), PixelsToTwips(size.height())};
}

QPoint ToPixels(placement::TwipPoint point) {
    return {TwipsToPixels(point.left), TwipsToPixels(point.top)};
}

// A window that can be resized is no bigger than the free part of the screen,
// its frame included, nor smaller than its contents allow.
void FitSizeToRoom(QWidget* window, const QRect& room) {
    if (window->minimumSize() == window->maximumSize()) {
        return;
    }
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize fitted = TwipSizeToPixels(placement::FitInside(ToTwips(room.size() - frame),
                                                               ToTwips(window->size())))
                             .expandedTo(window->minimumSize());
    if (fitted != window->size()) {
        window->resize(fitted);
    }
}

// The nearest place to `place` where the window's frame lies inside the room.
QPoint PlaceInside(const QWidget* window, const QRect& room, QPoint place) {
    const placement::TwipRect roomTwips{PixelsToTwips(room.left()), PixelsToTwips(room.top()),
                                        PixelsToTwips(room.width()), PixelsToTwips(room.height())};
    return ToPixels(placement::KeepInside(roomTwips,
                                          {PixelsToTwips(place.x()), PixelsToTwips(place.y())},
                                          ToTwips(window->frameGeometry().size())));
}

} // namespace

void CenterWindow(QWidget* window, double divisor) {
    QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    FitSizeToRoom(window, room);
    // The rule centres on the whole screen; the outer size, frame included,
    // once the window system has told us the frame; before the first show it
    // is the client size.
    const QSize screenSize = screen->geometry().size();
    const auto place = placement::CenteredPlace(ToTwips(screenSize),
                                                ToTwips(window->frameGeometry().size()), divisor);
    window->move(PlaceInside(window, room, screen->geometry().topLeft() + ToPixels(place)));
}

void FitToScreen(QWidget* window) {
    if (QScreen* screen = ScreenOf(window)) {
        FitSizeToRoom(window, screen->availableGeometry());
    }
}

void KeepOnScreen(QWidget* window) {
    QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    FitSizeToRoom(window, room);
    const QPoint inside = PlaceInside(window, room, window->frameGeometry().topLeft());
    if (inside != window->frameGeometry().topLeft()) {
        window->move(inside);
    }
}
