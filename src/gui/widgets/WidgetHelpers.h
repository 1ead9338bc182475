// Small operations every window of the program uses on its controls.
#pragma once

#include "gui/widgets/Twips.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

// The control called `name` below `parent`. A name that finds nothing is a
// mistake in a control table: a debug build stops there, naming it.
template <typename T = QWidget> T* ChildNamed(const QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1StringView(name));
    Q_ASSERT_X(found != nullptr, "ChildNamed", name);
    return found;
}

// One colour of a control's palette.
void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// A label at its place that shows its text as it is: tags and typed text are
// never interpreted as markup.
QLabel* MakePlainLabel(QWidget* parent, const char* name, const QString& text, TwipPlace place);

// Shows a top-level window, or brings it forward when it is open already.
void ShowAndRaise(QWidget* window);

// On Wayland, a window made with the main window as its owner is shown as a
// window of its own, not as a dependent of the main window: weston hands the
// keyboard to a dependent whenever its main window is chosen, so the main
// window's keys did nothing while it was open. On X11 it stays a dependent,
// above the main window and out of the task bar. Call it before showing.
void NoDependentOnWayland(QWidget* window);

// Whether the program runs as a Wayland client, where the compositor, not
// the program, places windows.
bool OnWayland();
