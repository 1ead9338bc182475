#include "gui/platform/FileChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <windows.h>

namespace {

std::wstring Native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

PathFacts LookAt(const QString& path, bool followLinks) {
    if (path.isEmpty()) {
        return {};
    }
    const QFileInfo info(path);
    // A link (a symbolic link or a junction) is judged by what it points at,
    // or is Other when links are not followed.
    if (!followLinks && (info.isSymLink() || info.isJunction())) {
        return {PathKind::Other, 0};
    }
    if (!info.exists()) {
        const DWORD error = ::GetLastError();
        return {error == ERROR_ACCESS_DENIED ? PathKind::Unreachable : PathKind::Absent, 0};
    }
    if (info.isDir()) {
        return {PathKind::Folder, 0};
    }
    // Windows keeps no FIFOs or devices in folders; anything else a file.
    return {info.isFile() ? PathKind::Regular : PathKind::Other, info.size()};
}

StartRead ReadFileStart(const QString& path, std::span<char> bytes) {
    const HANDLE file = ::CreateFileW(Native(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? StartRead::Missing
                   : StartRead::NotReadable;
    }
    StartRead result = StartRead::Read;
    DWORD read = 0;
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        result = StartRead::NotRegular; // a named pipe or a console in the file's place
    } else if (::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ==
                   0 ||
               read != bytes.size()) {
        result = StartRead::TooShort;
    }
    ::CloseHandle(file);
    return result;
}

FileStamp StampOf(const QString& path) {
    // Opened for no access at all: only the file's information is asked.
    const HANDLE file = ::CreateFileW(Native(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info = {};
    const bool known = ::GetFileInformationByHandle(file, &info) != 0;
    ::CloseHandle(file);
    if (!known) {
        return {};
    }
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32U) | low;
    };
    // FILETIME counts 100 ns steps. Attributes (read-only) stand in for the
    // change time, which Win32 does not keep.
    constexpr std::int64_t kNsPerStep = 100;
    return {.device = info.dwVolumeSerialNumber,
            .inode = join(info.nFileIndexHigh, info.nFileIndexLow),
            .size = static_cast<std::int64_t>(join(info.nFileSizeHigh, info.nFileSizeLow)),
            .modifiedNs = static_cast<std::int64_t>(join(info.ftLastWriteTime.dwHighDateTime,
                                                         info.ftLastWriteTime.dwLowDateTime)) *
                          kNsPerStep,
            .changedNs = info.dwFileAttributes};
}

WriteBlock WhyNotWritable(const QString& folder, const QString& file) {
    const QFileInfo fileInfo(file);
    if (fileInfo.exists() && !fileInfo.isWritable()) {
        return WriteBlock::FileReadOnly;
    }
    if (!QFileInfo(folder).isWritable()) {
        return WriteBlock::NoPermission;
    }
    ULARGE_INTEGER available = {};
    if (::GetDiskFreeSpaceExW(Native(folder).c_str(), &available, nullptr, nullptr) != 0 &&
        available.QuadPart == 0) {
        return WriteBlock::DiskFull;
    }
    return WriteBlock::None;
}
