#include "gui/widgets/CopyToClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

void CopyToClipboard(const QString& text) {
    // setText hands the clipboard a fresh data object with the text alone, so
    // whatever formats the previous owner offered are gone with it.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
