// Where the program keeps its settings and recent colour sets.
#pragma once

#include <QString>

// The program's own folder in the user's configuration folder, ending in a
// slash; empty when the session names none. Linux:
// $XDG_CONFIG_HOME/htmlpallux/ (by default ~/.config/htmlpallux/), empty
// when neither XDG_CONFIG_HOME nor HOME is set (Qt would then name //.config,
// at the root of the file system). Windows: %APPDATA%\htmlpallux\, the
// roaming application data folder, empty when APPDATA is not set.
QString ProgramConfigFolder();

// Why ProgramConfigFolder() is empty, naming the variables the system takes
// the folder from: for the log, in English, and the whole message for the
// user, translated in the SettingsNotKeptMessage context.
const char* NoConfigFolderReason();
const char* NoConfigFolderMessage();
