#include "core/files/SystemFiles.h"

#include <windows.h>

namespace files::system {

namespace {

std::wstring WideOf(const std::string& path) {
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                           static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                          wide.data(), size);
    return wide;
}

FileText::Outcome OutcomeOfOpenError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return FileText::Outcome::Missing;
    default:
        return FileText::Outcome::NotReadable;
    }
}

HANDLE HandleOf(Handle handle) {
    return reinterpret_cast<HANDLE>(handle); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

OpenedFile OpenRegularFile(const std::string& path) {
    const std::wstring wide = WideOf(path);
    if (wide.empty()) {
        return {path.empty() ? FileText::Outcome::Missing : FileText::Outcome::NotReadable};
    }
    // Backup semantics open a folder too, so that it is told apart from a
    // file that may not be read. Others may go on writing, renaming or
    // removing the file while it is read.
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {OutcomeOfOpenError(::GetLastError())};
    }
    OpenedFile opened;
    BY_HANDLE_FILE_INFORMATION information = {};
    // A pipe or a device (NUL, CON, COM1) is not a disk file.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        opened.outcome = FileText::Outcome::NotRegular;
    } else if (::GetFileInformationByHandle(file, &information) == 0) {
        opened.outcome = FileText::Outcome::NotReadable;
    } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        opened.outcome = FileText::Outcome::NotRegular;
    } else {
        const std::uintmax_t size =
            (std::uintmax_t{information.nFileSizeHigh} << 32U) | information.nFileSizeLow;
        return {FileText::Outcome::Read, size, reinterpret_cast<Handle>(file)};
    }
    ::CloseHandle(file);
    return opened;
}

Handle StandardInput() {
    return reinterpret_cast<Handle>(::GetStdHandle(STD_INPUT_HANDLE));
}

std::string_view PathSeparators() {
    return "/\\";
}

std::int64_t ReadSome(Handle handle, std::span<char> bytes) {
    DWORD got = 0;
    if (::ReadFile(HandleOf(handle), bytes.data(), static_cast<DWORD>(bytes.size()), &got,
                   nullptr) != 0) {
        return got;
    }
    // A pipe whose writer is done ends this way rather than with 0 bytes.
    return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

void Close(Handle handle) {
    ::CloseHandle(HandleOf(handle));
}

} // namespace files::system
