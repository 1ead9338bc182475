// Putting text on the clipboard exactly as given. The program's line-break
// pair is LF then CR, and some texts use LF alone: no conversion may add or
// drop a byte on the way to other programs.
#pragma once

#include <functional>

class QString;
class QWidget;

// Puts `text` on the clipboard for `window` (the window that copies), and
// returns a check that tells, when called later, whether the clipboard still
// holds this copy: the desktop may have kept it for another program, or
// another program may have copied since.
std::function<bool()> PutTextOnClipboard(const QString& text, QWidget* window);

// The same through Qt's own clipboard, which the X11, Wayland and offscreen
// platforms hand on unchanged.
std::function<bool()> PutTextThroughQt(const QString& text);
