/*
 * Asks the desktop portal for one screen colour over D-Bus and turns its asynchronous answer into
 * a Qt signal. Pick() subscribes to the request's Response signal, starts a timer and sends the
 * call; OnResponse() later checks the result and reports it. A non-empty requestPath_ is the
 * single mark that a pick is waiting, so the ways of ending one clear it through StopListening()
 * before they emit.
 */
#include "gui/platform/linux/PortalColourPick.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusSignature>
#include <cmath>
#include <utility>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

constexpr uint kResponsePicked = 0;
constexpr uint kResponseCancelled = 1;

// The portal names a request after the caller's unique name and a token the
// caller chooses, so the caller can listen before the reply arrives.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    sender.remove(0, 1); // the leading ':'
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

bool IsFraction(double value) {
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

} // namespace

PortalColourPick::PortalColourPick(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    answerBound_.setSingleShot(true);
    answerBound_.setInterval(kAnswerBound);
    connect(&answerBound_, &QTimer::timeout, this, [this] {
        if (Waiting()) {
            CloseRequest();
            emit failed(Failure::NoAnswer);
        }
    });
}

std::optional<QColor> PortalColourPick::ColourFromResults(const QVariantMap& results) {
    const QVariant value = results.value(QStringLiteral("color"));
    // A missing "color" yields an invalid QVariant, which fails this test too. Qt hands over a
    // structure it has no registered type for as a QDBusArgument still to be read.
    if (!value.canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    // Read only what the signature says is there: "(ddd)" and nothing else.
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType ||
        argument.currentSignature() != QLatin1StringView("(ddd)")) {
        return std::nullopt;
    }
    // The start values lie outside 0 to 1, so a channel left unread would fail IsFraction().
    double red = -1;
    double green = -1;
    double blue = -1;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    if (!IsFraction(red) || !IsFraction(green) || !IsFraction(blue)) {
        return std::nullopt;
    }
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green),
                            static_cast<float>(blue));
}

void PortalColourPick::Pick(const QString& parentWindow) {
    if (Waiting()) {
        return;
    }
    // Reported before any state is set, so Waiting() stays false. The signal is emitted inside
    // Pick(), before it returns.
    if (!bus_.isConnected()) {
        emit failed(Failure::NoPortal);
        return;
    }
    // The counter gives each request its own token, and so its own path; the same token must go
    // into handle_token below, or the path listened on would not match.
    const QString token = QStringLiteral("pallux%1").arg(++requests_);
    Listen(RequestPath(bus_, token));
    // Must come after Listen(), which stops the timer through StopListening().
    answerBound_.start();

    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kScreenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    const int request = requests_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // Waiting() alone is not enough: if pick 1 is cancelled and pick 2 started, a late
                // reply to 1 finds Waiting() true, but 1 differs from 2 and it is dropped.
                if (!Waiting() || request != requests_) {
                    return; // cancelled, or answered, meanwhile
                }
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (reply.isError()) {
                    Fail(Failure::NoPortal);
                    return;
                }
                // An older portal may put the request elsewhere.
                if (reply.value().path() != requestPath_) {
                    Listen(reply.value().path());
                }
            });
}

void PortalColourPick::Cancel() {
    if (Waiting()) {
        CloseRequest();
        emit cancelled();
    }
}

void PortalColourPick::CloseRequest() {
    // The desktop's picker may still be up; ask it to go. Nobody waits for
    // the answer.
    bus_.asyncCall(QDBusMessage::createMethodCall(kPortalService, requestPath_, kRequestInterface,
                                                  QStringLiteral("Close")));
    StopListening();
}

void PortalColourPick::Listen(const QString& path) {
    // Drops the earlier subscription first, so at most one request path is listened on at a time.
    StopListening();
    requestPath_ = path;
    bus_.connect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"), this,
                 SLOT(OnResponse(uint, QVariantMap)));
}

void PortalColourPick::StopListening() {
    answerBound_.stop();
    if (!requestPath_.isEmpty()) {
        // The arguments must match those given to connect() in Listen(), or the subscription would
        // stay in place.
        bus_.disconnect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"),
                        this, SLOT(OnResponse(uint, QVariantMap)));
        requestPath_.clear();
    }
}

void PortalColourPick::Fail(Failure failure) {
    StopListening();
    emit failed(failure);
}

void PortalColourPick::OnResponse(uint code, const QVariantMap& results) {
    // Ends the wait before any signal goes out, so a receiver sees Waiting() as false and may call
    // Pick() again at once.
    StopListening();
    if (code == kResponseCancelled) {
        emit cancelled();
        return;
    }
    if (code == kResponsePicked) {
        if (const auto colour = ColourFromResults(results)) {
            emit picked(*colour);
        } else {
            emit failed(Failure::NoUsableColour);
        }
        return;
    }
    // 2: the portal ended the interaction some other way.
    emit failed(Failure::NoPortal);
}
