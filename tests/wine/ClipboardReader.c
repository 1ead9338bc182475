/* What a Windows program sees, from inside Windows (run under Wine):
 *
 *   clipboard_reader clipboard   the clipboard's CF_UNICODETEXT and CF_TEXT
 *                                exactly as stored, each on a line of its own
 *                                as "FORMAT HEX" (the bytes before the
 *                                terminating NUL, in hexadecimal), or
 *                                "FORMAT none"
 *   clipboard_reader windows     the visible top-level windows, one per line:
 *                                "LEFT TOP WIDTH HEIGHT TITLE" (the title in
 *                                UTF-8), the active one marked with a "*"
 *                                before its title
 *
 * Read through Wine's X side the clipboard looks right even when Windows
 * programs get other bytes, so only a reader like this one shows them. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

static void PrintHex(const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        printf("%02x", bytes[i]);
    }
}

static void PrintFormat(const char* name, UINT format, size_t unit) {
    printf("%s ", name);
    HANDLE data = GetClipboardData(format);
    const unsigned char* bytes = data != NULL ? GlobalLock(data) : NULL;
    if (bytes == NULL) {
        printf("none\n");
        return;
    }
    /* Up to the first NUL unit, within the block's size. */
    const size_t most = GlobalSize(data) / unit;
    size_t length = 0;
    while (length < most && memcmp(bytes + length * unit, "\0\0", unit) != 0) {
        ++length;
    }
    PrintHex(bytes, length * unit);
    printf("\n");
    GlobalUnlock(data);
}

static int ReadClipboard(void) {
    /* Another program may hold it open for a moment. */
    for (int attempt = 0; !OpenClipboard(NULL); ++attempt) {
        if (attempt == 100) {
            fprintf(stderr, "clipboard_reader: the clipboard stays open elsewhere\n");
            return 1;
        }
        Sleep(20);
    }
    PrintFormat("CF_UNICODETEXT", CF_UNICODETEXT, sizeof(WCHAR));
    PrintFormat("CF_TEXT", CF_TEXT, 1);
    CloseClipboard();
    return 0;
}

static BOOL CALLBACK PrintTitle(HWND window, LPARAM unused) {
    (void)unused;
    WCHAR title[512];
    char utf8[2048];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 &&
        WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, NULL, NULL) > 0) {
        RECT place;
        GetWindowRect(window, &place);
        printf("%ld %ld %ld %ld %s%s\n", place.left, place.top, place.right - place.left,
               place.bottom - place.top, window == GetForegroundWindow() ? "*" : "", utf8);
    }
    return TRUE;
}

int main(int argc, char** argv) {
    /* Lines end in LF alone, not CR LF. */
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 2 && strcmp(argv[1], "clipboard") == 0) {
        return ReadClipboard();
    }
    if (argc == 2 && strcmp(argv[1], "windows") == 0) {
        return EnumWindows(PrintTitle, 0) ? 0 : 1;
    }
    fprintf(stderr, "usage: clipboard_reader clipboard|windows\n");
    return 2;
}
