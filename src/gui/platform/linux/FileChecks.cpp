/*
 * Asks the kernel about paths: what kind of thing is there, what its first bytes are, a stamp to
 * compare later, and what stands in the way of writing. The public functions share no state and
 * report failure in their return value. An answer holds only for the moment of the call, so later
 * file operations can still fail.
 */
#include "gui/platform/FileChecks.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

PathKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return PathKind::Regular;
    }
    return S_ISDIR(mode) ? PathKind::Folder : PathKind::Other;
}

// Whether this process, with its effective user, may write at `path`.
bool MayWrite(const QByteArray& path, int mode) {
    return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

} // namespace

PathFacts LookAt(const QString& path, bool followLinks) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    // Without followLinks a symbolic link itself is described; being neither regular file nor
    // folder, it becomes Other. With it, a dangling link fails and becomes Absent.
    const int result =
        followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status);
    if (name.isEmpty() || result != 0) {
        return {errno == EACCES ? PathKind::Unreachable : PathKind::Absent, 0};
    }
    return {KindOf(status.st_mode), status.st_size};
}

StartRead ReadFileStart(const QString& path, std::span<char> bytes) {
    // O_NONBLOCK: should a FIFO take the file's place, the open still
    // returns at once, and fstat() sees it.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT ? StartRead::Missing : StartRead::NotReadable;
    }
    StartRead result = StartRead::Read;
    struct stat status = {};
    // Checked on the open descriptor, not the path, so the file tested is the one read even if the
    // name is replaced meanwhile. A folder can be opened read-only too, and is turned away here.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result = StartRead::NotRegular;
    } else if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        // A 10-byte file asked for 16 bytes returns 10 and lands here, as does a read that fails
        // with -1.
        result = StartRead::TooShort;
    }
    ::close(fd);
    return result;
}

FileStamp StampOf(const QString& path) {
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

WriteBlock WhyNotWritable(const QString& folderPath, const QString& filePath) {
    const QByteArray folder = QFile::encodeName(folderPath);
    struct statvfs fileSystem = {};
    const bool knownFileSystem = ::statvfs(folder.constData(), &fileSystem) == 0;
    // This goes first because the write check below also fails on a read-only file system and
    // would blame permissions.
    if (knownFileSystem && (fileSystem.f_flag & ST_RDONLY) != 0) {
        return WriteBlock::ReadOnlyFileSystem;
    }
    if (!MayWrite(folder, W_OK | X_OK)) {
        struct stat status = {};
        // An owner can change the folder's mode, so that case is told apart from a folder
        // belonging to someone else.
        const bool ours = ::stat(folder.constData(), &status) == 0 && status.st_uid == ::geteuid();
        return ours ? WriteBlock::FolderReadOnly : WriteBlock::NoPermission;
    }
    const QByteArray file = QFile::encodeName(filePath);
    if (::access(file.constData(), F_OK) == 0 && !MayWrite(file, W_OK)) {
        return WriteBlock::FileReadOnly;
    }
    // Root may use the blocks kept back for it; anyone else may not.
    if (knownFileSystem && (::geteuid() == 0 ? fileSystem.f_bfree : fileSystem.f_bavail) == 0) {
        // With 500 blocks free but 0 available to ordinary users, root passes and others end here.
        return WriteBlock::DiskFull;
    }
    return WriteBlock::None;
}
