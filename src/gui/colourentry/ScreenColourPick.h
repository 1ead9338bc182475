// Picking one pixel's colour off the screen, the one way for every window:
// Qt's own screen grab where the program can read the screen (X11), the
// desktop portal's picker where it cannot (a Wayland session). One pick at a
// time for the whole program: asking again while a pick waits cancels it
// instead of starting a second one.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <optional>

class PortalColourPick;
class QDBusConnection;
class QWidget;

class ScreenColourPick : public QObject {
    Q_OBJECT

public:
    explicit ScreenColourPick(QObject* parent);

    // Starts a pick for `requester` (the window that asked, which the result
    // goes back to); while one waits, cancels it instead.
    void Pick(QWidget* requester);
    void Cancel();
    [[nodiscard]] bool Waiting() const;

    // Empty where picking can work; otherwise, in words, why it cannot.
    [[nodiscard]] QString WhyUnavailable();
    // True where the program cannot read the screen and asks the desktop.
    [[nodiscard]] bool ThroughPortal();
    // From now on through the portal on `bus` (tests give their own bus);
    // where there is a desktop portal (Linux).
    void UsePortalOn(const QDBusConnection& bus);
    [[nodiscard]] PortalColourPick* Portal() const { return portal_; }

signals:
    void picked(QWidget* requester, const QColor& colour);
    // Nothing changed: `message` says why. `failure` is false for a cancel.
    void ended(QWidget* requester, const QString& message, bool failure);
    void waitingChanged(bool waiting);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The route and the portal's part, in the platform's own file: Qt's
    // screen grab wherever it can read the screen, else the desktop portal.
    void ChooseRoute();
    void StartPortalPick(QWidget* requester);
    void CancelPortalPick();
    [[nodiscard]] bool PortalWaiting() const;

    void StartScreenGrab(QWidget* window);
    void EndScreenGrab();
    void Finish(const std::optional<QColor>& colour, const QString& message, bool failure);
    static QString CancelledText();
    static QString NoUsableColourText();

    enum class Route { Unchosen, ScreenGrab, Portal };
    Route route_ = Route::Unchosen;
    PortalColourPick* portal_ = nullptr;
    QString portalMissing_; // set once the portal has said it cannot pick
    QPointer<QWidget> requester_;
    QPointer<QWidget> grabbing_;
};
