#include "gui/platform/ClipboardText.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Bytes asked for per read of the property, in 32-bit units.
constexpr uint32_t kChunkUnits = 1U << 20;

xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// One request for a selection (CLIPBOARD or PRIMARY), converted to a property on a small
// window of our own. The answer (SelectionNotify, and PropertyNotify for a
// text sent in pieces) is picked out of the event stream before the toolkit
// sees it.
class SelectionRequest : public QAbstractNativeEventFilter {
public:
    SelectionRequest(xcb_connection_t* connection, QEventLoop* loop, std::size_t mostBytes,
                     const char* selection, xcb_timestamp_t time)
        : connection_(connection), loop_(loop), mostBytes_(mostBytes), time_(time) {
        clipboard_ = Intern(connection, selection);
        utf8_ = Intern(connection, "UTF8_STRING");
        incr_ = Intern(connection, "INCR");
        property_ = Intern(connection, "HTMLPALLUX_PASTE");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window_ = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    ~SelectionRequest() override {
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }
    SelectionRequest(const SelectionRequest&) = delete;
    SelectionRequest& operator=(const SelectionRequest&) = delete;

    void AskForText() { Ask(utf8_); }
    void AskFor(const char* target) { Ask(Intern(connection_, target)); }

private:
    void Ask(xcb_atom_t target) {
        target_ = target;
        xcb_convert_selection(connection_, window_, clipboard_, target, property_, time_);
        xcb_flush(connection_);
    }

public:
    [[nodiscard]] bool Done() const { return done_; }
    [[nodiscard]] QString Text() const {
        QByteArray bytes = bytes_.left(static_cast<qsizetype>(mostBytes_));
        if (target_ == XCB_ATOM_STRING) {
            return QString::fromLatin1(bytes);
        }
        if (bytes.size() < bytes_.size() || bytes_.size() >= static_cast<qsizetype>(mostBytes_)) {
            // Cut short: drop a character whose bytes did not all arrive.
            qsizetype start = bytes.size();
            while (start > 0 &&
                   (static_cast<unsigned char>(bytes.at(start - 1)) & 0xC0U) == 0x80U) {
                --start;
            }
            if (start > 0 && static_cast<unsigned char>(bytes.at(start - 1)) >= 0xC0U) {
                const auto lead = static_cast<unsigned char>(bytes.at(start - 1));
                const qsizetype length = lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : 2;
                if (bytes.size() - (start - 1) < length) {
                    bytes.truncate(start - 1);
                }
            }
        }
        return QString::fromUtf8(bytes);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" || done_) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_SELECTION_NOTIFY: {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): xcb's event form
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor != window_) {
                return false;
            }
            if (notify->property == XCB_ATOM_NONE) {
                // No owner, or no text in this form: try plain Latin-1 once.
                if (target_ == utf8_) {
                    Ask(XCB_ATOM_STRING);
                } else {
                    Finish();
                }
                return true;
            }
            ReadProperty(true);
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): xcb's event form
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window != window_ || notify->atom != property_) {
                return false;
            }
            if (incremental_ && notify->state == XCB_PROPERTY_NEW_VALUE) {
                ReadProperty(false);
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Reads and deletes the property. The first read may announce a text sent
    // in pieces (INCR); each piece then arrives as a new value, and an empty
    // piece ends it.
    void ReadProperty(bool first) {
        std::size_t offset = 0;
        bool more = true;
        bool empty = true;
        while (more) {
            const auto cookie =
                xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY,
                                 static_cast<uint32_t>(offset / 4),
                                 static_cast<uint32_t>(std::min<std::size_t>(
                                     kChunkUnits, (mostBytes_ - bytes_.size()) / 4 + 1)));
            std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
                xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
            if (reply == nullptr) {
                Finish();
                return;
            }
            if (first && reply->type == incr_) {
                incremental_ = true;
                xcb_delete_property(connection_, window_, property_); // "send the pieces"
                xcb_flush(connection_);
                return;
            }
            const int length = xcb_get_property_value_length(reply.get());
            if (length > 0) {
                empty = false;
                bytes_.append(static_cast<const char*>(xcb_get_property_value(reply.get())),
                              length);
            }
            offset += static_cast<std::size_t>(length);
            more = reply->bytes_after > 0 && static_cast<std::size_t>(bytes_.size()) < mostBytes_;
        }
        xcb_delete_property(connection_, window_, property_);
        xcb_flush(connection_);
        if (!incremental_ || empty || static_cast<std::size_t>(bytes_.size()) >= mostBytes_) {
            Finish();
        }
    }

    void Finish() {
        done_ = true;
        loop_->quit();
    }

    xcb_connection_t* connection_;
    QEventLoop* loop_;
    std::size_t mostBytes_;
    xcb_timestamp_t time_;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = 0, utf8_ = 0, incr_ = 0, property_ = 0, target_ = 0;
    QByteArray bytes_;
    bool incremental_ = false;
    bool done_ = false;
};

} // namespace

namespace {

// The wait of the read in progress, if any.
QEventLoop* runningRead = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Asks the owner of `selection` for its text (or for the form `target`
// names, as UTF-8) and waits for the answer with the event loop running, up
// to the one timeout.
std::optional<QString> ReadSelection(xcb_connection_t* connection, const char* selection,
                                     std::size_t mostBytes, xcb_timestamp_t time = XCB_CURRENT_TIME,
                                     const char* target = nullptr) {
    mostBytes = std::max<std::size_t>(mostBytes, 4);
    QEventLoop loop;
    SelectionRequest request(connection, &loop, mostBytes, selection, time);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    dispatcher->installNativeEventFilter(&request);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(kClipboardAnswerMilliseconds);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (target == nullptr) {
        request.AskForText();
    } else {
        request.AskFor(target);
    }
    // Paints, timers and the termination signal are served meanwhile; keys
    // and clicks wait until the paste is done.
    if (!request.Done()) {
        runningRead = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        runningRead = nullptr;
    }
    QGuiApplication::restoreOverrideCursor();
    dispatcher->removeNativeEventFilter(&request);
    if (!request.Done()) {
        return std::nullopt;
    }
    return request.Text();
}

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The moment of the last drop from another program. A drag's source hands
// its text only to a request made with the drop's own time (the toolkit
// keeps that to itself), so it is noted as the drop message passes.
class DropTimes : public QAbstractNativeEventFilter {
public:
    explicit DropTimes(xcb_connection_t* connection) : drop_(Intern(connection, "XdndDrop")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type == "xcb_generic_event_t") {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            if ((event->response_type & ~0x80) == XCB_CLIENT_MESSAGE) {
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): xcb's event form
                const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (client->type == drop_ && client->format == 32) {
                    last_ = client->data.data32[2];
                }
            }
        }
        return false; // the toolkit handles the drop as ever
    }
    [[nodiscard]] xcb_timestamp_t Last() const { return last_; }

private:
    xcb_atom_t drop_;
    xcb_timestamp_t last_ = XCB_CURRENT_TIME;
};

DropTimes* dropTimes = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

std::optional<QString> ReadClipboardText(std::size_t mostBytes, QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    xcb_connection_t* connection = X11Connection();
    const bool selection = mode == QClipboard::Selection;
    // Our own text, or a platform other than X11: the toolkit has it at hand.
    if (connection == nullptr ||
        (selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())) {
        return clipboard->text(mode);
    }
    return ReadSelection(connection, selection ? "PRIMARY" : "CLIPBOARD", mostBytes);
}

std::optional<QString> ReadDropText(const QMimeData& data, std::size_t mostBytes) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return data.text().left(static_cast<qsizetype>(mostBytes));
    }
    // The dragged text waits with the drag's source, as the selection of that
    // name, until the drop is finished.
    return ReadSelection(connection, "XdndSelection", mostBytes,
                         dropTimes != nullptr ? dropTimes->Last() : XCB_CURRENT_TIME);
}

std::optional<QList<QUrl>> ReadDropUrls(const QMimeData& data) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return data.urls();
    }
    const std::optional<QString> list =
        ReadSelection(connection, "XdndSelection", kDropUrlsMostBytes,
                      dropTimes != nullptr ? dropTimes->Last() : XCB_CURRENT_TIME, kUriListType);
    if (!list) {
        return std::nullopt;
    }
    // One address a line; lines starting with # are comments.
    QList<QUrl> urls;
    for (const QStringView line : QStringView(*list).split(u'\n')) {
        const QStringView address = line.trimmed();
        if (!address.isEmpty() && !address.startsWith(u'#')) {
            urls.append(QUrl(address.toString()));
        }
    }
    return urls;
}

void WatchDrops() {
    xcb_connection_t* connection = X11Connection();
    if (dropTimes != nullptr || connection == nullptr) {
        return;
    }
    dropTimes = new DropTimes(connection);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(dropTimes);
}

bool EndClipboardRead() {
    if (runningRead == nullptr) {
        return false;
    }
    runningRead->quit();
    return true;
}
