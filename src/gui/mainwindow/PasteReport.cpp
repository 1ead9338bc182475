/*
 * Words the one message that tells the user what a paste or a file gave: each scheme's colours
 * with their origins, then the reader's notes, or the reasons why nothing was taken. PasteReport
 * decides by the kind of text read, and returns no value where the caller has to use a different
 * message or none. For a page it goes scheme by scheme and colour by colour, joining a source text
 * and an optional note into each line. The functions keep no state and only read the finished
 * reading, so they change no colours themselves.
 */
#include "gui/mainwindow/PasteReport.h"

#include "core/colour/Attribute.h"
#include "core/colour/Rgb.h"
#include "core/colour/Schemes.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace {

using reader::ColourNote;
using reader::ColourSource;

// Looks up a text marked for the context "PasteReport". The constants below hold only the English
// source, so each must pass through here before it is shown.
QString ReportTr(const char* text) {
    return QCoreApplication::translate("PasteReport", text);
}

// The reader and the colour functions give std::string, while the message is built from QString.
// fromStdString reads the bytes as UTF-8, which keeps selectors and file names with letters beyond
// ASCII intact.
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr const char* kTakenText = QT_TRANSLATE_NOOP("PasteReport", "Colours taken:");
constexpr const char* kLightSchemeText = QT_TRANSLATE_NOOP("PasteReport", "Light scheme");
// %1 the switch as written: "@media (prefers-color-scheme: dark)", "[data-bs-theme=dark]".
constexpr const char* kDarkSchemeText = QT_TRANSLATE_NOOP("PasteReport", "Dark scheme, from %1");
// The six colours of a scheme, in the order of the BODY tag, then the ring.
constexpr std::array<const char*, colour::kAttributeCount + 1> kListedColourNames = {
    QT_TRANSLATE_NOOP("PasteReport", "Background"),
    QT_TRANSLATE_NOOP("PasteReport", "Text"),
    QT_TRANSLATE_NOOP("PasteReport", "Link"),
    QT_TRANSLATE_NOOP("PasteReport", "Visited link"),
    QT_TRANSLATE_NOOP("PasteReport", "Active link"),
    QT_TRANSLATE_NOOP("PasteReport", "Focus ring")};
// %1 the colour's name, %2 its colour text, %3 where it came from.
constexpr const char* kColourLineText = QT_TRANSLATE_NOOP("PasteReport", "%1: %2, %3");
constexpr const char* kBrowserDefaultText = QT_TRANSLATE_NOOP("PasteReport", "browser default");
constexpr const char* kProgramOutputText =
    QT_TRANSLATE_NOOP("PasteReport", "as the program wrote it");
// %1 the selector as written, %2 its line.
constexpr const char* kRuleText = QT_TRANSLATE_NOOP("PasteReport", "from %1 (line %2)");
// %1 the selector, %2 its line, %3 the linked sheet's address.
constexpr const char* kRuleInSheetText =
    QT_TRANSLATE_NOOP("PasteReport", "from %1 (line %2 of %3)");
// %1 "html" or "body".
constexpr const char* kStyleAttributeText =
    QT_TRANSLATE_NOOP("PasteReport", "from style=\"\" on %1");
// %1 the attribute's name, "BGCOLOR".
constexpr const char* kBodyAttributeText =
    QT_TRANSLATE_NOOP("PasteReport", "from the BODY tag's %1");
// Here %1 is the ring's name from the list above and %2 the colour chosen for it. It replaces the
// usual colour line, since there is no source to name.
constexpr const char* kNoRingText = QT_TRANSLATE_NOOP(
    "PasteReport", "%1: not set by the text; %2 was chosen to stand out on this scheme");
constexpr const char* kCompositedText =
    QT_TRANSLATE_NOOP("PasteReport", "it has transparency and was painted over the background");
constexpr const char* kBroughtIntoSrgbText =
    QT_TRANSLATE_NOOP("PasteReport", "it lies outside sRGB and was brought into it");
constexpr const char* kImageFallbackText = QT_TRANSLATE_NOOP(
    "PasteReport", "the background is an image or gradient; its fallback colour was taken");
// A colour's line and what happened to it: "Text: #333333, from body (line 2); it has...".
constexpr const char* kWithNoteText = QT_TRANSLATE_NOOP("PasteReport", "%1; %2");
// In this text and the three after it, %1 is the note's detail, put in as the reader gave it.
constexpr const char* kImportNotFollowedText = QT_TRANSLATE_NOOP(
    "PasteReport", "Not followed: %1. Only local sheets linked from a file are read.");
constexpr const char* kRemoteNotFetchedText =
    QT_TRANSLATE_NOOP("PasteReport", "Not fetched: %1. Nothing is ever fetched from the network.");
constexpr const char* kSheetReadText = QT_TRANSLATE_NOOP("PasteReport", "Linked sheet read: %1.");
constexpr const char* kSheetRefusedText = QT_TRANSLATE_NOOP(
    "PasteReport", "Linked sheet not read: %1 (missing, too large, or not a regular file).");
// Where nothing colour-related was found; the same list of what was looked for.
constexpr std::array<const char*, 2> kNothingFoundTexts = {
    QT_TRANSLATE_NOOP("PasteReport", "The clipboard holds no colour, BODY tag or page colours."),
    QT_TRANSLATE_NOOP("PasteReport", "The file holds no BODY tag or page colours.")};
constexpr const char* kNothingChangedText =
    QT_TRANSLATE_NOOP("PasteReport", "Nothing was changed.");
constexpr const char* kLookedForText = QT_TRANSLATE_NOOP(
    "PasteReport",
    "Looked for: a colour; a BODY tag with its colours; in style sheets and <style> elements, "
    "the background and colour of html, :root and body, and the colours of a, a:link, "
    "a:visited, a:active and a:focus-visible; style=\"\" on html and body.");
// The first colour text that was not understood.
constexpr const char* kColourNotUnderstoodText =
    QT_TRANSLATE_NOOP("PasteReport", "Not understood: \u201c%1\u201d.");

QString SourceText(const ColourSource& source) {
    switch (source.kind) {
    case ColourSource::Kind::BrowserDefault:
        return ReportTr(kBrowserDefaultText);
    case ColourSource::Kind::ProgramOutput:
        return ReportTr(kProgramOutputText);
    case ColourSource::Kind::StyleAttribute:
        return ReportTr(kStyleAttributeText).arg(FromUtf8(source.selector));
    case ColourSource::Kind::BodyAttribute:
        return ReportTr(kBodyAttributeText).arg(FromUtf8(source.selector));
    case ColourSource::Kind::Rule:
        break;
    }
    return source.file.empty() ? ReportTr(kRuleText).arg(FromUtf8(source.selector)).arg(source.line)
                               : ReportTr(kRuleInSheetText)
                                     .arg(FromUtf8(source.selector))
                                     .arg(source.line)
                                     .arg(FromUtf8(source.file));
}

// Gives the untranslated source text, or null when there is nothing to add, so the caller must
// test for null before translating.
const char* NoteText(ColourNote note) {
    switch (note) {
    case ColourNote::None:
        return nullptr;
    case ColourNote::Composited:
        return kCompositedText;
    case ColourNote::Mapped:
        return kBroughtIntoSrgbText;
    case ColourNote::ImageFallback:
        return kImageFallbackText;
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler can
    // still warn when a new note has no case.
    return nullptr;
}

QString ColourLine(std::size_t index, const reader::PageColour& colour) {
    const QString line =
        ReportTr(kColourLineText)
            .arg(ReportTr(kListedColourNames[index]), FromUtf8(colour::ColourText(colour.rgb)),
                 SourceText(colour.source));
    const char* note = NoteText(colour.note);
    return note == nullptr ? line : ReportTr(kWithNoteText).arg(line, ReportTr(note));
}

// `first` stands for the scheme's place in the reading, and it alone decides the heading: light
// for the first, dark with the switch that turned it on for the others.
QStringList SchemeLines(const reader::SchemeReading& scheme, bool first) {
    QStringList lines{first ? ReportTr(kLightSchemeText)
                            : ReportTr(kDarkSchemeText).arg(FromUtf8(scheme.switchUsed))};
    // Collects the bare colours while the lines are written, because ChooseFocusColour below takes
    // a whole set. The ring's line must therefore come after the loop.
    colour::ColourSet page{};
    for (std::size_t i = 0; i < scheme.page.size(); ++i) {
        lines << ColourLine(i, scheme.page[i]);
        page[i] = scheme.page[i].rgb;
    }
    // A ring set by the text is reported like the other colours, with its source. Otherwise the
    // colour is worked out here from the page's colours, so the message stays true only while the
    // code that takes the scheme chooses its ring in the same way.
    lines << (scheme.focus
                  ? ColourLine(colour::kAttributeCount, *scheme.focus)
                  : ReportTr(kNoRingText)
                        .arg(ReportTr(kListedColourNames[colour::kAttributeCount]),
                             FromUtf8(colour::ColourText(colour::ChooseFocusColour(page)))));
    return lines;
}

QString ReadNoteText(const reader::ReadNote& note) {
    QString detail = FromUtf8(note.detail);
    switch (note.kind) {
    case reader::ReadNote::Kind::ImportNotFollowed:
        return ReportTr(kImportNotFollowedText).arg(detail);
    case reader::ReadNote::Kind::RemoteNotFetched:
        return ReportTr(kRemoteNotFetchedText).arg(detail);
    case reader::ReadNote::Kind::LinkedSheetRead:
        return ReportTr(kSheetReadText).arg(detail);
    case reader::ReadNote::Kind::LinkedSheetRefused:
        return ReportTr(kSheetRefusedText).arg(detail);
    }
    // A kind without a case still shows its bare detail, so the note is not lost.
    return detail;
}

// One line for each note, in the reader's order. The list is empty when there are no notes, and
// both callers test for that to avoid an empty paragraph.
QStringList NoteLines(const reader::PageReading& reading) {
    QStringList lines;
    for (const reader::ReadNote& note : reading.notes) {
        lines << ReadNoteText(note);
    }
    return lines;
}

// `origin` is used as an index into kNothingFoundTexts, so the values of PasteOrigin must follow
// that array's order, the clipboard first, and a new origin needs a text of its own there.
QString NothingFound(const reader::PageReading& reading, PasteOrigin origin) {
    QStringList paragraphs{ReportTr(kNothingFoundTexts[static_cast<std::size_t>(origin)]),
                           ReportTr(kLookedForText)};
    // Names the colour text that stopped the reader, if there was one, so the user can find it in
    // what was pasted or in the file.
    if (!reading.offending.empty()) {
        paragraphs << ReportTr(kColourNotUnderstoodText).arg(FromUtf8(reading.offending));
    }
    if (const QStringList notes = NoteLines(reading); !notes.isEmpty()) {
        paragraphs << notes.join(QLatin1Char('\n'));
    }
    paragraphs << ReportTr(kNothingChangedText);
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

// An empty result does not mean failure: it leaves the telling to the caller. A text is returned
// both when colours were taken and when nothing was found, so the caller cannot tell success by it
// and has to look at the reading's kind.
std::optional<QString> PasteReport(const reader::PageReading& reading, PasteOrigin origin) {
    switch (reading.kind) {
    case reader::TextKind::Page:
        break;
    // A whole BODY tag or the program's own output gets no report, whichever origin it has.
    case reader::TextKind::BodyTag:
    case reader::TextKind::ProgramOutput:
        return std::nullopt;
    case reader::TextKind::Nothing:
    case reader::TextKind::SingleColour:
    case reader::TextKind::PartialBodyTag:
        // A file is read for a page's colours: one colour or some of a BODY
        // tag's are not that. On the clipboard they keep today's messages, a
        // lone colour with transparency among them.
        if (origin == PasteOrigin::Clipboard &&
            (reading.kind != reader::TextKind::Nothing || reading.offendingTransparent)) {
            return std::nullopt;
        }
        // A file comes here with all three kinds, so a .css file holding just "#336699" is told
        // that it has no page colours. The clipboard comes here only with Nothing, and only when
        // the text not understood was not a transparent colour.
        return NothingFound(reading, origin);
    }
    QStringList paragraphs{ReportTr(kTakenText)};
    // Relies on the reader putting the light scheme first, as the position gives the heading.
    // Lines within a scheme are joined by one line break, and the blank line between paragraphs is
    // added at the end.
    for (std::size_t i = 0; i < reading.schemes.size(); ++i) {
        paragraphs << SchemeLines(reading.schemes[i], i == 0).join(QLatin1Char('\n'));
    }
    if (const QStringList notes = NoteLines(reading); !notes.isEmpty()) {
        paragraphs << notes.join(QLatin1Char('\n'));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}
