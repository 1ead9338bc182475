#include "gui/colourentry/PortalColourPick.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <algorithm>
#include <optional>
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

// The "color" result: a structure of three doubles.
std::optional<QColor> ColourFromResults(const QVariantMap& results) {
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = value.value<QDBusArgument>();
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    const auto channel = [](double fraction) { return std::clamp(fraction, 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(channel(red)), static_cast<float>(channel(green)),
                            static_cast<float>(channel(blue)));
}

} // namespace

PortalColourPick::PortalColourPick(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

void PortalColourPick::Pick(const QString& parentWindow) {
    if (Running()) {
        return;
    }
    if (!bus_.isConnected()) {
        emit unavailable();
        return;
    }
    const QString token = QStringLiteral("pallux%1").arg(++requests_);
    Listen(RequestPath(bus_, token));

    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kScreenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (reply.isError()) {
                    StopListening();
                    emit unavailable();
                    return;
                }
                // An older portal may put the request elsewhere.
                if (Running() && reply.value().path() != requestPath_) {
                    Listen(reply.value().path());
                }
            });
}

void PortalColourPick::Listen(const QString& path) {
    StopListening();
    requestPath_ = path;
    bus_.connect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"), this,
                 SLOT(OnResponse(uint, QVariantMap)));
}

void PortalColourPick::StopListening() {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(kPortalService, requestPath_, kRequestInterface, QStringLiteral("Response"),
                        this, SLOT(OnResponse(uint, QVariantMap)));
        requestPath_.clear();
    }
}

void PortalColourPick::OnResponse(uint code, const QVariantMap& results) {
    StopListening();
    if (code == kResponseCancelled) {
        emit cancelled();
        return;
    }
    if (code == kResponsePicked) {
        if (const auto colour = ColourFromResults(results)) {
            emit picked(*colour);
            return;
        }
    }
    emit unavailable();
}
