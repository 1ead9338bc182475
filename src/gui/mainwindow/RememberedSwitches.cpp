#include "gui/mainwindow/RememberedSwitches.h"

namespace {

constexpr QLatin1StringView kSwitchesFile("htmlpallux.conf");

} // namespace

RememberedSwitches::RememberedSwitches()
    : store_(GuardedSettings::PathInConfigFolder(kSwitchesFile)) {}

void RememberedSwitches::Set(QLatin1StringView key, bool on) {
    unsaved_.insert(key, on);
}

void RememberedSwitches::Set(QLatin1StringView key, int value) {
    unsaved_.insert(key, value);
}

bool RememberedSwitches::SavePending() {
    if (unsaved_.isEmpty()) {
        return true;
    }
    std::unique_ptr<GuardedSettings::Saving> saving = store_.ForWriting();
    if (saving == nullptr) {
        return false;
    }
    for (auto kept = unsaved_.cbegin(); kept != unsaved_.cend(); ++kept) {
        saving->Settings().setValue(kept.key(), kept.value());
    }
    if (!store_.Save(std::move(saving))) {
        return false;
    }
    unsaved_.clear();
    return true;
}
