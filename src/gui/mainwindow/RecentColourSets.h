// Attributes > "&Recent colour sets": the five colours of the last ten copies,
// newest first, each with a swatch, kept in the user's configuration folder
// ($XDG_CONFIG_HOME/htmlpallux/recent-colours.ini) so they outlive the run.
//
// Nothing is read or created before first use: the file is read when the
// submenu is about to show or at the first copy, whichever comes first.
// A file that cannot be read, does not read as a list, or comes from a newer
// program gives an empty list and one warning on stderr; a newer program's
// file is then left as it is, and this run's sets are kept in memory only.
// A file that is not a regular file of sane size, or whose lock cannot be
// had, is neither read nor written (see GuardedSettings).
//
// Several instances share the file. Each save reads it again, under the
// lock, and keeps the sets this run recorded since its last save above those
// the file holds now; the menu then shows that merged list. Sets a save could
// not write stay unsaved and go with the next save that works.
#pragma once

#include "core/colour/RecentSets.h"
#include "gui/widgets/GuardedSettings.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class QAction;
class QMenu;

class RecentColourSets : public QObject {
    Q_OBJECT

public:
    // `menu` already holds the fixed entries (a separator, then "&Clear list"
    // as `clearAction`, which the owner connects to Clear); the sets go in
    // above them, and "&Clear list" is enabled only when there are any. An empty `settingsFile`
    // means the file in the user's configuration folder.
    RecentColourSets(QMenu* menu, QAction* clearAction, QString settingsFile = {});

    // A copy of these colours, both schemes and their focus colours: they go
    // to the top of the list, to be kept at the next SavePending().
    void Record(const colour::SchemePair& schemes);
    // "&Clear list": the list empties, and the kept one with it at the next
    // SavePending().
    void Clear();
    // Keeps what changed since the last save that worked, merged with what
    // the file holds now. False when that could not be written; Failure()
    // says why. Nothing to keep is no failure, nor is a file a newer program
    // wrote, which is left as it is.
    bool SavePending();
    [[nodiscard]] GuardedSettings::Problem Failure() const;

    // The list, read from the file on the first call.
    [[nodiscard]] const colour::RecentSets& Sets();
    // Where the list is kept.
    [[nodiscard]] QString SettingsFile();

signals:
    // One of the sets was chosen in the submenu.
    void chosen(const colour::RecentSet& set);

private:
    // The list, read from the file first when this run has not yet.
    colour::RecentSets& Loaded();
    GuardedSettings& Store();
    void Load();
    void RebuildEntries();

    QMenu* menu_;
    QAction* clearAction_;
    QString settingsFile_;
    std::optional<GuardedSettings> store_;
    std::optional<colour::RecentSets> sets_;
    colour::RecentSets unsaved_; // recorded since the last save that worked
    bool clearUnsaved_ = false;  // "Clear list" since then
    bool keep_ = true;           // false: the file belongs to a newer program
    std::vector<QAction*> entries_;
};
