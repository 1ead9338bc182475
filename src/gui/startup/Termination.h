#pragma once

class QWidget;

// When the session ends the program (SIGTERM, SIGHUP, SIGINT), it closes the
// way the Exit command does: every window closes, nothing is asked, and the
// process ends with status 0, whatever was open (a menu, a message box).
void CloseOnTerminationSignals(QWidget* mainWindow);
