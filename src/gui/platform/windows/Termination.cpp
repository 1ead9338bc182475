#include "gui/platform/Termination.h"

#include "gui/platform/CloseEverything.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <windows.h>

namespace {

// The handlers below run where Windows calls them and have only globals.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
QPointer<QWidget> mainWindowToClose;
HANDLE quitDone = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Windows may end the process once the handler returns, and waits 5 s at
// most for it (console close, log-off, shut-down).
constexpr DWORD kConsoleWaitMilliseconds = 4500;

void CloseOnMainThread() {
    QMetaObject::invokeMethod(
        qApp, [] { CloseEverything(mainWindowToClose); }, Qt::QueuedConnection);
}

// Ctrl+C, Ctrl+Break, the console window closed, log-off or shut-down for
// a program started from a console: on a thread of the system's own. The
// close goes to the event loop, and the handler waits until the program has
// finished its windows, within the system's bound.
BOOL WINAPI OnConsoleEvent(DWORD /*event*/) {
    CloseOnMainThread();
    ::WaitForSingleObject(quitDone, kConsoleWaitMilliseconds);
    return TRUE;
}

// The session ends (log-off, shut-down, restart): every top-level window gets
// WM_ENDSESSION, and the process ends when its handling returns.
class SessionEnd : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "windows_generic_MSG") {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam != FALSE) {
            CloseEverything(mainWindowToClose);
        }
        return false; // Qt's own handling goes on
    }
};

} // namespace

void CloseOnTerminationSignals(QWidget* mainWindow) {
    mainWindowToClose = mainWindow;
    quitDone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, mainWindow,
                     [] { ::SetEvent(quitDone); });
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    static SessionEnd sessionEnd;
    qApp->installNativeEventFilter(&sessionEnd);
}
