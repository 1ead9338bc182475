#include "gui/platform/ClipboardWrite.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

std::function<bool()> PutTextThroughQt(const QString& text) {
    // A fresh data object with the text alone, so whatever formats the
    // previous owner offered are gone with it.
    auto* data = new QMimeData;
    data->setText(text);
    const QPointer<QMimeData> ours(data);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    // While we own the clipboard Qt hands back our own data object; once the
    // desktop has another owner it hands back a reader of that owner's data.
    return [ours] {
        return !ours.isNull() &&
               QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard) == ours;
    };
}
