// One of the three channel sliders (object names "hsbRed", "hsbGreen",
// "hsbBlue"): a horizontal scroll bar from 0 to 255 in steps of 5 and 20.
//
// Its trough can show contrast bands: for each value of its channel, whether
// the colour with that value would pass against another colour, in three
// shades (fails 3:1, passes 3:1, passes 4.5:1). The bands are painted over the
// trough only; the thumb and the arrows stay as the style draws them, and the
// slider behaves exactly as without them.
#pragma once

#include "core/colour/ChannelText.h"
#include "core/colour/Rgb.h"

#include <QColor>
#include <QScrollBar>
#include <array>
#include <optional>

class ChannelSlider : public QScrollBar {
    Q_OBJECT

public:
    ChannelSlider(QWidget* parent, colour::Channel channel);

    // What the bands judge: `colour` with this slider's channel moved along
    // its values, against `against`.
    struct BandSource {
        colour::Rgb colour;
        colour::Rgb against;
        friend bool operator==(const BandSource&, const BandSource&) = default;
    };
    // nullopt: no bands. Repaints only when the bands can have changed.
    void SetContrastBands(const std::optional<BandSource>& source);
    [[nodiscard]] const std::optional<BandSource>& ContrastBands() const { return bandSource_; }

    // The shades of the three bands, in colour::ContrastBand order: darkest
    // for a fail, lightest for AA, so that they differ in lightness as well.
    static const std::array<QColor, 3>& BandShades();

protected:
    // Qt's scroll bars invert their controls so that Down and PageDown scroll
    // forward, which also makes Right step a horizontal bar back. Here Right
    // steps up and Left down, as on any horizontal scroll bar.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintContrastBands();

    colour::Channel channel_;
    std::optional<BandSource> bandSource_;
};
