#include "core/check/CheckReport.h"

#include "core/colour/Contrast.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace check {

namespace {

using colour::SchemeColour;
using reader::ColourNote;
using reader::ColourSource;

// The six colours by the names the JSON keys and the table rows use.
constexpr std::array<std::string_view, 6> kColourNames = {"background", "text",   "link",
                                                          "visited",    "active", "focus"};
// Indexed like the five page colours and then the focus ring: SchemeColour's order.
static_assert(static_cast<std::size_t>(SchemeColour::Focus) == colour::kAttributeCount);

std::string_view NameOf(SchemeColour which) {
    return kColourNames[static_cast<std::size_t>(which)];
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
std::string SourceText(const ColourSource& source) {
    std::string text;
    switch (source.kind) {
    case ColourSource::Kind::BrowserDefault:
        return "browser default";
    case ColourSource::Kind::ProgramOutput:
        text = "program output";
        break;
    case ColourSource::Kind::StyleAttribute:
        text = "style=\"\" on " + source.selector;
        break;
    case ColourSource::Kind::BodyAttribute:
        text = source.selector + " on BODY";
        break;
    case ColourSource::Kind::Rule:
        text = source.selector;
        break;
    }
    if (source.line > 0) {
        text += ", line " + std::to_string(source.line);
    }
    if (!source.file.empty()) {
        text += " (" + source.file + ")";
    }
    return text;
}

std::string_view NoteText(ColourNote note) {
    switch (note) {
    case ColourNote::None:
        return "";
    case ColourNote::Composited:
        return "; composited over the background";
    case ColourNote::Mapped:
        return "; gamut-mapped into sRGB";
    case ColourNote::ImageFallback:
        return "; the image's fallback colour";
    }
    return "";
}

std::string ReadNoteText(const reader::ReadNote& note) {
    switch (note.kind) {
    case reader::ReadNote::Kind::ImportNotFollowed:
        return "not followed: " + note.detail;
    case reader::ReadNote::Kind::RemoteNotFetched:
        return "remote, not fetched: " + note.detail;
    case reader::ReadNote::Kind::LinkedSheetRead:
        return "linked sheet read: " + note.detail;
    case reader::ReadNote::Kind::LinkedSheetRefused:
        return "linked sheet not readable: " + note.detail;
    }
    return note.detail;
}

std::string NotesMessage(const std::vector<reader::ReadNote>& notes) {
    std::string message;
    for (const reader::ReadNote& note : notes) {
        message += (message.empty() ? "" : "; ") + ReadNoteText(note);
    }
    return message;
}

std::string NoColoursMessage(const reader::PageReading& reading) {
    switch (reading.kind) {
    case reader::TextKind::SingleColour:
        return "one colour alone, not the colours of a page";
    case reader::TextKind::PartialBodyTag:
        return "a BODY tag without all five of its colours";
    default:
        break;
    }
    std::string message = "no page colours: looked for a BODY tag, style rules for html, body, "
                          ":root and links, and style=\"\" on html and body";
    if (!reading.offending.empty()) {
        message += reading.offendingTransparent ? "; has transparency: " : "; not understood: ";
        message += reading.offending;
    }
    return message;
}

std::string Padded(std::string_view text, std::size_t width) {
    std::string padded(text);
    padded.resize(std::max(width, text.size()), ' ');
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

void AppendSchemeTable(const reader::SchemeReading& scheme, std::size_t index, std::string& out) {
    out += "  " + std::string(SchemeName(index)) + " scheme";
    if (!scheme.switchUsed.empty()) {
        out += " (" + scheme.switchUsed + ")";
    }
    out += "\n";
    for (std::size_t i = 0; i < scheme.page.size(); ++i) {
        const reader::PageColour& colour = scheme.page[i];
        out += "    " + Padded(kColourNames[i], 12) + colour::ColourText(colour.rgb) + "  " +
               SourceText(colour.source) + std::string(NoteText(colour.note)) + "\n";
    }
    out += "    " + Padded("focus", 12);
    out += scheme.focus
               ? colour::ColourText(scheme.focus->rgb) + "  " + SourceText(scheme.focus->source) +
                     std::string(NoteText(scheme.focus->note))
               : "not set";
    out += "\n";
    for (const PairVerdict& pair : JudgePairs(scheme)) {
        const std::string name =
            std::string(NameOf(pair.colour)) + " against " + std::string(NameOf(pair.against));
        out += "    " + Padded(name, 28) + Padded(colour::FormatRatio(pair.ratio), 9) + "needs " +
               Padded(colour::FormatThreshold(pair.needed), 7) + (pair.aa ? "pass" : "FAIL") + "\n";
    }
}

} // namespace

FileCheck CheckedFile(std::string file, const reader::PageReading& reading) {
    FileCheck checked{std::move(file), FileStatus::Ok, {}, {}};
    switch (reading.kind) {
    case reader::TextKind::BodyTag:
    case reader::TextKind::Page:
    case reader::TextKind::ProgramOutput:
        if (!reading.schemes.empty()) {
            checked.schemes = reading.schemes;
            checked.message = NotesMessage(reading.notes);
            return checked;
        }
        break;
    default:
        break;
    }
    checked.status = FileStatus::NoColours;
    checked.message = NoColoursMessage(reading);
    if (const std::string notes = NotesMessage(reading.notes); !notes.empty()) {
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

std::string CheckTable(const std::vector<FileCheck>& files) {
    std::string out;
    for (const FileCheck& file : files) {
        out += file.file + ": " + std::string(StatusName(file.status));
        if (!file.message.empty()) {
            out += " (" + file.message + ")";
        }
        out += "\n";
        for (std::size_t i = 0; i < file.schemes.size(); ++i) {
            AppendSchemeTable(file.schemes[i], i, out);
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
