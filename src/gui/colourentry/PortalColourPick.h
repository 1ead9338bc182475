// Picking a colour from the screen through the desktop portal: where the
// program cannot read the screen itself (a Wayland session), the desktop's
// own picker (GNOME, KDE) lets the user click a pixel and hands its colour
// back over D-Bus.
//
//   PickColor(parent window, {handle_token}) on org.freedesktop.portal.Screenshot
//   -> a request object, which later sends Response(code, {color: (r, g, b)})
//      with the channels as fractions 0..1; code 0 is a pick, 1 a cancel.
#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

class PortalColourPick : public QObject {
    Q_OBJECT

public:
    PortalColourPick(QDBusConnection bus, QObject* parent);

    // Asks the portal for one pick; exactly one of the signals follows. A pick
    // asked for while one is running is ignored.
    void Pick(const QString& parentWindow);
    [[nodiscard]] bool Running() const { return !requestPath_.isEmpty(); }

signals:
    void picked(const QColor& colour);
    void cancelled();
    // No portal on the bus, or it cannot pick colours.
    void unavailable();

private:
    // D-Bus signals reach slots by name only.
    Q_SLOT void OnResponse(uint code, const QVariantMap& results);
    void Listen(const QString& path);
    void StopListening();

    QDBusConnection bus_;
    QString requestPath_;
    int requests_ = 0;
};
