// Reading the clipboard's text without freezing on an owner that does not
// answer. Under X11 the text is asked of the clipboard's owner through the
// server; the toolkit's own read waits in place, several seconds per format,
// with the window frozen and signals unserved. Here the request goes out, the
// event loop keeps running (the windows repaint, a termination signal is
// served; user input waits), and after one timeout the read gives up.
#pragma once

#include <QClipboard>
#include <QString>

class QMimeData;
#include <QList>
#include <QUrl>
#include <cstddef>
#include <optional>

// The one timeout for the clipboard's owner to answer, from the request to
// the last byte. Help documents it.
inline constexpr int kClipboardAnswerMilliseconds = 3000;

// More than any paste of colours needs; an owner that sends more is cut off
// and what arrived so far is used.
inline constexpr std::size_t kClipboardMostBytes = std::size_t{64} << 20;

// The clipboard's text (or, with QClipboard::Selection, the X selection's,
// as a middle click pastes it); empty when it holds none; nullopt when its
// owner did not answer within the timeout (or the program is ending
// meanwhile). At most `mostBytes` of it are read from another program (a
// character cut in two at that point is left out); the rest is never
// transferred.
std::optional<QString> ReadClipboardText(std::size_t mostBytes = kClipboardMostBytes,
                                         QClipboard::Mode mode = QClipboard::Clipboard);

// The text of a drop from another program, read the same bounded, timed way
// (under X11 from the drag's source; elsewhere the toolkit has it at hand).
// nullopt when the source did not answer within the timeout.
std::optional<QString> ReadDropText(const QMimeData& data, std::size_t mostBytes);

// The form files are dragged in, and as much of it as a drop of a few files
// needs.
inline constexpr const char* kUriListType = "text/uri-list";
inline constexpr std::size_t kDropUrlsMostBytes = std::size_t{1} << 20;

// The addresses a drop from another program brings (a file manager's files),
// read the same bounded, timed way as ReadDropText; nullopt when the source
// did not answer within the timeout.
std::optional<QList<QUrl>> ReadDropUrls(const QMimeData& data);

// Notes the moment of each drop from another program, which ReadDropText
// needs; called once a box that takes drops exists. Nothing on other
// platforms.
void WatchDrops();

// Ends the wait of a read in progress, as if the owner had not answered; true
// when there was one. Whoever wants to close windows must let that wait end
// first: a drop being read belongs to the toolkit's drop handling, which
// uses the target window again once the read returns.
bool EndClipboardRead();
