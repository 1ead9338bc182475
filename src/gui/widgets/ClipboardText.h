// Reading the clipboard's text without freezing on an owner that does not
// answer. Under X11 the text is asked of the clipboard's owner through the
// server; the toolkit's own read waits in place, several seconds per format,
// with the window frozen and signals unserved. Here the request goes out, the
// event loop keeps running (the windows repaint, a termination signal is
// served; user input waits), and after one timeout the read gives up.
#pragma once

#include <QString>
#include <optional>

// The one timeout for the clipboard's owner to answer, from the request to
// the last byte. Help documents it.
inline constexpr int kClipboardAnswerMilliseconds = 3000;

// The clipboard's text; empty when it holds none; nullopt when its owner did
// not answer within the timeout (or the program is ending meanwhile).
std::optional<QString> ReadClipboardText();
