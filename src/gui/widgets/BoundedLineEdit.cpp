#include "gui/widgets/BoundedLineEdit.h"

#include "gui/platform/ClipboardText.h"
#include "gui/widgets/BoundedPaste.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>

namespace {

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

} // namespace

BoundedLineEdit::BoundedLineEdit(const QString& text, QWidget* parent, int bound)
    : QLineEdit(parent) {
    setMaxLength(bound);
    setValidator(new WholeCharacterAtBound(bound, this));
    WatchDrops();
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
                       kBoundNoticeMilliseconds);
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
    ShowBoundedEditMenu(*this, event->globalPos());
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

void BoundedLineEdit::dropEvent(QDropEvent* event) {
    if (event->source() != nullptr || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event); // our own drag, or nothing for us
        return;
    }
    const std::optional<QString> text =
        ReadDropText(*event->mimeData(), BytesForBound(maxLength()));
    if (!text) {
        QToolTip::showText(mapToGlobal(QPoint(0, height())),
                           tr("The program you dragged from did not send its text within %1 "
                              "seconds. Nothing was dropped.")
                               .arg(kClipboardAnswerMilliseconds / 1000),
                           this, QRect(), kBoundNoticeMilliseconds);
        event->ignore();
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert(*text);
    setFocus(Qt::MouseFocusReason);
    event->acceptProposedAction();
}

void BoundedLineEdit::PasteFromClipboard() {
    if (!isReadOnly()) {
        PasteBounded();
    }
}

void BoundedLineEdit::PasteBounded(QClipboard::Mode mode) {
    ::PasteBounded(*this, mode);
}
