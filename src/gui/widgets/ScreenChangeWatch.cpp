/*
 * Qt's screen notices lead to one single-shot timer of zero length, whose timeout runs a pass over
 * the visible top-level windows. Screens present at the start are connected in the constructor,
 * later ones as they are added. The pass is static and keeps nothing between runs, so it can be
 * repeated at will.
 */
#include "gui/widgets/ScreenChangeWatch.h"

#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Menus, tooltips and the copy note place themselves each time they show,
// and go soon.
bool PlacesItself(const QWidget* window) {
    return (window->windowType() & Qt::Popup) == Qt::Popup || window->windowType() == Qt::ToolTip;
}

} // namespace

ScreenChangeWatch::ScreenChangeWatch(QObject* parent) : QObject(parent) {
    check_.setSingleShot(true);
    check_.setInterval(0);
    connect(&check_, &QTimer::timeout, this, &ScreenChangeWatch::KeepWindowsOnTheirScreens);
    for (QScreen* screen : QGuiApplication::screens()) {
        WatchScreen(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenChangeWatch::WatchScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenChangeWatch::CheckSoon);
}

void ScreenChangeWatch::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &ScreenChangeWatch::CheckSoon);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenChangeWatch::CheckSoon);
}

void ScreenChangeWatch::CheckSoon() {
    // Starting a running timer restarts it, so several notices handled before it fires give one
    // pass.
    check_.start();
}

void ScreenChangeWatch::KeepWindowsOnTheirScreens() {
    const bool compositorPlaces = OnWayland();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || PlacesItself(window) ||
            window->windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen)) {
            continue;
        }
        if (compositorPlaces) {
            FitToScreen(window);
        } else {
            KeepOnScreen(window);
        }
    }
}

void KeepWindowsOnScreens(QApplication* application) {
    // The application, as parent, owns the watch and deletes it, so no pointer is kept.
    new ScreenChangeWatch(application);
}
