#include "gui/platform/Termination.h"

#include "gui/platform/CloseEverything.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing; it writes one byte, and the event
// loop picks the request up from the other end of the pair. The write end
// never blocks: the handler may run on the very thread that drains the pair,
// so a full buffer would wait forever. A full buffer already holds an exit
// request, so the byte that does not fit is not missed.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the handler has only globals
std::array<int, 2> signalPipe = {-1, -1};

void OnSignal(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void CloseOnTerminationSignals(QWidget* mainWindow) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe.data()) != 0) {
        return;
    }
    ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow,
                     [window = QPointer<QWidget>(mainWindow)] {
                         // However many arrived, one exit; empty the pair so
                         // a burst of signals leaves nothing to wake us again.
                         std::array<char, 256> bytes{};
                         while (::read(signalPipe[1], bytes.data(), bytes.size()) > 0) {
                         }
                         CloseEverything(window);
                     });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
}
