// Help files that are not what they should be: each gives a message that
// names the cause, quickly, and never a hang or a blank help window; and the
// topic pane loads nothing from outside the compiled document.
#include "PosixTestSupport.h"
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/help/HelpTopics.h"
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
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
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

// A good copy of the program's help in `folder`: collection, pages and
// search index, dated an hour back as installed files would be, so that a
// change the test makes gives each a new time, however fast it comes.
bool CopyHelp(const QTemporaryDir& folder) {
    if (!QDir().mkpath(folder.filePath(".tagpal"))) {
        return false;
    }
    const QDateTime installed = QDateTime::currentDateTime().addSecs(-3600);
    for (const char* name : {"tagpal.qhc", "tagpal.qch", ".tagpal/fts"}) {
        QFile copy(folder.filePath(name));
        if (!QFile::copy(BuiltHelp(name), copy.fileName()) ||
            !copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther) ||
            !copy.open(QIODevice::ReadWrite) ||
            !copy.setFileTime(installed, QFileDevice::FileModificationTime)) {
            return false;
        }
    }
    return true;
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
        QVERIFY(CopyHelp(folder));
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

    // The pages replaced under an open window: the next page asked for shows
    // the explanation a fresh window gives for the same files, the title
    // names the document alone, and the window asks to give way.
    void pagesReplacedUnderAnOpenWindowAreExplained_data() {
        QTest::addColumn<HelpFileStand>("kind");
        QTest::newRow("missing") << HelpFileStand::Missing;
        QTest::newRow("a FIFO") << HelpFileStand::Fifo;
        QTest::newRow("random bytes") << HelpFileStand::Random;
        QTest::newRow("empty") << HelpFileStand::Empty;
    }
    void pagesReplacedUnderAnOpenWindowAreExplained() {
        QFETCH(HelpFileStand, kind);
        QTemporaryDir folder;
        QVERIFY(CopyHelp(folder));
        const QString collection = folder.filePath("tagpal.qhc");
        HelpWindow window(nullptr, "tagpal.hlp", collection, "HTML Pallux Help");
        QVERIFY2(window.Open(), qPrintable(window.ErrorText()));
        QVERIFY(window.ShowTopic(help::kMainWindowTopic));
        auto* pane = window.findChild<TopicBrowser*>("topicPane");
        QCOMPARE(window.windowTitle(), QString("HTML Pallux Help - The main window"));
        QVERIFY(!window.NeedsReopening());

        QVERIFY(Make(kind, folder.filePath("tagpal.qch"), BuiltHelp("tagpal.qch")));
        QVERIFY(window.ShowTopic(help::kCopyButtonTopic));
        HelpWindow fresh(nullptr, "tagpal.hlp", collection, "HTML Pallux Help");
        QVERIFY(!fresh.Open());
        QCOMPARE(pane->toPlainText(),
                 CouldNotOpenText("tagpal.hlp", collection, fresh.ErrorText()));
        QCOMPARE(window.windowTitle(), QString("HTML Pallux Help"));
        QVERIFY(window.NeedsReopening());
    }

    // Whatever happens to its files, a window that has shown only good pages
    // knows it should give way; untouched files keep it.
    void changedFilesAskForAFreshWindow_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("change"); // "none", "remove", "rewrite", "chmod", "replace"
        QTest::addColumn<bool>("reopen");
        QTest::newRow("nothing changed") << "tagpal.qhc"
                                         << "none" << false;
        QTest::newRow("collection removed") << "tagpal.qhc"
                                            << "remove" << true;
        QTest::newRow("collection rewritten as it was") << "tagpal.qhc"
                                                        << "rewrite" << true;
        QTest::newRow("collection made unreadable") << "tagpal.qhc"
                                                    << "chmod" << true;
        QTest::newRow("pages replaced by a good copy") << "tagpal.qch"
                                                       << "replace" << true;
        QTest::newRow("search index removed") << ".tagpal/fts"
                                              << "remove" << true;
    }
    void changedFilesAskForAFreshWindow() {
        QFETCH(QString, file);
        QFETCH(QString, change);
        QFETCH(bool, reopen);
        QTemporaryDir folder;
        QVERIFY(CopyHelp(folder));
        HelpWindow window(nullptr, "tagpal.hlp", folder.filePath("tagpal.qhc"), "HTML Pallux Help");
        QVERIFY2(window.Open(), qPrintable(window.ErrorText()));
        const QString path = folder.filePath(file);
        if (change == "remove") {
            QVERIFY(QFile::remove(path));
        } else if (change == "rewrite") {
            QFile rewrite(path);
            QVERIFY(rewrite.open(QIODevice::ReadWrite));
            const QByteArray bytes = rewrite.readAll();
            QVERIFY(rewrite.seek(0) && rewrite.write(bytes) == bytes.size());
        } else if (change == "chmod") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        } else if (change == "replace") {
            QVERIFY(Make(HelpFileStand::Copy, path, BuiltHelp(file)));
        }
        QCOMPARE(window.NeedsReopening(), reopen);
    }

    // Qt 6.4's search thread empties its hits outside the lock under which
    // the result pane reads them: no query may start, and no page of hits be
    // turned, while a search runs. A query asked for meanwhile runs after
    // the search before it has finished and been shown, never cancelling it.
    void aSecondSearchWaitsForTheFirst() {
        // How many hits each query has, searched alone.
        const QStringList queries = {"colour", "clipboard", "keywords"};
        QList<int> alone;
        {
            QHelpEngine reference(BuiltHelp("tagpal.qhc"));
            reference.setReadOnly(true);
            QVERIFY(reference.setupData());
            QSignalSpy finished(reference.searchEngine(), &QHelpSearchEngine::searchingFinished);
            for (const QString& query : queries) {
                reference.searchEngine()->search(query);
                QVERIFY(finished.wait(5000));
                alone << finished.takeFirst().first().toInt();
            }
        }
        QVERIFY2(alone.first() > 20, "the first query must have more than one page of hits");

        HelpWindow window(nullptr, "tagpal.hlp", BuiltHelp("tagpal.qhc"), "HTML Pallux Help");
        QVERIFY2(window.Open(), qPrintable(window.ErrorText()));
        auto* query = window.findChild<QHelpSearchQueryWidget*>();
        auto* results = window.findChild<QHelpSearchResultWidget*>();
        QVERIFY(query != nullptr && results != nullptr);
        QHelpSearchEngine* search = window.Engine()->searchEngine();
        QStringList events;
        connect(search, &QHelpSearchEngine::searchingStarted, &window,
                [&events] { events << "started"; });
        connect(search, &QHelpSearchEngine::searchingFinished, &window,
                [&events](int hits) { events << QString::number(hits); });
        const auto ask = [query](const QString& words) {
            query->setSearchInput(words);
            emit query->search();
        };
        const auto hitsShown = [results] {
            const QList<QLabel*> labels = results->findChildren<QLabel*>();
            return labels.isEmpty() ? QString() : labels.first()->text();
        };

        ask(queries[0]);
        QTRY_COMPARE(events.size(), 2);
        QVERIFY(results->isEnabled());
        const QString firstPage = hitsShown();
        QVERIFY2(firstPage.startsWith("1 - 20 of"), qPrintable(firstPage));

        // A second search runs; the next page of the first one's hits cannot
        // be asked for, and a third query waits its turn.
        ask(queries[1]);
        QVERIFY(!results->isEnabled());
        for (QToolButton* button : results->findChildren<QToolButton*>()) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(hitsShown(), firstPage);
        ask(queries[2]);
        QTRY_COMPARE(events.size(), 6);
        QCOMPARE(events,
                 QStringList({"started", QString::number(alone[0]), "started",
                              QString::number(alone[1]), "started", QString::number(alone[2])}));
        QVERIFY(results->isEnabled());
        QCOMPARE(search->searchResultCount(), alone[2]);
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
