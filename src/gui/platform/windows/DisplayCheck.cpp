#include "gui/platform/DisplayCheck.h"

#include "core/files/windows/ProgramPath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

// Qt looks for its platform plugin in platforms\ beside the program.
constexpr const char* kPlatformPlugin = "platforms\\qwindows.dll";

// The folder the program was started from, as Windows names it.
std::wstring ProgramFolder() {
    const std::wstring path = files::system::ProgramPath();
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// Said on the console the program was started from when there is one;
// otherwise in a message box, the one place a program started from the
// Start menu can say anything.
void Say(const std::string& message) {
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE) {
        std::fputs(message.c_str(), stderr);
        std::fflush(stderr);
        return;
    }
    ::MessageBoxA(nullptr, message.c_str(), "HTML Pallux", MB_ICONERROR | MB_OK);
}

std::string Narrow(const std::wstring& text) {
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
// Qt's message handlers chain through a global.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler previousHandler = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (previousHandler != nullptr) {
            previousHandler(type, context, text);
        }
        return;
    }
    const std::string folder = Narrow(ProgramFolder());
    const bool pluginThere =
        ::GetFileAttributesW((ProgramFolder() + L"platforms\\qwindows.dll").c_str()) !=
        INVALID_FILE_ATTRIBUTES;
    std::string message = "htmlpallux: the window system could not be started: no platform "
                          "plugin could open a window.\n";
    message += pluginThere
                   ? std::string("Qt's platform plugin ") + folder + kPlatformPlugin +
                         " is there but could not be loaded: a Qt library beside the program "
                         "(Qt6Core.dll, Qt6Gui.dll) is missing or of another version.\n"
                   : std::string("Qt's platform plugin is missing: ") + folder + kPlatformPlugin +
                         " is not there.\n";
    message += "Install the program again, or unpack the whole portable archive.\n";
    Say(message);
    std::_Exit(1);
}

} // namespace

// Windows always has a desktop for a program the user starts, and no session
// bus: nothing to ask before Qt starts.
std::string NoDisplayMessage() {
    return {};
}

std::string PrepareSessionBus() {
    return {};
}

const std::string& SessionBusProblem() {
    static const std::string none;
    return none;
}

PlatformStartGuard::PlatformStartGuard() {
    previousHandler = qInstallMessageHandler(OnQtMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
