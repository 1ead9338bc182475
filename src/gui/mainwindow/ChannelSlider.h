// One of the three channel sliders (object names "hsbRed", "hsbGreen",
// "hsbBlue"): a horizontal scroll bar from 0 to 255 in steps of 5 and 20, or,
// with the sliders in OKLCH, lightness, chroma or hue on their own scales.
//
// Its trough can show contrast bands: for each value of its channel, whether
// the colour with that value would pass against another colour, in three
// shades (fails 3:1, passes 3:1, passes 4.5:1). In OKLCH a fourth shade marks
// the values that lie outside sRGB. The shades are painted over the trough
// only; the thumb and the arrows stay as the style draws them, and the slider
// behaves exactly as without them.
#pragma once

#include "core/colour/ChannelText.h"
#include "core/colour/ContrastBands.h"
#include "core/colour/OklchSliders.h"
#include "core/colour/Rgb.h"
#include "core/colour/VisionContrast.h"

#include <QColor>
#include <QScrollBar>
#include <array>
#include <optional>
#include <span>

class ChannelSlider : public QScrollBar {
    Q_OBJECT

public:
    ChannelSlider(QWidget* parent, colour::Channel channel);

    // What the slider stands for: its range and steps follow. The owner sets
    // its value, quietly, from the colour.
    void SetMode(colour::SliderMode mode);
    [[nodiscard]] colour::SliderMode Mode() const { return mode_; }
    [[nodiscard]] colour::Channel Channel() const { return channel_; }

    // What the bands judge: `colour` with this slider's channel moved along
    // its values, against `against`.
    struct BandSource {
        colour::Rgb colour;
        colour::Rgb against;
        // The colour visions whose worst ratio the bands judge.
        colour::VisionCheck check{};
        friend bool operator==(const BandSource&, const BandSource&) = default;
    };
    // nullopt: no bands. Repaints only when the bands can have changed.
    void SetContrastBands(const std::optional<BandSource>& source);
    [[nodiscard]] const std::optional<BandSource>& ContrastBands() const { return bandSource_; }

    // In OKLCH: where the three sliders stand, and what the colours along
    // this one are judged against (nullopt: no bands, only where sRGB ends),
    // under which colour visions, and whether the trough marks where Display
    // P3 ends too.
    struct OklchSource {
        colour::OklchPlace place;
        std::optional<colour::Rgb> against;
        colour::VisionCheck check{};
        bool wideGamut = false;
        friend bool operator==(const OklchSource&, const OklchSource&) = default;
    };
    // nullopt: a plain trough. Repaints only when the shades can have changed.
    void SetOklchShades(const std::optional<OklchSource>& source);
    [[nodiscard]] const std::optional<OklchSource>& OklchShades() const { return oklchSource_; }

    // The shades under `palette`, in colour::ContrastBand order: darkest for
    // a fail, lightest for AA, so that they differ in lightness as well;
    // outside sRGB the darkest of all, striped. Each shade stands 3:1 from
    // the thumb the style draws in the palette's button colour, the stripes
    // 3:1 from their shade; they stop short of the thumb.
    struct Shades {
        std::array<QColor, 4> bands;
        QColor stripes;
    };
    static Shades BandShades(const QPalette& palette);

protected:
    // Qt's scroll bars invert their controls so that Down and PageDown scroll
    // forward, which also makes Right step a horizontal bar back. Here Right
    // steps up and Left down, as on any horizontal scroll bar.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The trough as the style draws it, less a pixel above and below, the
    // thumb, and how far the thumb's middle travels; nullopt when too small.
    struct Trough {
        QRect area;
        QRect thumb;
        int travel = 0;
    };
    [[nodiscard]] std::optional<Trough> TroughGeometry() const;
    // Paints `shades[i]` from where the thumb's middle sits at `values[i]` to
    // where it sits at the next value; nullopt leaves the trough as it is.
    void PaintTroughShades(const Trough& trough, std::span<const int> values,
                           std::span<const std::optional<colour::ContrastBand>> shades);

    colour::Channel channel_;
    colour::SliderMode mode_ = colour::SliderMode::Rgb;
    std::optional<BandSource> bandSource_;
    std::optional<OklchSource> oklchSource_;
};
