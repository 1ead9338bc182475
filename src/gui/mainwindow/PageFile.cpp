/*
 * Reads a page or style sheet from disk for the main window and hands back either what the reader
 * found or one finished sentence saying why nothing was read. A dropped address first passes
 * through a suffix check that yields a path or an empty string. The path is then read within
 * bounds, and an outcome other than a full read is worded for the user. Nothing is kept between
 * calls.
 */
#include "gui/mainwindow/PageFile.h"

#include "core/files/FileText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <array>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and shows the English text.
QString FileTr(const char* text) {
    return QCoreApplication::translate("PageFile", text);
}

// %1 the file's name, %2 why it was not read.
constexpr const char* kNotReadText =
    QT_TRANSLATE_NOOP("PageFile", "\u201c%1\u201d was not read: %2 Nothing was changed.");
constexpr const char* kMissingText = QT_TRANSLATE_NOOP("PageFile", "there is no such file.");
constexpr const char* kNotReadableText = QT_TRANSLATE_NOOP("PageFile", "it cannot be read.");
constexpr const char* kNotRegularText = QT_TRANSLATE_NOOP(
    "PageFile", "it is not a regular file: a folder, device, pipe or socket is in its place.");
// %1 the bound in megabytes.
constexpr const char* kTooBigText =
    QT_TRANSLATE_NOOP("PageFile", "it is larger than %1 MB, more than any page needs.");
// %1 the bound in seconds.
constexpr const char* kTooSlowText =
    QT_TRANSLATE_NOOP("PageFile", "it was not read to its end within %1 seconds.");
constexpr const char* kFilterText =
    QT_TRANSLATE_NOOP("PageFile", "Pages and style sheets (*.html *.htm *.css);;All files (*)");

// Lower case and without the dot, because the dropped file's suffix is lowered before the
// comparison.
constexpr std::array kPageSuffixes = {"html", "htm", "css"};

// Called only when the outcome is not Read, so that case merely completes the switch and shares
// the closing return with Missing.
QString WhyNotRead(files::FileText::Outcome outcome) {
    using Outcome = files::FileText::Outcome;
    switch (outcome) {
    case Outcome::Read:
    case Outcome::Missing:
        break;
    case Outcome::NotReadable:
        return FileTr(kNotReadableText);
    case Outcome::NotRegular:
        return FileTr(kNotRegularText);
    case Outcome::TooBig:
        // The shift by 20 turns bytes into whole megabytes, rounding down: 8388608 would show as
        // 8.
        return FileTr(kTooBigText).arg(files::kFileMostBytes >> 20);
    case Outcome::TooSlow:
        return FileTr(kTooSlowText).arg(files::kFileMostTime.count() / 1000);
    }
    return FileTr(kMissingText);
}

} // namespace

PageFileReading ReadPageFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    const files::FileText text = files::ReadFileText(name);
    if (text.outcome != files::FileText::Outcome::Read) {
        // Both values go into one arg() call, which fills the places in a single pass, so a file
        // named "a%2.html" keeps its name.
        return {std::nullopt,
                FileTr(kNotReadText).arg(QFileInfo(path).fileName(), WhyNotRead(text.outcome))};
    }
    return {reader::ReadPastedText(text.text, files::LocalSheetLoader(name)), {}};
}

QString DroppedPageFile(const QList<QUrl>& urls) {
    if (urls.isEmpty() || !urls.constFirst().isLocalFile()) {
        return {};
    }
    QString path = urls.constFirst().toLocalFile();
    // Only what follows the last dot counts: "Page.HTML" is taken, "page.html.bak" is not. Whether
    // the file exists or can be read is left to ReadPageFile.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* page : kPageSuffixes) {
        if (suffix == QLatin1StringView(page)) {
            return path;
        }
    }
    return {};
}

QString PageFileFilter() {
    return FileTr(kFilterText);
}
