// Attributes > "&Recent colour sets": what each copy records, what choosing
// a set does, the list kept in the configuration folder across runs, and
// files that cannot be used. Each test has its own $XDG_CONFIG_HOME.
#include "PosixTestSupport.h"
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/RecentColourSets.h"
#include "gui/widgets/GuardedSettings.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands in a settings file's place.
enum class SettingsFileStand { Missing, File, Folder, Fifo, LinkToFifo, Other };

const QString kRecentKnownTag =
    QStringLiteral(R"(<BODY BGCOLOR= "#FFFFFF" TEXT="#777777" )"
                   R"(LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >)");

} // namespace

Q_DECLARE_METATYPE(SettingsFileStand)

class RecentColoursTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config;

    QString settingsFile() const {
        return config->path() + QStringLiteral("/htmlpallux/recent-colours.ini");
    }
    void writeSettings(const QByteArray& content) {
        QVERIFY(QDir().mkpath(config->path() + QStringLiteral("/htmlpallux")));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Makes `path` a `stand`; a File holds `content`.
    bool make(SettingsFileStand stand, const QString& path, const QByteArray& content) {
        if (!QDir().mkpath(config->path() + QStringLiteral("/htmlpallux"))) {
            return false;
        }
        const QByteArray name = QFile::encodeName(path);
        switch (stand) {
        case SettingsFileStand::File: {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        }
        case SettingsFileStand::Folder:
            return QDir().mkpath(path);
        case SettingsFileStand::Fifo:
            return ::mkfifo(name.constData(), 0644) == 0;
        case SettingsFileStand::LinkToFifo:
            return ::mkfifo(QFile::encodeName(config->filePath(QStringLiteral("fifo"))), 0644) ==
                       0 &&
                   QFile::link(config->filePath(QStringLiteral("fifo")), path);
        case SettingsFileStand::Missing:
        case SettingsFileStand::Other:
            break;
        }
        return false;
    }
    // What stands at `path` now, a link judged by itself.
    static SettingsFileStand stat(const QString& path) {
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            return SettingsFileStand::Missing;
        }
        if (S_ISLNK(status.st_mode)) {
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
                           S_ISFIFO(status.st_mode)
                       ? SettingsFileStand::LinkToFifo
                       : SettingsFileStand::Other;
        }
        return S_ISREG(status.st_mode)    ? SettingsFileStand::File
               : S_ISDIR(status.st_mode)  ? SettingsFileStand::Folder
               : S_ISFIFO(status.st_mode) ? SettingsFileStand::Fifo
                                          : SettingsFileStand::Other;
    }
    QByteArray settingsContent() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        action(names::kAttributesPasteEntry)->trigger();
    }
    // Moves the red slider (the background is selected at start), then
    // copies the BODY tag: a set with that background.
    void copyWithRed(int red) {
        slider(names::kRedSlider)->setValue(red);
        QTest::mouseClick(child(names::kCopyButton), Qt::LeftButton);
    }
    static QString setWithRed(int red) {
        return QStringLiteral("#%1").arg(red, 2, 16, QLatin1Char('0')).toUpper() +
               QStringLiteral("0000 #404040 #404040 #404040 #404040");
    }
    // The submenu's entries as a user sees them when it opens.
    QStringList openRecentMenu() {
        auto* menu = child<QMenu>(names::kAttributesRecentMenu);
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        QStringList captions;
        for (QAction* entry : menu->actions()) {
            captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        }
        menu->hide();
        return captions;
    }
    QAction* recentEntry(int number) {
        return child<QAction>(QStringLiteral("mnu_attrib_recent_%1").arg(number).toLatin1());
    }

private slots:
    void init() {
        config = std::make_unique<QTemporaryDir>();
        QVERIFY(config->isValid());
        PointSettingsAt(config->path());
    }
    void cleanup() {
        window.reset();
        // A test that took write permission away from the folders gives it
        // back here, pass or fail, or the folder could not be removed by a
        // user who is not root and would stay behind in the temporary folder.
        for (const QString& folder :
             {config->path() + QStringLiteral("/htmlpallux"), config->path()}) {
            if (QFileInfo::exists(folder)) {
                QFile::setPermissions(folder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
        config.reset();
    }

    void startUpLeavesTheFileAlone() {
        // Not even a corrupt file is read, nor a warning given, before first use.
        writeSettings("this is not a settings file\n\x01\x02");
        QTest::failOnWarning(QRegularExpression(QStringLiteral("recent colour sets")));
        QVERIFY(StartMainWindow());
        QVERIFY(window->RecentSets()->SettingsFile() == settingsFile());
        QCOMPARE(settingsContent(), QByteArray("this is not a settings file\n\x01\x02"));
        config->remove();
        QVERIFY(StartMainWindow());
        QVERIFY(!QFile::exists(settingsFile()));
        QVERIFY(!QDir(config->path()).exists());
    }

    void copiesRecordNewestFirstAndChoosingSetsAllFive() {
        QVERIFY(StartMainWindow());
        QCOMPARE(openRecentMenu(),
                 (QStringList{QStringLiteral("-"), QStringLiteral("&Clear list")}));
        QVERIFY(!action(names::kAttributesRecentClearEntry)->isEnabled());

        paste(kRecentKnownTag);
        QTest::mouseClick(child(names::kCopyButton), Qt::LeftButton); // the BODY tag
        QCOMPARE(QApplication::clipboard()->text(), kRecentKnownTag);
        slider(names::kGreenSlider)->setValue(0x12); // the background, now #FF12FF
        action(names::kFileCssEntry)->trigger();
        action(names::kFileHtml5Entry)->trigger(); // the same five again: stays one entry
        QCOMPARE(openRecentMenu(),
                 (QStringList{QStringLiteral("&1  #FF12FF #777777 #0000FF #800080 #FF0000"),
                              QStringLiteral("&2  #FFFFFF #777777 #0000FF #800080 #FF0000"),
                              QStringLiteral("-"), QStringLiteral("&Clear list")}));
        QVERIFY(action(names::kAttributesRecentClearEntry)->isEnabled());
        QVERIFY(!recentEntry(1)->icon().isNull());
        QCOMPARE(recentEntry(2)->toolTip(),
                 QStringLiteral("Background #FFFFFF, text #777777, link #0000FF, visited link "
                                "#800080, active link #FF0000"));
        // The swatch shows the background with the four others on it.
        const QImage swatch = recentEntry(1)->icon().pixmap(16, 16).toImage();
        QCOMPARE(swatch.pixelColor(8, 1), QColor(0xFF, 0x12, 0xFF));
        QCOMPARE(swatch.pixelColor(5, 5), QColor(0x77, 0x77, 0x77));
        QCOMPARE(swatch.pixelColor(10, 10), QColor(0xFF, 0x00, 0x00));

        // Choosing the older set: all five, as a pasted BODY tag, and the
        // sliders take the selected attribute's colour so Copy keeps it.
        action(names::kAttributesTextEntry)->trigger();
        recentEntry(2)->trigger();
        QCOMPARE(window->BodyTag(), kRecentKnownTag);
        QCOMPARE(slider(names::kRedSlider)->value(), 0x77);
        QCOMPARE(child(names::kPreviewPane)->palette().color(QPalette::Window), QColor(Qt::white));
        QTest::mouseClick(child(names::kCopyButton), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), kRecentKnownTag);
        QCOMPARE(openRecentMenu().first(),
                 QStringLiteral("&1  #FFFFFF #777777 #0000FF #800080 #FF0000"));
    }

    void tenSetsOutliveARestart() {
        QVERIFY(StartMainWindow());
        for (int red = 1; red <= 12; ++red) {
            copyWithRed(red);
        }
        window.reset();
        QVERIFY(settingsContent().startsWith("[RecentColourSets]"));

        QVERIFY(StartMainWindow());
        const QStringList captions = openRecentMenu();
        QCOMPARE(captions.size(), 12); // ten sets, the separator, Clear list
        const QStringList keys = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0"};
        for (int i = 0; i < 10; ++i) {
            // Newest first: red 12 down to red 3.
            QCOMPARE(captions[i], keys[i] + QStringLiteral("  ") + setWithRed(12 - i));
        }
        // Start-up showed the design's colours, not a kept set.
        QCOMPARE(slider(names::kRedSlider)->value(), 0);

        action(names::kAttributesRecentClearEntry)->trigger();
        QCOMPARE(openRecentMenu().size(), 2);
        window.reset();
        QVERIFY(StartMainWindow());
        QCOMPARE(openRecentMenu().size(), 2);
    }

    // Another instance keeps a set between two copies of this one: the next
    // save keeps both, and the menu offers the merged list.
    void anotherInstancesSetsJoinAtTheNextCopy() {
        QVERIFY(StartMainWindow());
        copyWithRed(1);
        const QString other = QStringLiteral("#AAAAAA #404040 #404040 #404040 #404040");
        writeSettings(QStringLiteral("[RecentColourSets]\nversion=2\nsets=%1, %2\n")
                          .arg(other, setWithRed(1))
                          .toLatin1());
        QCOMPARE(openRecentMenu().size(), 3); // read at the first copy only
        copyWithRed(2);
        QCOMPARE(
            openRecentMenu(),
            (QStringList{QStringLiteral("&1  ") + setWithRed(2), QStringLiteral("&2  ") + other,
                         QStringLiteral("&3  ") + setWithRed(1), QStringLiteral("-"),
                         QStringLiteral("&Clear list")}));
        QVERIFY(settingsContent().contains(other.toLatin1()));
    }

    void unusableFilesGiveAnEmptyListAndOneWarning_data() {
        QTest::addColumn<SettingsFileStand>("stand");
        QTest::addColumn<QByteArray>("content"); // what a file in its place holds
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("replaced"); // does the next copy write a fresh list?
        QTest::newRow("not a settings file")
            << SettingsFileStand::File << QByteArray("this is not a settings file\n\x01\x02")
            << "are not in order" << true;
        QTest::newRow("no version")
            << SettingsFileStand::File
            << QByteArray("[RecentColourSets]\nsets=#000000 #404040 #404040 #404040 #404040\n")
            << "are not in order" << true;
        QTest::newRow("a set that does not read")
            << SettingsFileStand::File
            << QByteArray("[RecentColourSets]\nversion=1\nsets=#000000 #404040, red\n")
            << "are not in order" << true;
        QTest::newRow("written by a newer version")
            << SettingsFileStand::File
            << QByteArray("[RecentColourSets]\nversion=3\nsets=whatever comes next\n")
            << "come from a newer version" << false;
        // Nothing of these is opened: a FIFO would block the read for good, and
        // a save through the link would put a regular file where the FIFO is.
        QTest::newRow("a folder") << SettingsFileStand::Folder << QByteArray()
                                  << "not a regular file" << false;
        QTest::newRow("a FIFO") << SettingsFileStand::Fifo << QByteArray() << "not a regular file"
                                << false;
        QTest::newRow("a link to a FIFO")
            << SettingsFileStand::LinkToFifo << QByteArray() << "not a regular file" << false;
        // Read whole and written back on every copy, were it opened.
        QTest::newRow("larger than 1 MB")
            << SettingsFileStand::File
            << QByteArray("[RecentColourSets]\nversion=1\nsets=\n") + QByteArray(1 << 20, '#')
            << "larger than 1 MB" << false;
    }
    void unusableFilesGiveAnEmptyListAndOneWarning() {
        QFETCH(SettingsFileStand, stand);
        QFETCH(QByteArray, content);
        QFETCH(QString, warning);
        QFETCH(bool, replaced);
        QVERIFY(make(stand, settingsFile(), content));
        QVERIFY(StartMainWindow());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(settingsFile()) +
                                                QStringLiteral(".*") + warning));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("recent colour sets|settings in")));
        QCOMPARE(openRecentMenu(),
                 (QStringList{QStringLiteral("-"), QStringLiteral("&Clear list")}));
        // Read once: opening again, and copying, say nothing more.
        QCOMPARE(openRecentMenu().size(), 2);
        copyWithRed(0x33);
        QCOMPARE(openRecentMenu().first(), QStringLiteral("&1  ") + setWithRed(0x33));
        QCOMPARE(stat(settingsFile()), stand);
        if (stand == SettingsFileStand::File && replaced) {
            QVERIFY2(settingsContent().contains(setWithRed(0x33).toLatin1()),
                     settingsContent().constData());
        } else if (stand == SettingsFileStand::File) {
            QCOMPARE(settingsContent(), content);
        }
    }

    // A lock that cannot be had: the copy goes on, the list lives on in
    // memory, the save gives up within its short wait with one warning, and
    // the lock is left as it was.
    void locksThatCannotBeHadSkipTheSave_data() {
        QTest::addColumn<SettingsFileStand>("lock");
        QTest::newRow("a folder") << SettingsFileStand::Folder;
        QTest::newRow("a FIFO") << SettingsFileStand::Fifo;
        QTest::newRow("a stale lock that cannot be removed") << SettingsFileStand::File;
    }
    void locksThatCannotBeHadSkipTheSave() {
        QFETCH(SettingsFileStand, lock);
        const QString lockFile = settingsFile() + QStringLiteral(".lock");
        // A stale lock: a process id that runs no program of ours, in a
        // folder that does not let it be removed. Root removes anything, so
        // as root the save is made as nobody would make it.
        QVERIFY(make(lock, lockFile, QByteArray("999999999\nhtmlpallux\nnohost\n")));
        QVERIFY(QFile::setPermissions(config->path() + QStringLiteral("/htmlpallux"),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(config->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ExeGroup |
                                                          QFile::ExeOther));
        QVERIFY(StartMainWindow());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(settingsFile()) +
                                                QStringLiteral(".*cannot be locked")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("settings in")));
        const bool asRoot = ::geteuid() == 0;
        if (asRoot && lock == SettingsFileStand::File) {
            QCOMPARE(::seteuid(kNobody), 0);
        }
        QElapsedTimer timer;
        timer.start();
        copyWithRed(0x33);
        copyWithRed(0x34);
        const qint64 took = timer.elapsed();
        if (asRoot && lock == SettingsFileStand::File) {
            QCOMPARE(::seteuid(0), 0);
        }
        QVERIFY2(took < 3 * GuardedSettings::kLockWaitMilliseconds,
                 qPrintable(QString::number(took)));
        QCOMPARE(openRecentMenu().first(), QStringLiteral("&1  ") + setWithRed(0x34));
        QCOMPARE(stat(lockFile), lock);
        QVERIFY(!QFile::exists(settingsFile()));
    }
};

PALLUX_WINDOW_TEST(RecentColoursTest)
#include "RecentColoursTest.moc"
