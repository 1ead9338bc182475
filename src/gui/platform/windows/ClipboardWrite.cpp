#include "gui/platform/ClipboardWrite.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <cstring>
#include <windows.h>

namespace {

// Another program may hold the clipboard open for a moment.
constexpr int kOpenTries = 20;
constexpr DWORD kOpenRetryMilliseconds = 5;

bool OpenClipboardFor(HWND owner) {
    for (int attempt = 0; attempt < kOpenTries; ++attempt) {
        if (::OpenClipboard(owner) != 0) {
            return true;
        }
        ::Sleep(kOpenRetryMilliseconds);
    }
    return false;
}

// CF_UNICODETEXT, NUL-terminated, in global memory the clipboard takes over.
bool SetUnicodeText(const QString& text) {
    const std::size_t bytes = static_cast<std::size_t>(text.size()) * sizeof(char16_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes + sizeof(char16_t));
    if (memory == nullptr) {
        return false;
    }
    auto* target = static_cast<char*>(::GlobalLock(memory));
    std::memcpy(target, text.utf16(), bytes);
    std::memset(target + bytes, 0, sizeof(char16_t));
    ::GlobalUnlock(memory);
    if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        ::GlobalFree(memory);
        return false;
    }
    return true;
}

} // namespace

// Qt's Windows clipboard puts a CR before every LF that lacks one, so the
// program's LF CR pair would reach other programs as CR LF CR. The text is
// set here as CF_UNICODETEXT as it is; Windows makes CF_TEXT from it on
// request, without touching line breaks. Other platforms on Windows (the
// tests' offscreen one) keep their own clipboard inside Qt.
std::function<bool()> PutTextOnClipboard(const QString& text, QWidget* window) {
    if (window == nullptr || QGuiApplication::platformName() != QLatin1StringView("windows")) {
        return PutTextThroughQt(text);
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a window id is the HWND on Windows
    const auto owner = reinterpret_cast<HWND>(window->window()->winId());
    if (!OpenClipboardFor(owner)) {
        return [] { return false; };
    }
    const bool placed = ::EmptyClipboard() != 0 && SetUnicodeText(text);
    ::CloseClipboard();
    const DWORD copy = ::GetClipboardSequenceNumber();
    return [placed, copy] { return placed && ::GetClipboardSequenceNumber() == copy; };
}
