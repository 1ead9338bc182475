#include "gui/startup/DisplayCheck.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

constexpr const char* kWayOut = "Start it from a desktop session, or under a virtual X server:\n"
                                "    xvfb-run -a htmlpallux\n";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The platform Qt will try first: the first of QT_QPA_PLATFORM's
// ';'-separated choices, without its ':' options; empty when not chosen.
std::string ChosenPlatform() {
    std::string chosen = Variable("QT_QPA_PLATFORM");
    chosen = chosen.substr(0, chosen.find(';'));
    return chosen.substr(0, chosen.find(':'));
}

enum class XAnswer { Accepted, Refused, Silent };

// Whether the X server accepts a connection (and with it, our authorisation).
// A host that drops the packets, or a server that takes the connection and
// never replies, would hold xcb_connect for minutes or for good, so it asks
// on a thread of its own, and silence past the limit is an answer too. That
// thread is left behind then; the program ends at once.
XAnswer AskXServer() {
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    std::thread([answer] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool accepted = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        answer->set_value(accepted);
    }).detach();
    if (answered.wait_for(std::chrono::seconds(kDisplayAnswerSeconds)) !=
        std::future_status::ready) {
        return XAnswer::Silent;
    }
    return answered.get() ? XAnswer::Accepted : XAnswer::Refused;
}

// A Wayland compositor listening on its socket.
bool WaylandAnswers() {
    std::string path = Variable("WAYLAND_DISPLAY");
    if (!path.starts_with('/')) {
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        path = runtime + "/" + path;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own form
    const bool answers = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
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
    const std::string platform = Variable("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "htmlpallux: the window system could not be started: no platform plugin "
                 "could open a window (QT_QPA_PLATFORM=\"%s\", DISPLAY=\"%s\").\n"
                 "Check that the display answers and that Qt's platform plugins are "
                 "installed (package libqt6gui6).\n%s",
                 platform.c_str(), Variable("DISPLAY").c_str(), kWayOut);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

bool CanReachDisplay() {
    return NoDisplayMessage().empty();
}

std::string NoDisplayMessage() {
    const std::string platform = ChosenPlatform();
    // Another platform (offscreen, vnc, wayland, ...) is the user's explicit
    // choice; whether its plugin starts is seen when Qt loads it.
    if (!platform.empty() && platform != "xcb") {
        return {};
    }
    const std::string display = Variable("DISPLAY");
    if (platform.empty() && !Variable("WAYLAND_DISPLAY").empty() && WaylandAnswers()) {
        return {};
    }
    if (display.empty()) {
        return std::string("htmlpallux: no display to open a window on (DISPLAY and "
                           "WAYLAND_DISPLAY are not set).\n") +
               kWayOut;
    }
    switch (AskXServer()) {
    case XAnswer::Accepted:
        return {};
    case XAnswer::Refused:
        return "htmlpallux: the display \"" + display +
               "\" does not answer: no X server runs there, or it refused the connection.\n" +
               kWayOut;
    case XAnswer::Silent:
        return "htmlpallux: the display \"" + display +
               "\" does not answer: nothing replied within " +
               std::to_string(kDisplayAnswerSeconds) + " seconds.\n" + kWayOut;
    }
    return {};
}

PlatformStartGuard::PlatformStartGuard() {
    previousHandler = qInstallMessageHandler(OnQtMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
