// What a sighted user sees appear without the focus moving (a note after a
// copy, a nudge's result, a length warning) a screen-reader user hears.
// Qt 6.4 has no announcement event, and screen readers ignore name changes
// on labels; what Orca does speak is an object with the notification role
// that becomes showing. Each window gets one such object: invisible, out of
// every layout, shown anew for each message so that the same message twice
// is heard twice.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class SpokenNote : public QWidget {
    Q_OBJECT

public:
    // Says `message` through the note of `window` (the window the result
    // belongs to), making the note on first use.
    static void Say(QWidget* window, const QString& message);

    // The window's note, or nullptr before its first message.
    static SpokenNote* Of(const QWidget* window);

private:
    explicit SpokenNote(QWidget* window);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTimer hideTimer_;
};
