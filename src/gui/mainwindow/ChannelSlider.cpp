#include "gui/mainwindow/ChannelSlider.h"

#include "core/colour/ContrastBands.h"
#include "gui/widgets/LocalisedNumber.h"
#include "gui/widgets/QtColour.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// Every value of an RGB slider, for its bands.
const std::array<int, colour::kChannelValues>& AllChannelValues() {
    static const std::array<int, colour::kChannelValues> kValues = [] {
        std::array<int, colour::kChannelValues> values{};
        std::iota(values.begin(), values.end(), colour::kChannelMin);
        return values;
    }();
    return kValues;
}

// A slider speaks the number its read-out shows: 0..255 in RGB; in OKLCH the
// lightness in percent, the chroma and the hue in degrees ("62.8 %", not the
// 6280 it counts in). Screen readers on AT-SPI hear the number only, not the
// value text, so the unit is in the slider's name ("Lightness in percent"),
// which they say on focus; the caption above it stays its label to the eye
// but is not reported as one, since a reader would say the caption instead.
class ChannelSliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ChannelSliderInterface(ChannelSlider* slider)
        : QAccessibleWidget(slider, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return Reading(Slider()->value()).second;
        }
        return QAccessibleWidget::text(type);
    }

    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(
            static_cast<QAccessible::Relation>(match & ~QAccessible::Label));
    }

    [[nodiscard]] QVariant currentValue() const override {
        return Reading(Slider()->value()).first;
    }
    void setCurrentValue(const QVariant& value) override {
        const double perUnit = Reading(Slider()->maximum()).first / Slider()->maximum();
        Slider()->setValue(static_cast<int>(std::lround(value.toDouble() / perUnit)));
    }
    [[nodiscard]] QVariant maximumValue() const override {
        return Reading(Slider()->maximum()).first;
    }
    [[nodiscard]] QVariant minimumValue() const override {
        return Reading(Slider()->minimum()).first;
    }
    [[nodiscard]] QVariant minimumStepSize() const override {
        return Reading(Slider()->singleStep()).first;
    }

private:
    [[nodiscard]] ChannelSlider* Slider() const { return static_cast<ChannelSlider*>(widget()); }
    // The number as the read-out counts it, and as it writes it.
    [[nodiscard]] std::pair<double, QString> Reading(int value) const {
        if (Slider()->Mode() == colour::SliderMode::Rgb) {
            return {value, QString::number(value)};
        }
        const colour::SliderReading reading =
            colour::ReadOklchSlider(static_cast<std::size_t>(Slider()->Channel()), value);
        return {reading.shown, LocalisedNumber(reading.text)};
    }
};

QAccessibleInterface* ChannelSliderInterfaces(const QString& /*className*/, QObject* object) {
    auto* slider = qobject_cast<ChannelSlider*>(object);
    return slider != nullptr ? new ChannelSliderInterface(slider) : nullptr;
}

// Qt may have made a plain scroll bar's interface while the slider was being
// built, before it was a ChannelSlider: it is replaced by the slider's own.
// Qt owns a registered interface, which the analyser cannot see.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void UseChannelSliderInterface(ChannelSlider* slider) {
    static const bool installed = [] {
        QAccessible::installFactory(ChannelSliderInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(slider);
    if (dynamic_cast<ChannelSliderInterface*>(cached) != nullptr) {
        return;
    }
    if (cached != nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
    QAccessible::registerAccessibleInterface(new ChannelSliderInterface(slider));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

// How much lighter than the button colour a style lights the thumb, at most
// (Fusion: up to 40 % for a dark button).
constexpr int kThumbLightest = 140;
// The stripes outside sRGB keep this many pixels of their plain shade
// between them and the thumb. Beside a mid-grey thumb no grey is 3:1 from
// both the thumb and a shade that is itself 3:1 from the thumb, so the thumb
// meets only plain shades and the stripes only the shade they lie on.
constexpr int kStripesClearOfThumb = 2;

} // namespace

ChannelSlider::ChannelSlider(QWidget* parent, colour::Channel channel)
    : QScrollBar(Qt::Horizontal, parent), channel_(channel) {
    SetMode(colour::SliderMode::Rgb);
    // Scroll bars take no focus by default; these are Tab stops and the
    // targets of the "&Red", "&Green", "&Blue" access keys.
    setFocusPolicy(Qt::StrongFocus);
    // With tracking on, valueChanged fires for arrow and trough clicks, keys
    // and every step of a drag, so one connection covers them all and no
    // event runs the update twice.
    setTracking(true);
    UseChannelSliderInterface(this);
}

void ChannelSlider::SetMode(colour::SliderMode mode) {
    mode_ = mode;
    const colour::SliderScale& scale = colour::ScaleOf(mode, static_cast<std::size_t>(channel_));
    setRange(0, scale.maximum);
    setSingleStep(scale.smallStep);
    setPageStep(scale.largeStep);
    update();
}

ChannelSlider::Shades ChannelSlider::BandShades(const QPalette& palette) {
    // Styles draw the thumb in the button colour, lit towards one edge: the
    // shades keep their distance from both.
    const QColor button = palette.color(QPalette::Button);
    const QColor lit = button.lighter(kThumbLightest);
    const colour::TroughShades trough = colour::TroughShadesBeside(ToRgb(button), ToRgb(lit));
    Shades shades;
    for (std::size_t i = 0; i < shades.bands.size(); ++i) {
        shades.bands.at(i) = ToQColor(trough.shades.at(i));
    }
    shades.stripes = ToQColor(trough.stripes);
    return shades;
}

void ChannelSlider::SetOklchShades(const std::optional<OklchSource>& source) {
    if (source == oklchSource_) {
        return;
    }
    oklchSource_ = source;
    update();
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
    const std::optional<Trough> trough = TroughGeometry();
    if (!trough) {
        return;
    }
    if (mode_ == colour::SliderMode::Rgb && bandSource_) {
        const colour::ChannelBands bands = colour::WorstBandsAlong(
            channel_, bandSource_->colour, bandSource_->against, bandSource_->check);
        const std::vector<std::optional<colour::ContrastBand>> shades(bands.begin(), bands.end());
        PaintTroughShades(*trough, AllChannelValues(), shades);
    } else if (mode_ == colour::SliderMode::Oklch && oklchSource_) {
        // An OKLCH slider has thousands of values: one for each pixel the
        // thumb's middle can stand on is all a trough can show.
        std::vector<int> values;
        values.reserve(static_cast<std::size_t>(trough->travel) + 1);
        for (int x = 0; x <= trough->travel; ++x) {
            const int value =
                QStyle::sliderValueFromPosition(minimum(), maximum(), x, trough->travel);
            if (values.empty() || values.back() != value) {
                values.push_back(value);
            }
        }
        PaintTroughShades(*trough, values,
                          colour::WorstOklchTroughAlong(static_cast<std::size_t>(channel_),
                                                        oklchSource_->place, oklchSource_->against,
                                                        values, oklchSource_->check,
                                                        oklchSource_->wideGamut));
    }
}

std::optional<ChannelSlider::Trough> ChannelSlider::TroughGeometry() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // One pixel of the trough's edge stays visible above and below.
    const QRect area = groove.adjusted(0, 1, 0, -1);
    if (area.width() <= thumb.width() || area.height() <= 0) {
        return std::nullopt;
    }
    return Trough{area, thumb, area.width() - thumb.width()};
}

// The shades go over the trough the style has drawn, leaving out the thumb,
// so the thumb and the arrows keep the style's look and every state it shows
// (hover, pressed, focus). Each value's shade is centred where the thumb's
// middle sits at that value, so the thumb stands in the shade of its own
// value; the first and last shades reach out to the trough's ends.
void ChannelSlider::PaintTroughShades(const Trough& trough, std::span<const int> values,
                                      std::span<const std::optional<colour::ContrastBand>> shades) {
    const QRect& area = trough.area;
    const QRect& thumb = trough.thumb;
    // The trough either side of the thumb: plain rectangles paint faster than
    // a clip region around it.
    const std::array<QRect, 2> sides = {
        QRect(QPoint(area.left(), area.top()), QPoint(thumb.left() - 1, area.bottom())),
        QRect(QPoint(thumb.right() + 1, area.top()), QPoint(area.right(), area.bottom()))};
    const std::array<QRect, 2> stripedSides = {sides[0].adjusted(0, 0, -kStripesClearOfThumb, 0),
                                               sides[1].adjusted(kStripesClearOfThumb, 0, 0, 0)};
    // The x where the thumb's middle sits at `value`, in half-pixels summed
    // from both neighbours: the edge between value-1 and value.
    const auto edgeBefore = [&](int value) {
        const int left =
            QStyle::sliderPositionFromValue(minimum(), maximum(), value - 1, trough.travel);
        const int right =
            QStyle::sliderPositionFromValue(minimum(), maximum(), value, trough.travel);
        return area.left() + thumb.width() / 2 + (left + right + 1) / 2;
    };
    QPainter painter(this);
    const Shades painted = BandShades(palette());
    const auto& colours = painted.bands;
    const QBrush outsideStripes(painted.stripes, Qt::BDiagPattern);
    // Past P3 as well: the same ground, hatched both ways.
    const QBrush outsideP3Hatching(painted.stripes, Qt::DiagCrossPattern);
    std::size_t first = 0;
    while (first < values.size()) {
        std::size_t next = first + 1;
        while (next < values.size() && shades[next] == shades[first]) {
            ++next;
        }
        if (shades[first]) {
            const int x0 = values[first] <= minimum() ? area.left() : edgeBefore(values[first]);
            const int x1 = next == values.size() ? area.right() + 1 : edgeBefore(values[next]);
            const QRect band(x0, area.top(), x1 - x0, area.height());
            const bool pastP3 = *shades[first] == colour::ContrastBand::OutsideP3;
            const bool outside = pastP3 || *shades[first] == colour::ContrastBand::OutsideSrgb;
            const auto shade = static_cast<std::size_t>(pastP3 ? colour::ContrastBand::OutsideSrgb
                                                               : *shades[first]);
            for (std::size_t side = 0; side < sides.size(); ++side) {
                const QRect shown = band & sides.at(side);
                if (shown.isEmpty()) {
                    continue;
                }
                painter.fillRect(shown, colours[shade]);
                if (outside) {
                    painter.fillRect(band & stripedSides.at(side),
                                     pastP3 ? outsideP3Hatching : outsideStripes);
                }
            }
        }
        first = next;
    }
}
