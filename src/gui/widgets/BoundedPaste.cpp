#include "gui/widgets/BoundedPaste.h"

#include "gui/platform/ClipboardText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <array>

namespace {

constexpr std::size_t kBytesPerUnit = 3;
constexpr std::size_t kBytesPastTheBound = 8;

// The entries of a line box's context menu: the toolkit's own, in its order
// and with its texts (and so its translations).
struct EditCommand {
    const char* caption; // in the toolkit's "QLineEdit" context
    QKeySequence::StandardKey key;
    bool separatorBefore;
    bool (*enabled)(const QLineEdit& box);
    void (*run)(QLineEdit& box);
};

bool Writable(const QLineEdit& box) {
    return !box.isReadOnly();
}
bool ShowsText(const QLineEdit& box) {
    return box.echoMode() == QLineEdit::Normal;
}

constexpr std::array kEditCommands = {
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), QKeySequence::Undo, false,
                [](const QLineEdit& box) { return Writable(box) && box.isUndoAvailable(); },
                [](QLineEdit& box) { box.undo(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), QKeySequence::Redo, false,
                [](const QLineEdit& box) { return Writable(box) && box.isRedoAvailable(); },
                [](QLineEdit& box) { box.redo(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), QKeySequence::Cut, true,
                [](const QLineEdit& box) {
                    return Writable(box) && ShowsText(box) && box.hasSelectedText();
                },
                [](QLineEdit& box) { box.cut(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), QKeySequence::Copy, false,
                [](const QLineEdit& box) { return ShowsText(box) && box.hasSelectedText(); },
                [](QLineEdit& box) { box.copy(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QKeySequence::Paste, false, &Writable,
                [](QLineEdit& box) { PasteBounded(box); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "Delete"), QKeySequence::UnknownKey, false,
                [](const QLineEdit& box) { return Writable(box) && box.hasSelectedText(); },
                [](QLineEdit& box) { box.del(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "Select All"), QKeySequence::SelectAll, true,
                [](const QLineEdit& box) {
                    return !box.text().isEmpty() && box.selectedText() != box.text();
                },
                [](QLineEdit& box) { box.selectAll(); }},
};

// The key, the menu and the middle click of a box that is not ours.
class PasteFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || box->isReadOnly()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Ours, not a window shortcut's: it comes back as a key press.
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                PasteBounded(*box);
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            ShowBoundedEditMenu(*box, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                box->deselect();
                PasteBounded(*box, QClipboard::Selection);
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

} // namespace

std::size_t BytesForBound(int bound) {
    return static_cast<std::size_t>(bound) * kBytesPerUnit + kBytesPastTheBound;
}

void PasteBounded(QLineEdit& box, QClipboard::Mode mode) {
    const std::optional<QString> text = ReadClipboardText(BytesForBound(box.maxLength()), mode);
    if (!text) {
        QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())),
                           QCoreApplication::translate(
                               "BoundedLineEdit",
                               "The clipboard did not answer: the program that holds it did "
                               "not send its text within %1 seconds. Nothing was pasted.")
                               .arg(kClipboardAnswerMilliseconds / 1000),
                           &box, QRect(), kBoundNoticeMilliseconds);
        return;
    }
    if (!text->isEmpty() || box.hasSelectedText()) {
        box.insert(*text);
    }
}

void ShowBoundedEditMenu(QLineEdit& box, const QPoint& globalPosition) {
    auto* menu = new QMenu(&box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const EditCommand& command : kEditCommands) {
        if (command.separatorBefore) {
            menu->addSeparator();
        }
        QString caption = QCoreApplication::translate("QLineEdit", command.caption);
        if (const QKeySequence key(command.key); !key.isEmpty()) {
            caption += u'\t' + key.toString(QKeySequence::NativeText);
        }
        QAction* action = menu->addAction(caption, &box, [&box, run = command.run] { run(box); });
        action->setEnabled(command.enabled(box));
    }
    menu->popup(globalPosition);
}

void MakePasteBounded(QLineEdit* box) {
    box->installEventFilter(new PasteFilter(box));
}

void MakePasteBoundedBelow(QObject* parent) {
    for (QLineEdit* box : parent->findChildren<QLineEdit*>()) {
        MakePasteBounded(box);
    }
}
