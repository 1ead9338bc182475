#include "gui/platform/ConfigFolder.h"

#include <QStandardPaths>

QString ProgramConfigFolder() {
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME")) {
        return {};
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/htmlpallux/");
}
