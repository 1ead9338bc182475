#include "gui/widgets/WidgetHelpers.h"

#include <QGuiApplication>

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
