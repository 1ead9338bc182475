#include "gui/mainwindow/ChannelSlider.h"

#include "core/colour/ContrastBands.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

constexpr int kSmallChange = 5, kLargeChange = 20;

} // namespace

ChannelSlider::ChannelSlider(QWidget* parent, colour::Channel channel)
    : QScrollBar(Qt::Horizontal, parent), channel_(channel) {
    setRange(colour::kChannelMin, colour::kChannelMax);
    setSingleStep(kSmallChange);
    setPageStep(kLargeChange);
    // Scroll bars take no focus by default; these are Tab stops and the
    // targets of the "&Red", "&Green", "&Blue" access keys.
    setFocusPolicy(Qt::StrongFocus);
    // With tracking on, valueChanged fires for arrow and trough clicks, keys
    // and every step of a drag, so one connection covers them all and no
    // event runs the update twice.
    setTracking(true);
}

const std::array<QColor, 3>& ChannelSlider::BandShades() {
    static const std::array<QColor, 3> kShades = {
        QColor(0x5A, 0x5A, 0x5A), QColor(0xA3, 0xA3, 0xA3), QColor(0xE9, 0xE9, 0xE9)};
    return kShades;
}

void ChannelSlider::SetContrastBands(const std::optional<BandSource>& source) {
    if (source == bandSource_) {
        return;
    }
    bandSource_ = source;
    update();
}

void ChannelSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
        triggerAction(SliderSingleStepAdd);
        event->accept();
        return;
    case Qt::Key_Left:
        triggerAction(SliderSingleStepSub);
        event->accept();
        return;
    default:
        QScrollBar::keyPressEvent(event);
    }
}

void ChannelSlider::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (bandSource_) {
        PaintContrastBands();
    }
}

// The bands go over the trough the style has drawn, leaving out the thumb,
// so the thumb and the arrows keep the style's look and every state it shows
// (hover, pressed, focus). Each value's band is centred where the thumb's
// middle sits at that value, so the thumb stands in the band of its own value;
// the first and last bands reach out to the trough's ends.
void ChannelSlider::PaintContrastBands() {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // One pixel of the trough's edge stays visible above and below.
    const QRect area = groove.adjusted(0, 1, 0, -1);
    if (area.width() <= thumb.width() || area.height() <= 0) {
        return;
    }
    // The trough either side of the thumb: plain rectangles paint faster than
    // a clip region around it.
    const std::array<QRect, 2> sides = {
        QRect(QPoint(area.left(), area.top()), QPoint(thumb.left() - 1, area.bottom())),
        QRect(QPoint(thumb.right() + 1, area.top()), QPoint(area.right(), area.bottom()))};

    const int travel = area.width() - thumb.width();
    const int span = maximum() - minimum();
    // The x where the thumb's middle sits at `value`, in half-pixels summed
    // from both neighbours: the edge between value-1 and value.
    const auto edgeBefore = [&](int value) {
        const int left = QStyle::sliderPositionFromValue(minimum(), maximum(), value - 1, travel);
        const int right = QStyle::sliderPositionFromValue(minimum(), maximum(), value, travel);
        return area.left() + thumb.width() / 2 + (left + right + 1) / 2;
    };
    QPainter painter(this);
    const colour::ChannelBands bands =
        colour::ContrastBandsAlong(channel_, bandSource_->colour, bandSource_->against);
    for (const colour::BandRun& run : colour::BandRuns(bands)) {
        const int x0 = run.first <= minimum() ? area.left() : edgeBefore(run.first);
        const int x1 =
            run.last >= maximum() || span <= 0 ? area.right() + 1 : edgeBefore(run.last + 1);
        const QRect band(x0, area.top(), x1 - x0, area.height());
        for (const QRect& side : sides) {
            const QRect shown = band & side;
            if (!shown.isEmpty()) {
                painter.fillRect(shown, BandShades()[static_cast<std::size_t>(run.band)]);
            }
        }
    }
}
