#include "NotRegularPaths.h"

#include <windows.h>

// A named pipe whose server end is open and never written to: a client may
// open it, and a read of it would wait.
NotRegularPaths::NotRegularPaths(const std::filesystem::path& /*folder*/) {
    const std::string name = R"(\\.\pipe\pallux-files-)" + std::to_string(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1,
                                             4096, 4096, 0, nullptr);
    if (server != INVALID_HANDLE_VALUE) {
        pipe_ = reinterpret_cast<std::intptr_t>(server);
        paths_ = {{"pipe", name}, {"device", "NUL"}};
    }
}

NotRegularPaths::~NotRegularPaths() {
    if (pipe_ != 0) {
        ::CloseHandle(reinterpret_cast<HANDLE>(pipe_)); // NOLINT(performance-no-int-to-ptr)
    }
}
