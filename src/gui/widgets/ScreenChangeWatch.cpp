#include "gui/widgets/ScreenChangeWatch.h"

#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
    check_.start();
}

bool ScreenChangeWatch::eventFilter(QObject* watched, QEvent* event) {
    // A window's move to another screen is told by its QWindow, which exists
    // from the first showing on; the first showing is when to connect.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !PlacesItself(widget) && widget->windowHandle() != nullptr) {
            connect(widget->windowHandle(), &QWindow::screenChanged, this,
                    &ScreenChangeWatch::CheckSoon, Qt::UniqueConnection);
        }
    }
    return false;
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
    application->installEventFilter(new ScreenChangeWatch(application));
}
