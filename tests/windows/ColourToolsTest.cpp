// The colour tools beside the BODY tag: the live contrast grid and its nudge,
// colours copied out as CSS or a modern page, and colours pasted in.
#include "TestSupport.h"
#include "WindowTestMain.h"
#include "core/colour/ColourParse.h"
#include "core/colour/Contrast.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/widgets/CopyNotice.h"
#include "gui/widgets/ObjectNames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSysInfo>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <tuple>

namespace {

// Text #777777 on white is 4.48:1, just under the 4.5 of AA but over the 3 of large text, so one
// paste gives a row that both fails and passes. The blue link is 8.59:1 on white yet only 1.92:1
// from this text, so the link rule fails from the start too.
const QString kToolsKnownTag = R"(<BODY BGCOLOR= "#FFFFFF" TEXT="#777777" LINK="#0000FF" )"
                               R"(VLINK="#800080" ALINK="#FF0000" >)";

} // namespace

// Drives the real main window through its menus, radio buttons, sliders and clipboard, then
// compares what comes out: the BODY tag, the contrast window's rows and messages, and the copied
// text. Most tests paste a known tag first, choose an attribute, act, and read the result back
// through the stored values of the tag. The chosen attribute matters throughout: single pasted
// colours, slider moves and nudges all go to it, so it has to be selected before the action. The
// window is built anew for every test, but the clipboard is the application's own and carries
// over.
class ColourToolsTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Clicks the radio button as a user would, so whatever the window does on a change of
    // attribute runs too.
    void select(const char* option) {
        QTest::mouseClick(window->findChild<QRadioButton*>(option), Qt::LeftButton);
    }
    // Replaces the clipboard, so a test that needs copied text has to read it before calling this.
    // Give it only text that reads without a message: text that cannot be read opens a modal
    // message box, and only pastingColoursIn sets a timer to close one.
    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        action(names::kAttributesPasteEntry)->trigger();
    }
    // Both texts have to parse, as the results are dereferenced unchecked. The ratio comes from
    // the core functions, so this shows that the window keeps up with the colours; the ratios
    // written out in the tests, such as 4.48:1, pin the arithmetic itself.
    QString expectedRatio(const std::string& a, const std::string& b) {
        return QString::fromStdString(colour::FormatRatio(
            colour::ContrastRatio(*colour::ParseColourText(a), *colour::ParseColourText(b))));
    }
    // Index 0 is the background, then text, link, visited link and active link. Only quoted values
    // with six upper-case digits match, so a value in any other form would be skipped and those
    // after it would move down one index.
    QString stored(int attribute) {
        // The BODY tag's five values, in order.
        static const QRegularExpression values("\"(#[0-9A-F]{6})\"");
        QStringList found;
        for (const auto& match : values.globalMatch(window->BodyTag())) {
            found << match.captured(1);
        }
        // An index past the end gives an empty string rather than an assertion, so a missing value
        // shows up as a failed comparison in the calling test.
        return found.value(attribute);
    }

private slots:
    // Qt Test runs this before each test function and before each data row, so no colours,
    // messages or windows pass from one row to the next.
    void init() { QVERIFY(StartMainWindow()); }
    // Runs after a failed test as well, so a failure cannot leave its window behind for the next
    // one.
    void cleanup() { window.reset(); }

    // Compares both menus whole and in order, so an entry added, moved or renamed anywhere has to
    // be entered here too. The ampersands are part of the comparison, which fixes the keyboard
    // letter of each entry as well.
    void newEntriesFollowTheDesignsEntries() {
        const auto captions = [this](const char* menu) {
            QStringList list;
            for (QAction* entry : window->findChild<QMenu*>(menu)->actions()) {
                // A separator has no caption to compare, so a dash stands for it and its place is
                // checked like an entry's. A submenu counts as one entry, under its own title.
                list << (entry->isSeparator() ? "-" : entry->text());
            }
            return list;
        };
        QCOMPARE(
            captions(names::kFileMenu),
            (QStringList{"&Meta Keywords", "M&eta Contents", "-", "&Copy minimal HTML code", "-",
                         "E&xit", "-", "Copy colours as CS&S", "Copy HTML&5 page", "-",
                         "Copy colours as CSS for &both schemes", "Copy colours as design &tokens",
                         "Copy colours as Tail&wind theme", "-", "Check &page or style sheet..."}));
        QCOMPARE(captions(names::kAttributesMenu), (QStringList{"&Background",
                                                                "-",
                                                                "&Text",
                                                                "-",
                                                                "&Link",
                                                                "&VLink",
                                                                "&ALink",
                                                                "-",
                                                                "&Contrast check...",
                                                                "&Paste colours",
                                                                "-",
                                                                "&Enter colour...",
                                                                "Pick from &screen",
                                                                "Copy colour as &hex",
                                                                "&Recent colour sets",
                                                                "-",
                                                                "Show contrast ba&nds",
                                                                "Preview as seen &with",
                                                                "-",
                                                                "Copy colour as O&KLCH",
                                                                "-",
                                                                "Sliders in &OKLCH",
                                                                "-",
                                                                "Wide &gamut (Display P3)",
                                                                "-",
                                                                "&Dark scheme",
                                                                "Make dark &from light"}));
    }

    // Reads the grid while the mouse button is still down, so a grid that waited for the release
    // would fail.
    void contrastGridFollowsASliderDrag() {
        paste(kToolsKnownTag);
        select(names::kTextOption);
        action(names::kAttributesContrastEntry)->trigger();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        QVERIFY(contrast->isVisible());
        // Each verdict as a mark and a word, the ratio with two decimals.
        QCOMPARE(contrast->RowText(0), "4.48:1 ✗ Fail ✓ Pass ✗ Fail");
        QCOMPARE(contrast->RowText(0).section(' ', 0, 0), expectedRatio("#777777", "#FFFFFF"));

        // The text is selected and its red starts at 0x77, or 119, which leaves room to drag
        // downwards.
        QScrollBar* red = slider(names::kRedSlider);
        const QPoint thumb = ScrollBarPartCentre(red, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(red, Qt::LeftButton, {}, thumb);
        QStringList seen;
        // Six positions, each measured from the point of the press and not from the last one: 10
        // to 60 pixels to the left.
        for (int dx = -10; dx >= -60; dx -= 10) {
            QTest::mouseMove(red, thumb + QPoint(dx, 0));
            const QString row = contrast->RowText(0);
            // Each step of the drag is judged at once, from the colour it gave.
            QCOMPARE(row.section(' ', 0, 0), expectedRatio(stored(1).toStdString(), "#FFFFFF"));
            seen << row;
        }
        QTest::mouseRelease(red, Qt::LeftButton, {}, thumb + QPoint(-60, 0));
        seen.removeDuplicates();
        // Without this a slider that never moved would pass, as the unchanged ratio would match
        // the unchanged colour at every step. More than three different rows out of six prove that
        // the colour changed along the way.
        QVERIFY2(seen.size() > 3, qPrintable(seen.join(" | ")));
        // Links on white, and links against the #777777-ish text.
        QCOMPARE(contrast->RowText(1), QString("8.59:1 ✓ Pass ✓ Pass ✓ Pass"));
        // This ratio depends on where the drag left the text colour, so only the form of the
        // verdict is fixed. The link row above does not involve the text and keeps its exact
        // value.
        QVERIFY(contrast->RowText(4).endsWith("✓ Pass") || contrast->RowText(4).endsWith("✗ Fail"));
    }

    // Goes through the nudge's outcomes in turn: a move, nothing left to do, and the background,
    // which it refuses to move. The order matters, as each click starts from the colours the last
    // one left.
    void nudgeMovesTheChosenColourToTheNearestPass() {
        paste(kToolsKnownTag); // text #777777 on white: 4.48:1, just short of AA
        select(names::kTextOption);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        QTest::mouseClick(contrast->findChild<QWidget*>(names::kNudgeButton), Qt::LeftButton);
        const std::string text = stored(1).toStdString();
        const double ratio =
            colour::ContrastRatio(*colour::ParseColourText(text), colour::Rgb{255, 255, 255});
        // The upper bound is what shows the move to be the nearest one: black would pass AA as
        // well, but at 21:1.
        QVERIFY2(ratio >= 4.5 && ratio < 4.6, text.c_str());
        QCOMPARE(stored(1), QString("#767676")); // one step darker, same grey
        // 0x76 is 118 in decimal: the readout has to follow the nudge, not just the stored tag.
        QCOMPARE(window->findChild<QLabel*>(names::kRedReadout)->text(), QString("118"));
        QVERIFY(contrast->Message().startsWith("Moved to #767676"));
        // The first two verdicts are AA and AA large. AAA needs 7:1, so the third one is not
        // claimed here.
        QVERIFY(contrast->RowText(0).contains("✓ Pass ✓ Pass"));

        QTest::mouseClick(contrast->findChild<QWidget*>(names::kNudgeButton), Qt::LeftButton);
        QVERIFY(contrast->Message().contains("already passes"));
        select(names::kBackgroundOption);
        QTest::mouseClick(contrast->findChild<QWidget*>(names::kNudgeButton), Qt::LeftButton);
        QVERIFY(contrast->Message().contains("background"));
        QCOMPARE(stored(0), QString("#FFFFFF"));

        // The message is about the colours it was given for: a change clears it.
        select(names::kTextOption);
        // Choosing another attribute changes no colour, so the message stays. The slider move
        // below takes the text's red from 118 to 32, and that clears it.
        QVERIFY(!contrast->Message().isEmpty());
        slider(names::kRedSlider)->setValue(0x20);
        QVERIFY(contrast->Message().isEmpty());
    }

    // Ratios against white divide into each other. By text at 4.48:1, a link 3:1 away needs either
    // at least 3 x 4.48 = 13.44:1 on white or at most 1.49:1, which fails AA; #2E2E2E has 13.58:1,
    // and 13.58 / 4.48 gives the 3.03. Text #333333 is 12.63:1 on white, so a link would need at
    // most 4.21:1, short of 4.5, or over 37:1, beyond the 21:1 of black on white.
    void nudgingALinkKeepsItApartFromTheText_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("linkAfter");
        QTest::addColumn<QString>("says");
        // #767676 passes AA on white but is the text's grey: the nearest
        // grey that passes and stays 3:1 from the text is much darker.
        QTest::newRow("moved to keep both")
            << R"(<BODY BGCOLOR= "#FFFFFF" TEXT="#777777" LINK="#767676" VLINK="#800080" ALINK="#FF0000" >)"
            << "#2E2E2E"
            << "Moved to #2E2E2E, the nearest of its hue that passes AA (13.58:1) and stays apart "
               "from the text (3.03:1).";
        // By #333333 text on white nothing passes both: blue stays, and the
        // user hears why.
        QTest::newRow("no colour does both")
            << R"(<BODY BGCOLOR= "#FFFFFF" TEXT="#333333" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >)"
            << "#0000FF"
            << "#0000FF already passes AA on this background (8.59:1). It is only 1.47:1 from "
               "the text, below the 3:1 that links need to stand out without an underline, and "
               "no colour of its hue gives both: change the text colour, or underline the links.";
    }
    // The messages are compared whole, ratios included, so a change of wording in the window has
    // to be made in the rows too.
    void nudgingALinkKeepsItApartFromTheText() {
        QFETCH(QString, tag);
        QFETCH(QString, linkAfter);
        QFETCH(QString, says);
        paste(tag);
        select(names::kLinkOption);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        QTest::mouseClick(contrast->findChild<QWidget*>(names::kNudgeButton), Qt::LeftButton);
        QCOMPARE(stored(2), linkAfter);
        QCOMPARE(contrast->Message(), says);

        // However long the message, the window shows all of it, above the buttons.
        auto* message = contrast->findChild<QLabel*>("message");
        QVERIFY(contrast->isVisible());
        // A label that wraps needs more height the narrower it is; less height than this at its
        // present width would cut off its last lines.
        QVERIFY2(message->height() >= message->heightForWidth(message->width()),
                 qPrintable(QString("%1 < %2")
                                .arg(message->height())
                                .arg(message->heightForWidth(message->width()))));
        // Geometry is relative to the parent widget, so this comparison means something only while
        // the message and the button share one.
        QVERIFY(message->geometry().bottom() <
                contrast->findChild<QWidget*>(names::kNudgeButton)->geometry().top());
        // The label is mapped into the window's own coordinates first, so that a label placed
        // partly outside the window is caught even if its size is right.
        QVERIFY(contrast->rect().contains(
            QRect(message->mapTo(contrast, QPoint(0, 0)), message->size())));
    }

    // Fixes the grid's layout by number: rows 0 to 3 are text, link, visited and active link on
    // the background, row 4 is link against text, and verdicts start in column 2.
    void contrastRowsShowTheirColoursAndTheLinkRuleApart() {
        paste(kToolsKnownTag);
        window->ShowContrastWindow();
        ContrastWindow* contrast = window->EnsureContrastWindow();
        auto* grid = contrast->findChild<QTableWidget*>(names::kContrastGrid);
        // Cells that should be blank need an item with empty text, since the item is dereferenced
        // unchecked.
        const auto cell = [grid](int row, int column) { return grid->item(row, column)->text(); };
        // Link against text is judged only in its own 3:1 column (5).
        QCOMPARE(contrast->RowText(4), "1.92:1 ✗ Fail");
        QCOMPARE(cell(4, 5), "✗ Fail");
        // The blanks go both ways: link against text has no AA or AAA verdict, and the rows for
        // colours on the background have none in the column of the link rule.
        for (const auto& [row, column] : {std::pair(4, 2), std::pair(4, 3), std::pair(4, 4),
                                          std::pair(0, 5), std::pair(1, 5)}) {
            QVERIFY2(cell(row, column).isEmpty(),
                     qPrintable(QString("%1,%2").arg(row).arg(column)));
        }
        // Each row's sample (column 0): its colour on the background; the link
        // row shows the text and a link side by side.
        const std::tuple<int, QColor, QColor> samples[] = {
            {0, QColor("#777777"), QColor()},          {1, QColor("#0000FF"), QColor()},
            {2, QColor("#800080"), QColor()},          {3, QColor("#FF0000"), QColor()},
            {4, QColor("#777777"), QColor("#0000FF")},
        };
        for (const auto& [row, ink, link] : samples) {
            const QTableWidgetItem* sample = grid->item(row, 0);
            QCOMPARE(sample->background().color(), QColor(Qt::white));
            QCOMPARE(sample->foreground().color(), ink);
            // An invalid colour in the table above marks a row with a single sample colour. Only
            // the last row has a second one, kept in the item's own data because the foreground
            // holds just one.
            if (link.isValid()) {
                QCOMPARE(sample->data(Qt::UserRole + 1).value<QColor>(), link);
            }
        }
        // Headings quote the thresholds in their short form.
        QStringList headings;
        // Column 0 is the sample and column 1 is no verdict column, so the headings with
        // thresholds begin at 2.
        for (int column = 2; column < grid->columnCount(); ++column) {
            headings << grid->horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headings, (QStringList{"AA (4.5:1)", "AA large (3:1)", "AAA (7:1)",
                                        "Apart from text (3:1)", "Focus ring (3:1)"}));
    }

    // The rules are compared to the last character: hex in lower case though the tag stores upper
    // case, and no line break after the last rule.
    void coloursAsCssAndAModernPage() {
        paste(kToolsKnownTag);
        action(names::kFileCssEntry)->trigger();
        const QString css = "body { background-color: #ffffff; color: #777777; }\n"
                            "a:link { color: #0000ff; }\n"
                            "a:visited { color: #800080; }\n"
                            "a:active { color: #ff0000; }";
        QCOMPARE(QApplication::clipboard()->text(), css);

        // Only the description is filled in. The keywords stay empty, so one page shows both a
        // meta tag that is written and one that is left out.
        window->EnsureDescriptionWindow()
            ->findChild<QLineEdit*>(names::kDescriptionBox)
            ->setText("Hand-made");
        action(names::kFileHtml5Entry)->trigger();
        const QString page = QApplication::clipboard()->text();
        QVERIFY(page.startsWith("<!DOCTYPE html>\n"));
        QVERIFY(!page.contains('\r'));
        QVERIFY(page.contains(R"(<meta name="description" content="Hand-made">)"));
        QVERIFY(!page.contains(R"(name="keywords")")); // empty tags stay out
        QVERIFY(page.contains("a:visited { color: #800080; }"));
        // The time varies, so only its form is checked. Either Z or an offset will do, which lets
        // the test run in any time zone.
        QVERIFY2(QRegularExpression(
                     R"(<!-- Created \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d) -->)")
                     .match(page)
                     .hasMatch(),
                 qPrintable(page));

        // A real validator finds nothing to say about it. Debian's tidy cannot
        // run under a Windows program; the page is the same core text there.
        if (QSysInfo::productType() == "windows") {
            // Skipping ends the function here, but the checks above have already run on Windows
            // too.
            QSKIP("the HTML validator (tidy) is checked in the Linux build only");
        }
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(page.toUtf8());
        // Another process reads the file, so what is still in this one's buffer has to be written
        // out before it starts.
        file.flush();
        QProcess tidy;
        // With -e, tidy reports errors and warnings and does not print the page, so a good page
        // leaves both output streams empty.
        tidy.start("tidy", {"-q", "-e", file.fileName()});
        // False also when the program could not be started, which is the case the message speaks
        // of; a run of over ten seconds fails here as well.
        QVERIFY2(tidy.waitForFinished(10000),
                 "tidy is missing (scripts/install-deps.sh installs it)");
        const QString said = tidy.readAllStandardOutput() + tidy.readAllStandardError();
        QVERIFY2(tidy.exitCode() == 0 && said.isEmpty(), qPrintable(said));
    }

    // The link is the chosen attribute in each row, so a single colour lands at index 2 while the
    // others keep the starting #000000 and #404040. A tag or a rule set replaces all five. The
    // last column is part of the message to expect; empty beside a list of colours, it means that
    // no message may appear.
    void pastingColoursIn_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("storedAfter"); // empty: nothing may change
        QTest::addColumn<QString>("says");            // what the message says, if any
        QTest::newRow("short hex, to the chosen link")
            << "#f00" << QStringList{"#000000", "#404040", "#FF0000", "#404040", "#404040"}
            << QString();
        // 10, 128 and 255 are 0A, 80 and FF. The spaces around the text are there to be ignored.
        QTest::newRow("rgb()") << " rgb(10, 128, 255) "
                               << QStringList{"#000000", "#404040", "#0A80FF", "#404040", "#404040"}
                               << QString();
        QTest::newRow("named colour")
            << "RebeccaPurple" << QStringList{"#000000", "#404040", "#663399", "#404040", "#404040"}
            << QString();
        QTest::newRow("our own BODY tag")
            << kToolsKnownTag << QStringList{"#FFFFFF", "#777777", "#0000FF", "#800080", "#FF0000"}
            << QString();
        // Attributes in another order, with single quotes, double quotes or none, and a value
        // without its # sign: each still reaches its own place.
        QTest::newRow("an ordinary BODY tag")
            << "<body link=blue bgcolor='#fff' text=\"000000\" alink=red vlink=#800080>"
            << QStringList{"#FFFFFF", "#000000", "#0000FF", "#800080", "#FF0000"} << QString();
        QTest::newRow("a CSS rule set")
            << "body { background-color: #102030; color: white; }\na:link { color: #abc; }\n"
               "a:visited { color: purple; }\na:active { color: rgb(255, 0, 0); }"
            << QStringList{"#102030", "#FFFFFF", "#AABBCC", "#800080", "#FF0000"}
            << "Background: #102030, from body (line 1)\nText: #FFFFFF, from body (line "
               "1)\nLink: #AABBCC, from a:link (line 2)";
        // What a browser shows: the links it colours itself where a sheet
        // does not, a rule left open at the end, a colour it does not
        // understand dropped.
        QTest::newRow("a rule set with two of the five")
            << "body { background-color: #102030; color: white; }"
            << QStringList{"#102030", "#FFFFFF", "#0000EE", "#551A8B", "#FF0000"}
            << "Link: #0000EE, browser default\nVisited link: #551A8B, browser default";
        QTest::newRow("a rule left open")
            << "body { color: #fff; "
            << QStringList{"#FFFFFF", "#FFFFFF", "#0000EE", "#551A8B", "#FF0000"}
            << "Background: #FFFFFF, browser default\nText: #FFFFFF, from body (line 1)";
        // In a style sheet a colour that cannot be read falls back to the browser's default and
        // the paste goes on. In a BODY tag, as in a row further down, it counts as missing and
        // nothing is changed.
        QTest::newRow("a rule set with a colour not understood")
            << "body { background-color: #000; color: white } a:link { color: bleu }"
            << QStringList{"#000000", "#FFFFFF", "#0000EE", "#551A8B", "#FF0000"}
            << "Link: #0000EE, browser default";
        // Nothing changes; the message says what was found, if anything, or
        // what was looked for.
        const QString none = "The clipboard holds no colour";
        QTest::newRow("no colour") << "hello, world" << QStringList{} << none;
        QTest::newRow("a tag missing a colour")
            << "<body bgcolor=red text=blue link=green vlink=gray>" << QStringList{}
            << "Found: background, text, link, visited link.\nMissing: active link.";
        QTest::newRow("a tag with an unreadable colour")
            << "<body bgcolor=red text=blue link=green vlink=gray alink=#12>" << QStringList{}
            << "Found: background, text, link, visited link.\nMissing: active link.";
        // A little over a million characters (1 << 20), to be turned down like any other text
        // without a colour.
        QTest::newRow("huge") << QString(1 << 20, QChar('x')) << QStringList{} << none;
        // Colours as style sheets write them today.
        QTest::newRow("oklch()") << "oklch(62.8% 0.2577 29.23)"
                                 << QStringList{"#000000", "#404040", "#FF0000", "#404040",
                                                "#404040"}
                                 << QString();
        // --link is not defined anywhere, so var() takes its fallback #369, which is #336699.
        // Mixing red with red gives red again, so the result does not hang on the mixing ratio.
        QTest::newRow("a rule set with custom properties")
            << ":root { --bg: oklch(40.101% 0.12332 21.555); --fg: hsl(0 0% 100%) }\n"
               "body { background: var(--bg); color: var(--fg) }\n"
               "a:link { color: var(--link, #369) } a:visited { color: rebeccapurple }\n"
               "a:active { color: color-mix(in srgb, red, red) }"
            << QStringList{"#7D2329", "#FFFFFF", "#336699", "#663399", "#FF0000"}
            << "Background: #7D2329, from body (line 2)\nText: #FFFFFF, from body (line "
               "2)\nLink: #336699, from a:link (line 3)";
        // A colour outside sRGB is still pasted, and the message is only a notice; this sets it
        // apart from the rows with transparency below, where nothing changes.
        QTest::newRow("outside sRGB: brought in, and said")
            << "color(display-p3 0 1 0)"
            << QStringList{"#000000", "#404040", "#00FB29", "#404040", "#404040"}
            << "brought into sRGB as #00FB29";
        QTest::newRow("transparency") << "rgb(51 102 153 / 50%)" << QStringList{}
                                      << "\u201crgb(51 102 153 / 50%)\u201d has transparency";
        // One transparent colour turns down the whole tag, though the other four could be read.
        QTest::newRow("a transparent colour in a tag")
            << "<body bgcolor=transparent text=white link=blue vlink=purple alink=red>"
            << QStringList{} << "\u201ctransparent\u201d has transparency";
        QTest::newRow("a colour not understood")
            << "oklch(62% 0.2 blue)" << QStringList{}
            << "Not understood: \u201coklch(62% 0.2 blue)\u201d";
    }
    void pastingColoursIn() {
        QFETCH(QString, clipboard);
        QFETCH(QStringList, storedAfter);
        QFETCH(QString, says);
        select(names::kLinkOption);
        const QString before = window->BodyTag();
        QString message;
        // Has to be set before the paste. The message box is modal and holds up the code below
        // until it is closed, so only a timer that fires within the box's own event loop can read
        // its text and close it. If no box opens, the message stays empty.
        QTimer::singleShot(0, this, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        QApplication::clipboard()->setText(clipboard);
        // Ctrl+V in the main window, as a user pastes.
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        if (storedAfter.isEmpty()) {
            QVERIFY2(message.contains(says), qPrintable(message));
            QVERIFY(message.endsWith("Nothing was changed."));
            QCOMPARE(window->BodyTag(), before);
            // The red slider stands at 0 from the start, though the link is stored as #404040; a
            // paste that fails must not move the sliders either.
            QCOMPARE(slider(names::kRedSlider)->value(), 0);
            return;
        }
        // An empty text is contained in any message, so the rows that expect none need a test of
        // their own.
        QVERIFY2(says.isEmpty() ? message.isEmpty() : message.contains(says), qPrintable(message));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(stored(i), storedAfter[i]);
        }
        // The sliders hold the chosen attribute's colour, so Copy keeps it.
        QTest::mouseClick(window->findChild<QWidget*>(names::kCopyButton), Qt::LeftButton);
        QCOMPARE(stored(2), storedAfter[2]);
        // The stored tag alone is not enough: the link sample and the preview's background have to
        // be repainted in the new colours too.
        QCOMPARE(
            window->findChild<QLabel*>(names::kLinkSample)->palette().color(QPalette::WindowText),
            QColor(storedAfter[2]));
        QCOMPARE(
            window->findChild<QWidget*>(names::kPreviewPane)->palette().color(QPalette::Window),
            QColor(storedAfter[0]));
    }

    // Covers the shortcut, the text put on the clipboard and the notice that quotes it.
    void copyColourAsOklch() {
        paste("#336699");
        // Ctrl+Shift+C anywhere in the main window, as Ctrl+C copies the hex.
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();
        // The lightness is a percentage followed by a space, as in "62.8% 0.2577", not by a comma.
        QVERIFY2(copied.startsWith("oklch(") && copied.contains("% "), qPrintable(copied));
        // It reads back, as any browser reads it, to the colour copied.
        QCOMPARE(colour::ParseSingleColour(copied.toStdString()), (colour::Rgb{0x33, 0x66, 0x99}));
        const CopyNotice* note = CopyNotice::Of(window.get());
        QVERIFY(note != nullptr);
        QCOMPARE(note->text(), QString("Colour %1 copied").arg(copied));
        QCOMPARE(action(names::kAttributesCopyoklchEntry)->shortcut(),
                 QKeySequence("Ctrl+Shift+C"));
    }

    // Counts characters as a reader sees them. The hint about search engines comes only past 160,
    // so both sides of that limit are tried, as is the singular at 1.
    void descriptionCountsItsCharacters() {
        DescriptionWindow* description = window->EnsureDescriptionWindow();
        auto* box = description->findChild<QLineEdit*>(names::kDescriptionBox);
        QCOMPARE(description->CountText(), QString("0 characters"));
        box->setText("x");
        QCOMPARE(description->CountText(), QString("1 character"));
        box->setText(QString(160, QChar('d')));
        QCOMPARE(description->CountText(), QString("160 characters"));
        // The cursor is at the end after setText, so this goes in last. A QString holds the emoji
        // as two units and has a length of 162, but the count has to say 161.
        box->insert(QString::fromUtf8("\xF0\x9F\x98\x80")); // one character, two halves
        QCOMPARE(description->CountText(),
                 QString("161 characters: search engines show about 160"));
        // The text is only counted, never shortened: the character past 160 reaches the tag whole.
        QVERIFY(description->Tag().endsWith(QString::fromUtf8("d\xF0\x9F\x98\x80\">")));
    }
};

// The class has Q_OBJECT and is defined in this source file, not in a header, so the output of moc
// has to be included below it.
PALLUX_WINDOW_TEST(ColourToolsTest)
#include "ColourToolsTest.moc"
