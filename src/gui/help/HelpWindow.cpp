#include "gui/help/HelpWindow.h"

#include "core/help/HelpTopics.h"
#include "gui/help/Help.h"
#include "gui/help/HelpContents.h"
#include "gui/help/HelpFileCheck.h"
#include "gui/help/TopicBrowser.h"
#include "gui/widgets/AccessibleTexts.h"
#include "gui/widgets/BoundedPaste.h"
#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/CurrentItemOnFocus.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace {

constexpr QSize kWindowSize(820, 600);

// The topic pages' colours, as their style sheet gives them.
const QColor kPageWhite(0xFF, 0xFF, 0xFF);
const QColor kPageText(0x00, 0x00, 0x00);
const QColor kPageLink(0x0B, 0x4F, 0x9C);

// The full-text index the help engine keeps beside a collection
// "name.qhc": the folder ".name", holding the database "fts".
constexpr QLatin1StringView kSearchIndexFile("fts");
QString SearchIndexFolder(const QString& collectionFile) {
    const QFileInfo collection(collectionFile);
    return collection.absolutePath() + QLatin1StringView("/.") + collection.completeBaseName();
}

// The engine reads its contents and its index on threads of its own, started
// just after it opens. The index thread looks at the engine's collection
// handler when it gets to run, but the engine frees that handler before it
// waits for the thread. A window that goes at once (the program quitting
// right after F1, or any window on a busy machine, where the thread starts
// late) would have the thread read freed memory. The threads belong to the
// object that owns the models.
void WaitForEngineThreads(const QHelpEngine* engine) {
    if (const QObject* owner = engine->indexModel()->parent()) {
        for (QThread* thread : owner->findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
            thread->wait();
        }
    }
}

QString PagesText(const QString& pagesFile, const QString& problem) {
    return HelpWindow::tr("Its pages could not be read from:\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(pagesFile), problem);
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner, QString bareName, const QString& collectionFile,
                       const QString& title)
    : QWidget(owner, Qt::Window), engine_(std::make_unique<QHelpEngine>(collectionFile)),
      bareName_(std::move(bareName)), title_(title) {
    setWindowTitle(title);
    // The documents are the program's own and are never changed: nothing is
    // written next to them or anywhere else.
    engine_->setReadOnly(true);
    resize(kWindowSize);
    AddCloseKeys();
}

void HelpWindow::AddCloseKeys() {
    // The window's own close keys: not every compositor closes a window on
    // Alt+F4, and a keyboard-only user must never be stuck in help. Ctrl+W
    // always, beside whatever else the platform calls "close".
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    const QKeySequence controlW(Qt::CTRL | Qt::Key_W);
    if (!closeKeys.contains(controlW)) {
        closeKeys.append(controlW);
    }
    auto* closeAction = new QAction(this);
    closeAction->setShortcuts(closeKeys);
    closeAction->setShortcutContext(Qt::WindowShortcut);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &HelpWindow::HandleEscape);
}

void HelpWindow::HandleEscape() {
    // In the index filter or the search words, Escape first takes back what
    // was typed, as in a browser's find bar: a user who typed a wrong word
    // expects to start again, not to lose the window. An empty box, or any
    // other place, closes the window.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget());
        box != nullptr && !box->text().isEmpty()) {
        box->clear();
        return;
    }
    close();
}

HelpWindow::~HelpWindow() {
    WaitForEngineThreads(engine_.get());
    // The engine, and the search engine it owns, go first; Qt's result pane
    // then finds its search engine gone and leaves it be.
    engine_.reset();
}

bool HelpWindow::Open() {
    if (!engine_->setupData()) {
        error_ = engine_->error();
        return false;
    }
    const QStringList documents = engine_->registeredDocumentations();
    if (documents.isEmpty()) {
        error_ = tr("It holds no documentation.");
        return false;
    }
    for (const QString& space : documents) {
        documentations_.append({space, engine_->documentationFileName(space)});
    }
    stamps_ = StampFiles();
    error_ = PagesProblem();
    if (!error_.isEmpty()) {
        return false;
    }
    BuildPanes();
    return true;
}

QString HelpWindow::PagesProblem() const {
    // The pages live in a file of their own, which the engine opens only when
    // a page is asked for: check it, and read the first page, so that a file
    // it cannot use gives a reason instead of a blank page.
    for (const Documentation& documentation : documentations_) {
        QString problem = HelpFileCheck::ProblemWith(documentation.pagesFile);
        if (problem.isEmpty() && engine_->fileData(FirstPage(documentation.space)).isEmpty()) {
            problem = HelpFileCheck::Reason(HelpFileCheck::Problem::Damaged);
        }
        if (!problem.isEmpty()) {
            return PagesText(documentation.pagesFile, problem);
        }
    }
    return {};
}

QString HelpWindow::FilesProblem() const {
    const QString problem = HelpFileCheck::ProblemWith(engine_->collectionFile());
    return problem.isEmpty() ? PagesProblem() : problem;
}

QString HelpWindow::SearchIndexProblem() const {
    const QString folder = SearchIndexFolder(engine_->collectionFile());
    const QString problem =
        HelpFileCheck::Reason(HelpFileCheck::CheckFolderWith(folder, kSearchIndexFile));
    return problem.isEmpty()
               ? QString()
               : tr("Search is not available: its index could not be read from:\n%1\n\n%2")
                     .arg(QDir::toNativeSeparators(folder), problem);
}

QList<HelpFileCheck::Stamp> HelpWindow::StampFiles() const {
    const QString collection = engine_->collectionFile();
    QList<HelpFileCheck::Stamp> stamps{HelpFileCheck::StampOf(collection),
                                       HelpFileCheck::StampOf(SearchIndexFolder(collection) +
                                                              QLatin1Char('/') + kSearchIndexFile)};
    for (const Documentation& documentation : documentations_) {
        stamps.append(HelpFileCheck::StampOf(documentation.pagesFile));
    }
    return stamps;
}

bool HelpWindow::NeedsReopening() const {
    return pageFailed_ || StampFiles() != stamps_;
}

void HelpWindow::ShowExplanation(const QString& text) {
    pageFailed_ = true;
    browser_->setPlainText(text);
    setWindowTitle(title_);
}

void HelpWindow::ExplainUnreadablePage(const QUrl& page) {
    QString reason = FilesProblem();
    if (reason.isEmpty()) {
        // The files are sound, but not the ones the window opened: the page
        // asked for is not in them.
        QString pagesFile = engine_->collectionFile();
        for (const Documentation& documentation : documentations_) {
            if (documentation.space == page.host()) {
                pagesFile = documentation.pagesFile;
            }
        }
        reason = PagesText(pagesFile, HelpFileCheck::Reason(HelpFileCheck::Problem::Damaged));
    }
    ShowExplanation(CouldNotOpenText(bareName_, engine_->collectionFile(), reason));
}

// Qt 6.4's search thread empties its list of hits after it has let go of the
// lock that guards the list, while the result pane reads the list under that
// lock whenever it shows or turns a page of hits: a read while a search runs
// can meet the list half freed. So while a search runs, the result pane is
// disabled (its page buttons with it), and a query asked for meanwhile waits
// until the search has finished and the pane has read its hits; of several,
// the last one asked for runs.
void HelpWindow::Search(const QString& query) {
    if (searching_) {
        nextQuery_ = query;
        return;
    }
    // The search opens the collection and its index on a thread that, on a
    // file it cannot read, never reports back, and on a FIFO never ends.
    if (const QString problem = FilesProblem(); !problem.isEmpty()) {
        ShowExplanation(CouldNotOpenText(bareName_, engine_->collectionFile(), problem));
        return;
    }
    if (const QString problem = SearchIndexProblem(); !problem.isEmpty()) {
        ShowExplanation(problem);
        return;
    }
    searching_ = true;
    search_->resultWidget()->setEnabled(false);
    search_->search(query);
}

void HelpWindow::SearchFinished() {
    searching_ = false;
    search_->resultWidget()->setEnabled(true);
    if (nextQuery_.has_value()) {
        const QString query = *std::exchange(nextQuery_, std::nullopt);
        Search(query);
    }
}

void HelpWindow::BuildPanes() {
    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QLatin1StringView(names::kHelpTabs));

    auto* contents = new HelpContents(engine_->contentModel(), tabs_);
    tabs_->addTab(contents, tr("&Contents"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexFilter = new QLineEdit(indexPage);
    indexFilter->setObjectName(QLatin1StringView(names::kHelpIndexFilter));
    indexFilter->setPlaceholderText(tr("Type a word to find"));
    QHelpIndexWidget* index = engine_->indexWidget();
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(index);
    TellCurrentItemOnFocus(contents);
    TellCurrentItemOnFocus(index);
    tabs_->addTab(indexPage, tr("I&ndex"));

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    // The search reads its index on a thread of its own, and the window waits
    // for that thread when it closes: an index that would block (a FIFO in
    // its place) would hang the search and then the exit. Such an index is
    // never handed to the engine; the tab says why instead.
    const QString indexProblem = SearchIndexProblem();
    if (indexProblem.isEmpty()) {
        search_ = engine_->searchEngine();
        searchLayout->addWidget(search_->queryWidget());
        searchLayout->addWidget(search_->resultWidget());
    } else {
        auto* why = new QLabel(indexProblem, searchPage);
        why->setObjectName("searchUnavailable");
        why->setWordWrap(true);
        why->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        searchLayout->addWidget(why);
    }
    tabs_->addTab(searchPage, tr("&Search"));

    auto* browser = new TopicBrowser(engine_.get(), splitter);
    browser_ = browser;
    browser_->setObjectName(QLatin1StringView(names::kHelpTopicPane));
    // The pages paint their own white; their text, bullets and links take
    // dark colours to match, whatever the system palette.
    SetPaletteColour(browser_, QPalette::Base, kPageWhite);
    SetPaletteColour(browser_, QPalette::Text, kPageText);
    SetPaletteColour(browser_, QPalette::Link, kPageLink);
    SetPaletteColour(browser_, QPalette::LinkVisited, kPageLink);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    // The index filter and the search words paste the bounded, timed way.
    MakePasteBoundedBelow(this);
    ApplyAccessibleTexts(this);

    // The title names the document and the topic shown, as in "HTML Pallux
    // Help - Copy button", so the window list tells the help windows apart.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString topic = browser_->documentTitle();
        setWindowTitle(topic.isEmpty() || topic == title_
                           ? title_
                           : title_ + QLatin1StringView(" - ") + topic);
    });
    connect(browser, &TopicBrowser::pageUnreadable, this, &HelpWindow::ExplainUnreadablePage);
    connect(contents, &HelpContents::linkActivated, this, &HelpWindow::ShowPage);
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents,
            [contents] { contents->expandToDepth(0); });
    connect(indexFilter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { ShowPage(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links) {
                if (!links.isEmpty()) {
                    ShowPage(links.first().url);
                }
            });
    if (search_ != nullptr) {
        connect(search_->queryWidget(), &QHelpSearchQueryWidget::search, this,
                [this] { Search(search_->queryWidget()->searchInput()); });
        // Connected after the result pane's own connection, made when the
        // engine built the pane: by the time this runs, the pane has read
        // the hits.
        connect(search_, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::SearchFinished);
        connect(search_->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
                &HelpWindow::ShowPage);
    }
}

void HelpWindow::ShowPage(const QUrl& url) {
    browser_->setSource(url);
}

void HelpWindow::Present() {
    // Cut down to a small or strongly scaled screen, so the title bar and the
    // tabs stay reachable.
    KeepOnScreen(this);
    // Help is a window of its own beside the main window, not one that
    // depends on it. Qt would make it a transient of the main window, as it
    // does a dialog; a Wayland compositor may then hand the keyboard to the
    // help window whenever the main window is clicked (weston does), so the
    // main window's keys could not be used until help was closed.
    create();
    windowHandle()->setTransientParent(nullptr);
    ShowAndRaise(this);
}

QUrl HelpWindow::FirstPage(const QString& space) const {
    const QList<QUrl> files = engine_->files(space, QString(), QStringLiteral("html"));
    const QUrl first(kHelpScheme + QLatin1StringView("://") + space +
                     QLatin1StringView("/doc/index.html"));
    return files.contains(first) || files.isEmpty() ? first : files.constFirst();
}

void HelpWindow::ShowContents() {
    ShowPage(FirstPage(documentations_.constFirst().space));
    tabs_->setCurrentIndex(0);
    Present();
}

bool HelpWindow::ShowTopic(int number) {
    const QList<QHelpLink> links =
        engine_->documentsForIdentifier(QString::fromStdString(help::TopicIdentifier(number)));
    if (links.isEmpty()) {
        return false;
    }
    ShowPage(links.constFirst().url);
    Present();
    return true;
}

QUrl HelpWindow::CurrentTopic() const {
    return browser_ != nullptr ? browser_->source() : QUrl();
}
