// A page or style sheet read from a file, dropped from a file manager or
// chosen in File > "Check &page or style sheet...": bounded as a paste is,
// with the local sheets it links, and never anything from the network.
#pragma once

#include "core/read/PageRead.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// What the reader found in the file, or why it could not be read.
struct PageFileReading {
    std::optional<reader::PageReading> reading;
    QString problem; // for the user, when `reading` is empty
};

PageFileReading ReadPageFile(const QString& path);

// The local .html, .htm or .css file first among a drop's addresses, or an
// empty string.
QString DroppedPageFile(const QList<QUrl>& urls);

// The file dialog's filter: pages and style sheets first.
QString PageFileFilter();
