#include "gui/mainwindow/ChannelSlider.h"

#include "core/colour/ChannelText.h"

#include <QKeyEvent>

namespace {

constexpr int kSmallChange = 5, kLargeChange = 20;

} // namespace

ChannelSlider::ChannelSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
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
