#include "gui/startup/Termination.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing; it writes one byte, and the event
// loop picks the request up from the other end of the pair.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the handler has only globals
std::array<int, 2> signalPipe = {-1, -1};

void OnSignal(int /*signal*/) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void CloseOnTerminationSignals(QWidget* mainWindow) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe.data()) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow,
                     [window = QPointer<QWidget>(mainWindow)] {
                         char byte = 0;
                         [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
                         // Popups and message boxes first, so no nested loop
                         // keeps running; then the main window, which takes
                         // every other window with it.
                         while (QWidget* popup = QApplication::activePopupWidget()) {
                             popup->close();
                         }
                         while (QWidget* modal = QApplication::activeModalWidget()) {
                             modal->close();
                         }
                         if (window != nullptr) {
                             window->close();
                         }
                         QCoreApplication::quit();
                     });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
}
