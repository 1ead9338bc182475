#include "gui/help/HelpFileCheck.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every compiled help file (collection and document) is an SQLite database.
// The header's sixteen bytes end in a NUL, which a string_view of the literal
// with its size spelled out keeps.
constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = kDatabaseHeader.size();

} // namespace

HelpFileCheck::Problem HelpFileCheck::Check(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (name.isEmpty() || ::stat(name.constData(), &status) != 0) {
        return errno == EACCES ? Problem::NotReadable : Problem::Missing;
    }
    if (!S_ISREG(status.st_mode)) {
        return Problem::NotRegular;
    }
    // O_NONBLOCK: should a FIFO take the file's place after stat(), the open
    // still returns at once, and fstat() sees it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT ? Problem::Missing : Problem::NotReadable;
    }
    Problem problem = Problem::None;
    std::array<char, kHeaderSize> header{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = Problem::NotRegular;
    } else if (::read(fd, header.data(), kHeaderSize) != static_cast<ssize_t>(kHeaderSize) ||
               std::string_view(header.data(), kHeaderSize) != kDatabaseHeader) {
        problem = Problem::Damaged;
    }
    ::close(fd);
    return problem;
}

HelpFileCheck::Problem HelpFileCheck::CheckFolderWith(const QString& folder, const QString& file) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat status = {};
    if (name.isEmpty() || ::stat(name.constData(), &status) != 0) {
        return errno == EACCES ? Problem::NotReadable : Problem::Missing;
    }
    if (!S_ISDIR(status.st_mode)) {
        return Problem::NotRegular;
    }
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // lstat(): a link in the index is as suspect as a pipe.
        if (::lstat(QFile::encodeName(dir.filePath(entry)).constData(), &status) != 0 ||
            !S_ISREG(status.st_mode)) {
            return Problem::NotRegular;
        }
    }
    return Check(dir.filePath(file));
}

HelpFileCheck::Stamp HelpFileCheck::StampOf(const QString& path) {
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modifiedNs = status.st_mtim.tv_sec * kNsPerSecond + status.st_mtim.tv_nsec,
            .changedNs = status.st_ctim.tv_sec * kNsPerSecond + status.st_ctim.tv_nsec};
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
