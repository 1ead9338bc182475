// The colour picker: the three channel sliders with their read-outs and
// channel texts, the attribute options, the preview pane and the BODY tag box.
// It owns the page's five colours; the main window around it holds the menus,
// the buttons and the other windows.
//
// A slider event runs one colour update: ShowChannelValues (read-outs and
// channel texts from colour::ReadChannel), then ApplyAttributeColor (the
// selected attribute takes the colour text in colour::PageColours, the
// preview takes the colour, seen as the chosen vision shows it; the tag box
// shows the rebuilt BODY tag), then bodyTagChanged, then the sliders learn what
// their contrast bands judge (they work the bands out when they paint).
#pragma once

#include "core/colour/ChannelText.h"
#include "core/colour/ColourParse.h"
#include "core/colour/PageColours.h"
#include "core/colour/Rgb.h"
#include "core/colour/VisionSimulation.h"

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
    explicit ColourPicker(QWidget* parent);

    // Read-outs and channel texts from the current slider values.
    void ShowChannelValues();
    // The selected attribute takes the current colour; the BODY tag is rebuilt.
    void ApplyAttributeColor();
    // The two above, in that order: what every slider event runs.
    void UpdateColour();

    // Switches the attribute's option on, as a click on it would.
    void SelectAttribute(colour::Attribute attribute);
    [[nodiscard]] colour::Attribute SelectedAttribute() const { return colours_.Selected(); }

    // The BODY tag as the tag box shows it.
    [[nodiscard]] QString BodyTag() const;
    [[nodiscard]] const colour::StoredColourTexts& StoredColours() const {
        return colours_.AllStored();
    }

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

    // The preview pane as seen with a colour-vision deficiency: its background
    // and sample texts only. The read-outs, the tag and what is copied keep
    // the real colours.
    void SetPreviewVision(colour::Vision vision);
    [[nodiscard]] colour::Vision PreviewVision() const { return vision_; }

    // The controls the main window puts in its focus chain, in screen order.
    [[nodiscard]] const std::array<ChannelSlider*, 3>& Sliders() const { return sliders_; }
    [[nodiscard]] const std::array<QRadioButton*, colour::kAttributeCount>& Options() const {
        return options_;
    }

signals:
    // After every colour update and every change of all five colours.
    void bodyTagChanged(const QString& tag);
    // An attribute was selected, by its option or through SelectAttribute.
    void attributeSelected(colour::Attribute attribute);

protected:
    // The option group's arrow keys walk the attributes in their own order.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ChannelReadouts {
        QLabel* decimal = nullptr;
        QLabel* hex = nullptr;
        QLabel* text = nullptr;
    };

    void BuildChannels(QWidget* rgbFrame);
    void BuildPreview();
    void BuildOptions();
    void BuildTagBox();
    void OnAttributeChosen(colour::Attribute attribute);
    void KeepOptionGroupOneTabStop();
    void MoveWithinOptionGroup(int step);
    void ShowPreviewColour(colour::Attribute attribute, const colour::Rgb& rgb);
    void SetSlidersQuietly(const colour::Rgb& rgb);
    void ShowBodyTag();
    void ShowContrastBands();

    colour::PageColours colours_;
    std::array<ChannelSlider*, 3> sliders_{};
    std::array<ChannelReadouts, 3> readouts_{};
    std::array<QRadioButton*, colour::kAttributeCount> options_{};
    std::array<QWidget*, colour::kAttributeCount> previewTargets_{};
    QButtonGroup* optionGroup_ = nullptr;
    QLabel* tagBox_ = nullptr;
    bool bandsShown_ = true;
    colour::Vision vision_ = colour::Vision::Normal;
};
