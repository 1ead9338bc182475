#include "gui/widgets/CenterWindow.h"

#include "gui/widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterWindow(QWidget* window, double divisor) {
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QSize screenSize = screen->geometry().size();
    // The outer size, frame included, once the window system has told us the
    // frame; before the first show it is the client size.
    const QSize windowSize = window->frameGeometry().size();
    const auto place = placement::CenteredPlace(
        {PixelsToTwips(screenSize.width()), PixelsToTwips(screenSize.height())},
        {PixelsToTwips(windowSize.width()), PixelsToTwips(windowSize.height())}, divisor);
    window->move(screen->geometry().topLeft() +
                 QPoint(TwipsToPixels(place.left), TwipsToPixels(place.top)));
}
