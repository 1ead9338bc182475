#include "gui/widgets/FixedWindowsOnWayland.h"

#include "gui/widgets/WidgetHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QWidget>

namespace {

// Qt's own dialogs fix their size again (a message box on every showing, a
// layout on every change), so one change at start is not enough: the filter
// follows each time a window can have fixed itself.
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
        case QEvent::Show:         // before the window is mapped: windows fixed when made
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
    if (window == nullptr) {
        return;
    }
    // Only popups are left alone: menus and tooltips get no window states.
    if ((window->windowType() & Qt::Popup) == Qt::Popup || window->windowType() == Qt::ToolTip) {
        return;
    }
    // A layout that fixes its window's size (Qt's colour dialog has one) does
    // so again on every change; as a smallest size it keeps the design.
    if (QLayout* layout = window->layout();
        layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize) {
        layout->setSizeConstraint(QLayout::SetMinimumSize);
    }
    if (window->minimumSize() == window->maximumSize()) {
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void LetFixedWindowsTakeAnySizeOnWayland(QApplication* application) {
    if (!OnWayland()) {
        return;
    }
    application->installEventFilter(new WindowSizeWatch(application));
}
