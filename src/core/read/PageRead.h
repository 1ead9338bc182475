// Reading the colours out of pasted or dropped text: one colour, a BODY tag,
// a style sheet, a whole HTML page, or one of the program's own outputs (the
// both-scheme style sheet, the design tokens, the Tailwind theme).
//
// The route, top-down: Tokenizer.h cuts CSS text into tokens, StyleSheet.h
// parses those tokens into rules and at-rules, Cascade.h computes the few
// properties a plain page's colours come from, and this file turns the
// outcome into what the user is told. Colour values are read from the same
// tokens (colour/CssColour.h). Nothing is parsed twice.
//
// Pasted text can be anything; every step costs time linear in its length.
#pragma once

#include "core/colour/Attribute.h"
#include "core/colour/Rgb.h"
#include "core/colour/Schemes.h"
#include "core/colour/WideGamut.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reader {

// Where one of a scheme's colours came from, for the message after a paste
// and for `--check`.
struct ColourSource {
    enum class Kind {
        Rule,           // a style rule: `selector` as written, `line` where it starts
        StyleAttribute, // style="" on html or body: `selector` is "html" or "body"
        BodyAttribute,  // a legacy BODY attribute: `selector` is its name, "BGCOLOR"...
        BrowserDefault, // nothing set it: the browser's own colour
        ProgramOutput,  // one of the program's outputs, read as written
    };
    Kind kind = Kind::BrowserDefault;
    std::string selector;
    std::size_t line = 0; // 1-based; 0 when there is no line
    std::string file;     // empty for the text itself, else the path the loader gave the sheet
    friend bool operator==(const ColourSource&, const ColourSource&) = default;
};

// What happened to a colour on its way to the page, each said in the message.
enum class ColourNote {
    None,
    Composited,    // it had transparency: painted over the background, as a browser does
    Mapped,        // outside sRGB: gamut-mapped into it
    ImageFallback, // the background is an image or gradient: its fallback colour was taken
};

struct PageColour {
    colour::Rgb rgb{};
    ColourSource source;
    ColourNote note = ColourNote::None;
    friend bool operator==(const PageColour&, const PageColour&) = default;
};

// One scheme as a browser shows it: the five BODY tag colours in their order,
// and the focus ring where the text sets one.
struct SchemeReading {
    std::array<PageColour, colour::kAttributeCount> page{};
    std::optional<PageColour> focus;
    // How this scheme was chosen, as the user would write it: empty for the
    // light scheme, else "@media (prefers-color-scheme: dark)", "light-dark()",
    // "[data-bs-theme=dark]", ".dark"...
    std::string switchUsed;
    friend bool operator==(const SchemeReading&, const SchemeReading&) = default;
};

// Things worth saying that concern no single colour.
struct ReadNote {
    enum class Kind {
        ImportNotFollowed,  // @import or <link> that was not read: `detail` is its address
        RemoteNotFetched,   // an http(s) address: nothing is ever fetched
        LinkedSheetRead,    // a local sheet that was read: `detail` is its path
        LinkedSheetRefused, // too big, not a regular file, unreadable: `detail` is its path
    };
    Kind kind{};
    std::string detail;
    friend bool operator==(const ReadNote&, const ReadNote&) = default;
};

enum class TextKind {
    Nothing,        // nothing colour-related was found
    SingleColour,   // `single`
    BodyTag,        // a BODY tag with all five colours: `schemes` has the light one
    PartialBodyTag, // a BODY tag with some of the five: `found`, `offending`
    Page,           // a style sheet or an HTML page: `schemes`, light first
    ProgramOutput,  // the program's own both-scheme outputs, read back exactly
};

struct PageReading {
    TextKind kind = TextKind::Nothing;
    // Light first; a second entry is the dark scheme.
    std::vector<SchemeReading> schemes;
    std::vector<ReadNote> notes;
    // For SingleColour.
    std::optional<colour::Rgb> single;
    bool singleMapped = false;
    // For PartialBodyTag, and for a refused colour: which of the five were
    // found, and the first colour text that was not understood or had
    // transparency.
    std::array<bool, colour::kAttributeCount> found{};
    std::string offending;
    bool offendingTransparent = false;
    // For ProgramOutput written with wide gamut on: both schemes' Display P3
    // colours, of which `schemes` holds the sRGB fallbacks.
    std::optional<colour::WidePair> wide;

    // The two schemes as the model holds them; a missing focus ring is the
    // one ChooseFocusColour gives.
    [[nodiscard]] colour::SchemePair Schemes() const;
};

// A linked sheet as the loader read it. `path` names it to the user and is
// what the sheet's own links are resolved against.
struct LinkedSheet {
    std::string path;
    std::string text;
};

// How many linked and imported sheets one reading reads at most, and how
// much of their text in all: past either, a link is refused and named so.
inline constexpr std::size_t kMostLinkedSheets = 64;
inline constexpr std::size_t kMostLinkedLength = std::size_t{64} * 1024 * 1024;

// Reads a linked sheet by the address a link gives, relative to the sheet
// that holds the link, as a browser resolves it: `linkingSheet` is the path
// an earlier load gave that sheet, empty for the text itself. nullopt when
// it cannot or may not be read. Pastes pass none: links are then named as
// not followed.
using SheetLoader = std::function<std::optional<LinkedSheet>(std::string_view address,
                                                             std::string_view linkingSheet)>;

// The one entry point for pasted and dropped text.
PageReading ReadPastedText(std::string_view text, const SheetLoader& loadSheet = {});

} // namespace reader
