// Contrast bands in the slider troughs and the preview as seen with a
// colour-vision deficiency: what the sliders are told to judge, what they
// paint, the remembered switch, and what the simulated preview leaves alone.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/Contrast.h"
#include "core/colour/VisionContrast.h"
#include "core/colour/VisionSimulation.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/mainwindow/ColourModel.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/widgets/ObjectNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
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
// Orange links on white, 4.17:1 for normal vision: all three, or the link alone.
const QString kOrangeLinksTag = R"(<BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#E44001" )"
                                R"(VLINK="#E44001" ALINK="#E44001">)";
const QString kOrangeLinkTag = R"(<BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#E44001" )"
                               R"(VLINK="#800080" ALINK="#0000FF">)";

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
    // The switch as the user leaves it, whatever an earlier test left.
    void checkEveryVision(bool every) {
        if (action(names::kVisionEveryTypeEntry)->isChecked() != every) {
            action(names::kVisionEveryTypeEntry)->trigger();
        }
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

    // The partial deficiencies follow the severity chosen in the submenu.
    void partialDeficienciesFollowTheSeverity() {
        paste(kVisionKnownTag);
        action(names::kVisionDeuteranomalyEntry)->trigger();
        QVERIFY(action(names::kVisionSeverityEntries[5])->isChecked());
        const Rgb red{255, 0, 0};
        QCOMPARE(previewColour(names::kLinkSample, QPalette::WindowText),
                 ToQColor(colour::SimulateVision(red, Vision::Deuteranomaly, 0.6)));
        action(names::kVisionSeverityEntries[1])->trigger();
        QCOMPARE(previewColour(names::kLinkSample, QPalette::WindowText),
                 ToQColor(colour::SimulateVision(red, Vision::Deuteranomaly, 0.2)));
        QVERIFY(ToQColor(colour::SimulateVision(red, Vision::Deuteranomaly, 0.2)) !=
                ToQColor(colour::SimulateVision(red, Vision::Deuteranomaly, 0.6)));
        window->ShowContrastWindow();
        QVERIFY(window->EnsureContrastWindow()->SimulatedContrastText().startsWith(
            "Seen with deuteranomaly at 20 %: "));
        // A full deficiency ignores it.
        action(names::kVisionDeuteranopiaEntry)->trigger();
        QCOMPARE(previewColour(names::kLinkSample, QPalette::WindowText),
                 ToQColor(colour::SimulateVision(red, Vision::Deuteranopia)));
        action(names::kVisionSeverityEntries[5])->trigger();
    }

    // The contrast window judges the preview's vision, or every one with the
    // switch: under each pair's row, one for the vision that sees it worst,
    // with its ratio, its verdicts and its name. None of it while only
    // normal vision is judged.
    void contrastWindowJudgesTheCheckedVisions_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("every");
        QTest::addColumn<QString>("linkWorst");
        QTest::addColumn<QString>("apartWorst");
        // #E44001 links on white with black text: on the page 4.17:1 for
        // normal vision and 3.50:1 as seen with deuteranopia; from the text
        // 5.03:1, and 3.58:1 with protanopia, which sees the orange darker.
        QTest::newRow("normal") << QString(names::kVisionNormalEntry) << false << QString()
                                << QString();
        QTest::newRow("protanopia")
            << QString(names::kVisionProtanopiaEntry) << false
            << "as seen with normal vision: 4.17:1 \u2717 Fail \u2713 Pass \u2717 Fail"
            << "as seen with protanopia: 3.58:1 \u2713 Pass";
        QTest::newRow("deuteranopia")
            << QString(names::kVisionDeuteranopiaEntry) << false
            << "as seen with deuteranopia: 3.50:1 \u2717 Fail \u2713 Pass \u2717 Fail"
            << "as seen with normal vision: 5.03:1 \u2713 Pass";
        QTest::newRow("every type")
            << QString(names::kVisionNormalEntry) << true
            << "as seen with deuteranopia: 3.50:1 \u2717 Fail \u2713 Pass \u2717 Fail"
            << "as seen with protanopia: 3.58:1 \u2713 Pass";
    }
    void contrastWindowJudgesTheCheckedVisions() {
        QFETCH(QString, entry);
        QFETCH(bool, every);
        QFETCH(QString, linkWorst);
        QFETCH(QString, apartWorst);
        paste(kOrangeLinksTag);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        child<QAction>(window.get(), entry.toLatin1().constData())->trigger();
        checkEveryVision(every);
        auto* grid = contrast->findChild<QTableWidget*>(names::kContrastGrid);
        const auto row = [&](int at) {
            return grid->verticalHeaderItem(at)->text() + ": " + contrast->RowText(at);
        };
        const bool judged = !linkWorst.isEmpty();
        QCOMPARE(grid->rowCount(), judged ? 14 : 7);
        // The pairs' own rows judge normal vision, as always.
        const int linkRow = judged ? 2 : 1;
        const int apartRow = judged ? 8 : 4;
        QCOMPARE(row(linkRow), QString("Link on background: 4.17:1 \u2717 Fail \u2713 Pass "
                                       "\u2717 Fail"));
        QCOMPARE(row(apartRow), QString("Link against text: 5.03:1 \u2713 Pass"));
        // The bands judge the same visions.
        picker()->SetContrastBandsShown(true);
        QVERIFY(channel(names::kRedSlider)->ContrastBands().has_value());
        QCOMPARE(channel(names::kRedSlider)->ContrastBands()->check.ChecksAny(), judged);
        if (judged) {
            QCOMPARE(row(linkRow + 1), linkWorst);
            QCOMPARE(row(apartRow + 1), apartWorst);
            // Read out with the ratio it judges, and its sample with the vision.
            QCOMPARE(grid->item(linkRow + 1, 2)->data(Qt::AccessibleTextRole).toString(),
                     QStringLiteral("Fail, ") + contrast->RowText(linkRow + 1).section(' ', 0, 0));
            QVERIFY(grid->item(linkRow + 1, 0)
                        ->data(Qt::AccessibleTextRole)
                        .toString()
                        .startsWith("link on background as seen with "));
        }
        // Back to normal vision alone: the grid the window always had.
        checkEveryVision(false);
        action(names::kVisionNormalEntry)->trigger();
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(row(1), QString("Link on background: 4.17:1 \u2717 Fail \u2713 Pass \u2717 Fail"));
        QVERIFY(!channel(names::kRedSlider)->ContrastBands()->check.ChecksAny());
    }

    // However the grid came to its colours and visions, it shows what a window
    // opened on them shows, cell by cell and read out; the last step changes
    // what it shows. A step is a tag to paste or a menu entry to trigger.
    void contrastGridFollowsEveryChange_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("another vision") << QStringList{
            kOrangeLinksTag, names::kVisionProtanopiaEntry, names::kVisionDeuteranopiaEntry};
        QTest::newRow("another severity") << QStringList{
            kVisionKnownTag, names::kVisionDeuteranomalyEntry, names::kVisionSeverityEntries[9]};
        QTest::newRow("every type, then the text moved") << QStringList{
            kOrangeLinksTag, names::kVisionEveryTypeEntry, kOrangeLinkTag, kVisionKnownTag};
        QTest::newRow("wide gamut, then the text moved")
            << QStringList{kOrangeLinksTag, names::kAttributesWideGamutEntry,
                           names::kVisionEveryTypeEntry, kVisionKnownTag};
        QTest::newRow("every type off again")
            << QStringList{kOrangeLinksTag, names::kVisionTritanopiaEntry,
                           names::kVisionEveryTypeEntry, names::kVisionEveryTypeEntry};
    }
    void contrastGridFollowsEveryChange() {
        QFETCH(QStringList, steps);
        window->ShowContrastWindow();
        auto* grid = window->EnsureContrastWindow()->findChild<QTableWidget*>(names::kContrastGrid);
        const auto cells = [](const QTableWidget* table) {
            QStringList shown;
            for (int row = 0; row < table->rowCount(); ++row) {
                shown << table->verticalHeaderItem(row)->text();
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* cell = table->item(row, column);
                    shown << cell->text() << cell->data(Qt::AccessibleTextRole).toString()
                          << cell->background().color().name() << cell->foreground().color().name()
                          << cell->data(Qt::UserRole + 1).value<QColor>().name();
                }
            }
            return shown;
        };
        QStringList before;
        for (const QString& step : steps) {
            before = cells(grid);
            if (step.startsWith('<')) {
                paste(step);
            } else {
                action(step.toLatin1().constData())->trigger();
            }
        }
        QVERIFY(cells(grid) != before);
        ContrastWindow fresh(nullptr);
        const ColourModel* model = window->Colours();
        fresh.ShowContrast(model->Colours().All(), model->Focus(), window->CheckedVisions(),
                           model->WideGamut() ? &model->Colours().AllWide() : nullptr);
        QCOMPARE(cells(grid), cells(fresh.findChild<QTableWidget*>(names::kContrastGrid)));
        // Its last cell shows, whatever rows came or went: the grid grows with them.
        const QTableWidgetItem* last = grid->item(grid->rowCount() - 1, grid->columnCount() - 1);
        QTRY_VERIFY(grid->viewport()->rect().contains(grid->visualItemRect(last)));
        checkEveryVision(false);
        if (model->WideGamut()) {
            action(names::kAttributesWideGamutEntry)->trigger();
        }
    }

    // The nudge passes for normal vision and every checked one, and says so.
    void nudgePassesForEveryCheckedVision() {
        paste(kOrangeLinkTag);
        checkEveryVision(true);
        picker()->SelectAttribute(Attribute::VisitedLink);
        picker()->SelectAttribute(Attribute::Link);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        child<QAbstractButton>(contrast, names::kNudgeButton)->click();
        const colour::VisionCheck all(colour::kDeficiencies, 0.6);
        const Rgb moved = window->Colours()->Colours().Colour(Attribute::Link);
        QVERIFY(moved != (Rgb{0xE4, 0x40, 0x01}));
        QVERIFY2(all.Reaches(moved, {255, 255, 255}, colour::kAaNormalText),
                 qPrintable(contrast->Message()));
        QVERIFY2(contrast->Message().startsWith(
                     QStringLiteral("Moved to %1")
                         .arg(QString::fromStdString(colour::ColourText(moved)))),
                 qPrintable(contrast->Message()));
        QVERIFY(contrast->Message().contains("for every vision checked"));
        // The link's row under every vision: AA and AA large pass.
        QCOMPARE(contrast->RowText(3).count(QStringLiteral("\u2713 Pass")), 2);
        checkEveryVision(false);
    }

    // The severity and the switch come back at the next start.
    void severityAndSwitchAreRemembered() {
        action(names::kVisionSeverityEntries[2])->trigger();
        checkEveryVision(true);
        window.reset();
        QVERIFY(StartMainWindow());
        QVERIFY(action(names::kVisionSeverityEntries[2])->isChecked());
        QVERIFY(action(names::kVisionEveryTypeEntry)->isChecked());
        QCOMPARE(picker()->PreviewSeverity(), 0.3);
        QVERIFY(window->CheckedVisions().ChecksAny());
        action(names::kVisionSeverityEntries[5])->trigger();
        checkEveryVision(false);
        window.reset();
        QVERIFY(StartMainWindow());
        QVERIFY(action(names::kVisionSeverityEntries[5])->isChecked());
        QVERIFY(!action(names::kVisionEveryTypeEntry)->isChecked());
        QVERIFY(!window->CheckedVisions().ChecksAny());
    }
};

PALLUX_WINDOW_TEST(ColourVisionTest)
#include "ColourVisionTest.moc"
