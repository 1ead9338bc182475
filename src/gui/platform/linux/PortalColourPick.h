// Picking a colour from the screen through the desktop portal: where the
// program cannot read the screen itself (a Wayland session), the desktop's
// own picker (GNOME, KDE) lets the user click a pixel and hands its colour
// back over D-Bus.
//
//   PickColor(parent window, {handle_token}) on org.freedesktop.portal.Screenshot
//   -> a request object, which later sends Response(code, {color: (r, g, b)})
//      with the channels as fractions 0..1; code 0 is a pick, 1 a cancel.
//
// The answer comes from another program and is checked, not trusted: a reply
// of another shape, or channels that are not finite fractions, count as no
// colour. A portal that never answers is given up on after a bound.
#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <optional>

class PortalColourPick : public QObject {
    Q_OBJECT

public:
    enum class Failure {
        NoPortal,       // no portal on the bus, or it cannot pick colours
        NoUsableColour, // it answered, but with no colour we can read
        NoAnswer,       // it did not answer within the bound
    };

    // How long the desktop may take: the user may look around before clicking.
    static constexpr std::chrono::milliseconds kAnswerBound{60'000};

    PortalColourPick(QDBusConnection bus, QObject* parent);

    // Asks the portal for one pick; exactly one of the signals follows. A pick
    // asked for while one is waiting starts no second request.
    void Pick(const QString& parentWindow);
    // Gives up the waiting pick (and asks the portal to close its picker);
    // `cancelled` follows.
    void Cancel();
    [[nodiscard]] bool Waiting() const { return !requestPath_.isEmpty(); }

    void SetAnswerBound(std::chrono::milliseconds bound) { answerBound_.setInterval(bound); }

    // The colour in a Response's results, if it is three finite fractions.
    static std::optional<QColor> ColourFromResults(const QVariantMap& results);

signals:
    void picked(const QColor& colour);
    void cancelled();
    void failed(PortalColourPick::Failure failure);

private:
    // D-Bus signals reach slots by name only.
    Q_SLOT void OnResponse(uint code, const QVariantMap& results);
    void Listen(const QString& path);
    void StopListening();
    void CloseRequest();
    void Fail(Failure failure);

    QDBusConnection bus_;
    QString requestPath_;
    QTimer answerBound_;
    int requests_ = 0;
};
