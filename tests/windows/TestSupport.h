// Small helpers the window tests share.
#pragma once

#include "core/colour/Rgb.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

// Data-driven tests take colours as values.
Q_DECLARE_METATYPE(colour::Rgb)

// Points the program's settings folder at `folder` for this process, so that
// a test never reads or writes the user's own: $XDG_CONFIG_HOME on Linux,
// %APPDATA% on Windows; each is ignored on the other system.
inline void PointSettingsAt(const QString& folder) {
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    qputenv("APPDATA", QDir::toNativeSeparators(folder).toLocal8Bit());
}

// One part of a horizontal scroll bar (an arrow, the trough on one side of
// the thumb, the thumb, the groove) as the style places it.
inline QRect ScrollBarPartRect(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The middle of one part, where a user would click or grab it.
inline QPoint ScrollBarPartCentre(QScrollBar* bar, QStyle::SubControl part) {
    return ScrollBarPartRect(bar, part).center();
}

// Makes a window the active one. The offscreen platform activates only the
// first window by itself.
inline bool Activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The control called `name` below `parent`; a missing one ends the test run
// with its name, since every later step would only fail more obscurely.
template <typename T = QWidget> T* ChildOf(const QObject* parent, const QString& name) {
    auto* found = parent->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return found;
}

// A fresh main window for each test function, as start-up leaves it and
// active. A test class derives from QObject and this, calls
// StartMainWindow() in its init() and window.reset() in its cleanup().
class MainWindowFixture {
protected:
    std::unique_ptr<MainWindow> window;

    [[nodiscard]] bool StartMainWindow() {
        window = std::make_unique<MainWindow>();
        window->StartUp();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename T = QWidget> T* child(const char* name) {
        return ChildOf<T>(window.get(), QLatin1String(name));
    }
    template <typename T = QWidget> T* child(const QObject* parent, const QString& name) {
        return ChildOf<T>(parent, name);
    }
    QAction* action(const char* name) { return child<QAction>(name); }
    QScrollBar* slider(const char* name) { return child<QScrollBar>(name); }
};
