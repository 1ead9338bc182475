#include "gui/help/TopicBrowser.h"

#include "gui/help/HelpFileCheck.h"
#include "gui/widgets/SpokenNote.h"

#include <QHelpEngineCore>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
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

void TopicBrowser::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_H &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        JumpToHeading(modifiers == Qt::NoModifier ? Direction::Next : Direction::Previous);
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

namespace {

// The heading after the caret's block, or the one before the caret: the
// heading the caret is inside counts as before it unless the caret is at its
// start. An invalid block when there is none.
QTextBlock HeadingFrom(const QTextCursor& caret, bool forward) {
    QTextBlock block = caret.block();
    if (forward || caret.position() == block.position()) {
        block = forward ? block.next() : block.previous();
    }
    while (block.isValid() && block.blockFormat().headingLevel() == 0) {
        block = forward ? block.next() : block.previous();
    }
    return block;
}

} // namespace

void TopicBrowser::JumpToHeading(Direction direction) {
    const QTextBlock heading = HeadingFrom(textCursor(), direction == Direction::Next);
    if (!heading.isValid()) {
        // No wrapping round: a jump from the last heading to the title would
        // sound like one more heading further on, and the user would lose
        // where they are. They hear that the end is reached, and stay there.
        SpokenNote::Say(window(), direction == Direction::Next ? tr("No more headings")
                                                               : tr("No earlier headings"));
        return;
    }
    // The caret's move is told to assistive technology like any other, so
    // that a braille display and a screen reader's own idea of the caret
    // follow it, and Down reads on from the heading. Orca presents a caret
    // moved by a key it has no binding for without a word; the note, which
    // also gives the level, is what is heard.
    setTextCursor(QTextCursor(heading));
    // The heading at the top, with what follows it below.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect().top());
    // One arg() for both: a heading that holds "%2" stays as it is.
    SpokenNote::Say(window(), tr("%1, heading level %2")
                                  .arg(heading.text().trimmed(),
                                       QString::number(heading.blockFormat().headingLevel())));
}
