// htmlpallux.com, the Windows console's entry beside htmlpallux.exe, as a
// console program's .com beside its window program's .exe: typed as
// "htmlpallux" in a console, the .com comes first in PATHEXT, so the console
// waits for it, shows what it prints, redirects it and hands back its exit
// status, which a window program (WIN32_EXECUTABLE) gets none of. It runs
// --check, --help and --version itself; any other command line it hands to
// htmlpallux.exe beside it, which opens the window while the console goes on.
#include "cli/CommandLine.h"
#include "core/files/windows/ProgramPath.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

// htmlpallux.exe beside this program.
std::wstring WindowProgram() {
    const std::wstring path = files::system::ProgramPath();
    return path.substr(0, path.rfind(L'.')) + L".exe";
}

int StartWindowProgram() {
    const std::wstring program = WindowProgram();
    // The same command line; the window program reads its arguments from it.
    std::wstring commandLine = ::GetCommandLineW();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         nullptr, &startup, &process) == 0) {
        std::fprintf(stderr, "htmlpallux: %ls could not be started (error %lu)\n", program.c_str(),
                     ::GetLastError());
        return 1;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const Arguments arguments(argv, static_cast<std::size_t>(argc));
    if (WantsCommandLine(arguments)) {
        return RunCommandLine(arguments, stdout, stderr);
    }
    return StartWindowProgram();
}
