#include "gui/widgets/BoundedLineEdit.h"

#include "gui/widgets/ClipboardText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>
#include <array>

namespace {

constexpr int kNoticeMilliseconds = 8000;
// UTF-8 takes at most 3 bytes per UTF-16 unit: this many bytes always hold
// more than the box can take, so a cut is still seen (and told) as a cut.
constexpr std::size_t kBytesPerUnit = 3;
constexpr std::size_t kBytesPastTheBound = 8;

// A cut at the bound may fall between the two halves of a character; the half
// left at the end of what was inserted goes too, so no broken character ends
// up in the box or the tag. Everything else is accepted as it is.
class WholeCharacterAtBound : public QValidator {
public:
    WholeCharacterAtBound(int bound, QObject* parent) : QValidator(parent), bound_(bound) {}

    State validate(QString& input, int& pos) const override {
        if (input.size() >= bound_ && pos > 0 && pos <= input.size() &&
            input.at(pos - 1).isHighSurrogate() &&
            (pos == input.size() || !input.at(pos).isLowSurrogate())) {
            input.remove(pos - 1, 1);
            --pos;
        }
        return Acceptable;
    }

private:
    int bound_;
};

// The entries of the box's context menu: the toolkit's own, in its order and
// with its texts (and so its translations), since its menu cannot be used:
// to grey out Paste it asks the clipboard for its text, and waits in place
// for an owner that does not answer.
struct EditCommand {
    const char* caption; // in the toolkit's "QLineEdit" context
    QKeySequence::StandardKey key;
    bool separatorBefore;
    bool (*enabled)(const BoundedLineEdit& box);
    void (*run)(BoundedLineEdit& box);
};

bool Writable(const BoundedLineEdit& box) {
    return !box.isReadOnly();
}
bool ShowsText(const BoundedLineEdit& box) {
    return box.echoMode() == QLineEdit::Normal;
}

constexpr std::array kEditCommands = {
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), QKeySequence::Undo, false,
                [](const BoundedLineEdit& box) { return Writable(box) && box.isUndoAvailable(); },
                [](BoundedLineEdit& box) { box.undo(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), QKeySequence::Redo, false,
                [](const BoundedLineEdit& box) { return Writable(box) && box.isRedoAvailable(); },
                [](BoundedLineEdit& box) { box.redo(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), QKeySequence::Cut, true,
                [](const BoundedLineEdit& box) {
                    return Writable(box) && ShowsText(box) && box.hasSelectedText();
                },
                [](BoundedLineEdit& box) { box.cut(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), QKeySequence::Copy, false,
                [](const BoundedLineEdit& box) { return ShowsText(box) && box.hasSelectedText(); },
                [](BoundedLineEdit& box) { box.copy(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QKeySequence::Paste, false, &Writable,
                [](BoundedLineEdit& box) { box.PasteFromClipboard(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "Delete"), QKeySequence::UnknownKey, false,
                [](const BoundedLineEdit& box) { return Writable(box) && box.hasSelectedText(); },
                [](BoundedLineEdit& box) { box.del(); }},
    EditCommand{QT_TRANSLATE_NOOP("QLineEdit", "Select All"), QKeySequence::SelectAll, true,
                [](const BoundedLineEdit& box) {
                    return !box.text().isEmpty() && box.selectedText() != box.text();
                },
                [](BoundedLineEdit& box) { box.selectAll(); }},
};

} // namespace

BoundedLineEdit::BoundedLineEdit(const QString& text, QWidget* parent, int bound)
    : QLineEdit(parent) {
    setMaxLength(bound);
    setValidator(new WholeCharacterAtBound(bound, this));
    setText(text);
    // The box cuts what does not fit and says so on the rejected input.
    connect(this, &QLineEdit::inputRejected, this, &BoundedLineEdit::OnInputRejected);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (now.size() < maxLength() - 1) {
            told_ = false; // room again: the next cut is news
        }
    });
}

QString BoundedLineEdit::CutNotice() const {
    return tr("This box holds at most %1 characters; the rest was left out.").arg(maxLength());
}

void BoundedLineEdit::OnInputRejected() {
    if (told_) {
        return;
    }
    told_ = true;
    // A tip under the box: it does not take the focus or stop typing.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), CutNotice(), this, QRect(),
                       kNoticeMilliseconds);
    emit cutAtBound();
}

void BoundedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        PasteBounded();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void BoundedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const EditCommand& command : kEditCommands) {
        if (command.separatorBefore) {
            menu->addSeparator();
        }
        QString caption = QCoreApplication::translate("QLineEdit", command.caption);
        if (const QKeySequence key(command.key); !key.isEmpty()) {
            caption += u'\t' + key.toString(QKeySequence::NativeText);
        }
        QAction* action = menu->addAction(caption, this, [this, run = command.run] { run(*this); });
        action->setEnabled(command.enabled(*this));
    }
    menu->popup(event->globalPos());
    event->accept();
}

void BoundedLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Under X a middle click pastes the selection; the toolkit reads it whole
    // and waits in place for its owner.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteBounded(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void BoundedLineEdit::PasteFromClipboard() {
    if (!isReadOnly()) {
        PasteBounded();
    }
}

void BoundedLineEdit::PasteBounded(QClipboard::Mode mode) {
    const std::optional<QString> text = ReadClipboardText(
        static_cast<std::size_t>(maxLength()) * kBytesPerUnit + kBytesPastTheBound, mode);
    if (!text) {
        QToolTip::showText(mapToGlobal(QPoint(0, height())),
                           tr("The clipboard did not answer: the program that holds it did not "
                              "send its text within %1 seconds. Nothing was pasted.")
                               .arg(kClipboardAnswerMilliseconds / 1000),
                           this, QRect(), kNoticeMilliseconds);
        return;
    }
    if (!text->isEmpty() || hasSelectedText()) {
        insert(*text);
    }
}
