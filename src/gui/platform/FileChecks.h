// What the file system says of a path, asked without opening it, for the
// checks made before Qt opens a settings or help file (which would block for
// good on a FIFO and read a device without end). POSIX stat()/lstat() on
// Linux; Qt's file information and Win32 on Windows, which has no FIFOs or
// devices in the file system but has folders, links and read-only files.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

enum class PathKind {
    Absent,      // nothing there, or a link that points nowhere
    Unreachable, // a folder on the way may not be entered
    Regular,
    Folder,
    Other, // a FIFO, a device, a socket; with links not followed, a link
};

struct PathFacts {
    PathKind kind = PathKind::Absent;
    std::int64_t size = 0;
};

// Links are followed: a link is judged by what it points at, unless
// `followLinks` is false.
PathFacts LookAt(const QString& path, bool followLinks = true);

enum class StartRead { Read, TooShort, NotRegular, Missing, NotReadable };

// The first bytes.size() bytes of the regular file at `path`, read without
// ever blocking on whatever took its place since it was looked at.
StartRead ReadFileStart(const QString& path, std::span<char> bytes);

// What the file system tells of a path, to see later whether the file was
// rewritten, replaced, removed or had its permissions changed. A path it
// cannot see has the stamp of no file.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const QString& path);

enum class WriteBlock {
    None,               // nothing the file system tells
    ReadOnlyFileSystem, // the folder is on a file system mounted read-only
    FolderReadOnly,     // the folder is ours, but not writable
    NoPermission,       // the folder is someone else's, and not writable for us
    FileReadOnly,       // the file itself is not writable
    DiskFull,           // no free block left for us
};

// Why `file` in `folder` (an existing folder) cannot be written, as far as
// the file system says.
WriteBlock WhyNotWritable(const QString& folder, const QString& file);
