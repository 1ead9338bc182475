#include "gui/platform/ClipboardWrite.h"

// X11 and Wayland carry the text as UTF-8, unchanged.
std::function<bool()> PutTextOnClipboard(const QString& text, QWidget* /*window*/) {
    return PutTextThroughQt(text);
}
