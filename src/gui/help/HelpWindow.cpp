#include "gui/help/HelpWindow.h"

#include "core/help/HelpTopics.h"
#include "gui/help/HelpContents.h"
#include "gui/help/HelpFileCheck.h"
#include "gui/help/TopicBrowser.h"
#include "gui/widgets/AccessibleTexts.h"
#include "gui/widgets/BoundedPaste.h"
#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/WidgetHelpers.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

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

} // namespace

HelpWindow::HelpWindow(QWidget* owner, const QString& collectionFile, const QString& title)
    : QWidget(owner, Qt::Window), title_(title) {
    setWindowTitle(title);
    engine_ = new QHelpEngine(collectionFile, this);
    // The documents are the program's own and are never changed: nothing is
    // written next to them or anywhere else.
    engine_->setReadOnly(true);
    resize(kWindowSize);
}

HelpWindow::~HelpWindow() {
    WaitForEngineThreads(engine_);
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
    // The pages live in a file of their own, which the engine opens only when
    // a page is asked for: check it now, and read the first page, so that a
    // file it cannot use gives a message instead of a blank window.
    for (const QString& space : documents) {
        const QString pages = engine_->documentationFileName(space);
        QString problem = HelpFileCheck::ProblemWith(pages);
        if (problem.isEmpty() && engine_->fileData(FirstPage(space)).isEmpty()) {
            problem = HelpFileCheck::Reason(HelpFileCheck::Problem::Damaged);
        }
        if (!problem.isEmpty()) {
            error_ = tr("Its pages could not be read from:\n%1\n\n%2")
                         .arg(QDir::toNativeSeparators(pages), problem);
            return false;
        }
    }
    BuildPanes();
    return true;
}

void HelpWindow::BuildPanes() {
    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName("helpTabs");

    auto* contents = new HelpContents(engine_->contentModel(), tabs_);
    tabs_->addTab(contents, tr("&Contents"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexFilter = new QLineEdit(indexPage);
    indexFilter->setObjectName("indexFilter");
    indexFilter->setPlaceholderText(tr("Type a word to find"));
    QHelpIndexWidget* index = engine_->indexWidget();
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(index);
    tabs_->addTab(indexPage, tr("I&ndex"));

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    // The search reads its index on a thread of its own, and the window waits
    // for that thread when it closes: an index that would block (a FIFO in
    // its place) would hang the search and then the exit. Such an index is
    // never handed to the engine; the tab says why instead.
    const QString indexProblem = HelpFileCheck::Reason(HelpFileCheck::CheckFolderWith(
        SearchIndexFolder(engine_->collectionFile()), kSearchIndexFile));
    QHelpSearchEngine* search = nullptr;
    if (indexProblem.isEmpty()) {
        search = engine_->searchEngine();
        searchLayout->addWidget(search->queryWidget());
        searchLayout->addWidget(search->resultWidget());
    } else {
        auto* why = new QLabel(
            tr("Search is not available: its index could not be read from:\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(SearchIndexFolder(engine_->collectionFile())),
                     indexProblem),
            searchPage);
        why->setObjectName("searchUnavailable");
        why->setWordWrap(true);
        why->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        searchLayout->addWidget(why);
    }
    tabs_->addTab(searchPage, tr("&Search"));

    browser_ = new TopicBrowser(engine_, splitter);
    browser_->setObjectName("topicPane");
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
    if (search != nullptr) {
        connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
                [search] { search->search(search->queryWidget()->searchInput()); });
        connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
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
    ShowAndRaise(this);
}

QUrl HelpWindow::FirstPage(const QString& space) const {
    const QList<QUrl> files = engine_->files(space, QString(), QStringLiteral("html"));
    const QUrl first(kHelpScheme + QLatin1StringView("://") + space +
                     QLatin1StringView("/doc/index.html"));
    return files.contains(first) || files.isEmpty() ? first : files.constFirst();
}

void HelpWindow::ShowContents() {
    ShowPage(FirstPage(engine_->registeredDocumentations().constFirst()));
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
