#include "gui/widgets/FixedWindowsOnWayland.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Qt's own dialogs fix their size again and again (a message box on every
// showing, the colour dialog's layout on every change), so one change at
// start is not enough: the filter follows each time a window can have fixed
// itself.
class WindowSizeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:       // before the window is mapped: windows fixed when made
        case QEvent::ShowToParent: // after a dialog's own show handler fixed it
            LetWindowTakeAnySize(widget);
            break;
        case QEvent::LayoutRequest:
            // The layout fixes the size while it handles this event; lift it
            // once it has.
            QMetaObject::invokeMethod(
                this, [window = QPointer<QWidget>(widget)] { LetWindowTakeAnySize(window); },
                Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void LetWindowTakeAnySize(QWidget* window) {
    if (window == nullptr || window->minimumSize() != window->maximumSize()) {
        return;
    }
    // Only popups are left alone: menus and tooltips get no window states.
    if ((window->windowType() & Qt::Popup) == Qt::Popup || window->windowType() == Qt::ToolTip) {
        return;
    }
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void LetFixedWindowsTakeAnySizeOnWayland(QApplication* application) {
    if (QGuiApplication::platformName() != QLatin1StringView("wayland")) {
        return;
    }
    application->installEventFilter(new WindowSizeWatch(application));
}
