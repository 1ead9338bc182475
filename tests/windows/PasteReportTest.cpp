// The message after a paste or a checked file, from what the reader found:
// each scheme's colours with where they came from, the notes, and what was
// looked for when nothing was found.
#include "gui/mainwindow/PasteReport.h"

#include "WindowTestMain.h"
#include "core/colour/Schemes.h"

#include <QTest>
#include <optional>

namespace {

using colour::Rgb;
using reader::ColourNote;
using reader::ColourSource;
using reader::PageColour;
using reader::PageReading;
using reader::SchemeReading;

// The expected texts below spell these values out in hex, for example 0x21, 0x25, 0x29 as #212529,
// so a change here needs the same change there. The five differ, so a colour printed on the wrong
// line fails the comparison.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{0x21, 0x25, 0x29};
constexpr Rgb kBlue{0x0D, 0x6E, 0xFD};
constexpr Rgb kPurple{0x55, 0x1A, 0x8B};
constexpr Rgb kRed{0xFF, 0x00, 0x00};

PageColour Colour(Rgb rgb, ColourSource::Kind kind, const char* selector = "", std::size_t line = 0,
                  const char* file = "", ColourNote note = ColourNote::None) {
    return {rgb, {kind, selector, line, file}, note};
}

// The order is fixed: background, text, link, visited link, active link. The rows mix the kinds of
// source so that one scheme exercises several wordings, and focus is left unset so that a caller
// can add a ring or test its absence.
SchemeReading LightScheme() {
    SchemeReading scheme;
    scheme.page = {
        Colour(kWhite, ColourSource::Kind::Rule, "body", 2),
        Colour(kInk, ColourSource::Kind::StyleAttribute, "body", 0, "", ColourNote::Composited),
        Colour(kBlue, ColourSource::Kind::Rule, "a", 7, "css/site.css"),
        Colour(kPurple, ColourSource::Kind::BrowserDefault),
        Colour(kRed, ColourSource::Kind::BodyAttribute, "ALINK"),
    };
    return scheme;
}

// Asks the program's own ChooseFocusColour for the ring, so the test pins how the choice is
// reported and not which colour is chosen.
QString ChosenRing(const SchemeReading& scheme) {
    colour::ColourSet page{};
    // The bound comes from the ColourSet, so scheme.page must hold at least as many entries in the
    // same order.
    for (std::size_t i = 0; i < page.size(); ++i) {
        page[i] = scheme.page[i].rgb;
    }
    return QString::fromStdString(colour::ColourText(colour::ChooseFocusColour(page)));
}

// Must match LightScheme() row by row. It ends in a newline because the "Focus ring" line is
// appended straight after it.
const QString kLightLines =
    QStringLiteral("Light scheme\n"
                   "Background: #FFFFFF, from body (line 2)\n"
                   "Text: #212529, from style=\"\" on body; it has transparency and was painted "
                   "over the background\n"
                   "Link: #0D6EFD, from a (line 7 of css/site.css)\n"
                   "Visited link: #551A8B, browser default\n"
                   "Active link: #FF0000, from the BODY tag's ALINK\n");

// Has no newline at its end: whatever follows, a note or kNothingChanged, brings its own blank
// line.
const QString kLookedFor = QStringLiteral(
    "Looked for: a colour; a BODY tag with its colours; in style sheets and <style> elements, "
    "the background and colour of html, :root and body, and the colours of a, a:link, "
    "a:visited, a:active and a:focus-visible; style=\"\" on html and body.");

const QString kNothingChanged = QStringLiteral("\n\nNothing was changed.");

} // namespace

// QTest columns and QFETCH carry their values through QVariant, which needs these types declared,
// at global scope and before the first use.
Q_DECLARE_METATYPE(PageReading)
Q_DECLARE_METATYPE(PasteOrigin)
Q_DECLARE_METATYPE(std::optional<QString>)

class PasteReportTest : public QObject {
    Q_OBJECT

private slots:
    // An empty optional in the last column means that PasteReport must return no text at all,
    // which is different from returning an empty string.
    void message_data() {
        QTest::addColumn<PageReading>("reading");
        QTest::addColumn<PasteOrigin>("origin");
        QTest::addColumn<std::optional<QString>>("message");

        PageReading light;
        light.kind = reader::TextKind::Page;
        light.schemes = {LightScheme()};
        // The arg() call binds to the last literal only, before the parts are joined, so the ring
        // colour cannot land in the earlier text.
        QTest::newRow("light scheme, no ring")
            << light << PasteOrigin::Clipboard
            << std::optional(QStringLiteral("Colours taken:\n\n") + kLightLines +
                             QStringLiteral("Focus ring: not set by the text; %1 was chosen to "
                                            "stand out on this scheme")
                                 .arg(ChosenRing(LightScheme())));

        // The copy keeps the Page kind; the schemes and notes are replaced below.
        PageReading both = light;
        SchemeReading dark = LightScheme();
        dark.switchUsed = "[data-bs-theme=dark]";
        // Only the background differs from the light rows, so the other four dark lines repeat the
        // light wording. It equals the text colour here, which does no harm as only the report is
        // tested.
        dark.page[0] = Colour({0x21, 0x25, 0x29}, ColourSource::Kind::Rule, "[data-bs-theme=dark]",
                              40, "", ColourNote::ImageFallback);
        dark.focus =
            Colour(kBlue, ColourSource::Kind::Rule, "a:focus-visible", 12, "", ColourNote::Mapped);
        both.schemes = {LightScheme(), dark};
        // Set on the copy inside the list, so the light scheme of the row above stays without a
        // ring.
        both.schemes[0].focus = Colour(kBlue, ColourSource::Kind::Rule, "a:focus", 9);
        // The report is expected to give the notes in this order, one to a line, after a blank
        // line that follows the last scheme.
        both.notes = {{reader::ReadNote::Kind::ImportNotFollowed, "print.css"},
                      {reader::ReadNote::Kind::RemoteNotFetched, "https://cdn.example/x.css"},
                      {reader::ReadNote::Kind::LinkedSheetRead, "css/site.css"},
                      {reader::ReadNote::Kind::LinkedSheetRefused, "fonts.css"}};
        QTest::newRow("both schemes, rings and notes")
            << both << PasteOrigin::File
            << std::optional(
                   QStringLiteral("Colours taken:\n\n") + kLightLines +
                   QStringLiteral(
                       "Focus ring: #0D6EFD, from a:focus (line 9)\n\n"
                       "Dark scheme, from [data-bs-theme=dark]\n"
                       "Background: #212529, from [data-bs-theme=dark] (line 40); the "
                       "background is an image or gradient; its fallback colour was taken\n"
                       "Text: #212529, from style=\"\" on body; it has transparency and was "
                       "painted over the background\n"
                       "Link: #0D6EFD, from a (line 7 of css/site.css)\n"
                       "Visited link: #551A8B, browser default\n"
                       "Active link: #FF0000, from the BODY tag's ALINK\n"
                       "Focus ring: #0D6EFD, from a:focus-visible (line 12); it lies outside "
                       "sRGB and was brought into it\n\n"
                       "Not followed: print.css. Only local sheets linked from a file are "
                       "read.\n"
                       "Not fetched: https://cdn.example/x.css. Nothing is ever fetched from "
                       "the network.\n"
                       "Linked sheet read: css/site.css.\n"
                       "Linked sheet not read: fonts.css (missing, too large, or not a regular "
                       "file)."));

        // A default reading has neither schemes nor an offending text. The clipboard wording also
        // names a single colour, which the file wording leaves out.
        PageReading nothing;
        QTest::newRow("nothing on the clipboard")
            << nothing << PasteOrigin::Clipboard
            << std::optional(QStringLiteral("The clipboard holds no colour, BODY tag or page "
                                            "colours.\n\n") +
                             kLookedFor + kNothingChanged);
        PageReading spoilt;
        // The offending text is quoted between the list of what was looked for and the notes;
        // "Nothing was changed." still comes last.
        spoilt.offending = "#12345G";
        spoilt.notes = {{reader::ReadNote::Kind::RemoteNotFetched, "//cdn.example/x.css"}};
        QTest::newRow("nothing in a file, a colour not understood")
            << spoilt << PasteOrigin::File
            << std::optional(QStringLiteral("The file holds no BODY tag or page colours.\n\n") +
                             kLookedFor +
                             QStringLiteral("\n\nNot understood: \u201c#12345G\u201d.\n\n"
                                            "Not fetched: //cdn.example/x.css. Nothing is ever "
                                            "fetched from the network.") +
                             kNothingChanged);

        // What keeps today's messages, or none.
        PageReading transparent;
        transparent.offending = "#0000";
        // This flag makes the difference: #12345G above is reported as not understood, while a
        // transparent colour from the clipboard yields no report.
        transparent.offendingTransparent = true;
        QTest::newRow("a colour with transparency")
            << transparent << PasteOrigin::Clipboard << std::optional<QString>();
        PageReading partial;
        partial.kind = reader::TextKind::PartialBodyTag;
        // Two of the five attributes were found. The clipboard row expects no report, and the file
        // row further down expects the same text as if nothing had been found.
        partial.found = {true, true, false, false, false};
        QTest::newRow("a partial BODY tag")
            << partial << PasteOrigin::Clipboard << std::optional<QString>();
        // The schemes copied from light are still filled, so this row shows that the kind alone
        // suppresses the report, even for a file.
        PageReading body = light;
        body.kind = reader::TextKind::BodyTag;
        QTest::newRow("a whole BODY tag") << body << PasteOrigin::File << std::optional<QString>();
        QTest::newRow("a partial BODY tag in a file")
            << partial << PasteOrigin::File
            << std::optional(QStringLiteral("The file holds no BODY tag or page colours.\n\n") +
                             kLookedFor + kNothingChanged);
        PageReading single;
        single.kind = reader::TextKind::SingleColour;
        single.single = kBlue;
        QTest::newRow("one colour") << single << PasteOrigin::Clipboard << std::optional<QString>();
    }

    // Runs once per row. The names given to QFETCH must match the column names, and the whole text
    // is compared, so a changed space or newline fails too.
    void message() {
        QFETCH(PageReading, reading);
        QFETCH(PasteOrigin, origin);
        QFETCH(std::optional<QString>, message);
        QCOMPARE(PasteReport(reading, origin), message);
    }
};

PALLUX_WINDOW_TEST(PasteReportTest)
#include "PasteReportTest.moc"
