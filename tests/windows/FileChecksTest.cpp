// The checks made before Qt opens a settings or help file, on whatever the
// file system puts in the file's place, through the program's own entry
// points: the Windows counterpart of the FIFO, device and owner rows of
// HelpFilesTest, RecentColoursTest and SettingsNotKeptTest, for the faults
// that exist on Windows too (a folder, a damaged or oversized file, a
// folder in a lock's place, a file changed under an open window).
#include "WindowTestMain.h"
#include "gui/help/Help.h"
#include "gui/help/HelpFileCheck.h"
#include "gui/mainwindow/SettingsNotKeptMessage.h"
#include "gui/platform/ConfigFolder.h"
#include "gui/widgets/GuardedSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What stands at the path under test.
enum class Stand { Missing, Folder, Empty, Random, TooLarge, HelpCopy, Small };

// Puts `stand` at `path`; false when the file system refused.
bool Make(Stand stand, const QString& path) {
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    switch (stand) {
    case Stand::Missing:
        return true;
    case Stand::Folder:
        return QDir().mkpath(path);
    case Stand::Empty:
        return write({});
    case Stand::Random:
        return write(QByteArray("not a database, only sixteen bytes and more"));
    case Stand::TooLarge:
        return write(QByteArray(GuardedSettings::kMostBytes + 1, 'x'));
    case Stand::HelpCopy:
        return QFile::copy(HelpFolder() + QStringLiteral("/tagpal.qhc"), path);
    case Stand::Small:
        return write(QByteArray("[General]\n"));
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Stand)
Q_DECLARE_METATYPE(HelpFileCheck::Problem)
Q_DECLARE_METATYPE(GuardedSettings::Problem)

class FileChecksTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

    QString Path(const char* name) const { return scratch.filePath(QLatin1String(name)); }

private slots:
    void helpFileKinds_data() {
        QTest::addColumn<Stand>("stand");
        QTest::addColumn<HelpFileCheck::Problem>("problem");
        using Problem = HelpFileCheck::Problem;
        QTest::newRow("missing") << Stand::Missing << Problem::Missing;
        QTest::newRow("a folder") << Stand::Folder << Problem::NotRegular;
        QTest::newRow("empty") << Stand::Empty << Problem::Damaged;
        QTest::newRow("other bytes") << Stand::Random << Problem::Damaged;
        QTest::newRow("a good copy") << Stand::HelpCopy << Problem::None;
    }
    void helpFileKinds() {
        QFETCH(Stand, stand);
        QFETCH(HelpFileCheck::Problem, problem);
        const QString path = Path(QTest::currentDataTag());
        QVERIFY(Make(stand, path));
        QCOMPARE(HelpFileCheck::Check(path), problem);
    }

    void searchIndexFolderHoldsOnlyFiles_data() {
        QTest::addColumn<Stand>("beside"); // what stands beside the index
        QTest::addColumn<HelpFileCheck::Problem>("problem");
        QTest::newRow("nothing") << Stand::Missing << HelpFileCheck::Problem::None;
        QTest::newRow("a file") << Stand::Small << HelpFileCheck::Problem::None;
        QTest::newRow("a folder") << Stand::Folder << HelpFileCheck::Problem::NotRegular;
    }
    void searchIndexFolderHoldsOnlyFiles() {
        QFETCH(Stand, beside);
        QFETCH(HelpFileCheck::Problem, problem);
        const QString folder = Path(QTest::currentDataTag()) + QStringLiteral("-index");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Make(Stand::HelpCopy, folder + QStringLiteral("/fts")));
        QVERIFY(Make(beside, folder + QStringLiteral("/beside")));
        QCOMPARE(HelpFileCheck::CheckFolderWith(folder, QStringLiteral("fts")), problem);
    }

    void settingsFileKinds_data() {
        QTest::addColumn<Stand>("file");
        QTest::addColumn<Stand>("lock");
        QTest::addColumn<GuardedSettings::Problem>("problem"); // for writing
        using Problem = GuardedSettings::Problem;
        QTest::newRow("missing") << Stand::Missing << Stand::Missing << Problem::None;
        QTest::newRow("a settings file") << Stand::Small << Stand::Missing << Problem::None;
        QTest::newRow("a folder") << Stand::Folder << Stand::Missing << Problem::NotRegular;
        QTest::newRow("larger than 1 MB") << Stand::TooLarge << Stand::Missing << Problem::TooLarge;
        QTest::newRow("its lock a folder")
            << Stand::Small << Stand::Folder << Problem::LockNotRegular;
    }
    void settingsFileKinds() {
        QFETCH(Stand, file);
        QFETCH(Stand, lock);
        QFETCH(GuardedSettings::Problem, problem);
        const QString path = Path(QTest::currentDataTag()) + QStringLiteral(".conf");
        QVERIFY(Make(file, path));
        QVERIFY(Make(lock, path + QStringLiteral(".lock")));
        QCOMPARE(GuardedSettings::CheckPath(path, true), problem);
        // Reading looks at the file alone, never at the lock.
        QCOMPARE(GuardedSettings::CheckPath(path, false),
                 problem == GuardedSettings::Problem::LockNotRegular
                     ? GuardedSettings::Problem::None
                     : problem);
    }

    // Without APPDATA there is nowhere to keep settings, and the message says
    // which variable Windows takes the folder from.
    void noSettingsFolderWithoutAppData() {
        const QByteArray appData = qgetenv("APPDATA");
        qunsetenv("APPDATA");
        const QString folder = ProgramConfigFolder();
        const QString text =
            SettingsNotKeptMessage::Text(SettingsNotKeptMessage::Kept::RecentColourSets, {},
                                         GuardedSettings::Problem::NoConfigFolder);
        qputenv("APPDATA", appData);
        QCOMPARE(folder, QString());
        QVERIFY2(text.startsWith(QStringLiteral("There is no configuration folder to keep "
                                                "settings in: APPDATA is not set, so nothing")),
                 qPrintable(text));
    }

    void stampsTellChangedFiles() {
        const QString path = Path("stamped");
        QCOMPARE(HelpFileCheck::StampOf(path), HelpFileCheck::Stamp{});
        QVERIFY(Make(Stand::Small, path));
        const HelpFileCheck::Stamp first = HelpFileCheck::StampOf(path);
        QVERIFY(first != HelpFileCheck::Stamp{});
        QCOMPARE(HelpFileCheck::StampOf(path), first);
        QVERIFY(Make(Stand::Random, path)); // rewritten, longer
        QVERIFY(HelpFileCheck::StampOf(path) != first);
        const HelpFileCheck::Stamp second = HelpFileCheck::StampOf(path);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner)); // made read-only
        QVERIFY(HelpFileCheck::StampOf(path) != second);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::remove(path));
        QCOMPARE(HelpFileCheck::StampOf(path), HelpFileCheck::Stamp{});
    }
};

PALLUX_WINDOW_TEST(FileChecksTest)
#include "FileChecksTest.moc"
