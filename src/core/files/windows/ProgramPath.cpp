#include "core/files/windows/ProgramPath.h"

#include <windows.h>

namespace files::system {

std::wstring ProgramPath() {
    // Windows cuts the path to the buffer without saying how long it is, so
    // the buffer grows until the path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace files::system
