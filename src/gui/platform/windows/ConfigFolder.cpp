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
