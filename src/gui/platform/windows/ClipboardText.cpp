#include "gui/platform/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

// Windows hands another program's text through the system at once, and
// gives up itself on an owner that does not render it; a drop's text is at
// hand when it is dropped. Nothing waits here, so there is nothing to end.
std::optional<QString> ReadClipboardText(std::size_t mostBytes, QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->text(mode).left(static_cast<qsizetype>(mostBytes));
}

std::optional<QString> ReadDropText(const QMimeData& data, std::size_t mostBytes) {
    return data.text().left(static_cast<qsizetype>(mostBytes));
}

std::optional<QList<QUrl>> ReadDropUrls(const QMimeData& data) {
    return data.urls();
}

void WatchDrops() {}

bool EndClipboardRead() {
    return false;
}
