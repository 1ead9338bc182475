#pragma once

#include <QRect>

class QString;
class QWidget;

// The one way text leaves the program: the system clipboard then holds exactly
// `text` as plain text, and nothing it held before.
//
// A desktop may refuse the copy: X11 keeps an owner whose claim is newer than
// our last input, and a Wayland compositor ignores a copy whose input serial
// has gone stale (another program copied since the user last clicked or typed
// here). So the note beside `beside` (global coordinates) in `window` says
// `copiedMessage` only once the clipboard really holds our text; otherwise it
// says in words that the desktop refused, and how to copy again.
void CopyToClipboard(const QString& text, QWidget* window, const QRect& beside,
                     const QString& copiedMessage);

// How long a compositor may take to confirm a copy before it counts as
// refused: a round trip takes milliseconds, even on a busy machine.
inline constexpr int kCopyConfirmMilliseconds = 300;
