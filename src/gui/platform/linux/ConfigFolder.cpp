/*
 * Derives the settings folder from the environment and holds the texts for when there is none.
 */
#include "gui/platform/ConfigFolder.h"

#include <QStandardPaths>

QString ProgramConfigFolder() {
    // A variable set to an empty string counts as unset; HOME=/home/a alone gives
    // /home/a/.config/htmlpallux/.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME")) {
        return {};
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/htmlpallux/");
}

const char* NoConfigFolderReason() {
    return "there is no configuration folder, as neither XDG_CONFIG_HOME nor HOME is set";
}

const char* NoConfigFolderMessage() {
    // Only marks the text for translation and returns the English; the caller must translate it in
    // this context.
    return QT_TRANSLATE_NOOP(
        "SettingsNotKeptMessage",
        "There is no configuration folder to keep settings in: neither HOME nor "
        "XDG_CONFIG_HOME is set, so nothing is written to disk.\n\nThe colours and every copy "
        "work as before, but the recent colour sets and the remembered switches are kept only "
        "until the program ends.");
}
