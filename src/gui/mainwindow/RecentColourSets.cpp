#include "gui/mainwindow/RecentColourSets.h"

#include "gui/widgets/QtColour.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QStringList>

namespace {

constexpr const char* kEntryDescription = QT_TRANSLATE_NOOP(
    "RecentColourSets", "Background %1, text %2, link %3, visited link %4, active link %5");

// The file's place under the configuration folder, and its keys.
constexpr QLatin1StringView kRecentSetsFile("recent-colours.ini");
constexpr QLatin1StringView kVersionKey("RecentColourSets/version");
constexpr QLatin1StringView kSetsKey("RecentColourSets/sets");

// The swatch: the background as the square, the four other colours as small
// squares on it (text, link / visited, active), a grey edge around.
constexpr int kSwatchSize = 16;
constexpr int kInnerSize = 5;
const QColor kSwatchEdge(128, 128, 128);

QIcon Swatch(const colour::ColourSet& colours, qreal pixelRatio) {
    QPixmap pixmap(QSize(kSwatchSize, kSwatchSize) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, kSwatchSize, kSwatchSize, ToQColor(colours[0]));
    constexpr std::array<QPoint, 4> kCorners = {
        {{3, 3},
         {kSwatchSize - 3 - kInnerSize, 3},
         {3, kSwatchSize - 3 - kInnerSize},
         {kSwatchSize - 3 - kInnerSize, kSwatchSize - 3 - kInnerSize}}};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        painter.fillRect(QRect(kCorners[i], QSize(kInnerSize, kInnerSize)),
                         ToQColor(colours[i + 1]));
    }
    painter.setPen(kSwatchEdge);
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    painter.end();
    return {pixmap};
}

// "&1" .. "&9", then "1&0".
QString AccessKey(std::size_t index) {
    const QString number = QString::number(index + 1);
    return number.size() == 1 ? QLatin1Char('&') + number
                              : number.left(1) + QLatin1Char('&') + number.mid(1);
}

void Warn(const QString& file, const char* why) {
    // One line for whoever started the program from a terminal; the list
    // just starts empty.
    qWarning("recent colour sets in %s %s; starting with an empty list", qPrintable(file), why);
}

// The list a file that is there holds, which must say which version wrote it.
colour::KeptRecentSets KeptIn(const QSettings& settings) {
    if (!settings.contains(kVersionKey)) {
        return {{}, colour::KeptRecentSets::Problem::Corrupt};
    }
    const std::optional<std::string> version = settings.value(kVersionKey).toString().toStdString();
    std::vector<std::string> entries;
    for (const QString& entry : settings.value(kSetsKey).toStringList()) {
        entries.push_back(entry.toStdString());
    }
    return colour::ReadKeptRecentSets(version, entries);
}

constexpr const char* kNewerWarning = "come from a newer version and are left as they are";

} // namespace

RecentColourSets::RecentColourSets(QMenu* menu, QAction* clearAction, QString settingsFile)
    : QObject(menu), menu_(menu), clearAction_(clearAction),
      settingsFile_(std::move(settingsFile)) {
    connect(menu_, &QMenu::aboutToShow, this, &RecentColourSets::RebuildEntries);
}

const colour::RecentSets& RecentColourSets::Sets() {
    return Loaded();
}

colour::RecentSets& RecentColourSets::Loaded() {
    if (!sets_) {
        Load();
    }
    return *sets_;
}

QString RecentColourSets::SettingsFile() {
    // Looked up on first use, like everything else here.
    if (settingsFile_.isEmpty()) {
        settingsFile_ = GuardedSettings::PathInConfigFolder(kRecentSetsFile);
    }
    return settingsFile_;
}

GuardedSettings& RecentColourSets::Store() {
    if (!store_) {
        store_.emplace(SettingsFile());
    }
    return *store_;
}

void RecentColourSets::Load() {
    const QString file = SettingsFile();
    sets_.emplace();
    if (!QFileInfo::exists(file)) {
        return; // nothing kept yet
    }
    const std::unique_ptr<const QSettings> stored = Store().ForReading();
    if (stored == nullptr) {
        return; // told already; a save is refused too, and told to the user
    }
    const QSettings& settings = *stored;
    if (settings.status() != QSettings::NoError) {
        Warn(file,
             settings.status() == QSettings::AccessError ? "cannot be read" : "are not in order");
        return;
    }
    colour::KeptRecentSets kept = KeptIn(settings);
    switch (kept.problem) {
    case colour::KeptRecentSets::Problem::None:
        sets_ = std::move(kept.sets);
        break;
    case colour::KeptRecentSets::Problem::Corrupt:
        Warn(file, "are not in order");
        break;
    case colour::KeptRecentSets::Problem::Newer:
        Warn(file, kNewerWarning);
        keep_ = false;
        break;
    }
}

bool RecentColourSets::SavePending() {
    if (!keep_ || (unsaved_.Sets().empty() && !clearUnsaved_)) {
        return true;
    }
    Loaded();
    std::unique_ptr<GuardedSettings::Saving> saving = Store().ForWriting();
    if (saving == nullptr) {
        return false; // the list lives on in memory
    }
    QSettings& settings = saving->Settings();
    colour::RecentSets kept;
    if (!clearUnsaved_ && QFileInfo::exists(SettingsFile())) {
        colour::KeptRecentSets now = KeptIn(settings);
        switch (now.problem) {
        case colour::KeptRecentSets::Problem::None:
            kept = std::move(now.sets);
            break;
        case colour::KeptRecentSets::Problem::Corrupt:
            kept = *sets_; // a list that does not read gives way to this run's
            break;
        case colour::KeptRecentSets::Problem::Newer:
            // Another instance, of a newer program, wrote it since.
            qWarning("recent colour sets in %s %s; this run's are not kept",
                     qPrintable(SettingsFile()), kNewerWarning);
            keep_ = false;
            return true;
        }
    }
    sets_ = colour::MergeRecentSets(unsaved_, kept);
    QStringList texts;
    for (const colour::RecentSet& set : sets_->Sets()) {
        texts << QString::fromStdString(colour::RecentSetText(set));
    }
    settings.setValue(kVersionKey, colour::kRecentSetsVersion);
    settings.setValue(kSetsKey, texts);
    if (!Store().Save(std::move(saving))) {
        return false;
    }
    unsaved_.Clear();
    clearUnsaved_ = false;
    return true;
}

GuardedSettings::Problem RecentColourSets::Failure() const {
    return store_ ? store_->Failure() : GuardedSettings::Problem::None;
}

void RecentColourSets::Record(const colour::SchemePair& schemes) {
    const colour::RecentSet set = colour::RecentSetOf(schemes);
    Loaded().Record(set);
    unsaved_.Record(set);
}

void RecentColourSets::Clear() {
    Loaded().Clear();
    unsaved_.Clear();
    clearUnsaved_ = true;
    RebuildEntries();
}

void RecentColourSets::RebuildEntries() {
    for (QAction* entry : entries_) {
        menu_->removeAction(entry);
        delete entry;
    }
    entries_.clear();
    // The sets go above the separator that leads to "&Clear list".
    QAction* separator = menu_->actions().value(menu_->actions().indexOf(clearAction_) - 1);
    const std::vector<colour::RecentSet>& sets = Sets().Sets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const colour::ColourSet& colours = sets[i].light;
        QStringList texts;
        for (const colour::Rgb& rgb : colours) {
            texts << QString::fromStdString(colour::ColourText(rgb));
        }
        auto* entry =
            new QAction(Swatch(colours, menu_->devicePixelRatio()),
                        AccessKey(i) + QStringLiteral("  ") + texts.join(QLatin1Char(' ')), menu_);
        entry->setObjectName(QStringLiteral("mnu_attrib_recent_%1").arg(i + 1));
        QString description = tr(kEntryDescription);
        for (const QString& text : texts) {
            description = description.arg(text);
        }
        entry->setToolTip(description);
        entry->setStatusTip(description);
        connect(entry, &QAction::triggered, this, [this, set = sets[i]] { emit chosen(set); });
        menu_->insertAction(separator, entry);
        entries_.push_back(entry);
    }
    clearAction_->setEnabled(!sets.empty());
}
