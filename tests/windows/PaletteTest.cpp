// Readable under any system palette: every box the program paints in a colour
// of its own also has its text colour set, and every other box takes both from
// the palette. Checked with the palettes of a light, a dark and a high-contrast
// desktop: each text must reach 4.5:1 on the background behind it.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/Contrast.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/help/Help.h"
#include "gui/help/HelpWindow.h"
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/widgets/ObjectNames.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Runs the program's windows under each of three palettes and judges them by the colours their
// widgets' palettes report, not by rendered pixels. A data row's palette is set on the application
// before the main window starts; UnreadableTexts then walks the widgets, picks a text and
// background role by widget type, and returns a line for each pair whose Ratio is too low, so an
// empty list is a pass. The help test instead reads the topic pane's palette and the formats
// inside its document. Application palette and clipboard are shared state, and cleanup puts back
// only the palette.
QPalette DarkPalette() {
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2A, 0x2A, 0x2A);
    const QColor light(0xF0, 0xF0, 0xF0);
    // Without a colour group, setColor writes the active, inactive and disabled groups alike, so
    // disabled text is not dimmed here. By the WCAG formula `light` reaches about 10.8:1 on
    // `window` and 12.6:1 on `base`, while black text left fixed on `window` would get only about
    // 1.7:1 and be reported.
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, light);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, light);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, light);
    palette.setColor(QPalette::Link, QColor(0x4C, 0x9A, 0xFF));
    palette.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, light);
    return palette;
}

QPalette HighContrastPalette() {
    // White on black throughout, yellow links.
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                     QPalette::Button, QPalette::ToolTipBase}) {
        palette.setColor(role, Qt::black);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText}) {
        palette.setColor(role, Qt::white);
    }
    palette.setColor(QPalette::Link, Qt::yellow);
    palette.setColor(QPalette::Highlight, Qt::cyan);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// Alpha is dropped, so a translucent colour is judged as if opaque, and an invalid QColor counts
// as black.
double Ratio(const QColor& a, const QColor& b) {
    return colour::ContrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

// The colour painted behind a control: the nearest of it and its parents that
// fills its background, or its window.
QColor BackgroundBehind(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (at->autoFillBackground() || at->isWindow()) {
            // The colour comes from the palette of the widget that fills, since a child's own
            // palette may differ from what is painted behind it.
            return at->palette().color(at->backgroundRole());
        }
    }
    // Reached only for a null pointer: a widget without a parent is a window, so the walk ends
    // there at the latest.
    return {};
}

// The first arg call fills %1 to %4 with strings; the second fills the remaining %5 with the
// ratio, rounded to two decimals.
QString Describe(const QWidget* widget, const QColor& text, const QColor& background) {
    return QStringLiteral("%1 (%2): %3 on %4, %5:1")
        .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
             text.name(), background.name())
        .arg(Ratio(text, background), 0, 'f', 2);
}

// Every text below `window` that falls short of 4.5:1, except below `skip`
// (the preview pane, whose colours are the page's own).
QStringList UnreadableTexts(const QWidget* window, const QWidget* skip = nullptr) {
    QStringList found;
    const auto check = [&](const QWidget* widget, const QColor& text, const QColor& background) {
        // The unrounded ratio is compared, so 4.48 is reported and exactly 4.5 passes.
        if (Ratio(text, background) < colour::kAaNormalText) {
            found << Describe(widget, text, background);
        }
    };
    // The search is recursive and includes hidden widgets, but not `window` itself.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // isAncestorOf is false for the widget itself, hence the separate comparison with `skip`.
        if (skip != nullptr && (widget == skip || skip->isAncestorOf(widget))) {
            continue;
        }
        // QWidget::palette() makes the group matching the widget's state current, so a disabled
        // widget is judged by its disabled colours.
        const QPalette& palette = widget->palette();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // An empty label shows no text to read, so its colours do not matter.
            if (!label->text().isEmpty()) {
                check(widget, palette.color(QPalette::WindowText), BackgroundBehind(widget));
            }
        } else if (qobject_cast<const QPushButton*>(widget) != nullptr) {
            // A push button is also a QAbstractButton, so it must be caught before the next
            // branch, which would judge it against the surface behind it instead of its own button
            // face.
            check(widget, palette.color(QPalette::ButtonText), palette.color(QPalette::Button));
        } else if (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                   qobject_cast<const QGroupBox*>(widget) != nullptr) {
            // Check boxes, radio buttons and group titles are drawn straight on the surface behind
            // them.
            check(widget, palette.color(QPalette::WindowText), BackgroundBehind(widget));
        } else if (qobject_cast<const QLineEdit*>(widget) != nullptr ||
                   qobject_cast<const QTextEdit*>(widget) != nullptr) {
            check(widget, palette.color(QPalette::Text), palette.color(QPalette::Base));
        } else if (qobject_cast<const QMenuBar*>(widget) != nullptr) {
            check(widget, palette.color(QPalette::ButtonText), BackgroundBehind(widget));
        }
    }
    return found;
}

} // namespace

class PaletteTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, failed ones included. The window goes first, so the
    // palette change does not restyle a window still standing.
    void cleanup() {
        window.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void everyTextReachesAaOnItsBackground_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
        QTest::newRow("high contrast") << HighContrastPalette();
    }
    void everyTextReachesAaOnItsBackground() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        QVERIFY(StartMainWindow());
        // Proves that the row's palette reached the window; otherwise a dark row could pass while
        // showing light colours.
        QCOMPARE(window->palette().color(QPalette::Base), palette.color(QPalette::Base));

        // Every window with text in every box: both meta windows with a tag,
        // the contrast window with verdicts of both kinds and a message.
        window->ShowKeywordsWindow();
        // The tag boxes need content, because UnreadableTexts passes over empty labels.
        child<QLineEdit>(window->EnsureKeywordsWindow(), QStringLiteral("Text1(0)"))
            ->setText(QStringLiteral("pages"));
        window->ShowDescriptionWindow();
        child<QLineEdit>(window->EnsureDescriptionWindow(), QStringLiteral("Text1"))
            ->setText(QStringLiteral("Hand-made pages"));
        // Text #777777 on white: AA large passes, AA fails.
        QApplication::clipboard()->setText(QStringLiteral(
            R"(<body bgcolor=white text=#777777 link=blue vlink=purple alink=red>)"));
        window->PasteColours();
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        contrast->SetMessage(QStringLiteral("A message about the colours."));
        // Makes sure both kinds of verdict are on show before the colours are checked: #777777 on
        // white is about 4.48:1, above the 3:1 for large text and just below 4.5:1.
        QVERIFY(contrast->RowText(0).contains(QStringLiteral("Pass")));
        QVERIFY(contrast->RowText(0).contains(QStringLiteral("Fail")));

        // Failures from all the windows are gathered before the verdict, so one run names them
        // all.
        QStringList unreadable = UnreadableTexts(window.get(), child(names::kPreviewPane));
        for (QWidget* other : std::initializer_list<QWidget*>{
                 window->EnsureKeywordsWindow(), window->EnsureDescriptionWindow(), contrast}) {
            unreadable << UnreadableTexts(other);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));

        // The tag boxes, named, so that a box that stopped painting its own
        // white would not slip out of the check above.
        const std::pair<QWidget*, const char*> tagBoxes[] = {
            {window.get(), names::kBodyTagBox},
            {window->EnsureKeywordsWindow(), names::kBodyTagBox},
            {window->EnsureDescriptionWindow(), "Label2"},
        };
        for (const auto& [owner, name] : tagBoxes) {
            auto* box = child<QLabel>(owner, QLatin1String(name));
            QVERIFY2(!box->text().isEmpty(), name);
            // Without its own fill, a box would be judged by BackgroundBehind against its parent,
            // and could pass there with palette colours.
            QVERIFY2(box->autoFillBackground(), name);
            QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
            QVERIFY2(Ratio(box->palette().color(QPalette::WindowText), Qt::white) >= 4.5, name);
        }
    }

    // The slider's thumb stands 3:1 from every band shade beside it (the
    // least for the parts of a control), and the stripes outside sRGB from
    // the shade they lie on: the thumb as the style paints it, pixel by pixel.
    void sliderThumbStandsOutFromTheBands_data() { everyTextReachesAaOnItsBackground_data(); }
    void sliderThumbStandsOutFromTheBands() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        QVERIFY(StartMainWindow());
        // Text #777777 on white chosen: the red slider shows all three bands.
        window->Picker()->SelectAttribute(colour::Attribute::Text);
        window->Picker()->SetAllColours({colour::Rgb{255, 255, 255}, colour::Rgb{119, 119, 119},
                                         colour::Rgb{0, 0, 255}, colour::Rgb{128, 0, 128},
                                         colour::Rgb{255, 0, 0}});
        auto* red = static_cast<ChannelSlider*>(slider(names::kRedSlider));
        QTRY_COMPARE(red->value(), 119);
        QVERIFY(red->ContrastBands().has_value());
        const QImage image = red->grab().toImage();
        const ChannelSlider::Shades shades = ChannelSlider::BandShades(red->palette());

        // The trough shows the shades the check below judges.
        const QRect thumb = ScrollBarPartRect(red, QStyle::SC_ScrollBarSlider);
        const QRect groove = ScrollBarPartRect(red, QStyle::SC_ScrollBarGroove);
        QSet<QRgb> shown;
        for (int x = groove.left(); x <= groove.right(); ++x) {
            if (x < thumb.left() || x > thumb.right()) {
                shown.insert(image.pixel(x, groove.center().y()));
            }
        }
        for (std::size_t band = 0; band < 3; ++band) {
            QVERIFY2(shown.contains(shades.bands.at(band).rgb()),
                     qPrintable(shades.bands.at(band).name()));
        }
        // Inside the style's outline, every colour of the thumb.
        QSet<QRgb> thumbColours;
        for (int y = thumb.top() + 2; y <= thumb.bottom() - 2; ++y) {
            for (int x = thumb.left() + 2; x <= thumb.right() - 2; ++x) {
                thumbColours.insert(image.pixel(x, y));
            }
        }
        QVERIFY(!thumbColours.isEmpty());
        QStringList close;
        for (const QRgb pixel : thumbColours) {
            for (const QColor& shade : shades.bands) {
                if (Ratio(QColor(pixel), shade) < 3.0) {
                    close << QStringLiteral("thumb %1 beside %2: %3:1")
                                 .arg(QColor(pixel).name(), shade.name())
                                 .arg(Ratio(QColor(pixel), shade), 0, 'f', 2);
                }
            }
        }
        QVERIFY2(close.isEmpty(), qPrintable(close.join(QLatin1Char('\n'))));
        const QColor outside =
            shades.bands.at(static_cast<std::size_t>(colour::ContrastBand::OutsideSrgb));
        QVERIFY2(Ratio(shades.stripes, outside) >= 3.0,
                 qPrintable(shades.stripes.name() + QLatin1String(" on ") + outside.name()));

        // In OKLCH, a strong green's chroma stands at the edge of sRGB: the
        // striped stretch starts right beside the thumb. Whatever touches
        // the thumb there is 3:1 from every colour of it.
        window->Picker()->SetSlidersInOklch(true);
        const auto rgbAgain = qScopeGuard([this] { window->Picker()->SetSlidersInOklch(false); });
        window->Picker()->SetSelectedColour({0, 160, 0});
        auto* chroma = static_cast<ChannelSlider*>(slider(names::kGreenSlider));
        const QImage edge = chroma->grab().toImage();
        const QRect edgeThumb = ScrollBarPartRect(chroma, QStyle::SC_ScrollBarSlider);
        const QRect edgeGroove = ScrollBarPartRect(chroma, QStyle::SC_ScrollBarGroove);
        QSet<QRgb> edgeThumbColours;
        for (int y = edgeThumb.top() + 2; y <= edgeThumb.bottom() - 2; ++y) {
            for (int x = edgeThumb.left() + 2; x <= edgeThumb.right() - 2; ++x) {
                edgeThumbColours.insert(edge.pixel(x, y));
            }
        }
        bool striped = false;
        for (int x = edgeThumb.right() + 1; x <= edgeGroove.right(); ++x) {
            striped = striped || edge.pixel(x, edgeGroove.center().y()) == shades.stripes.rgb() ||
                      edge.pixel(x, edgeGroove.center().y() + 1) == shades.stripes.rgb();
        }
        QVERIFY2(striped, "no stripes beside the chroma slider's thumb");
        QStringList touching;
        for (int y = edgeGroove.top() + 1; y <= edgeGroove.bottom() - 1; ++y) {
            const QColor beside(edge.pixel(edgeThumb.right() + 1, y));
            for (const QRgb pixel : edgeThumbColours) {
                if (Ratio(QColor(pixel), beside) < 3.0) {
                    touching << QStringLiteral("thumb %1 beside %2 at row %3: %4:1")
                                    .arg(QColor(pixel).name(), beside.name())
                                    .arg(y)
                                    .arg(Ratio(QColor(pixel), beside), 0, 'f', 2);
                }
            }
        }
        QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QLatin1Char('\n'))));
    }

    void helpPagesKeepTheirDarkTextOnWhite_data() { everyTextReachesAaOnItsBackground_data(); }
    void helpPagesKeepTheirDarkTextOnWhite() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        QVERIFY(StartMainWindow());
        window->ShowProgramHelp();
        auto* help = window->findChild<HelpWindow*>();
        QVERIFY(help != nullptr);
        auto* pane = child<QTextBrowser>(help, QStringLiteral("topicPane"));
        // Keeps the event loop running while it waits, so a page that arrives after the window is
        // shown still counts.
        QTRY_VERIFY(!pane->toPlainText().isEmpty());
        const QPalette& shown = pane->palette();
        // The pages paint white; text, bullets and links stay dark on it.
        QCOMPARE(shown.color(QPalette::Base), QColor(Qt::white));
        // These roles colour whatever the page leaves without a colour of its own.
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::Link, QPalette::LinkVisited}) {
            QVERIFY2(Ratio(shown.color(role), Qt::white) >= 4.5,
                     qPrintable(shown.color(role).name()));
        }
        // Links the page colours itself, too.
        int links = 0;
        for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
            // A fragment is a run of text in one format, so a link with mixed formatting is
            // counted and checked once per run.
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isAnchor()) {
                    ++links;
                    // NoBrush means that the format sets no colour, so the palette's link colour
                    // is what gets painted.
                    const QColor ink = format.foreground().style() == Qt::NoBrush
                                           ? shown.color(QPalette::Link)
                                           : format.foreground().color();
                    QVERIFY2(Ratio(ink, Qt::white) >= 4.5, qPrintable(ink.name()));
                }
            }
        }
        // Without any link the loop above would have checked nothing and still passed.
        QVERIFY(links > 0);
    }
};

PALLUX_WINDOW_TEST(PaletteTest)
#include "PaletteTest.moc"
