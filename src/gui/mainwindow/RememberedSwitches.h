// The switches the program remembers from one run to the next (the contrast
// bands, the sliders in OKLCH, the colour-vision checks and their severity), in the user's
// configuration folder
// ($XDG_CONFIG_HOME/htmlpallux/htmlpallux.conf). A switch changed while its
// save fails stays unsaved, and goes with the next save that works.
#pragma once

#include "gui/widgets/GuardedSettings.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>

class RememberedSwitches {
public:
    RememberedSwitches();

    // The settings as kept; nullptr when the file must not be read.
    std::unique_ptr<const QSettings> ForReading() { return store_.ForReading(); }
    // Sets the switch `key`, to be kept at the next SavePending().
    void Set(QLatin1StringView key, bool on);
    // Sets the choice `key` that is a number, such as a percentage.
    void Set(QLatin1StringView key, int value);
    // Keeps the switches set since the last save that worked. False when
    // they could not be written; Failure() says why.
    bool SavePending();
    [[nodiscard]] GuardedSettings::Problem Failure() const { return store_.Failure(); }
    [[nodiscard]] const QString& SettingsFile() const { return store_.Path(); }

private:
    GuardedSettings store_;
    QMap<QString, QVariant> unsaved_;
};
