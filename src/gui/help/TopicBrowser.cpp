#include "gui/help/TopicBrowser.h"

#include "gui/help/HelpFileCheck.h"

#include <QHelpEngineCore>
#include <utility>

TopicBrowser::TopicBrowser(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
    // A caret the arrow keys move, line by line, and a screen reader follows:
    // without one, the arrows only scroll and nothing is read.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

QVariant TopicBrowser::loadResource(int /*type*/, const QUrl& name) {
    // A relative name is relative to the page shown, which is in the document.
    const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
    // Never an empty variant: the text document takes that as "not handled"
    // and reads local files and data: addresses by itself. An empty byte
    // array is an answer: there is nothing there.
    if (resolved.scheme() != kHelpScheme || engine_.isNull()) {
        return QVariant{QByteArray()};
    }
    if (!readPage_.isEmpty() && resolved.adjusted(QUrl::RemoveFragment) == readPage_) {
        readPage_.clear();
        return QVariant{std::exchange(readPageData_, QByteArray())};
    }
    return QVariant{engine_->fileData(resolved)};
}

QByteArray TopicBrowser::ReadPage(const QUrl& page) const {
    if (engine_.isNull()) {
        return {};
    }
    // The pages file is looked at first: one replaced by a FIFO since the
    // window opened would block the read for good.
    const QString pages = engine_->documentationFileName(page.host());
    if (pages.isEmpty() || HelpFileCheck::Check(pages) != HelpFileCheck::Problem::None) {
        return {};
    }
    return engine_->fileData(page);
}

void TopicBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // Addresses outside the document go nowhere.
    const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
    if (resolved.scheme() != kHelpScheme) {
        return;
    }
    // Another page is read here first: the text browser would show an empty
    // page for one it cannot read, and drop the topic from the title.
    const QUrl page = resolved.adjusted(QUrl::RemoveFragment);
    if (page != source().adjusted(QUrl::RemoveFragment)) {
        readPageData_ = ReadPage(page);
        if (readPageData_.isEmpty()) {
            emit pageUnreadable(page);
            return;
        }
        readPage_ = page;
    }
    QTextBrowser::doSetSource(name, type);
    readPage_.clear();
    readPageData_.clear();
}
