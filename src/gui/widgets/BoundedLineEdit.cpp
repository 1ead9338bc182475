#include "gui/widgets/BoundedLineEdit.h"

#include "gui/widgets/ClipboardText.h"

#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>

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

void BoundedLineEdit::PasteBounded() {
    const std::optional<QString> text = ReadClipboardText(
        static_cast<std::size_t>(maxLength()) * kBytesPerUnit + kBytesPastTheBound);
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
