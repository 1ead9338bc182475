#include "gui/platform/DisplayCheck.h"

#include <QtGlobal>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr const char* kWayOut = "Start it from a desktop session, or under a virtual X server:\n"
                                "    xvfb-run -a htmlpallux\n";

// Where D-Bus is pointed when the session bus must not be used: connecting
// there fails at once (it is no socket), and no one can make it one.
constexpr const char* kNoBusAddress = "unix:path=/dev/null";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return parts;
}

// ---- Asking a local socket ----------------------------------------------------------

enum class Answer { Answered, Missing, Refused, Silent };

// Connects to a Unix socket, says `hello`, and waits for the first byte of
// any answer, all within the bound. Never blocks past it: the socket is
// non-blocking, so a listener whose queue is full refuses at once, and one
// that takes the connection and never reads or writes is Silent.
Answer AskSocket(const sockaddr_un& address, socklen_t length, std::string_view hello) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Answer::Refused;
    }
    const auto close = [fd](Answer answer) {
        ::close(fd);
        return answer;
    };
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own form
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        return close(errno == ENOENT ? Answer::Missing : Answer::Refused);
    }
    if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(hello.size())) {
        return close(Answer::Refused);
    }
    pollfd readable = {fd, POLLIN, 0};
    const int ready = ::poll(&readable, 1, kDisplayAnswerSeconds * 1000);
    if (ready == 0) {
        return close(Answer::Silent);
    }
    char first = 0;
    return close(ready > 0 && ::recv(fd, &first, 1, 0) == 1 ? Answer::Answered : Answer::Refused);
}

bool SocketAddress(std::string_view path, bool abstract, sockaddr_un& address, socklen_t& length) {
    address = {};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a NUL
    if (path.empty() || offset + path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(&address.sun_path[offset], path.data(), path.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() +
                                    (abstract ? 0 : 1));
    return true;
}

// ---- Wayland ------------------------------------------------------------------------

// The compositor's socket: WAYLAND_DISPLAY (by default "wayland-0") in
// XDG_RUNTIME_DIR, or WAYLAND_DISPLAY itself when it is a full path.
std::string WaylandSocketPath() {
    std::string name = Variable("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    if (name.starts_with('/')) {
        return name;
    }
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    return runtime.empty() ? std::string() : runtime + "/" + name;
}

// The smallest request that gets an answer: wl_display (object 1) sync
// (request 0) with a new callback object 2; a 12-byte message whose second
// word holds its size above its opcode. The compositor answers with the
// callback's "done".
constexpr std::array<std::uint32_t, 3> kWaylandSync = {1, (12U << 16U) | 0U, 2};

Answer AskCompositor(const std::string& path) {
    sockaddr_un address = {};
    socklen_t length = 0;
    if (!SocketAddress(path, false, address, length)) {
        return Answer::Missing;
    }
    return AskSocket(address, length,
                     std::string_view(reinterpret_cast<const char*>(kWaylandSync.data()), // NOLINT
                                      sizeof kWaylandSync));
}

// ---- X ------------------------------------------------------------------------------

// Whether the X server accepts a connection (and with it, our authorisation).
// A host that drops the packets, or a server that takes the connection and
// never replies, would hold xcb_connect for minutes or for good, so it asks
// on a thread of its own, and silence past the limit is an answer too. That
// thread is left behind then.
Answer AskXServer() {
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
        return Answer::Silent;
    }
    return answered.get() ? Answer::Answered : Answer::Refused;
}

// ---- Which window system ------------------------------------------------------------

// One platform Qt may try: its QT_QPA_PLATFORM entry ("wayland",
// "xcb:option", ...) and what asking it gave.
struct Candidate {
    std::string entry;
    Answer answer = Answer::Answered;
    bool asked = false;
};

std::string BaseName(const std::string& entry) {
    return entry.substr(0, entry.find(':'));
}

bool IsWayland(const std::string& entry) {
    return BaseName(entry).starts_with("wayland");
}

// The platforms Qt tries, in its order: QT_QPA_PLATFORM's ';'-separated
// choices, or else Wayland first when the session is a Wayland one, then X.
std::vector<Candidate> PlatformsToTry() {
    std::vector<Candidate> candidates;
    const std::string chosen = Variable("QT_QPA_PLATFORM");
    if (!chosen.empty()) {
        for (std::string& entry : Split(chosen, ';')) {
            candidates.push_back({std::move(entry)});
        }
        return candidates;
    }
    if (!Variable("WAYLAND_DISPLAY").empty() || Variable("XDG_SESSION_TYPE") == "wayland") {
        candidates.push_back({"wayland"});
    }
    candidates.push_back({"xcb"});
    return candidates;
}

// Asks a platform; other platforms than X and Wayland (offscreen, vnc, ...)
// are the user's explicit choice, and whether they start is seen when Qt
// loads them.
void Ask(Candidate& candidate) {
    candidate.asked = true;
    if (IsWayland(candidate.entry)) {
        candidate.answer = AskCompositor(WaylandSocketPath());
    } else if (BaseName(candidate.entry) == "xcb") {
        candidate.answer = Variable("DISPLAY").empty() ? Answer::Missing : AskXServer();
    }
}

// One line of the message: what the variable names and what went wrong.
std::string WhatWentWrong(const Candidate& candidate) {
    if (IsWayland(candidate.entry)) {
        const std::string path = WaylandSocketPath();
        const std::string named =
            "WAYLAND_DISPLAY=\"" + Variable("WAYLAND_DISPLAY") + "\" (" +
            (path.empty() ? std::string("XDG_RUNTIME_DIR is not set") : path) + ")";
        switch (candidate.answer) {
        case Answer::Missing:
            return named + ": no Wayland compositor listens there.";
        case Answer::Refused:
            return named + ": the Wayland compositor refused the connection.";
        case Answer::Silent:
            return named + ": the Wayland compositor does not answer: nothing replied within " +
                   std::to_string(kDisplayAnswerSeconds) + " seconds.";
        case Answer::Answered:
            break;
        }
        return {};
    }
    const std::string display = Variable("DISPLAY");
    switch (candidate.answer) {
    case Answer::Missing:
        return "DISPLAY is not set: no X display to try.";
    case Answer::Refused:
        return "DISPLAY=\"" + display + "\": the display \"" + display +
               "\" does not answer: no X server runs there, or it refused the connection.";
    case Answer::Silent:
        return "DISPLAY=\"" + display + "\": the display \"" + display +
               "\" does not answer: nothing replied within " +
               std::to_string(kDisplayAnswerSeconds) + " seconds.";
    case Answer::Answered:
        break;
    }
    return {};
}

// ---- The session bus ----------------------------------------------------------------

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): one answer per run
std::string sessionBusProblem;

// An address's value with its %XX escapes undone.
std::string Unescape(std::string_view value) {
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            plain += static_cast<char>(
                std::strtol(std::string(value.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

// The first Unix socket a D-Bus address names ("unix:path=/run/user/1000/bus"
// or "unix:abstract=/tmp/dbus-XYZ,guid=..."; several addresses are
// separated by ';'). False for an address with none: another transport is
// left to D-Bus.
bool BusSocket(const std::string& address, sockaddr_un& socket, socklen_t& length) {
    for (const std::string& entry : Split(address, ';')) {
        if (!entry.starts_with("unix:")) {
            continue;
        }
        for (const std::string& pair : Split(std::string_view(entry).substr(5), ',')) {
            if (pair.starts_with("path=")) {
                return SocketAddress(Unescape(pair.substr(5)), false, socket, length);
            }
            if (pair.starts_with("abstract=")) {
                return SocketAddress(Unescape(pair.substr(9)), true, socket, length);
            }
        }
    }
    return false;
}

// The bus's first words: a NUL, then the request to be known by our user id,
// written in hexadecimal digits of its decimal form. Any line back (OK or
// REJECTED) is an answer.
std::string BusHello() {
    std::string hex;
    for (const char digit : std::to_string(::getuid())) {
        constexpr std::string_view kHex = "0123456789abcdef";
        hex += kHex[static_cast<unsigned char>(digit) >> 4U];
        hex += kHex[static_cast<unsigned char>(digit) & 0xFU];
    }
    return std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
}

void TurnOffSessionBus(std::string reason) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1);
    sessionBusProblem = std::move(reason);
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
    std::fprintf(stderr,
                 "htmlpallux: the window system could not be started: no platform plugin "
                 "could open a window (QT_QPA_PLATFORM=\"%s\", WAYLAND_DISPLAY=\"%s\", "
                 "DISPLAY=\"%s\").\n"
                 "Check that the display answers and that Qt's platform plugins are "
                 "installed (packages libqt6gui6 and qt6-wayland).\n%s",
                 Variable("QT_QPA_PLATFORM").c_str(), Variable("WAYLAND_DISPLAY").c_str(),
                 Variable("DISPLAY").c_str(), kWayOut);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::string NoDisplayMessage() {
    std::vector<Candidate> candidates = PlatformsToTry();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        Candidate& candidate = candidates[i];
        Ask(candidate);
        if (candidate.answer != Answer::Answered) {
            continue;
        }
        if (i > 0) {
            // Qt would wait for good on a silent compositor, or print its own
            // warnings over a missing one: point it at the one that answers.
            ::setenv("QT_QPA_PLATFORM", candidate.entry.c_str(), 1);
            for (std::size_t j = 0; j < i; ++j) {
                std::fprintf(stderr, "htmlpallux: %s Using \"%s\" instead.\n",
                             WhatWentWrong(candidates[j]).c_str(), candidate.entry.c_str());
            }
        }
        return {};
    }
    if (Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty() &&
        Variable("QT_QPA_PLATFORM").empty()) {
        return std::string("htmlpallux: no display to open a window on (DISPLAY and "
                           "WAYLAND_DISPLAY are not set).\n") +
               kWayOut;
    }
    std::string message = "htmlpallux: no window system answers, so there is nowhere to open "
                          "a window:\n";
    for (const Candidate& candidate : candidates) {
        message += "  " + WhatWentWrong(candidate) + "\n";
    }
    const std::string chosen = Variable("QT_QPA_PLATFORM");
    message += chosen.empty() ? std::string("  QT_QPA_PLATFORM is not set.\n")
                              : "  QT_QPA_PLATFORM=\"" + chosen + "\" asks for these.\n";
    return message + kWayOut;
}

std::string PrepareSessionBus() {
    std::string address = Variable("DBUS_SESSION_BUS_ADDRESS");
    if (address.empty()) {
        // D-Bus's own default: the user's bus socket, if one is there.
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        struct stat status = {};
        if (runtime.empty() || ::stat((runtime + "/bus").c_str(), &status) != 0 ||
            !S_ISSOCK(status.st_mode)) {
            TurnOffSessionBus("there is no session bus (DBUS_SESSION_BUS_ADDRESS is not set)");
            return {}; // nothing to tell on the terminal: a bare session
        }
        address = "unix:path=" + runtime + "/bus";
    }
    sockaddr_un socket = {};
    socklen_t length = 0;
    if (!BusSocket(address, socket, length)) {
        return {};
    }
    switch (AskSocket(socket, length, BusHello())) {
    case Answer::Answered:
        return {};
    case Answer::Missing:
    case Answer::Refused:
        TurnOffSessionBus("the session bus at \"" + address + "\" refused the connection");
        break;
    case Answer::Silent:
        TurnOffSessionBus("the session bus at \"" + address +
                          "\" does not answer: nothing replied within " +
                          std::to_string(kDisplayAnswerSeconds) + " seconds");
        break;
    }
    return "htmlpallux: " + sessionBusProblem +
           "; going on without it (no colour pick through the desktop portal, no screen "
           "reader).\n";
}

const std::string& SessionBusProblem() {
    return sessionBusProblem;
}

PlatformStartGuard::PlatformStartGuard() {
    previousHandler = qInstallMessageHandler(OnQtMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
