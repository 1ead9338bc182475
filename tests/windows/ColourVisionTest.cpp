// Contrast bands in the slider troughs and the preview as seen with a
// colour-vision deficiency: what the sliders are told to judge, what they
// paint, the remembered switch, and what the simulated preview leaves alone.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/Contrast.h"
#include "core/colour/VisionSimulation.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/widgets/ObjectNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using colour::Attribute;
using colour::Rgb;
using colour::Vision;
using Source = ChannelSlider::BandSource;

Q_DECLARE_METATYPE(colour::Vision)

namespace {

const QString kVisionKnownTag = R"(<BODY BGCOLOR= "#FFFFFF" TEXT="#777777" LINK="#FF0000" )"
                                R"(VLINK="#800080" ALINK="#0000FF" >)";

QColor ToQColor(Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// Which band shade a pixel is, or -1 for anything the style drew.
int ShadeAt(const QImage& image, int x, int y) {
    const auto shades = ChannelSlider::BandShades(QApplication::palette()).bands;
    const QRgb pixel = image.pixel(x, y);
    for (std::size_t i = 0; i < shades.size(); ++i) {
        if (pixel == shades[i].rgb()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

class ColourVisionTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    ColourPicker* picker() { return window->Picker(); }
    ChannelSlider* channel(const char* name) { return child<ChannelSlider>(name); }
    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        action(names::kAttributesPasteEntry)->trigger();
    }
    QColor previewColour(const char* name, QPalette::ColorRole role) {
        return child(name)->palette().color(role);
    }

    QTemporaryDir config;

private slots:
    void initTestCase() {
        // The remembered switch goes to a scratch configuration of this run
        // alone, not the user's. (Qt's test mode would put it in one folder
        // that every test run on the machine shares, and runs side by side
        // would switch each other's bands.)
        QVERIFY(config.isValid());
        PointSettingsAt(config.path());
    }
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() { window.reset(); }

    void bandsJudgeTheSlidersColourAgainstTheRightOne_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<Rgb>("sliders");
        QTest::addColumn<Rgb>("against");
        // Foregrounds are judged against the stored background, white.
        QTest::newRow("text") << int(Attribute::Text) << Rgb{10, 20, 30} << Rgb{255, 255, 255};
        QTest::newRow("link") << int(Attribute::Link) << Rgb{200, 0, 0} << Rgb{255, 255, 255};
        QTest::newRow("visited") << int(Attribute::VisitedLink) << Rgb{0, 90, 0}
                                 << Rgb{255, 255, 255};
        QTest::newRow("active") << int(Attribute::ActiveLink) << Rgb{1, 2, 3} << Rgb{255, 255, 255};
        // The background is judged against the text colour, #777777.
        QTest::newRow("background")
            << int(Attribute::Background) << Rgb{40, 40, 0} << Rgb{0x77, 0x77, 0x77};
    }
    void bandsJudgeTheSlidersColourAgainstTheRightOne() {
        QFETCH(int, selected);
        QFETCH(Rgb, sliders);
        QFETCH(Rgb, against);
        paste(kVisionKnownTag);
        picker()->SelectAttribute(static_cast<Attribute>(selected));
        picker()->SetSelectedColour(sliders);
        for (const char* name : {names::kRedSlider, names::kGreenSlider, names::kBlueSlider}) {
            QCOMPARE(channel(name)->ContrastBands(), std::optional(Source{sliders, against}));
        }
        // A drag step moves the judged colour at once; what it is judged
        // against holds.
        slider(names::kGreenSlider)->setValue(sliders.green + 7);
        const Rgb moved{sliders.red, sliders.green + 7, sliders.blue};
        QCOMPARE(channel(names::kRedSlider)->ContrastBands(),
                 std::optional(Source{moved, against}));
    }

    void bandsFollowASwitchOfAttribute() {
        paste(kVisionKnownTag);
        picker()->SelectAttribute(Attribute::Text);
        picker()->SetSelectedColour({0, 0, 0});
        QCOMPARE(channel(names::kBlueSlider)->ContrastBands()->against, (Rgb{255, 255, 255}));
        // No slider moves: the bands now show where the background would let
        // the black text pass.
        picker()->SelectAttribute(Attribute::Background);
        QCOMPARE(channel(names::kBlueSlider)->ContrastBands(),
                 std::optional(Source{{0, 0, 0}, {0, 0, 0}}));
    }

    // The red slider with Text selected on black, green and blue at 0: from
    // left to right fails, AA large, AA, in the order and near the places the
    // core puts them, with the thumb left as the style draws it.
    void troughShowsTheBandsUnderTheThumb() {
        picker()->SetSelectedColour({0, 0, 0}); // the background, black
        picker()->SelectAttribute(Attribute::Text);
        picker()->SetSelectedColour({128, 0, 0});
        ChannelSlider* red = channel(names::kRedSlider);
        const QImage image = red->grab().toImage();
        const int y = image.height() / 2;
        QList<int> order;
        QList<int> changes;
        int thumbPixels = 0;
        for (int x = 0; x < image.width(); ++x) {
            const int shade = ShadeAt(image, x, y);
            if (shade < 0) {
                continue;
            }
            if (order.isEmpty() || order.back() != shade) {
                order << shade;
                changes << x;
            }
        }
        QCOMPARE(order, (QList<int>{0, 1, 2}));
        // Where the thumb's middle would sit at 183 and 235, the first values
        // of the two passing bands.
        const QPoint thumb = ScrollBarPartCentre(red, QStyle::SC_ScrollBarSlider);
        for (int x = thumb.x() - 2; x <= thumb.x() + 2; ++x) {
            thumbPixels += ShadeAt(image, x, y) < 0 ? 1 : 0;
        }
        QCOMPARE(thumbPixels, 5);
        const auto centreAt = [&](int value) {
            red->setValue(value);
            return ScrollBarPartCentre(red, QStyle::SC_ScrollBarSlider).x();
        };
        QVERIFY2(qAbs(changes[1] - centreAt(183)) <= 1, qPrintable(QString::number(changes[1])));
        QVERIFY2(qAbs(changes[2] - centreAt(235)) <= 1, qPrintable(QString::number(changes[2])));
    }

    void switchedOffLeavesThePlainTroughAndIsRemembered() {
        QAction* bands = action(names::kAttributesBandsEntry);
        QVERIFY(bands->isCheckable());
        QVERIFY(bands->isChecked());
        bands->trigger();
        QVERIFY(!bands->isChecked());
        QVERIFY(!picker()->ContrastBandsShown());
        for (const char* name : {names::kRedSlider, names::kGreenSlider, names::kBlueSlider}) {
            QCOMPARE(channel(name)->ContrastBands(), std::nullopt);
        }
        const QImage plain = channel(names::kRedSlider)->grab().toImage();
        for (int x = 0; x < plain.width(); ++x) {
            QCOMPARE(ShadeAt(plain, x, plain.height() / 2), -1);
        }
        // Updates while off keep them off.
        slider(names::kRedSlider)->setValue(200);
        QCOMPARE(channel(names::kRedSlider)->ContrastBands(), std::nullopt);

        // The next start shows them off; turning them on is remembered too.
        QVERIFY(StartMainWindow());
        QVERIFY(!action(names::kAttributesBandsEntry)->isChecked());
        QCOMPARE(channel(names::kGreenSlider)->ContrastBands(), std::nullopt);
        action(names::kAttributesBandsEntry)->trigger();
        QVERIFY(channel(names::kGreenSlider)->ContrastBands().has_value());
        QVERIFY(StartMainWindow());
        QVERIFY(action(names::kAttributesBandsEntry)->isChecked());
        QVERIFY(channel(names::kGreenSlider)->ContrastBands().has_value());
    }

    void visionEntriesShareOneCheckMark() {
        const char* names[] = {names::kVisionNormalEntry, names::kVisionProtanopiaEntry,
                               names::kVisionDeuteranopiaEntry, names::kVisionTritanopiaEntry,
                               names::kVisionAchromatopsiaEntry};
        QStringList checked;
        for (const char* name : names) {
            if (action(name)->isChecked()) {
                checked << name;
            }
        }
        QCOMPARE(checked, QStringList{names::kVisionNormalEntry});
        action(names::kVisionTritanopiaEntry)->trigger();
        QVERIFY(!action(names::kVisionNormalEntry)->isChecked());
        QVERIFY(action(names::kVisionTritanopiaEntry)->isChecked());
    }

    void previewAloneIsSeenWithTheDeficiency_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Vision>("vision");
        QTest::newRow("protanopia") << names::kVisionProtanopiaEntry << Vision::Protanopia;
        QTest::newRow("deuteranopia") << names::kVisionDeuteranopiaEntry << Vision::Deuteranopia;
        QTest::newRow("tritanopia") << names::kVisionTritanopiaEntry << Vision::Tritanopia;
        QTest::newRow("achromatopsia") << names::kVisionAchromatopsiaEntry << Vision::Achromatopsia;
    }
    void previewAloneIsSeenWithTheDeficiency() {
        QFETCH(QString, entry);
        QFETCH(Vision, vision);
        paste(kVisionKnownTag);
        picker()->SelectAttribute(Attribute::Link);
        const QString tag = window->BodyTag();
        const QString readout = child<QLabel>(names::kRedReadout)->text();
        child<QAction>(window.get(), entry)->trigger();

        const auto seen = [vision](Rgb rgb) {
            return ToQColor(colour::SimulateVision(rgb, vision));
        };
        QCOMPARE(previewColour(names::kPreviewPane, QPalette::Window), seen({255, 255, 255}));
        QCOMPARE(previewColour(names::kTextSample, QPalette::WindowText), seen({0x77, 0x77, 0x77}));
        QCOMPARE(previewColour(names::kLinkSample, QPalette::WindowText), seen({255, 0, 0}));
        QCOMPARE(previewColour(names::kVisitedLinkSample, QPalette::WindowText),
                 seen({0x80, 0, 0x80}));
        QCOMPARE(previewColour(names::kActiveLinkSample, QPalette::WindowText), seen({0, 0, 255}));
        QCOMPARE(window->BodyTag(), tag);
        QCOMPARE(child<QLabel>(names::kRedReadout)->text(), readout);

        // Colour updates keep the simulation; the tag and the copy keep the
        // real colour.
        picker()->SetSelectedColour({0, 200, 0});
        QCOMPARE(previewColour(names::kLinkSample, QPalette::WindowText), seen({0, 200, 0}));
        child<QAbstractButton>(names::kCopyButton)->click();
        QVERIFY(QApplication::clipboard()->text().contains(R"(LINK="#00C800")"));

        action(names::kVisionNormalEntry)->trigger();
        QCOMPARE(previewColour(names::kLinkSample, QPalette::WindowText), QColor(0, 200, 0));
        QCOMPARE(previewColour(names::kPreviewPane, QPalette::Window), QColor(255, 255, 255));
    }

    void contrastWindowGainsTheSimulatedLine() {
        paste(kVisionKnownTag);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        QCOMPARE(contrast->SimulatedContrastText(), QString());
        action(names::kVisionDeuteranopiaEntry)->trigger();
        const colour::SimulatedContrast seen =
            colour::CheckSimulatedContrast({Rgb{255, 255, 255}, Rgb{0x77, 0x77, 0x77},
                                            Rgb{255, 0, 0}, Rgb{0x80, 0, 0x80}, Rgb{0, 0, 255}},
                                           Vision::Deuteranopia);
        const QString expected =
            QStringLiteral("Seen with deuteranopia: lowest on background %1, link against text %2")
                .arg(QString::fromStdString(colour::FormatRatio(seen.lowestOnBackground)),
                     QString::fromStdString(colour::FormatRatio(seen.linkFromText)));
        QCOMPARE(contrast->SimulatedContrastText(), expected);
        QVERIFY(contrast->findChild<QLabel*>("simulatedLine")->isVisible());
        // It follows the colours live, like the grid.
        picker()->SelectAttribute(Attribute::Text);
        picker()->SetSelectedColour({255, 255, 250});
        QVERIFY(contrast->SimulatedContrastText().contains("lowest on background 1"));
        action(names::kVisionNormalEntry)->trigger();
        QCOMPARE(contrast->SimulatedContrastText(), QString());
        QVERIFY(!contrast->findChild<QLabel*>("simulatedLine")->isVisible());
    }
};

PALLUX_WINDOW_TEST(ColourVisionTest)
#include "ColourVisionTest.moc"
