#pragma once

class QWidget;

// When the session ends the program, it closes the way the Exit command
// does: every window closes, nothing is asked, and the process ends with
// status 0, whatever was open (a menu, a message box). On Linux: SIGTERM,
// SIGHUP, SIGINT. On Windows: the console's Ctrl+C, Ctrl+Break and close,
// and the end of the session (log-off, shut-down).
void CloseOnTerminationSignals(QWidget* mainWindow);
