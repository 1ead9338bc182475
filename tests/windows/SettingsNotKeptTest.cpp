// Settings that cannot be written: the copy goes on, one message in the run
// names the file and the cause, and what changed meanwhile is saved once
// saving works again. Each test has its own $XDG_CONFIG_HOME.
#include "PosixTestSupport.h"
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/RecentColourSets.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What keeps the settings from being written.
enum class Obstacle {
    ReadOnlyFolder,     // the program's folder without write permission
    ReadOnlyFile,       // the recent sets' file without write permission
    Fifo,               // a FIFO where the recent sets' file belongs
    ReadOnlyFileSystem, // the folder a read-only mount (root only)
    FullDisk,           // the folder a tiny tmpfs, filled up (root only)
};

constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;

// A kept list with one set, as this program writes it.
const QByteArray kKeptList =
    "[RecentColourSets]\nversion=2\nsets=#123456 #404040 #404040 #404040 #404040\n";

} // namespace

Q_DECLARE_METATYPE(Obstacle)

class SettingsNotKeptTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config;
    bool mounted = false;
    bool asNobody = false;
    QString filler;

    QString folder() const { return config->path() + QStringLiteral("/htmlpallux"); }
    QString recentFile() const { return folder() + QStringLiteral("/recent-colours.ini"); }
    QString switchesFile() const { return folder() + QStringLiteral("/htmlpallux.conf"); }
    QByteArray content(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Root writes through any permission; a permission obstacle is then met
    // as nobody, who is given the folders to be stopped by their modes alone.
    bool becomeNobodyForPermissions() {
        if (::geteuid() != 0) {
            return true;
        }
        asNobody = true;
        for (const QString& path : {folder(), recentFile()}) {
            if (QFileInfo::exists(path) &&
                ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0) {
                return false;
            }
        }
        return QFile::setPermissions(config->path(), kOpenFolder);
    }
    // What runs as nobody when root runs the test, each save in it.
    template <typename Step> void asUser(Step step) {
        if (asNobody) {
            QCOMPARE(::seteuid(kNobody), 0);
        }
        step();
        if (asNobody) {
            QCOMPARE(::seteuid(0), 0);
        }
    }

    // Puts `obstacle` in place; false with a reason in `why` where this run
    // cannot (mounting needs root).
    bool block(Obstacle obstacle, QString& why) {
        if (!QDir().mkpath(folder())) {
            why = QStringLiteral("no folder");
            return false;
        }
        const QByteArray name = QFile::encodeName(folder());
        switch (obstacle) {
        case Obstacle::ReadOnlyFolder:
            return becomeNobodyForPermissions() && QFile::setPermissions(folder(), kReadOnlyFolder);
        case Obstacle::ReadOnlyFile: {
            QFile file(recentFile());
            return file.open(QIODevice::WriteOnly) && file.write(kKeptList) == kKeptList.size() &&
                   becomeNobodyForPermissions() &&
                   file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        case Obstacle::Fifo:
            return ::mkfifo(QFile::encodeName(recentFile()).constData(), 0644) == 0;
        case Obstacle::ReadOnlyFileSystem:
        case Obstacle::FullDisk:
            break;
        }
        if (::geteuid() != 0) {
            why = QStringLiteral("a tmpfs of its own needs root to mount; not run as root");
            return false;
        }
        const bool readOnly = obstacle == Obstacle::ReadOnlyFileSystem;
        if (::mount("tmpfs", name.constData(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=64k") !=
            0) {
            why = QStringLiteral("mount: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        mounted = true;
        if (readOnly) {
            return true;
        }
        // Fill it to the last block.
        filler = folder() + QStringLiteral("/filler");
        QFile fill(filler);
        if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(4096, 'x');
        while (fill.write(block) > 0) {
        }
        return true;
    }
    // Takes the obstacle away again: permissions back, space back.
    void unblock() {
        if (!filler.isEmpty()) {
            QFile::remove(filler);
            filler.clear();
        }
        if (asNobody) {
            ::chown(QFile::encodeName(folder()).constData(), 0, 0);
            asNobody = false;
        }
        if (QFileInfo::exists(folder())) {
            QFile::setPermissions(folder(), kOpenFolder);
        }
    }

    QList<QMessageBox*> messages() {
        return window->findChildren<QMessageBox*>(
            QLatin1StringView(names::kSettingsNotKeptMessage));
    }
    void copy() { QTest::mouseClick(child(names::kCopyButton), Qt::LeftButton); }
    void toggleContrastBands() { action(names::kAttributesBandsEntry)->trigger(); }

private slots:
    void init() {
        config = std::make_unique<QTemporaryDir>();
        QVERIFY(config->isValid());
        PointSettingsAt(config->path());
    }
    void cleanup() {
        window.reset();
        unblock();
        if (mounted) {
            ::umount2(QFile::encodeName(folder()).constData(), MNT_DETACH);
            mounted = false;
        }
        QFile::setPermissions(config->path(), kOpenFolder);
        config.reset();
    }

    void aFailedSaveIsToldOnceWithFileAndCause_data() {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only folder") << Obstacle::ReadOnlyFolder << "The folder is read-only.";
        QTest::newRow("read-only file") << Obstacle::ReadOnlyFile << "The file is read-only.";
        QTest::newRow("not a regular file")
            << Obstacle::Fifo << "It is not a regular file: a folder, a pipe or a device.";
        QTest::newRow("read-only file system")
            << Obstacle::ReadOnlyFileSystem << "The folder is on a read-only file system.";
        QTest::newRow("full disk") << Obstacle::FullDisk << "The disk is full.";
    }
    void aFailedSaveIsToldOnceWithFileAndCause() {
        QFETCH(Obstacle, obstacle);
        QFETCH(QString, cause);
        QString why;
        if (!block(obstacle, why)) {
            QVERIFY2(!why.isEmpty(), "the obstacle could not be put in place");
            QSKIP(qPrintable(why));
        }
        QVERIFY(StartMainWindow());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(recentFile()) +
                                                QStringLiteral(" (not saved|skipped)")));
        asUser([this] { copy(); });
        // The copy is made all the same, and its set is offered in this run.
        QCOMPARE(QApplication::clipboard()->text(), window->BodyTag());
        QCOMPARE(window->RecentSets()->Sets().Sets().front().light[0], (colour::Rgb{0, 0, 0}));

        QCOMPARE(messages().size(), 1);
        QMessageBox* message = messages().front();
        QVERIFY(message->isVisible());
        QVERIFY(!message->isModal());
        QCOMPARE(message->text(),
                 QStringLiteral("Could not save the recent colour sets in the file\n%1\n\n%2\n\n"
                                "The colours and every copy work as before, but the recent "
                                "colour sets are kept only until the program ends.")
                     .arg(recentFile(), cause));

        // Later failures, of either file, stay quiet.
        message->close();
        QTRY_VERIFY(messages().isEmpty());
        asUser([this] {
            toggleContrastBands();
            copy();
        });
        QVERIFY(messages().isEmpty());
    }

    void withoutHomeOrXdgNothingIsWrittenAndTheMessageSaysSo() {
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        // A folder made relative to where the program runs would land here.
        const QString wasCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(config->path()));
        const bool rootHadConfig = QFileInfo::exists(QStringLiteral("/.config"));
        QVERIFY(StartMainWindow());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "neither XDG_CONFIG_HOME nor HOME is set")));
        copy();
        toggleContrastBands();
        copy();
        QCOMPARE(window->RecentSets()->Sets().Sets().size(), std::size_t{1});
        QCOMPARE(messages().size(), 1);
        const QString text = messages().front()->text();
        window->close(); // a last try at quit
        window.reset();
        QDir::setCurrent(wasCurrent);
        qputenv("HOME", home);

        QVERIFY2(text.startsWith(QStringLiteral(
                     "There is no configuration folder to keep settings in: neither HOME "
                     "nor XDG_CONFIG_HOME is set, so nothing is written to disk.")),
                 qPrintable(text));
        QVERIFY(
            QDir(config->path())
                .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        QCOMPARE(QFileInfo::exists(QStringLiteral("/.config")), rootHadConfig);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/.config/htmlpallux")));
    }

    // A switch and a set changed while saving failed are kept once it works
    // again: at the next save of any setting, or at quit.
    void whatFailedToSaveIsSavedOnceSavingWorks_data() {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<bool>("atQuit"); // else at the next copy
        QTest::newRow("read-only folder, then a copy") << Obstacle::ReadOnlyFolder << false;
        QTest::newRow("read-only folder, then quit") << Obstacle::ReadOnlyFolder << true;
        QTest::newRow("full disk, then a copy") << Obstacle::FullDisk << false;
    }
    void whatFailedToSaveIsSavedOnceSavingWorks() {
        QFETCH(Obstacle, obstacle);
        QFETCH(bool, atQuit);
        QString why;
        if (!block(obstacle, why)) {
            QVERIFY2(!why.isEmpty(), "the obstacle could not be put in place");
            QSKIP(qPrintable(why));
        }
        QVERIFY(StartMainWindow());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(switchesFile()) +
                                                QStringLiteral(" not saved")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(recentFile()) +
                                                QStringLiteral(" not saved")));
        asUser([this] {
            toggleContrastBands(); // off
            copy();
        });
        QCOMPARE(messages().size(), 1);
        QVERIFY(!QFile::exists(switchesFile()));
        QVERIFY(!QFile::exists(recentFile()));

        unblock();
        if (atQuit) {
            window->close();
        } else {
            copy();
        }
        QVERIFY2(content(switchesFile()).contains("ShowContrastBands=false"),
                 content(switchesFile()).constData());
        QVERIFY2(content(recentFile()).contains("#000000 #404040 #404040 #404040 #404040"),
                 content(recentFile()).constData());
    }
};

PALLUX_WINDOW_TEST(SettingsNotKeptTest)
#include "SettingsNotKeptTest.moc"
