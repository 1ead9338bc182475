// Windows that stay on the screen when the screens change under them: a
// screen made smaller, taken away, or given a panel or dock. A window the
// user drags onto another screen is left alone: pulling it inside there
// would fight the drag. Every open window of the program that
// would then leave the free part of its screen is brought back inside it by
// KeepOnScreen: moved as little as needed and, when it can be resized, cut
// down to fit. A window that fits stays where it is; a window the window
// system sizes itself (maximised, full screen) is left to it. On Wayland the
// compositor places windows, so there only sizes change.
#pragma once

#include <QObject>
#include <QTimer>

class QApplication;
class QScreen;

class ScreenChangeWatch : public QObject {
public:
    explicit ScreenChangeWatch(QObject* parent);

    // One pass over the open windows, now. The watch runs it once after each
    // burst of changes; tests call it directly.
    static void KeepWindowsOnTheirScreens();

private:
    void WatchScreen(QScreen* screen);
    void CheckSoon();

    // One pass for a burst: a screen change arrives as several notices, and
    // a removed screen's windows go to another screen only after the notice
    // of its removal.
    QTimer check_;
};

// Installed once, at start-up; it only connects to the screens' notices.
void KeepWindowsOnScreens(QApplication* application);
