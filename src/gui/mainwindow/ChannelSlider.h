// One of the three channel sliders (object names "hsbRed", "hsbGreen",
// "hsbBlue"): a horizontal scroll bar from 0 to 255 in steps of 5 and 20.
#pragma once

#include <QScrollBar>

class ChannelSlider : public QScrollBar {
    Q_OBJECT

public:
    explicit ChannelSlider(QWidget* parent);

protected:
    // Qt's scroll bars invert their controls so that Down and PageDown scroll
    // forward, which also makes Right step a horizontal bar back. Here Right
    // steps up and Left down, as on any horizontal scroll bar.
    void keyPressEvent(QKeyEvent* event) override;
};
