#include "gui/help/HelpFileCheck.h"

#include "gui/platform/FileChecks.h"

#include <QDir>
#include <array>
#include <string_view>

namespace {

// Every compiled help file (collection and document) is an SQLite database.
// The header's sixteen bytes end in a NUL, which a string_view of the literal
// with its size spelled out keeps.
constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = kDatabaseHeader.size();

// What looking at a path says, as a problem: nothing, or why it is unfit.
HelpFileCheck::Problem ProblemOfKind(PathKind kind, PathKind wanted) {
    using Problem = HelpFileCheck::Problem;
    if (kind == wanted) {
        return Problem::None;
    }
    switch (kind) {
    case PathKind::Absent:
        return Problem::Missing;
    case PathKind::Unreachable:
        return Problem::NotReadable;
    default:
        return Problem::NotRegular;
    }
}

} // namespace

HelpFileCheck::Problem HelpFileCheck::Check(const QString& path) {
    if (const Problem problem = ProblemOfKind(LookAt(path).kind, PathKind::Regular);
        problem != Problem::None) {
        return problem;
    }
    std::array<char, kHeaderSize> header{};
    switch (ReadFileStart(path, header)) {
    case StartRead::Read:
        return std::string_view(header.data(), kHeaderSize) == kDatabaseHeader ? Problem::None
                                                                               : Problem::Damaged;
    case StartRead::TooShort:
        return Problem::Damaged;
    case StartRead::NotRegular:
        return Problem::NotRegular;
    case StartRead::Missing:
        return Problem::Missing;
    case StartRead::NotReadable:
        break;
    }
    return Problem::NotReadable;
}

HelpFileCheck::Problem HelpFileCheck::CheckFolderWith(const QString& folder, const QString& file) {
    if (const Problem problem = ProblemOfKind(LookAt(folder).kind, PathKind::Folder);
        problem != Problem::None) {
        return problem;
    }
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // Links not followed: a link in the index is as suspect as a pipe.
        if (LookAt(dir.filePath(entry), false).kind != PathKind::Regular) {
            return Problem::NotRegular;
        }
    }
    return Check(dir.filePath(file));
}

HelpFileCheck::Stamp HelpFileCheck::StampOf(const QString& path) {
    return ::StampOf(path);
}

QString HelpFileCheck::Reason(Problem problem) {
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::Missing:
        return tr("There is no such file.");
    case Problem::NotReadable:
        return tr("The file cannot be read: permission denied.");
    case Problem::NotRegular:
        return tr("It is not a regular file: a folder, device, pipe or socket is in its place.");
    case Problem::Damaged:
        return tr("The file is damaged: it is not a help document that can be read.");
    }
    return {};
}
