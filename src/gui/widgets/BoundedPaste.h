// Pasting into a one-line box without waiting in place and without taking in
// more than the box can hold. The toolkit's own paste asks the clipboard for
// all of its text and waits for the owner's answer with the whole program
// frozen (several seconds per format for an owner that never answers, and a
// 100 MB text crosses over whole before the box cuts it); its context menu
// asks too, only to grey out Paste. Here Ctrl+V, the menu's Paste and a
// middle click read at most what the box can take, within the clipboard's
// one timeout, and say so in a tip under the box when the owner was silent.
#pragma once

#include <QClipboard>

class QLineEdit;
class QPoint;

// How long the tip under a box stays: long enough to read it twice.
inline constexpr int kBoundNoticeMilliseconds = 8000;

// Pastes the clipboard (or, with QClipboard::Selection, the X selection)
// into the box as typing would: bounded by its maximum length.
void PasteBounded(QLineEdit& box, QClipboard::Mode mode = QClipboard::Clipboard);

// The box's context menu, with the toolkit's own entries, texts and
// translations, whose Paste is PasteBounded.
void ShowBoundedEditMenu(QLineEdit& box, const QPoint& globalPosition);

// For boxes that are not ours (in Qt's colour dialog, the help window): the
// same paste through an event filter on `box`. Its key, menu and middle
// click all go the bounded way.
void MakePasteBounded(QLineEdit* box);

// Every line box inside `parent`, spin boxes' included.
void MakePasteBoundedBelow(QObject* parent);

// Bytes to ask for so that a box of `bound` UTF-16 units is filled and a cut
// still shows as one: UTF-8 takes at most 3 bytes per unit.
std::size_t BytesForBound(int bound);
