// The one message of a run that settings cannot be kept: which file, why,
// and that the colours and copies work all the same. It does not take the
// keyboard, nor stop anything; later failures in the same run say nothing
// more (the terminal hears of each file once, from GuardedSettings).
#pragma once

#include "gui/widgets/GuardedSettings.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

class SettingsNotKeptMessage {
    Q_DECLARE_TR_FUNCTIONS(SettingsNotKeptMessage)

public:
    // What a settings file holds.
    enum class Kept { RecentColourSets, RememberedSwitches };

    explicit SettingsNotKeptMessage(QWidget* window) : window_(window) {}

    // Tells, the first time only, that `kept` could not be saved in `file`
    // for `problem`.
    void Tell(Kept kept, const QString& file, GuardedSettings::Problem problem);

    // The message's text.
    static QString Text(Kept kept, const QString& file, GuardedSettings::Problem problem);

private:
    QWidget* window_;
    bool told_ = false;
};
