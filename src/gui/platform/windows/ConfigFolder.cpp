#include "gui/platform/ConfigFolder.h"

#include <QDir>

// Qt's GenericConfigLocation is the local (not roaming) folder on Windows;
// settings follow the user from machine to machine, so the roaming one.
QString ProgramConfigFolder() {
    const QString appData = qEnvironmentVariable("APPDATA");
    if (appData.isEmpty()) {
        return {};
    }
    return QDir::fromNativeSeparators(appData) + QStringLiteral("/htmlpallux/");
}

const char* NoConfigFolderReason() {
    return "there is no configuration folder, as APPDATA is not set";
}

const char* NoConfigFolderMessage() {
    return QT_TRANSLATE_NOOP(
        "SettingsNotKeptMessage",
        "There is no configuration folder to keep settings in: APPDATA is not set, so "
        "nothing is written to disk.\n\nThe colours and every copy work as before, but the "
        "recent colour sets and the remembered switches are kept only until the program ends.");
}
