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
    // to the top of the list, which is then kept.
    void Record(const colour::SchemePair& schemes);
    // "&Clear list": the list empties, kept so too.
    void Clear();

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
    void Save();
    void RebuildEntries();

    QMenu* menu_;
    QAction* clearAction_;
    QString settingsFile_;
    std::optional<GuardedSettings> store_;
    std::optional<colour::RecentSets> sets_;
    bool keep_ = true; // false: the file belongs to a newer program
    std::vector<QAction*> entries_;
};
