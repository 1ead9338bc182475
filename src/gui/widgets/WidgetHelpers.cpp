#include "gui/widgets/WidgetHelpers.h"

#include <QGuiApplication>
#include <QWindow>

void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* MakePlainLabel(QWidget* parent, const char* name, const QString& text, TwipPlace place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    PlaceInTwips(label, place);
    return label;
}

void ShowAndRaise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

bool OnWayland() {
    return QGuiApplication::platformName() == QLatin1StringView("wayland");
}

void NoDependentOnWayland(QWidget* window) {
    if (!OnWayland()) {
        return;
    }
    // Asking for its id makes the native window, whose dependency is set.
    static_cast<void>(window->winId());
    window->windowHandle()->setTransientParent(nullptr);
}
