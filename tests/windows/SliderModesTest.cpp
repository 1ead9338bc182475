// The sliders in OKLCH: switching never changes the colour, the captions,
// access keys, read-outs and steps follow, the choice outlives a restart, and
// the troughs mark where sRGB ends.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/ChannelText.h"
#include "core/colour/OklchSliders.h"
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/widgets/ObjectNames.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using colour::Rgb;

namespace {

constexpr std::array kSliders = {names::kRedSlider, names::kGreenSlider, names::kBlueSlider};

// How many pixels of the trough's middle row, left or right of the thumb,
// show the shade for colours outside sRGB.
struct OutsidePixels {
    int left = 0;
    int right = 0;
};

OutsidePixels CountOutside(QScrollBar* slider) {
    const QImage image = slider->grab().toImage();
    const QRgb outside = ChannelSlider::BandShades(slider->palette())
                             .bands[static_cast<std::size_t>(colour::ContrastBand::OutsideSrgb)]
                             .rgb();
    const int thumb = ScrollBarPartCentre(slider, QStyle::SC_ScrollBarSlider).x();
    OutsidePixels count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == outside) {
                ++(x < thumb ? count.left : count.right);
            }
        }
    }
    return count;
}

} // namespace

class SliderModesTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir config;

    QString label(const char* name) { return child<QLabel>(name)->text(); }
    QString colourText() {
        return label(names::kRedChannelText) + label(names::kGreenChannelText) +
               label(names::kBlueChannelText);
    }
    void switchTo(bool oklch) {
        QAction* entry = action(names::kAttributesOklchEntry);
        if (entry->isChecked() != oklch) {
            entry->trigger();
        }
        QCOMPARE(window->Picker()->SlidersInOklch(), oklch);
    }
    // One step away along a slider and back, by the keyboard.
    void stepAndBack(QScrollBar* slider) {
        // Near the top a step up would stop short at the end: go down first.
        const bool atTop = slider->value() + slider->singleStep() > slider->maximum();
        slider->setFocus();
        QTest::keyClick(slider, atTop ? Qt::Key_Left : Qt::Key_Right);
        QTest::keyClick(slider, atTop ? Qt::Key_Right : Qt::Key_Left);
    }

private slots:
    void initTestCase() {
        // The remembered switch goes to a scratch configuration of this run.
        QVERIFY(config.isValid());
        PointSettingsAt(config.path());
    }
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() {
        window.reset();
        QFile::remove(config.filePath("htmlpallux/htmlpallux.conf"));
    }

    void switchingNeverChangesTheColour_data() {
        QTest::addColumn<Rgb>("colour");
        // Greys and the corners of the cube, where OKLCH has no hue or the
        // most chroma; colours with a channel at 0 next to strong ones, where
        // the whole-number sliders land a step away; then a sweep.
        const Rgb named[] = {{0, 0, 0},     {255, 255, 255}, {128, 128, 128}, {1, 1, 1},
                             {255, 0, 0},   {0, 255, 0},     {0, 0, 255},     {255, 255, 0},
                             {0, 184, 193}, {0, 191, 167},   {254, 255, 255}, {51, 102, 153}};
        for (const Rgb& rgb : named) {
            QTest::newRow(colour::ColourText(rgb).c_str()) << rgb;
        }
        for (int r = 0; r < 256; r += 85) {
            for (int g = 17; g < 256; g += 85) {
                for (int b = 34; b < 256; b += 85) {
                    QTest::newRow(colour::ColourText(r, g, b).c_str()) << Rgb{r, g, b};
                }
            }
        }
    }
    void switchingNeverChangesTheColour() {
        QFETCH(Rgb, colour);
        window->Picker()->SelectAttribute(colour::Attribute::Link);
        window->Picker()->SetSelectedColour(colour);
        const QString tag = window->BodyTag();
        const QString text = colourText();

        switchTo(true);
        QCOMPARE(window->BodyTag(), tag);
        QCOMPARE(colourText(), text);
        // A colour update (the Copy button) and a step there and back on each
        // slider keep it too.
        QTest::mouseClick(child(names::kCopyButton), Qt::LeftButton);
        for (const char* name : kSliders) {
            stepAndBack(slider(name));
            QCOMPARE(window->BodyTag(), tag);
        }
        switchTo(false);
        QCOMPARE(window->BodyTag(), tag);
        QCOMPARE(slider(names::kRedSlider)->value(), colour.red);
        QCOMPARE(slider(names::kGreenSlider)->value(), colour.green);
        QCOMPARE(slider(names::kBlueSlider)->value(), colour.blue);
        QCOMPARE(colourText(), text);
    }

    void captionsReadoutsKeysAndStepsFollow() {
        window->Picker()->SetSelectedColour({255, 0, 0});
        QCOMPARE(child<QGroupBox>(names::kRgbFrame)->title(), QString("RGB Values"));
        switchTo(true);
        QCOMPARE(label(names::kRedCaption) + label(names::kGreenCaption) +
                     label(names::kBlueCaption),
                 QString("&LightnessChr&omaH&ue"));
        QCOMPARE(child<QGroupBox>(names::kRgbFrame)->title(), QString("OKLCH Values"));
        // Red as published: oklch(62.8% 0.2577 29.23); the colour text stays.
        QCOMPARE(QStringList({label(names::kRedHexReadout), label(names::kRedReadout),
                              label(names::kGreenHexReadout), label(names::kGreenReadout),
                              label(names::kBlueHexReadout), label(names::kBlueReadout)}),
                 QStringList({"L", "62.8 %", "C", "0.258", "H", "29.2°"}));
        QCOMPARE(colourText(), QString("#FF0000"));
        QCOMPARE(slider(names::kGreenSlider)->accessibleName(), QString("Chroma"));
        for (std::size_t i = 0; i < kSliders.size(); ++i) {
            const colour::SliderScale& scale = colour::kOklchScales.at(i);
            QScrollBar* bar = slider(kSliders.at(i));
            QCOMPARE(bar->maximum(), scale.maximum);
            bar->setFocus();
            QTest::keyClick(bar, Qt::Key_Home);
            QTest::keyClick(bar, Qt::Key_Right);
            QCOMPARE(bar->value(), scale.smallStep);
            QTest::keyClick(bar, Qt::Key_PageDown);
            QCOMPARE(bar->value(), scale.smallStep + scale.largeStep);
        }
        // Lightness 0 is black, whatever chroma and hue say.
        slider(names::kRedSlider)->setValue(0);
        QCOMPARE(colourText(), QString("#000000"));

        const std::pair<Qt::Key, const char*> oklchKeys[] = {{Qt::Key_L, names::kRedSlider},
                                                             {Qt::Key_O, names::kGreenSlider},
                                                             {Qt::Key_U, names::kBlueSlider}};
        for (const auto& [key, focused] : oklchKeys) {
            child(names::kMetaConButton)->setFocus();
            QTest::keyClick(window.get(), key, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString(focused));
        }

        switchTo(false);
        QCOMPARE(label(names::kRedCaption) + label(names::kGreenCaption) +
                     label(names::kBlueCaption),
                 QString("&Red&Green&Blue"));
        QCOMPARE(slider(names::kBlueSlider)->maximum(), 255);
        QCOMPARE(slider(names::kBlueSlider)->singleStep(), 5);
        QCOMPARE(slider(names::kGreenSlider)->accessibleName(), QString("Green"));
        QCOMPARE(label(names::kRedReadout), QString("0"));
        QCOMPARE(label(names::kRedHexReadout), QString("0"));
        child(names::kMetaConButton)->setFocus();
        QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString(names::kGreenSlider));
    }

    void choiceIsRememberedAcrossARestart() {
        QVERIFY(!action(names::kAttributesOklchEntry)->isChecked());
        QVERIFY(!window->Picker()->SlidersInOklch());
        switchTo(true);

        QVERIFY(StartMainWindow());
        QVERIFY(action(names::kAttributesOklchEntry)->isChecked());
        QVERIFY(window->Picker()->SlidersInOklch());
        QCOMPARE(label(names::kRedCaption), QString("&Lightness"));
        // The first colour update of the run reads the same in either mode.
        QCOMPARE(window->BodyTag().left(25), QString(R"(<BODY BGCOLOR= "#000000" )"));

        switchTo(false);
        QVERIFY(StartMainWindow());
        QVERIFY(!action(names::kAttributesOklchEntry)->isChecked());
        QCOMPARE(label(names::kRedCaption), QString("&Red"));
    }

    // A strong green: more chroma, or much more or less lightness, leaves
    // sRGB; the troughs mark that part with bands on or off, and only there.
    void troughsMarkWhereSrgbEnds() {
        window->Picker()->SelectAttribute(colour::Attribute::Text);
        window->Picker()->SetSelectedColour({0, 160, 0});
        for (const char* name : kSliders) {
            const OutsidePixels rgb = CountOutside(slider(name));
            QCOMPARE(rgb.left + rgb.right, 0);
        }
        switchTo(true);
        for (const bool bands : {true, false}) {
            window->Picker()->SetContrastBandsShown(bands);
            // The chroma slider stands at the edge: outside is to its right.
            const OutsidePixels chroma = CountOutside(slider(names::kGreenSlider));
            QCOMPARE(chroma.left, 0);
            QVERIFY(chroma.right > 0);
            // Lightness: both ends of the trough, none under the thumb.
            const OutsidePixels lightness = CountOutside(slider(names::kRedSlider));
            QVERIFY(lightness.left > 0);
            QVERIFY(lightness.right > 0);
        }
        // A grey has every hue and every lightness inside sRGB.
        window->Picker()->SetSelectedColour({128, 128, 128});
        for (const char* name : {names::kRedSlider, names::kBlueSlider}) {
            const OutsidePixels grey = CountOutside(slider(name));
            QCOMPARE(grey.left + grey.right, 0);
        }
    }
};

PALLUX_WINDOW_TEST(SliderModesTest)
#include "SliderModesTest.moc"
