// Wide gamut: the OKLCH sliders reach Display P3, the page takes the sRGB
// fallback, the contrast check judges both, the outputs carry the P3 colour
// only while the switch is on, and the switch outlives a restart.
#include "core/colour/WideGamut.h"

#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/ColourSpaces.h"
#include "core/colour/Contrast.h"
#include "core/colour/OklchSliders.h"
#include "core/colour/VisionContrast.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/mainwindow/ColourModel.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr std::array kSliders = {names::kRedSlider, names::kGreenSlider, names::kBlueSlider};
// Lightness 64.86 %, all the chroma the slider has, hue 28.96 degrees:
// P3's red, well outside sRGB.
constexpr colour::OklchPlace kRedPlace = {6486, 3700, 2896};

QString Hex(colour::Rgb colour) {
    return QString::fromStdString(colour::ColourText(colour));
}

} // namespace

class WideGamutTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir config;

    ColourModel* model() { return window->Colours(); }
    void setSwitch(const char* name, bool on) {
        QAction* entry = action(name);
        if (entry->isChecked() != on) {
            entry->trigger();
        }
        QCOMPARE(entry->isChecked(), on);
    }
    QString copied(const char* entry) {
        action(entry)->trigger();
        return QApplication::clipboard()->text();
    }

private slots:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init() { QVERIFY(StartMainWindow()); }
    void cleanup() {
        window.reset();
        QFile::remove(config.filePath("htmlpallux/htmlpallux.conf"));
    }

    void slidersReachP3AndThePageTakesTheFallback() {
        setSwitch(names::kAttributesOklchEntry, true);
        setSwitch(names::kAttributesWideGamutEntry, true);
        QVERIFY(model()->WideGamut());
        window->Picker()->SetSelectedColour({255, 255, 255});
        window->Picker()->SelectAttribute(colour::Attribute::Link);
        for (std::size_t i = 0; i < kSliders.size(); ++i) {
            slider(kSliders[i])->setValue(kRedPlace[i]);
        }
        const colour::P3Colour chosen = model()->ChosenWide();
        const colour::Triple linear = colour::LinearSrgbOf(chosen);
        QVERIFY(!colour::InsideSrgb(linear));
        QVERIFY(colour::InsideP3(linear));
        // More chroma than sRGB holds at that lightness and hue.
        QVERIFY(colour::OklchPlaceOfWide(chosen, 0)[1] >
                colour::OklchPlaceOf(colour::ColourAtOklchPlace(kRedPlace), 0)[1] + 200);
        // The sliders stay where they were put.
        for (std::size_t i = 0; i < kSliders.size(); ++i) {
            QCOMPARE(slider(kSliders[i])->value(), kRedPlace[i]);
        }

        const colour::Rgb fallback = colour::SrgbFallbackOf(chosen);
        QCOMPARE(model()->SelectedColour(), fallback);
        QVERIFY(window->BodyTag().contains(QString("LINK=\"%1\"").arg(Hex(fallback))));
        QVERIFY(!child(names::kPreviewPane)->toolTip().isEmpty());
        QVERIFY(child(names::kPreviewPane)->accessibleDescription().contains("sRGB fallback"));

        // The link's row judges the lower ratio of the two on the white page.
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        const double lower =
            std::min(colour::ContrastRatio(fallback, {255, 255, 255}),
                     colour::P3ContrastRatio(chosen, colour::P3Of(colour::Rgb{255, 255, 255})));
        QVERIFY2(
            contrast->RowText(1).startsWith(QString::fromStdString(colour::FormatRatio(lower))),
            qPrintable(contrast->RowText(1)));
        QVERIFY(child<QLabel>(contrast, names::kContrastGamutLine)->isVisible());
        // With rows for colour visions the link's row moves down one, under
        // the background's; its own row still judges both gamuts, and the row
        // under it is the lowest of that ratio and what each deficiency sees
        // of the fallback. Seen with protanopia alone the red is darker, so
        // normal vision's P3 ratio is the worst; with every vision,
        // deuteranopia's.
        const double severity = window->Picker()->PreviewSeverity();
        const colour::Vision protanopia = colour::Vision::Protanopia;
        const struct {
            const char* name;
            colour::VisionCheck check;
        } checks[] = {
            {"protanopia", {std::span(&protanopia, 1), severity}},
            {"every vision", {colour::kDeficiencies, severity}},
        };
        const auto ratioOfRow = [contrast](int row) {
            return contrast->RowText(row).section(' ', 0, 0);
        };
        setSwitch(names::kVisionProtanopiaEntry, true);
        for (const auto& row : checks) {
            window->CheckContrastForEveryVision(row.check == checks[1].check);
            const double worst =
                std::min(lower, row.check.Worst(fallback, colour::Rgb{255, 255, 255}).ratio);
            QTRY_COMPARE(ratioOfRow(2), QString::fromStdString(colour::FormatRatio(lower)));
            QVERIFY2(ratioOfRow(3) == QString::fromStdString(colour::FormatRatio(worst)), row.name);
        }
        window->CheckContrastForEveryVision(false);
        setSwitch(names::kVisionNormalEntry, true);

        const QString p3Text = QString::fromStdString(colour::DisplayP3Text(chosen));
        const QString css = copied(names::kFileBothSchemesEntry);
        QVERIFY(css.contains("@media (color-gamut: p3)"));
        QVERIFY2(css.contains("--page-link: light-dark(" + p3Text), qPrintable(css));
        QVERIFY(css.contains("--page-link: light-dark(" + Hex(fallback).toLower()));
        QVERIFY(copied(names::kFileTokensEntry).contains(R"("colorSpace": "display-p3")"));

        // Off, the colours stay the fallbacks and nothing speaks of P3.
        const QString tag = window->BodyTag();
        setSwitch(names::kAttributesWideGamutEntry, false);
        QCOMPARE(window->BodyTag(), tag);
        QVERIFY(child(names::kPreviewPane)->toolTip().isEmpty());
        QVERIFY(!child(names::kPreviewPane)->accessibleDescription().contains("sRGB"));
        QTRY_VERIFY(!child<QLabel>(contrast, names::kContrastGamutLine)->isVisible());
        QVERIFY(!copied(names::kFileBothSchemesEntry).contains("display-p3"));
        QVERIFY(!copied(names::kFileTokensEntry).contains("display-p3"));
    }

    // Each output copied with a P3 link pastes back with that link in P3,
    // not mapped into sRGB.
    void pasteKeepsTheP3Colours_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("CSS for both schemes") << QString(names::kFileBothSchemesEntry);
        QTest::newRow("design tokens") << QString(names::kFileTokensEntry);
        QTest::newRow("Tailwind theme") << QString(names::kFileTailwindEntry);
    }
    void pasteKeepsTheP3Colours() {
        QFETCH(QString, entry);
        setSwitch(names::kAttributesOklchEntry, true);
        setSwitch(names::kAttributesWideGamutEntry, true);
        window->Picker()->SelectAttribute(colour::Attribute::Link);
        for (std::size_t i = 0; i < kSliders.size(); ++i) {
            slider(kSliders[i])->setValue(kRedPlace[i]);
        }
        const colour::P3Colour chosen = model()->ChosenWide();
        QVERIFY(!colour::InsideSrgb(colour::LinearSrgbOf(chosen)));
        const QString output = copied(entry.toLatin1().constData());
        const QString tag = window->BodyTag();

        window->Picker()->SetSelectedColour({0, 0, 0});
        QCOMPARE(model()->ChosenWide(), colour::P3Of(colour::Rgb{0, 0, 0}));
        QApplication::clipboard()->setText(output);
        action(names::kAttributesPasteEntry)->trigger();
        QCOMPARE(model()->Colours().AllWide()[colour::IndexOf(colour::Attribute::Link)], chosen);
        QCOMPARE(model()->ChosenWide(), chosen);
        QCOMPARE(window->BodyTag(), tag);
    }

    void choiceIsRememberedAcrossARestart() {
        QVERIFY(!action(names::kAttributesWideGamutEntry)->isChecked());
        QVERIFY(!model()->WideGamut());
        setSwitch(names::kAttributesWideGamutEntry, true);
        QVERIFY(StartMainWindow());
        QVERIFY(action(names::kAttributesWideGamutEntry)->isChecked());
        QVERIFY(model()->WideGamut());
        setSwitch(names::kAttributesWideGamutEntry, false);
        QVERIFY(StartMainWindow());
        QVERIFY(!model()->WideGamut());
    }
};

PALLUX_WINDOW_TEST(WideGamutTest)
#include "WideGamutTest.moc"
