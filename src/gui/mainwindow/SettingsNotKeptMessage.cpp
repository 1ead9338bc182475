#include "gui/mainwindow/SettingsNotKeptMessage.h"

#include "gui/platform/ConfigFolder.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/SpokenNote.h"

#include <QMessageBox>

namespace {

using Problem = GuardedSettings::Problem;

constexpr const char* kTitle = QT_TRANSLATE_NOOP("SettingsNotKeptMessage", "Settings not kept");
constexpr const char* kNotSavedText = QT_TRANSLATE_NOOP(
    "SettingsNotKeptMessage",
    "Could not save %1 in the file\n%2\n\n%3\n\nThe colours and every copy work as before, "
    "but %1 are kept only until the program ends.");
constexpr const char* kRecentSetsKept =
    QT_TRANSLATE_NOOP("SettingsNotKeptMessage", "the recent colour sets");
constexpr const char* kSwitchesKept = QT_TRANSLATE_NOOP(
    "SettingsNotKeptMessage", "the remembered switches (contrast bands, sliders in OKLCH)");

// Why, one sentence for each problem a save can meet.
const char* Cause(Problem problem) {
    switch (problem) {
    case Problem::None:
    case Problem::NoConfigFolder:
        break;
    case Problem::NotRegular:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage",
                                 "It is not a regular file: a folder, a pipe or a device.");
    case Problem::TooLarge:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage", "It is larger than %1 MB.");
    case Problem::LockNotRegular:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage", "Its lock file is not a regular file.");
    case Problem::LockBusy:
        return QT_TRANSLATE_NOOP(
            "SettingsNotKeptMessage",
            "Its lock file is held by another program, or is stale and cannot be removed.");
    case Problem::ReadOnlyFileSystem:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage",
                                 "The folder is on a read-only file system.");
    case Problem::FolderReadOnly:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage", "The folder is read-only.");
    case Problem::NoPermission:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage",
                                 "You have no permission to write in the folder.");
    case Problem::FileReadOnly:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage", "The file is read-only.");
    case Problem::DiskFull:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage", "The disk is full.");
    case Problem::NotWritten:
        return QT_TRANSLATE_NOOP("SettingsNotKeptMessage",
                                 "The system did not say why it could not be written.");
    }
    return "";
}

} // namespace

QString SettingsNotKeptMessage::Text(Kept kept, const QString& file, Problem problem) {
    if (problem == Problem::NoConfigFolder) {
        return tr(NoConfigFolderMessage());
    }
    QString cause = tr(Cause(problem));
    if (problem == Problem::TooLarge) {
        cause = cause.arg(GuardedSettings::kMostBytes >> 20);
    }
    return tr(kNotSavedText)
        .arg(tr(kept == Kept::RecentColourSets ? kRecentSetsKept : kSwitchesKept), file, cause);
}

void SettingsNotKeptMessage::Tell(Kept kept, const QString& file, Problem problem) {
    if (told_) {
        return;
    }
    told_ = true;
    const QString text = Text(kept, file, problem);
    // Beside the window rather than in its way: the copy that found the
    // problem has been made, and the next one may follow at once.
    auto* box = new QMessageBox(QMessageBox::Warning, tr(kTitle), text, QMessageBox::Ok, window_);
    box->setObjectName(QLatin1StringView(names::kSettingsNotKeptMessage));
    box->setModal(false);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
    SpokenNote::Say(window_, text);
}
