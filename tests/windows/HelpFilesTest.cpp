// Help files that are not what they should be: each gives a message that
// names the cause, quickly, and never a hang or a blank help window; and the
// topic pane loads nothing from outside the compiled document.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "gui/help/Help.h"
#include "gui/help/HelpFileCheck.h"
#include "gui/help/HelpWindow.h"
#include "gui/help/TopicBrowser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Problem = HelpFileCheck::Problem;
Q_DECLARE_METATYPE(HelpFileCheck::Problem)

namespace {

QString BuiltHelp(const QString& name) {
    return QDir(HelpFolder()).filePath(name);
}

// What can stand where a help file should be. Each kind makes `path` that.
enum class HelpFileStand {
    Missing,
    Folder,
    Fifo,
    Socket,
    DevZero,
    Random,
    HalfLength,
    Empty,
    Copy
};

bool Make(HelpFileStand kind, const QString& path, const QString& original) {
    const QByteArray name = QFile::encodeName(path);
    QFile::remove(path);
    switch (kind) {
    case HelpFileStand::Missing:
        return true;
    case HelpFileStand::Folder:
        return QDir().mkpath(path);
    case HelpFileStand::Fifo:
        return ::mkfifo(name.constData(), 0644) == 0;
    case HelpFileStand::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd); // the socket file stays, with nobody listening
        return made;
    }
    case HelpFileStand::DevZero:
        return QFile::link("/dev/zero", path);
    case HelpFileStand::Random:
    case HelpFileStand::HalfLength:
    case HelpFileStand::Empty:
    case HelpFileStand::Copy: {
        QFile source(original);
        QFile out(path);
        if (!source.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
            return false;
        }
        QByteArray bytes = source.readAll();
        if (kind == HelpFileStand::Random) {
            for (char& c : bytes) {
                c = static_cast<char>(QRandomGenerator::global()->bounded(256));
            }
        } else if (kind == HelpFileStand::HalfLength) {
            bytes.truncate(bytes.size() / 2);
        } else if (kind == HelpFileStand::Empty) {
            bytes.clear();
        }
        return out.write(bytes) == bytes.size();
    }
    }
    return false;
}

// Whether anything in a folder was opened: inotify reports every open in a
// folder, so a file the pane must not load can be watched.
class OpenWatch {
public:
    explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { ::close(fd_); }
    [[nodiscard]] bool SawOpen() const {
        alignas(inotify_event) char buffer[4096];
        return ::read(fd_, buffer, sizeof buffer) > 0;
    }

private:
    int fd_;
};

} // namespace

class HelpFilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch;

    void kinds() {
        QTest::addColumn<HelpFileStand>("kind");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("missing") << HelpFileStand::Missing << Problem::Missing;
        QTest::newRow("a folder") << HelpFileStand::Folder << Problem::NotRegular;
        QTest::newRow("a FIFO") << HelpFileStand::Fifo << Problem::NotRegular;
        QTest::newRow("a socket") << HelpFileStand::Socket << Problem::NotRegular;
        QTest::newRow("a link to /dev/zero") << HelpFileStand::DevZero << Problem::NotRegular;
        QTest::newRow("random bytes") << HelpFileStand::Random << Problem::Damaged;
        QTest::newRow("empty") << HelpFileStand::Empty << Problem::Damaged;
    }

private slots:
    void initTestCase() {
        QVERIFY(scratch.isValid());
        QVERIFY2(QFile::exists(BuiltHelp("tagpal.qhc")), qPrintable(HelpFolder()));
    }

    // The check itself: the cause named, within a second, for the collection.
    void checkNamesTheCause_data() {
        kinds();
        QTest::newRow("a good copy") << HelpFileStand::Copy << Problem::None;
    }
    void checkNamesTheCause() {
        QFETCH(HelpFileStand, kind);
        QFETCH(Problem, problem);
        const QString path =
            scratch.filePath(QString(QTest::currentDataTag()).replace('/', '_') + ".qhc");
        QVERIFY(Make(kind, path, BuiltHelp("tagpal.qhc")));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(HelpFileCheck::Check(path), problem);
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(HelpFileCheck::ProblemWith(path).isEmpty(), problem == Problem::None);
    }

    void unreadableIsNamedAsSuch() {
        const QString path = scratch.filePath("unreadable.qhc");
        QVERIFY(Make(HelpFileStand::Copy, path, BuiltHelp("tagpal.qhc")));
        QVERIFY(QFile::setPermissions(path, {}));
        // Root reads every file: as root, look at it as nobody would, through
        // a folder that nobody may enter.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ExeOther));
            QCOMPARE(::seteuid(kNobody), 0);
        }
        const Problem problem = HelpFileCheck::Check(path);
        if (asRoot) {
            QCOMPARE(::seteuid(0), 0);
        }
        QCOMPARE(problem, Problem::NotReadable);
    }

    // The pages file beside a good collection: whatever stands there, opening
    // the help gives a reason that names that file and the cause, within a
    // second, instead of a blank window or a hang.
    void pagesThatCannotBeReadGiveAReason_data() {
        kinds();
        QTest::newRow("half its length") << HelpFileStand::HalfLength << Problem::Damaged;
    }
    void pagesThatCannotBeReadGiveAReason() {
        QFETCH(HelpFileStand, kind);
        QFETCH(Problem, problem);
        QTemporaryDir folder;
        const QString collection = folder.filePath("tagpal.qhc");
        const QString pages = folder.filePath("tagpal.qch");
        QVERIFY(QFile::copy(BuiltHelp("tagpal.qhc"), collection));
        QVERIFY(Make(kind, pages, BuiltHelp("tagpal.qch")));
        QElapsedTimer timer;
        timer.start();
        HelpWindow window(nullptr, "tagpal.hlp", collection, "HTML Pallux Help");
        QVERIFY(!window.Open());
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY2(window.ErrorText().contains(pages), qPrintable(window.ErrorText()));
        QVERIFY2(window.ErrorText().contains(HelpFileCheck::Reason(problem)),
                 qPrintable(window.ErrorText()));
    }

    void goodPagesOpen() {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(BuiltHelp("tagpal.qhc"), folder.filePath("tagpal.qhc")));
        QVERIFY(QFile::copy(BuiltHelp("tagpal.qch"), folder.filePath("tagpal.qch")));
        HelpWindow window(nullptr, "tagpal.hlp", folder.filePath("tagpal.qhc"), "HTML Pallux Help");
        QVERIFY2(window.Open(), qPrintable(window.ErrorText()));
    }

    // The search index beside the collection (".tagpal/fts"): whatever
    // stands there, the help opens at once, and a broken index is never
    // handed to the search (whose thread would block on a FIFO, and the exit
    // with it); its tab says why instead.
    void searchIndexThatCannotBeReadIsNeverSearched_data() {
        QTest::addColumn<QString>("replaced"); // ".tagpal" or ".tagpal/fts"
        QTest::addColumn<HelpFileStand>("kind");
        QTest::addColumn<bool>("searchable");
        QTest::newRow("the index a FIFO") << ".tagpal/fts" << HelpFileStand::Fifo << false;
        QTest::newRow("the index a folder") << ".tagpal/fts" << HelpFileStand::Folder << false;
        QTest::newRow("the index random bytes") << ".tagpal/fts" << HelpFileStand::Random << false;
        QTest::newRow("the index missing") << ".tagpal/fts" << HelpFileStand::Missing << false;
        QTest::newRow("its folder a FIFO") << ".tagpal" << HelpFileStand::Fifo << false;
        QTest::newRow("a FIFO beside the index")
            << ".tagpal/fts-journal" << HelpFileStand::Fifo << false;
        QTest::newRow("a good copy") << ".tagpal/fts" << HelpFileStand::Copy << true;
    }
    void searchIndexThatCannotBeReadIsNeverSearched() {
        QFETCH(QString, replaced);
        QFETCH(HelpFileStand, kind);
        QFETCH(bool, searchable);
        QTemporaryDir folder;
        QVERIFY(QFile::copy(BuiltHelp("tagpal.qhc"), folder.filePath("tagpal.qhc")));
        QVERIFY(QFile::copy(BuiltHelp("tagpal.qch"), folder.filePath("tagpal.qch")));
        QVERIFY(QDir().mkpath(folder.filePath(".tagpal")));
        QVERIFY(QFile::copy(BuiltHelp(".tagpal/fts"), folder.filePath(".tagpal/fts")));
        if (replaced == ".tagpal") {
            QVERIFY(QDir(folder.filePath(".tagpal")).removeRecursively());
        }
        QVERIFY(Make(kind, folder.filePath(replaced), BuiltHelp(".tagpal/fts")));
        QElapsedTimer timer;
        timer.start();
        {
            HelpWindow window(nullptr, "tagpal.hlp", folder.filePath("tagpal.qhc"),
                              "HTML Pallux Help");
            QVERIFY2(window.Open(), qPrintable(window.ErrorText()));
            auto* why = window.findChild<QLabel*>("searchUnavailable");
            QCOMPARE(why == nullptr, searchable);
            QCOMPARE(window.findChild<QHelpSearchQueryWidget*>() != nullptr, searchable);
            if (!searchable) {
                QVERIFY2(why->text().contains(folder.filePath(".tagpal")), qPrintable(why->text()));
            }
            // A search as the Search tab starts it, where there is one.
            if (auto* query = window.findChild<QHelpSearchQueryWidget*>()) {
                QHelpSearchEngine* search = window.Engine()->searchEngine();
                QVERIFY(search != nullptr);
                QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
                query->setSearchInput("colour");
                emit query->search();
                QVERIFY(finished.wait(5000));
                QVERIFY(search->searchResultCount() > 0);
            }
        }
        QVERIFY(searchable || timer.elapsed() < 1000);
    }

    // A tampered page that names a local style sheet and picture: shown
    // without them, and neither file is ever opened. The style sheet would
    // make every paragraph red.
    void tamperedPageLoadsNothingFromOutside() {
        QTemporaryDir folder;
        QTemporaryDir outside;
        const QString collection = folder.filePath("tagpal.qhc");
        const QString pages = folder.filePath("tagpal.qch");
        QVERIFY(QFile::copy(BuiltHelp("tagpal.qhc"), collection));
        QVERIFY(QFile::copy(BuiltHelp("tagpal.qch"), pages));
        QVERIFY(QFile::setPermissions(pages, QFile::ReadOwner | QFile::WriteOwner));
        const QString css = outside.filePath("planted.css");
        const QString picture = outside.filePath("planted.png");
        {
            QFile sheet(css);
            QVERIFY(sheet.open(QIODevice::WriteOnly));
            sheet.write("p { color: #ff0000; }");
            QVERIFY(QFile::copy(":/icons/meta-keywords-32.png", picture) ||
                    QFile(picture).open(QIODevice::WriteOnly));
        }
        const QByteArray page = "<html><head><title>Tampered</title>"
                                "<link rel=\"stylesheet\" type=\"text/css\" href=\"" +
                                QUrl::fromLocalFile(css).toEncoded() +
                                "\"/></head><body><p>A paragraph.</p><img src=\"" +
                                QUrl::fromLocalFile(picture).toEncoded() + "\"/></body></html>";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tamper");
            db.setDatabaseName(pages);
            QVERIFY(db.open());
            QSqlQuery query(db);
            query.prepare("UPDATE FileDataTable SET Data = ? WHERE Id = (SELECT FileId FROM "
                          "FileNameTable WHERE Name = 'index.html')");
            query.addBindValue(qCompress(page));
            QVERIFY(query.exec());
            QCOMPARE(query.numRowsAffected(), 1);
            db.close();
        }
        QSqlDatabase::removeDatabase("tamper");

        HelpWindow window(nullptr, "tagpal.hlp", collection, "HTML Pallux Help");
        QVERIFY2(window.Open(), qPrintable(window.ErrorText()));
        OpenWatch watch(outside.path());
        window.ShowContents();
        auto* pane = window.findChild<TopicBrowser*>("topicPane");
        QVERIFY(pane != nullptr);
        QTRY_VERIFY(pane->toPlainText().contains("A paragraph."));
        pane->grab(); // lays the page out and paints it, pictures included
        QVERIFY2(!watch.SawOpen(), "a file outside the document was opened");
        const QTextBlock paragraph = pane->document()->findBlock(0);
        QVERIFY(paragraph.charFormat().foreground().color() != QColor("#ff0000"));
        QVERIFY(pane->loadResource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(css))
                    .toByteArray()
                    .isEmpty());
        // The document's own style sheet still loads.
        QVERIFY(pane->loadResource(QTextDocument::StyleSheetResource,
                                   pane->source().resolved(QUrl("style.css")))
                    .toByteArray()
                    .contains('{'));
    }
};

PALLUX_WINDOW_TEST(HelpFilesTest)
#include "HelpFilesTest.moc"
