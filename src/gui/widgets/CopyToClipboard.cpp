#include "gui/widgets/CopyToClipboard.h"

#include "gui/platform/ClipboardWrite.h"
#include "gui/widgets/CopyNotice.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace {

constexpr const char* kRefusedText = QT_TRANSLATE_NOOP(
    "CopyToClipboard",
    "Not copied: the desktop kept the clipboard for the program that copied last. "
    "Click this window, then copy again.");

// A refusal asks for something; it stays long enough to be read.
constexpr int kRefusedShownMilliseconds = 8000;

void Tell(QWidget* window, const QRect& beside, const QString& copiedMessage, bool held) {
    if (held) {
        CopyNotice::Show(window, beside, copiedMessage);
    } else {
        CopyNotice::Show(window, beside,
                         QCoreApplication::translate("CopyToClipboard", kRefusedText),
                         kRefusedShownMilliseconds);
    }
}

} // namespace

void CopyToClipboard(const QString& text, QWidget* window, const QRect& beside,
                     const QString& copiedMessage) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::function<bool()> stillHeld = PutTextOnClipboard(text, window);

    if (!OnWayland()) {
        // X11 answers at once: Qt asks the server for the owner.
        Tell(window, beside, copiedMessage, stillHeld());
        return;
    }
    // A compositor that takes the copy answers at once: it tells the
    // focused client about the new selection, one round trip later. One that
    // refuses it says nothing, and Qt keeps our data either way. The
    // compositor also tells a client the selection when the keyboard comes
    // back to it, so only an answer within a short bound counts. A newer
    // copy makes an older one's answer moot.
    static quint64 latestCopy = 0;
    const quint64 thisCopy = ++latestCopy;
    auto* waiting = new QObject(window);
    auto* bound = new QTimer(waiting);
    bound->setSingleShot(true);
    const auto finish = [=](bool held) {
        QObject::disconnect(clipboard, nullptr, waiting, nullptr);
        bound->stop();
        waiting->deleteLater();
        if (thisCopy == latestCopy) {
            Tell(window, beside, copiedMessage, held);
        }
    };
    QObject::connect(clipboard, &QClipboard::changed, waiting,
                     [finish, stillHeld](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard) {
                             finish(stillHeld());
                         }
                     });
    QObject::connect(bound, &QTimer::timeout, waiting, [finish] { finish(false); });
    bound->start(kCopyConfirmMilliseconds);
}
