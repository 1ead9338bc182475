#pragma once

class QWidget;

// Ends the program the way the Exit command does when the session ends it:
// popups and message boxes first, so no nested loop keeps running, then the
// main window, which takes every other window with it; nothing is asked.
// A paste or drop waiting for another program gives up first, and the
// windows close once it has returned: a drop's window is used again then.
void CloseEverything(QWidget* mainWindow);
