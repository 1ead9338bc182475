#include "gui/widgets/FitText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

const QChar kEllipsis(u'\u2026');

// The caption as shown: "&&" is an ampersand, a single "&" marks the access key.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// The width `control` has for its text from `left` (in its own coordinates)
// before its parent's edge cuts it off.
int RoomBeforeParentEdge(const QWidget* control, int left, int right) {
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr) {
        return right - left;
    }
    const int parentRight = parent->contentsRect().right() - control->x();
    return std::min(right, parentRight) - left + 1;
}

// The longest start of `text` (whole words where it can) that, with an
// ellipsis, fits `size` when laid out with `flags`.
QString Shortened(const QString& text, const QFontMetrics& metrics, QSize size, int flags) {
    const auto fits = [&](const QString& candidate) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, size.width(), 100000), flags, candidate);
        return needed.width() <= size.width() && needed.height() <= size.height();
    };
    QString kept = text;
    while (!kept.isEmpty() && !fits(kept + kEllipsis)) {
        const qsizetype space = kept.lastIndexOf(QLatin1Char(' '));
        kept.truncate(space > 0 && (flags & Qt::TextWordWrap) != 0 ? space : kept.size() - 1);
    }
    return kept.trimmed() + kEllipsis;
}

void KeepWholeText(QWidget* control, const QString& whole) {
    control->setToolTip(whole);
    control->setAccessibleName(whole);
}

// A label that took its own size hint, as one placed without a box does, and
// lies wholly inside its parent shows its whole text: measuring it again
// would only lay the text out once more. (A label that wraps may have been
// given less than its hint's width, so it is measured.)
bool ShowsItsNaturalSize(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    return !label->wordWrap() && parent != nullptr && label->size() == label->sizeHint() &&
           parent->contentsRect().contains(label->geometry());
}

void FitLabel(QLabel* label) {
    if (label->text().isEmpty() || label->buddy() != nullptr) {
        return; // a buddy's caption is a short word that focuses a slider
    }
    if (ShowsItsNaturalSize(label)) {
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QRect area = label->contentsRect();
    const QSize room(RoomBeforeParentEdge(label, area.left(), area.right()), area.height());
    const auto needs = [&](int flags) {
        return metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text()).size();
    };
    const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    QSize needed = needs(flags);
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        return;
    }
    if (!label->wordWrap() && room.height() >= 2 * metrics.lineSpacing()) {
        needed = needs(Qt::TextWordWrap);
        if (needed.width() <= room.width() && needed.height() <= room.height()) {
            label->setWordWrap(true);
            label->resize(room.width() + area.left() * 2, label->height());
            return;
        }
    }
    const QString whole = label->text();
    label->resize(room.width() + area.left() * 2, label->height());
    label->setText(Shortened(whole, metrics, room, flags));
    KeepWholeText(label, whole);
}

void FitButton(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool push = qobject_cast<QPushButton*>(button) != nullptr;
    const QStyle::SubElement element =
        push ? QStyle::SE_PushButtonContents
             : (qobject_cast<QRadioButton*>(button) != nullptr ? QStyle::SE_RadioButtonContents
                                                               : QStyle::SE_CheckBoxContents);
    const QRect area = button->style()->subElementRect(element, &option, button);
    const int room = push ? area.width() : RoomBeforeParentEdge(button, area.left(), area.right());
    const QString caption = button->text();
    const QFontMetrics metrics = button->fontMetrics();
    if (metrics.size(Qt::TextShowMnemonic, caption).width() <= room) {
        return;
    }
    const QString whole = Shown(caption);
    QString shortened = Shortened(whole, metrics, QSize(room, area.height()), 0);
    // The access key stays where it was while its letter is still shown; the
    // key works either way.
    const qsizetype key = caption.indexOf(QLatin1Char('&'));
    if (key >= 0 && key < shortened.size() - 1) {
        shortened.insert(key, QLatin1Char('&'));
    }
    const QKeySequence shortcut = button->shortcut();
    if (!push) {
        button->resize(area.left() + room, button->height());
    }
    button->setText(shortened);
    button->setShortcut(shortcut);
    KeepWholeText(button, whole);
}

void FitFrameTitle(QGroupBox* box) {
    constexpr int kTitleMargins = 16; // the frame's line on both sides of the title
    const QFontMetrics metrics = box->fontMetrics();
    const int room = box->width() - kTitleMargins;
    if (metrics.horizontalAdvance(box->title()) <= room) {
        return;
    }
    const QString whole = box->title();
    box->setTitle(metrics.elidedText(whole, Qt::ElideRight, room));
    box->setToolTip(whole);
}

// Placed by the window itself, not by a layout.
bool FixedPlace(const QWidget* control, const QWidget* window) {
    return control->window() == window && control->parentWidget() != nullptr &&
           control->parentWidget()->layout() == nullptr;
}

} // namespace

void FitTextsToPlaces(QWidget* window) {
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (FixedPlace(box, window)) {
            FitFrameTitle(box);
        }
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (FixedPlace(label, window)) {
            FitLabel(label);
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (FixedPlace(button, window)) {
            FitButton(button);
        }
    }
}
