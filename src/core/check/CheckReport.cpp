#include "core/check/CheckReport.h"

#include "core/colour/Contrast.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

// Marks a text of the table for the translators' tools, which collect it by
// this name; the core has no toolkit, so here it is the English text itself.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the name those tools look for
#define QT_TRANSLATE_NOOP(context, text) text

namespace check {

namespace {

using colour::SchemeColour;
using reader::ColourNote;
using reader::ColourSource;

// The six colours by the names the JSON keys use, and as the table's rows
// name them.
constexpr std::array<std::string_view, 6> kColourNames = {"background", "text",   "link",
                                                          "visited",    "active", "focus"};
constexpr std::array<const char*, 6> kColourRowNames = {
    QT_TRANSLATE_NOOP("CheckTable", "background"), QT_TRANSLATE_NOOP("CheckTable", "text"),
    QT_TRANSLATE_NOOP("CheckTable", "link"),       QT_TRANSLATE_NOOP("CheckTable", "visited"),
    QT_TRANSLATE_NOOP("CheckTable", "active"),     QT_TRANSLATE_NOOP("CheckTable", "focus")};
// Indexed like the five page colours and then the focus ring: SchemeColour's order.
static_assert(static_cast<std::size_t>(SchemeColour::Focus) == colour::kAttributeCount);

std::string_view NameOf(SchemeColour which) {
    return kColourNames[static_cast<std::size_t>(which)];
}

// The English text itself when there is no translation.
std::string Translated(const Translate& translate, const char* text) {
    return translate ? translate(text) : std::string(text);
}

// `pattern` with %1 and %2 replaced by the values, each once.
std::string Filled(const std::string& pattern, std::string_view first,
                   std::string_view second = {}) {
    std::string filled;
    filled.reserve(pattern.size() + first.size() + second.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            filled += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

struct PairRow {
    SchemeColour colour;
    SchemeColour against;
    double needed;
};

// The contrast window's rows, in its order.
constexpr std::array kPageRows = {
    PairRow{SchemeColour::Text, SchemeColour::Background, colour::kAaNormalText},
    PairRow{SchemeColour::Link, SchemeColour::Background, colour::kAaNormalText},
    PairRow{SchemeColour::VisitedLink, SchemeColour::Background, colour::kAaNormalText},
    PairRow{SchemeColour::ActiveLink, SchemeColour::Background, colour::kAaNormalText},
    PairRow{SchemeColour::Link, SchemeColour::Text, colour::kLinkFromText},
};
constexpr std::array kFocusRows = {
    PairRow{SchemeColour::Focus, SchemeColour::Background, colour::kFocusContrast},
    PairRow{SchemeColour::Focus, SchemeColour::Link, colour::kFocusContrast},
};

colour::Rgb RgbOf(const reader::SchemeReading& scheme, SchemeColour which) {
    return which == SchemeColour::Focus ? scheme.focus->rgb
                                        : scheme.page[static_cast<std::size_t>(which)].rgb;
}

std::string_view KindName(ColourSource::Kind kind) {
    switch (kind) {
    case ColourSource::Kind::Rule:
        return "rule";
    case ColourSource::Kind::StyleAttribute:
        return "style-attribute";
    case ColourSource::Kind::BodyAttribute:
        return "body-attribute";
    case ColourSource::Kind::BrowserDefault:
        return "browser-default";
    case ColourSource::Kind::ProgramOutput:
        return "program-output";
    }
    return "browser-default";
}

std::string_view NoteName(ColourNote note) {
    switch (note) {
    case ColourNote::None:
        return "none";
    case ColourNote::Composited:
        return "composited";
    case ColourNote::Mapped:
        return "mapped";
    case ColourNote::ImageFallback:
        return "image-fallback";
    }
    return "none";
}

std::string_view StatusName(FileStatus status) {
    switch (status) {
    case FileStatus::Ok:
        return "ok";
    case FileStatus::Unreadable:
        return "unreadable";
    case FileStatus::NoColours:
        return "no-colours";
    }
    return "unreadable";
}

// "light" for the first scheme, "dark" for the second.
std::string_view SchemeName(std::size_t index) {
    return index == 0 ? "light" : "dark";
}

// Where a colour came from, as a person reads it: "a:link, line 12 (theme.css)".
std::string SourceText(const ColourSource& source, const Translate& translate) {
    std::string text;
    switch (source.kind) {
    case ColourSource::Kind::BrowserDefault:
        return Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "browser default"));
    case ColourSource::Kind::ProgramOutput:
        text = Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "program output"));
        break;
    case ColourSource::Kind::StyleAttribute:
        text = Filled(Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "style=\"\" on %1")),
                      source.selector);
        break;
    case ColourSource::Kind::BodyAttribute:
        text = Filled(Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "%1 on BODY")),
                      source.selector);
        break;
    case ColourSource::Kind::Rule:
        text = source.selector;
        break;
    }
    if (source.line > 0) {
        text = Filled(Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "%1, line %2")), text,
                      std::to_string(source.line));
    }
    if (!source.file.empty()) {
        text += " (" + source.file + ")";
    }
    return text;
}

std::string NoteText(ColourNote note, const Translate& translate) {
    switch (note) {
    case ColourNote::None:
        return "";
    case ColourNote::Composited:
        return "; " + Translated(translate,
                                 QT_TRANSLATE_NOOP("CheckTable", "composited over the background"));
    case ColourNote::Mapped:
        return "; " +
               Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "gamut-mapped into sRGB"));
    case ColourNote::ImageFallback:
        return "; " + Translated(translate,
                                 QT_TRANSLATE_NOOP("CheckTable", "the image's fallback colour"));
    }
    return "";
}

std::string ReadNoteText(const reader::ReadNote& note, const Translate& translate) {
    const char* pattern = nullptr;
    switch (note.kind) {
    case reader::ReadNote::Kind::ImportNotFollowed:
        pattern = QT_TRANSLATE_NOOP("CheckTable", "not followed: %1");
        break;
    case reader::ReadNote::Kind::RemoteNotFetched:
        pattern = QT_TRANSLATE_NOOP("CheckTable", "remote, not fetched: %1");
        break;
    case reader::ReadNote::Kind::LinkedSheetRead:
        pattern = QT_TRANSLATE_NOOP("CheckTable", "linked sheet read: %1");
        break;
    case reader::ReadNote::Kind::LinkedSheetRefused:
        pattern = QT_TRANSLATE_NOOP("CheckTable", "linked sheet not readable: %1");
        break;
    }
    return pattern == nullptr ? note.detail : Filled(Translated(translate, pattern), note.detail);
}

std::string NotesMessage(const std::vector<reader::ReadNote>& notes, const Translate& translate) {
    std::string message;
    for (const reader::ReadNote& note : notes) {
        message += (message.empty() ? "" : "; ") + ReadNoteText(note, translate);
    }
    return message;
}

std::string NoColoursMessage(const reader::PageReading& reading, const Translate& translate) {
    switch (reading.kind) {
    case reader::TextKind::SingleColour:
        return Translated(
            translate,
            QT_TRANSLATE_NOOP("CheckTable", "one colour alone, not the colours of a page"));
    case reader::TextKind::PartialBodyTag:
        return Translated(
            translate,
            QT_TRANSLATE_NOOP("CheckTable", "a BODY tag without all five of its colours"));
    default:
        break;
    }
    std::string message = Translated(
        translate,
        QT_TRANSLATE_NOOP("CheckTable",
                          "no page colours: looked for a BODY tag, style rules for "
                          "html, body, :root and links, and style=\"\" on html and body"));
    if (!reading.offending.empty()) {
        message +=
            "; " + Filled(Translated(translate,
                                     reading.offendingTransparent
                                         ? QT_TRANSLATE_NOOP("CheckTable", "has transparency: %1")
                                         : QT_TRANSLATE_NOOP("CheckTable", "not understood: %1")),
                          reading.offending);
    }
    return message;
}

// `text` and spaces to `width` characters, and always two between columns: a
// translation may be longer than the English, and its letters may take
// several bytes each.
std::string Padded(std::string_view text, std::size_t width) {
    constexpr std::size_t kLeastGap = 2;
    const auto characters =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
        }));
    std::string padded(text);
    padded.append(std::max(width > characters ? width - characters : 0, kLeastGap), ' ');
    return padded;
}

nlohmann::ordered_json SourceJson(const ColourSource& source) {
    return {{"kind", KindName(source.kind)},
            {"selector", source.selector},
            {"line", source.line},
            {"file", source.file}};
}

nlohmann::ordered_json ColourJson(const reader::PageColour& colour) {
    return {{"hex", colour::ColourText(colour.rgb)},
            {"source", SourceJson(colour.source)},
            {"note", NoteName(colour.note)}};
}

nlohmann::ordered_json SchemeJson(const reader::SchemeReading& scheme, std::size_t index) {
    nlohmann::ordered_json colours = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < scheme.page.size(); ++i) {
        colours[std::string(kColourNames[i])] = ColourJson(scheme.page[i]);
    }
    colours["focus"] = scheme.focus ? ColourJson(*scheme.focus) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (const PairVerdict& pair : JudgePairs(scheme)) {
        pairs.push_back({{"colour", NameOf(pair.colour)},
                         {"against", NameOf(pair.against)},
                         {"ratio", pair.ratio},
                         {"needed", pair.needed},
                         {"aa", pair.aa}});
    }
    return {{"scheme", SchemeName(index)},
            {"switch", scheme.switchUsed},
            {"colours", colours},
            {"pairs", pairs}};
}

void AppendSchemeTable(const reader::SchemeReading& scheme, std::size_t index,
                       const Translate& translate, std::string& out) {
    out +=
        "  " + Translated(translate, index == 0 ? QT_TRANSLATE_NOOP("CheckTable", "light scheme")
                                                : QT_TRANSLATE_NOOP("CheckTable", "dark scheme"));
    if (!scheme.switchUsed.empty()) {
        out += " (" + scheme.switchUsed + ")";
    }
    out += "\n";
    const auto rowName = [&](SchemeColour which) {
        return Translated(translate, kColourRowNames[static_cast<std::size_t>(which)]);
    };
    for (std::size_t i = 0; i < scheme.page.size(); ++i) {
        const reader::PageColour& colour = scheme.page[i];
        out += "    " + Padded(rowName(static_cast<SchemeColour>(i)), 12) +
               colour::ColourText(colour.rgb) + "  " + SourceText(colour.source, translate) +
               NoteText(colour.note, translate) + "\n";
    }
    out += "    " + Padded(rowName(SchemeColour::Focus), 12);
    out += scheme.focus ? colour::ColourText(scheme.focus->rgb) + "  " +
                              SourceText(scheme.focus->source, translate) +
                              NoteText(scheme.focus->note, translate)
                        : Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "not set"));
    out += "\n";
    const std::string against =
        Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "%1 against %2"));
    const std::string needs = Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "needs %1"));
    const std::string pass = Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "pass"));
    const std::string fail = Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "FAIL"));
    for (const PairVerdict& pair : JudgePairs(scheme)) {
        out += "    " + Padded(Filled(against, rowName(pair.colour), rowName(pair.against)), 28) +
               Padded(colour::FormatRatio(pair.ratio), 9) +
               Padded(Filled(needs, colour::FormatThreshold(pair.needed)), 13) +
               (pair.aa ? pass : fail) + "\n";
    }
}

// The file's status as the table says it.
std::string StatusText(FileStatus status, const Translate& translate) {
    switch (status) {
    case FileStatus::Ok:
        return Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "ok"));
    case FileStatus::Unreadable:
        break;
    case FileStatus::NoColours:
        return Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "no-colours"));
    }
    return Translated(translate, QT_TRANSLATE_NOOP("CheckTable", "unreadable"));
}

} // namespace

FileCheck CheckedFile(std::string file, const reader::PageReading& reading,
                      const Translate& translate) {
    FileCheck checked{std::move(file), FileStatus::Ok, {}, {}};
    switch (reading.kind) {
    case reader::TextKind::BodyTag:
    case reader::TextKind::Page:
    case reader::TextKind::ProgramOutput:
        if (!reading.schemes.empty()) {
            checked.schemes = reading.schemes;
            checked.message = NotesMessage(reading.notes, translate);
            return checked;
        }
        break;
    default:
        break;
    }
    checked.status = FileStatus::NoColours;
    checked.message = NoColoursMessage(reading, translate);
    if (const std::string notes = NotesMessage(reading.notes, translate); !notes.empty()) {
        checked.message += "; " + notes;
    }
    return checked;
}

std::vector<PairVerdict> JudgePairs(const reader::SchemeReading& scheme) {
    std::vector<PairVerdict> verdicts;
    const auto judge = [&](const PairRow& row) {
        const double ratio =
            colour::ContrastRatio(RgbOf(scheme, row.colour), RgbOf(scheme, row.against));
        verdicts.push_back({row.colour, row.against, ratio, row.needed, ratio >= row.needed});
    };
    for (const PairRow& row : kPageRows) {
        judge(row);
    }
    if (scheme.focus) {
        for (const PairRow& row : kFocusRows) {
            judge(row);
        }
    }
    return verdicts;
}

std::string CheckTable(const std::vector<FileCheck>& files, const Translate& translate) {
    std::string out;
    for (const FileCheck& file : files) {
        out += file.file + ": " + StatusText(file.status, translate);
        if (!file.message.empty()) {
            out += " (" + file.message + ")";
        }
        out += "\n";
        for (std::size_t i = 0; i < file.schemes.size(); ++i) {
            AppendSchemeTable(file.schemes[i], i, translate, out);
        }
    }
    return out;
}

std::string CheckJson(const std::vector<FileCheck>& files) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FileCheck& file : files) {
        nlohmann::ordered_json schemes = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < file.schemes.size(); ++i) {
            schemes.push_back(SchemeJson(file.schemes[i], i));
        }
        list.push_back({{"file", file.file},
                        {"status", StatusName(file.status)},
                        {"message", file.message},
                        {"schemes", schemes}});
    }
    // Replacement characters for a file name that is not UTF-8, rather than
    // an exception.
    return nlohmann::ordered_json{{"files", list}}.dump(
               2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
           "\n";
}

int CheckExitStatus(const std::vector<FileCheck>& files) {
    int status = 0;
    for (const FileCheck& file : files) {
        if (file.status != FileStatus::Ok) {
            return 2;
        }
        for (const reader::SchemeReading& scheme : file.schemes) {
            for (const PairVerdict& pair : JudgePairs(scheme)) {
                status = pair.aa ? status : 1;
            }
        }
    }
    return status;
}

} // namespace check
