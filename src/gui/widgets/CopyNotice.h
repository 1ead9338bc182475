// The sign that a copy happened: a small tooltip-like note beside the control
// or menu that copied, naming what went to the clipboard. It takes no focus,
// moves no control, and goes by itself after about two seconds. A screen
// reader hears it through the window's spoken note.
#pragma once

#include <QLabel>
#include <QTimer>

class CopyNotice : public QLabel {
    Q_OBJECT

public:
    // How long a note stays up.
    static constexpr int kShownMilliseconds = 1500;

    // Shows `message` just below `beside` (a rectangle in global coordinates,
    // usually the control or menu title that copied). Each window has one
    // note, made on its first copy; a new copy replaces the note's text and
    // starts its time again.
    static CopyNotice* Show(QWidget* window, const QRect& beside, const QString& message,
                            int shownMilliseconds = kShownMilliseconds);

    // The window's note, or nullptr before its first copy.
    static CopyNotice* Of(const QWidget* window);

private:
    explicit CopyNotice(QWidget* window);
    void Place(const QRect& beside);

    QTimer hideTimer_;
};

// A copied text's length as a reader counts it: surrogate pairs are one
// character.
qsizetype CharacterCount(const QString& text);
