// The colour picker: the three channel sliders with their read-outs and
// channel texts, the attribute options, the preview pane and the BODY tag box.
// It shows the page's colours as the ColourModel holds them; the main window
// around it holds the menus, the buttons and the other windows.
//
// A slider event runs one colour update: the model chooses the sliders'
// colour and gives it to the selected attribute, and its change notice
// redraws what changed: read-outs and channel texts (colour::ReadChannel),
// the preview, seen as the chosen vision shows it, the rebuilt BODY tag, and
// the contrast bands the sliders work out when they paint.
#pragma once

#include "core/colour/OklchSliders.h"
#include "core/colour/PageColours.h"
#include "core/colour/Rgb.h"
#include "core/colour/VisionContrast.h"
#include "core/colour/VisionSimulation.h"
#include "gui/mainwindow/ColourModel.h"

#include <QWidget>
#include <array>

class ChannelSlider;
class QButtonGroup;
class QLabel;
class QRadioButton;
class QScrollBar;

class ColourPicker : public QWidget {
    Q_OBJECT

public:
    ColourPicker(QWidget* parent, ColourModel* model);

    // The colour update the Copy button and start-up run: the selected
    // attribute takes the colour on the sliders.
    void UpdateColour();

    // Switches the attribute's option on, as a click on it would.
    void SelectAttribute(colour::Attribute attribute);
    [[nodiscard]] colour::Attribute SelectedAttribute() const { return model_->Selected(); }

    // Moves the sliders to a colour and runs one colour update, exactly as if
    // they had been dragged there.
    void SetSelectedColour(const colour::Rgb& rgb);
    // All five colours at once; the sliders take the selected attribute's.
    void SetAllColours(const colour::ColourSet& colours);

    // Contrast bands in the slider troughs: while a foreground colour is
    // selected, where it would pass against the background; while the
    // background is selected, where it would let the text colour pass.
    void SetContrastBandsShown(bool shown);
    [[nodiscard]] bool ContrastBandsShown() const { return bandsShown_; }
    // The colour visions the bands judge: each value's band is its worst
    // ratio under normal vision and those.
    void SetBandsVisionCheck(const colour::VisionCheck& check);

    // The sliders as OKLCH lightness, chroma and hue, or as red, green and
    // blue: captions, read-outs, access keys and steps follow, and the
    // sliders move to the chosen colour, which stays as it is.
    void SetSlidersInOklch(bool oklch);
    [[nodiscard]] bool SlidersInOklch() const { return mode_ == colour::SliderMode::Oklch; }

    // The preview pane as seen with a colour-vision deficiency: its background
    // and sample texts only. The read-outs, the tag and what is copied keep
    // the real colours.
    void SetPreviewVision(colour::Vision vision);
    [[nodiscard]] colour::Vision PreviewVision() const { return vision_; }
    // How strongly the partial deficiencies are seen, 0..1.
    void SetPreviewSeverity(double severity);
    [[nodiscard]] double PreviewSeverity() const { return severity_; }

    // The controls the main window puts in its focus chain, in screen order.
    [[nodiscard]] const std::array<ChannelSlider*, 3>& Sliders() const { return sliders_; }
    [[nodiscard]] const std::array<QRadioButton*, colour::kAttributeCount>& Options() const {
        return options_;
    }

protected:
    // The option group's arrow keys walk the attributes in their own order.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ChannelReadouts {
        QLabel* decimal = nullptr;
        QLabel* hex = nullptr;
        QLabel* text = nullptr;
        QLabel* caption = nullptr;
    };

    void BuildChannels(QWidget* rgbFrame);
    void BuildPreview();
    void BuildOptions();
    void BuildTagBox();
    // The views, drawn from the model when its notice says what changed.
    void ShowChanges(ColourModel::Changes what);
    void ShowChannelValues();
    void ShowPreviewColour(colour::Attribute attribute);
    void ShowBodyTag();
    void ShowFocusRing();
    void ShowSelection();
    void ShowContrastBands();
    // With wide gamut on, the preview says it shows the sRGB fallbacks.
    void ShowGamutNote();
    void PlaceSliders();
    void ShowSliderCaptions();

    void OnSliderMoved();
    void KeepOptionGroupOneTabStop();
    void MoveWithinOptionGroup(int step);

    ColourModel* model_;
    // While a slider event hands its colour to the model, the sliders stay
    // where the user put them.
    bool slidersLead_ = false;
    colour::SliderMode mode_ = colour::SliderMode::Rgb;
    // In OKLCH: where the sliders stand (they hold more than the colour: a
    // grey's hue, a place past the edge of sRGB), and the colour they were
    // last placed at, which they give back when they return to that place.
    colour::OklchPlace oklchPlace_{};
    colour::OklchPlace placedAt_{};
    colour::Rgb placedColour_;
    colour::P3Colour placedWide_;
    QWidget* rgbFrame_ = nullptr;
    std::array<ChannelSlider*, 3> sliders_{};
    std::array<ChannelReadouts, 3> readouts_{};
    std::array<QRadioButton*, colour::kAttributeCount> options_{};
    std::array<QWidget*, colour::kAttributeCount> previewTargets_{};
    QButtonGroup* optionGroup_ = nullptr;
    QLabel* tagBox_ = nullptr;
    QWidget* focusRing_ = nullptr;
    bool bandsShown_ = true;
    colour::VisionCheck bandsCheck_;
    colour::Vision vision_ = colour::Vision::Normal;
    double severity_ = 1.0;
};
