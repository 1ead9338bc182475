#include "gui/help/TopicBrowser.h"

#include <QHelpEngineCore>

TopicBrowser::TopicBrowser(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

QVariant TopicBrowser::loadResource(int /*type*/, const QUrl& name) {
    // A relative name is relative to the page shown, which is in the document.
    const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
    // Never an empty variant: the text document takes that as "not handled"
    // and reads local files and data: addresses by itself. An empty byte
    // array is an answer: there is nothing there.
    if (resolved.scheme() != kHelpScheme) {
        return QVariant{QByteArray()};
    }
    return QVariant{engine_->fileData(resolved)};
}

void TopicBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // Addresses outside the document go nowhere.
    const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
    if (resolved.scheme() == kHelpScheme) {
        QTextBrowser::doSetSource(name, type);
    }
}
