#include "gui/mainwindow/ColourPicker.h"

#include "core/colour/ChannelText.h"
#include "core/help/HelpTopics.h"
#include "gui/help/Help.h"
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/widgets/LocalisedNumber.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/Twips.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WindowFont.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QRadioButton>
#include <algorithm>
#include <optional>

using colour::Attribute;
using colour::IndexOf;

namespace {

// ---- Fixed texts and places (twips, in the main window's client area) ---------

// The picker takes the client area above the row of buttons.
constexpr TwipPlace kPickerArea{0, 0, 7320, 4500};

const QColor kReadoutBlue(0, 0, 255);
constexpr double kReadoutFontPoints = 9.75;

struct ChannelRow {
    const char* slider;
    const char* caption; // the label above the slider, whose access key focuses it
    const char* captionLabel;
    const char* decimal;
    const char* hex;
    const char* text;
    int readoutTop; // read-outs in the "RGB Values" frame
    int textLeft;   // channel text below the frame
    int captionTop; // "&Red" etc.
    int sliderTop;
    const char* accessibleName;
    const char* sliderDescription;
    const char* decimalDescription;
    const char* hexDescription;
    const char* textDescription;
};

// In colour::Channel order: red, green, blue.
constexpr std::array<ChannelRow, 3> kChannels = {{
    {names::kRedSlider, QT_TRANSLATE_NOOP("ColourPicker", "&Red"), names::kRedCaption,
     names::kRedReadout, names::kRedHexReadout, names::kRedChannelText, 600, 360, 2280, 2520,
     QT_TRANSLATE_NOOP("ColourPicker", "Red"),
     QT_TRANSLATE_NOOP("ColourPicker", "Red channel of the colour, 0 to 255"),
     QT_TRANSLATE_NOOP("ColourPicker", "Red channel in decimal"),
     QT_TRANSLATE_NOOP("ColourPicker", "Red channel in hexadecimal"),
     QT_TRANSLATE_NOOP("ColourPicker", "Red part of the colour text")},
    {names::kGreenSlider, QT_TRANSLATE_NOOP("ColourPicker", "&Green"), names::kGreenCaption,
     names::kGreenReadout, names::kGreenHexReadout, names::kGreenChannelText, 840, 840, 2760, 3000,
     QT_TRANSLATE_NOOP("ColourPicker", "Green"),
     QT_TRANSLATE_NOOP("ColourPicker", "Green channel of the colour, 0 to 255"),
     QT_TRANSLATE_NOOP("ColourPicker", "Green channel in decimal"),
     QT_TRANSLATE_NOOP("ColourPicker", "Green channel in hexadecimal"),
     QT_TRANSLATE_NOOP("ColourPicker", "Green part of the colour text")},
    {names::kBlueSlider, QT_TRANSLATE_NOOP("ColourPicker", "&Blue"), names::kBlueCaption,
     names::kBlueReadout, names::kBlueHexReadout, names::kBlueChannelText, 1080, 1320, 3240, 3480,
     QT_TRANSLATE_NOOP("ColourPicker", "Blue"),
     QT_TRANSLATE_NOOP("ColourPicker", "Blue channel of the colour, 0 to 255"),
     QT_TRANSLATE_NOOP("ColourPicker", "Blue channel in decimal"),
     QT_TRANSLATE_NOOP("ColourPicker", "Blue channel in hexadecimal"),
     QT_TRANSLATE_NOOP("ColourPicker", "Blue part of the colour text")},
}};

// The same three sliders in OKLCH, in slider order: lightness, chroma, hue.
// Their access keys clash with none of the window's.
struct OklchRow {
    const char* caption;
    const char* letter; // in the hexadecimal column, naming the row
    const char* name;   // the letter's description
    const char* sliderDescription;
    // The slider's name and the decimal read-out's description: a screen
    // reader gets the slider's number without its unit.
    const char* nameWithUnit;
};

constexpr std::array<OklchRow, 3> kOklchChannels = {{
    {QT_TRANSLATE_NOOP("ColourPicker", "&Lightness"), QT_TRANSLATE_NOOP("ColourPicker", "L"),
     QT_TRANSLATE_NOOP("ColourPicker", "Lightness"),
     QT_TRANSLATE_NOOP("ColourPicker", "OKLCH lightness of the colour, 0 to 100 %"),
     QT_TRANSLATE_NOOP("ColourPicker", "Lightness in percent")},
    {QT_TRANSLATE_NOOP("ColourPicker", "Chr&oma"), QT_TRANSLATE_NOOP("ColourPicker", "C"),
     QT_TRANSLATE_NOOP("ColourPicker", "Chroma"),
     QT_TRANSLATE_NOOP("ColourPicker", "OKLCH chroma of the colour, 0 to 0.37"),
     QT_TRANSLATE_NOOP("ColourPicker", "Chroma")},
    {QT_TRANSLATE_NOOP("ColourPicker", "H&ue"), QT_TRANSLATE_NOOP("ColourPicker", "H"),
     QT_TRANSLATE_NOOP("ColourPicker", "Hue"),
     QT_TRANSLATE_NOOP("ColourPicker", "OKLCH hue of the colour, 0 to 360 degrees"),
     QT_TRANSLATE_NOOP("ColourPicker", "Hue in degrees")},
}};
constexpr const char* kOklchFrameCaption = QT_TRANSLATE_NOOP("ColourPicker", "OKLCH Values");
constexpr const char* kOklchFrameDescription =
    QT_TRANSLATE_NOOP("ColourPicker", "The colour's OKLCH lightness, chroma and hue");

constexpr TwipPlace kRgbFrame{240, 240, 1575, 1575};
constexpr const char* kRgbFrameCaption = QT_TRANSLATE_NOOP("ColourPicker", "RGB Values");
constexpr const char* kRgbFrameDescription =
    QT_TRANSLATE_NOOP("ColourPicker", "The slider values in hexadecimal and decimal");
constexpr int kHexReadoutLeft = 240, kDecReadoutLeft = 600;
constexpr int kHexReadoutWidth = 375, kDecReadoutWidth = 735, kReadoutHeight = 255;
constexpr TwipPlace kHexHeading{240, 360}, kDecHeading{780, 360};
constexpr const char* kHexHeadingText = QT_TRANSLATE_NOOP("ColourPicker", "Hex:");
constexpr const char* kDecHeadingText = QT_TRANSLATE_NOOP("ColourPicker", "Dec:");
constexpr int kChannelTextTop = 1920, kChannelTextSize = 375;
constexpr int kSliderLeft = 240, kSliderWidth = 3975, kSliderHeight = 255;

constexpr TwipPlace kAttributeFrame{2160, 240, 2055, 2175};
constexpr const char* kAttributeFrameCaption =
    QT_TRANSLATE_NOOP("ColourPicker", "Select attributes");
constexpr const char* kAttributeFrameDescription =
    QT_TRANSLATE_NOOP("ColourPicker", "Which of the five page colours the sliders set");
constexpr int kOptionLeft = 120;

// One row per attribute, in BODY tag order.
struct AttributeRow {
    Attribute attribute;
    const char* option;
    const char* optionCaption;
    int optionTop;
    const char* previewTarget;
};

constexpr std::array<AttributeRow, colour::kAttributeCount> kAttributes = {{
    {Attribute::Background, names::kBackgroundOption,
     QT_TRANSLATE_NOOP("ColourPicker", "Background "), 360, names::kPreviewPane},
    {Attribute::Text, names::kTextOption, QT_TRANSLATE_NOOP("ColourPicker", "Text Color"), 720,
     names::kTextSample},
    {Attribute::Link, names::kLinkOption, QT_TRANSLATE_NOOP("ColourPicker", "Link"), 1080,
     names::kLinkSample},
    {Attribute::VisitedLink, names::kVisitedLinkOption,
     QT_TRANSLATE_NOOP("ColourPicker", "Visited Link"), 1440, names::kVisitedLinkSample},
    {Attribute::ActiveLink, names::kActiveLinkOption,
     QT_TRANSLATE_NOOP("ColourPicker", "Active Link"), 1800, names::kActiveLinkSample},
}};

// The arrow keys walk the option group in this order, not the on-screen one.
constexpr std::array<Attribute, colour::kAttributeCount> kOptionArrowOrder = {
    Attribute::Background, Attribute::Link, Attribute::VisitedLink, Attribute::ActiveLink,
    Attribute::Text};

constexpr TwipPlace kPreviewPane{4680, 360, 2415, 3375};
constexpr const char* kPreviewName = QT_TRANSLATE_NOOP("ColourPicker", "Preview");
constexpr const char* kPreviewDescription = QT_TRANSLATE_NOOP(
    "ColourPicker", "The page colours: background, text and the three link colours");
// With wide gamut on the preview paints what an sRGB screen shows, and says
// so in its tool tip and its description.
constexpr const char* kPreviewFallbacksNote = QT_TRANSLATE_NOOP(
    "ColourPicker", "Shown as a browser shows them on an sRGB screen: the sRGB fallbacks of the "
                    "Display P3 colours");
constexpr const char* kPreviewWideDescription = QT_TRANSLATE_NOOP(
    "ColourPicker", "The page colours as an sRGB screen shows them: background, text and the "
                    "three link colours, each the sRGB fallback of its Display P3 colour");

struct PreviewLabel {
    const char* name = nullptr;
    const char* text = nullptr;
    TwipPlace place;
};

// The focus ring around the link sample: how far outside the text it lies
// and how thick it is, as the CSS outputs draw it (2px, 2px away).
constexpr int kFocusRingReach = 4;
constexpr int kFocusRingWidth = 2;

// The ring itself: an outline in its palette's text colour, so that a colour
// update only changes a palette entry (a style sheet would be parsed and the
// widget polished again on every step of a drag).
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const int half = kFocusRingWidth / 2;
        painter.setPen(QPen(palette().color(QPalette::WindowText), kFocusRingWidth));
        painter.drawRect(rect().adjusted(half, half, -half, -half));
    }
};

constexpr std::array<PreviewLabel, 4> kPreviewLabels = {{
    {names::kLinkSample, QT_TRANSLATE_NOOP("ColourPicker", "Color of HTML Links"), {285, 360}},
    {names::kTextSample,
     QT_TRANSLATE_NOOP("ColourPicker",
                       "This will be the color of the text throughout your web page document."),
     {180, 1080, 2055, 615}},
    {names::kVisitedLinkSample,
     QT_TRANSLATE_NOOP("ColourPicker", "Color of Visited Links"),
     {255, 2160}},
    {names::kActiveLinkSample,
     QT_TRANSLATE_NOOP("ColourPicker", "Color of Active Links"),
     {255, 2760}},
}};

constexpr TwipPlace kBodyTagBox{240, 3840, 6855, 615};
constexpr const char* kBodyTagDescription =
    QT_TRANSLATE_NOOP("ColourPicker", "The BODY tag, ready to copy");

QString PickerTr(const char* text) {
    return ColourPicker::tr(text);
}

QLabel* MakeReadout(QWidget* parent, const char* name, TwipPlace place, const QFont& font,
                    const char* description) {
    QLabel* label = MakePlainLabel(parent, name, QString(), place);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    SetPaletteColour(label, QPalette::WindowText, kReadoutBlue);
    label->setAccessibleDescription(PickerTr(description));
    return label;
}

} // namespace

// ---- Construction ------------------------------------------------------------

ColourPicker::ColourPicker(QWidget* parent, ColourModel* model) : QWidget(parent), model_(model) {
    setObjectName(QLatin1StringView("colourPicker"));
    PlaceInTwips(this, kPickerArea);

    auto* rgbFrame = new QGroupBox(PickerTr(kRgbFrameCaption), this);
    rgbFrame_ = rgbFrame;
    rgbFrame->setObjectName(QLatin1StringView(names::kRgbFrame));
    rgbFrame->setAccessibleName(PickerTr(kRgbFrameCaption));
    rgbFrame->setAccessibleDescription(PickerTr(kRgbFrameDescription));
    AttachHelpTopic(rgbFrame, help::kRgbValuesFrameTopic);
    PlaceInTwips(rgbFrame, kRgbFrame);
    MakePlainLabel(rgbFrame, names::kHexHeading, PickerTr(kHexHeadingText), kHexHeading);
    MakePlainLabel(rgbFrame, names::kDecHeading, PickerTr(kDecHeadingText), kDecHeading);

    BuildChannels(rgbFrame);
    BuildOptions();
    BuildPreview();
    BuildTagBox();
    connect(model_, &ColourModel::changed, this, &ColourPicker::ShowChanges);
}

void ColourPicker::BuildChannels(QWidget* rgbFrame) {
    const QFont readoutFont = WindowFont(kReadoutFontPoints, true);
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        const ChannelRow& row = kChannels[i];
        ChannelReadouts& readouts = readouts_[i];
        readouts.hex = MakeReadout(
            rgbFrame, row.hex, {kHexReadoutLeft, row.readoutTop, kHexReadoutWidth, kReadoutHeight},
            readoutFont, row.hexDescription);
        readouts.decimal =
            MakeReadout(rgbFrame, row.decimal,
                        {kDecReadoutLeft, row.readoutTop, kDecReadoutWidth, kReadoutHeight},
                        readoutFont, row.decimalDescription);
        readouts.text = MakeReadout(
            this, row.text, {row.textLeft, kChannelTextTop, kChannelTextSize, kChannelTextSize},
            readoutFont, row.textDescription);

        auto* slider = new ChannelSlider(this, static_cast<colour::Channel>(i));
        slider->setObjectName(QLatin1StringView(row.slider));
        slider->setAccessibleName(PickerTr(row.accessibleName));
        slider->setAccessibleDescription(PickerTr(row.sliderDescription));
        PlaceInTwips(slider, {kSliderLeft, row.sliderTop, kSliderWidth, kSliderHeight});
        connect(slider, &QScrollBar::valueChanged, this, &ColourPicker::OnSliderMoved);
        sliders_[i] = slider;

        // Its access key is shown, so it is no plain label; it takes its
        // size in the read-out font, the one it is drawn in.
        auto* caption = new QLabel(PickerTr(row.caption), this);
        caption->setObjectName(QLatin1StringView(row.captionLabel));
        caption->setFont(readoutFont);
        PlaceInTwips(caption, {kSliderLeft, row.captionTop});
        caption->setBuddy(slider);
        readouts.caption = caption;
    }
}

void ColourPicker::BuildOptions() {
    auto* frame = new QGroupBox(PickerTr(kAttributeFrameCaption), this);
    frame->setObjectName(QLatin1StringView(names::kAttributeFrame));
    frame->setAccessibleName(PickerTr(kAttributeFrameCaption));
    frame->setAccessibleDescription(PickerTr(kAttributeFrameDescription));
    AttachHelpTopic(frame, help::kAttributesFrameTopic);
    PlaceInTwips(frame, kAttributeFrame);
    // The options sit on a plain widget that fills the frame, not on the
    // frame itself: Qt labels each direct child of a titled group box with
    // its title, and a screen reader, which says the group as the focus
    // enters it, then said the title a second time before each option. The
    // holder itself says nothing (AccessibleTexts).
    auto* optionArea = new QWidget(frame);
    optionArea->setGeometry(frame->rect());
    optionGroup_ = new QButtonGroup(this);
    optionGroup_->setExclusive(true);
    for (const AttributeRow& row : kAttributes) {
        auto* option = new QRadioButton(PickerTr(row.optionCaption), optionArea);
        option->setObjectName(QLatin1StringView(row.option));
        PlaceInTwips(option, {kOptionLeft, row.optionTop});
        optionGroup_->addButton(option, static_cast<int>(row.attribute));
        option->installEventFilter(this);
        options_[IndexOf(row.attribute)] = option;
    }
    connect(optionGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            model_->Select(static_cast<Attribute>(id));
        }
    });
}

void ColourPicker::BuildPreview() {
    auto* pane = new QFrame(this);
    pane->setObjectName(QLatin1StringView(names::kPreviewPane));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAutoFillBackground(true);
    pane->setAccessibleName(PickerTr(kPreviewName));
    pane->setAccessibleDescription(PickerTr(kPreviewDescription));
    PlaceInTwips(pane, kPreviewPane);
    for (const PreviewLabel& row : kPreviewLabels) {
        QLabel* label = MakePlainLabel(pane, row.name, PickerTr(row.text), row.place);
        if (row.place.width > 0) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    for (const AttributeRow& row : kAttributes) {
        previewTargets_[IndexOf(row.attribute)] = ChildNamed(this, row.previewTarget);
        ShowPreviewColour(row.attribute);
    }
    // The ring a browser draws around a focused link, in the focus colour.
    focusRing_ = new FocusRing(pane);
    focusRing_->setObjectName(QLatin1StringView(names::kPreviewFocusRing));
    focusRing_->hide();
}

void ColourPicker::BuildTagBox() {
    tagBox_ = MakePlainLabel(this, names::kBodyTagBox, QString(), kBodyTagBox);
    tagBox_->setWordWrap(true);
    tagBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tagBox_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    tagBox_->setAutoFillBackground(true);
    tagBox_->setAccessibleDescription(PickerTr(kBodyTagDescription));
    // A white box of its own, so its text is set too: a dark system palette
    // would otherwise write white on it.
    SetPaletteColour(tagBox_, QPalette::Window, Qt::white);
    SetPaletteColour(tagBox_, QPalette::WindowText, Qt::black);
    tagBox_->setText(QString::fromStdString(model_->Colours().BodyTag()));
}

// ---- Colour update -----------------------------------------------------------------

void ColourPicker::OnSliderMoved() {
    colour::Rgb colour{sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value()};
    if (mode_ == colour::SliderMode::Oklch) {
        const colour::OklchPlace place = {sliders_[0]->value(), sliders_[1]->value(),
                                          sliders_[2]->value()};
        // Back where they were placed, the sliders give back that colour, so
        // a step there and back changes nothing.
        const bool back = place == placedAt_;
        oklchPlace_ = place;
        if (model_->WideGamut()) {
            const colour::P3Colour wide =
                back ? placedWide_ : colour::WideColourAtOklchPlace(place);
            slidersLead_ = true;
            model_->ChooseWideAndApply(wide);
            slidersLead_ = false;
            return;
        }
        colour = back ? placedColour_ : colour::ColourAtOklchPlace(place);
    }
    slidersLead_ = true;
    model_->ChooseAndApply(colour);
    slidersLead_ = false;
}

void ColourPicker::UpdateColour() {
    ShowChannelValues();
    model_->ApplyChosen();
}

void ColourPicker::SetSelectedColour(const colour::Rgb& rgb) {
    model_->ChooseAndApply(rgb);
}

void ColourPicker::SetAllColours(const colour::ColourSet& colours) {
    model_->SetAll(colours);
}

void ColourPicker::ShowChanges(ColourModel::Changes what) {
    if (what.testFlag(ColourModel::Change::Chosen)) {
        if (!slidersLead_) {
            PlaceSliders();
        }
        ShowChannelValues();
    }
    if (what.testFlag(ColourModel::Change::Gamut)) {
        // The same colour, placed and read in the other gamut.
        PlaceSliders();
        ShowChannelValues();
        ShowGamutNote();
    }
    if (what.testFlag(ColourModel::Change::AllColours)) {
        for (const Attribute attribute : colour::kAllAttributes) {
            ShowPreviewColour(attribute);
        }
    } else if (what.testFlag(ColourModel::Change::SelectedColour)) {
        ShowPreviewColour(model_->Selected());
    }
    if (what.testAnyFlags(ColourModel::Change::SelectedColour | ColourModel::Change::AllColours |
                          ColourModel::Change::Scheme)) {
        ShowBodyTag();
        ShowFocusRing();
    }
    if (what.testFlag(ColourModel::Change::Selection)) {
        ShowSelection();
    }
    ShowContrastBands();
}

void ColourPicker::PlaceSliders() {
    const colour::Rgb chosen = model_->Chosen();
    std::array<int, 3> values = {chosen.red, chosen.green, chosen.blue};
    if (mode_ == colour::SliderMode::Oklch) {
        oklchPlace_ = model_->WideGamut()
                          ? colour::OklchPlaceOfWide(model_->ChosenWide(), oklchPlace_[2])
                          : colour::OklchPlaceOf(chosen, oklchPlace_[2]);
        placedAt_ = oklchPlace_;
        placedColour_ = chosen;
        placedWide_ = model_->ChosenWide();
        values = oklchPlace_;
    }
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        const QSignalBlocker quiet(sliders_[i]);
        sliders_[i]->setValue(values[i]);
    }
}

void ColourPicker::ShowChannelValues() {
    const colour::Rgb chosen = model_->Chosen();
    const std::array<int, 3> values = {chosen.red, chosen.green, chosen.blue};
    const bool oklch = mode_ == colour::SliderMode::Oklch;
    std::array<std::string, 3> oklchReadouts{};
    if (oklch) {
        oklchReadouts = model_->WideGamut() ? colour::OklchReadoutsOfWide(model_->ChosenWide())
                                            : colour::OklchReadouts(chosen);
    }
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        const colour::ChannelTexts texts =
            colour::ReadChannel(static_cast<colour::Channel>(i), values[i]);
        // The channel texts make the colour text in both modes.
        readouts_[i].text->setText(QString::fromStdString(texts.channel));
        if (oklch) {
            readouts_[i].decimal->setText(LocalisedNumber(oklchReadouts[i]));
        } else {
            readouts_[i].decimal->setText(QString::fromStdString(texts.decimal));
            readouts_[i].hex->setText(QString::fromStdString(texts.hex));
        }
    }
}

void ColourPicker::SetSlidersInOklch(bool oklch) {
    const colour::SliderMode mode = oklch ? colour::SliderMode::Oklch : colour::SliderMode::Rgb;
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    for (ChannelSlider* slider : sliders_) {
        const QSignalBlocker quiet(slider);
        slider->SetMode(mode);
    }
    // Only the sliders move: the colour stays as the model holds it.
    PlaceSliders();
    ShowSliderCaptions();
    ShowChannelValues();
    ShowContrastBands();
}

void ColourPicker::ShowSliderCaptions() {
    const bool oklch = mode_ == colour::SliderMode::Oklch;
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        const ChannelRow& rgb = kChannels[i];
        const OklchRow& row = kOklchChannels[i];
        ChannelReadouts& readouts = readouts_[i];
        readouts.caption->setText(PickerTr(oklch ? row.caption : rgb.caption));
        readouts.caption->adjustSize();
        sliders_[i]->setAccessibleName(PickerTr(oklch ? row.nameWithUnit : rgb.accessibleName));
        sliders_[i]->setAccessibleDescription(
            PickerTr(oklch ? row.sliderDescription : rgb.sliderDescription));
        readouts.decimal->setAccessibleDescription(
            PickerTr(oklch ? row.nameWithUnit : rgb.decimalDescription));
        readouts.hex->setAccessibleDescription(PickerTr(oklch ? row.name : rgb.hexDescription));
        if (oklch) {
            readouts.hex->setText(PickerTr(row.letter));
        }
    }
    // The column headings name hexadecimal and decimal values, which the
    // OKLCH rows are not: each row's letter names it instead.
    for (const char* heading : {names::kHexHeading, names::kDecHeading}) {
        ChildNamed(rgbFrame_, heading)->setVisible(!oklch);
    }
    auto* frame = static_cast<QGroupBox*>(rgbFrame_);
    frame->setTitle(PickerTr(oklch ? kOklchFrameCaption : kRgbFrameCaption));
    frame->setAccessibleName(frame->title());
    frame->setAccessibleDescription(
        PickerTr(oklch ? kOklchFrameDescription : kRgbFrameDescription));
}

void ColourPicker::ShowBodyTag() {
    // The BODY tag has one set of colours: the light scheme's, also while the
    // dark one is shown, as it is what the tag copies carry.
    tagBox_->setText(QString::fromStdString(model_->LightBodyTag()));
}

void ColourPicker::ShowFocusRing() {
    // Only once there are two schemes: until then the preview is the classic
    // one, which knows no focus ring.
    focusRing_->setVisible(model_->HasDarkScheme());
    if (!model_->HasDarkScheme()) {
        return;
    }
    const QWidget* link = previewTargets_[IndexOf(Attribute::Link)];
    focusRing_->setGeometry(link->geometry().adjusted(-kFocusRingReach, -kFocusRingReach,
                                                      kFocusRingReach, kFocusRingReach));
    const colour::Rgb seen = colour::SimulateVision(model_->Focus(), vision_, severity_);
    SetPaletteColour(focusRing_, QPalette::WindowText, QColor(seen.red, seen.green, seen.blue));
}

void ColourPicker::ShowPreviewColour(Attribute attribute) {
    QWidget* target = previewTargets_[IndexOf(attribute)];
    const auto role = attribute == Attribute::Background ? QPalette::Window : QPalette::WindowText;
    const colour::Rgb seen =
        colour::SimulateVision(model_->Colours().Colour(attribute), vision_, severity_);
    SetPaletteColour(target, role, QColor(seen.red, seen.green, seen.blue));
}

void ColourPicker::ShowGamutNote() {
    QWidget* pane = ChildNamed(this, names::kPreviewPane);
    const bool wide = model_->WideGamut();
    pane->setToolTip(wide ? PickerTr(kPreviewFallbacksNote) : QString());
    pane->setAccessibleDescription(PickerTr(wide ? kPreviewWideDescription : kPreviewDescription));
}

void ColourPicker::SetPreviewVision(colour::Vision vision) {
    vision_ = vision;
    for (const Attribute attribute : colour::kAllAttributes) {
        ShowPreviewColour(attribute);
    }
    ShowFocusRing();
}

void ColourPicker::SetPreviewSeverity(double severity) {
    severity_ = severity;
    if (colour::HasSeverity(vision_)) {
        SetPreviewVision(vision_);
    }
}

void ColourPicker::SetBandsVisionCheck(const colour::VisionCheck& check) {
    if (check == bandsCheck_) {
        return;
    }
    bandsCheck_ = check;
    ShowContrastBands();
}

void ColourPicker::SetContrastBandsShown(bool shown) {
    bandsShown_ = shown;
    ShowContrastBands();
}

void ColourPicker::ShowContrastBands() {
    std::optional<colour::Rgb> against;
    if (bandsShown_) {
        // The slider colour moves; the colour it must stand out from holds.
        const Attribute judgedAgainst =
            model_->Selected() == Attribute::Background ? Attribute::Text : Attribute::Background;
        against = model_->Colours().Colour(judgedAgainst);
    }
    std::optional<ChannelSlider::BandSource> rgbSource;
    std::optional<ChannelSlider::OklchSource> oklchSource;
    if (mode_ == colour::SliderMode::Oklch) {
        // Where sRGB ends shows whether or not the bands do.
        oklchSource =
            ChannelSlider::OklchSource{oklchPlace_, against, bandsCheck_, model_->WideGamut()};
    } else if (against) {
        rgbSource = ChannelSlider::BandSource{model_->Chosen(), *against, bandsCheck_};
    }
    for (ChannelSlider* slider : sliders_) {
        slider->SetContrastBands(rgbSource);
        slider->SetOklchShades(oklchSource);
    }
}

// ---- Attribute selection -----------------------------------------------------------

void ColourPicker::SelectAttribute(Attribute attribute) {
    QRadioButton* option = options_[IndexOf(attribute)];
    if (option->isChecked()) {
        model_->Select(attribute);
    } else {
        // Checking it counts as a click on the option: the rest follows from there.
        option->setChecked(true);
    }
}

void ColourPicker::ShowSelection() {
    QRadioButton* option = options_[IndexOf(model_->Selected())];
    if (!option->isChecked()) {
        const QSignalBlocker quiet(optionGroup_);
        option->setChecked(true);
    }
    KeepOptionGroupOneTabStop();
}

void ColourPicker::KeepOptionGroupOneTabStop() {
    // The group is one Tab stop, at the option that is on.
    for (QRadioButton* option : options_) {
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void ColourPicker::MoveWithinOptionGroup(int step) {
    const auto* current =
        std::find(kOptionArrowOrder.begin(), kOptionArrowOrder.end(), model_->Selected());
    const auto count = static_cast<int>(kOptionArrowOrder.size());
    const int next = (static_cast<int>(current - kOptionArrowOrder.begin()) + step + count) % count;
    QRadioButton* option = options_[IndexOf(kOptionArrowOrder[static_cast<std::size_t>(next)])];
    option->setChecked(true);
    option->setFocus(Qt::TabFocusReason);
}

bool ColourPicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        std::find(options_.begin(), options_.end(), watched) != options_.end()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                MoveWithinOptionGroup(+1);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Left:
                MoveWithinOptionGroup(-1);
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
