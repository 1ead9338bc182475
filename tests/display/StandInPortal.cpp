// A stand-in for the desktop portal's colour picker, on the session bus it
// finds in DBUS_SESSION_BUS_ADDRESS: each PickColor answers, a moment later,
// with the next colour named on the command line ("#3A7B5C"), as the desktop
// does when the user clicks a pixel. It prints "ready" once it is on the bus,
// and a line "PickColor" for every request.
#include <QColor>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <cstdio>

class StandInScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    explicit StandInScreenshotPortal(QStringList colours) : colours_(std::move(colours)) {}

public slots:
    QDBusObjectPath PickColor(const QString& /*parentWindow*/, const QVariantMap& options,
                              const QDBusMessage& call) {
        std::puts("PickColor");
        std::fflush(stdout);
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             QLatin1Char('/') +
                             options.value(QStringLiteral("handle_token")).toString();
        const QColor colour(colours_.isEmpty() ? QStringLiteral("#000000") : colours_.takeFirst());
        QTimer::singleShot(50, this, [path, colour] {
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QDBusArgument rgb;
            rgb.beginStructure();
            rgb << colour.redF() << colour.greenF() << colour.blueF();
            rgb.endStructure();
            response << 0U << QVariantMap{{QStringLiteral("color"), QVariant::fromValue(rgb)}};
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }

private:
    QStringList colours_;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    StandInScreenshotPortal portal(app.arguments().mid(1));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("stand-in portal: cannot register on the session bus\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "StandInPortal.moc"
