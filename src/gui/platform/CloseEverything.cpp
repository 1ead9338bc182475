/*
 * Closes popups, then modal windows, then the main window and quits, either at once or from a
 * queued call when a clipboard read had to be cancelled.
 */
#include "gui/platform/CloseEverything.h"

#include "gui/platform/ClipboardText.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

void CloseWindows(QWidget* mainWindow) {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
    }
    if (mainWindow != nullptr) {
        mainWindow->close();
    }
    QCoreApplication::quit();
}

} // namespace

void CloseEverything(QWidget* mainWindow) {
    if (EndClipboardRead()) {
        // Queued because EndClipboardRead only tells the read's nested loop to quit; its callers
        // still have to return.
        QTimer::singleShot(0, mainWindow,
                           [window = QPointer<QWidget>(mainWindow)] { CloseWindows(window); });
        return;
    }
    CloseWindows(mainWindow);
}
