/*
 * Works out the colours a page shows (background, text, the link states, the focus ring) from its
 * style sheets, style attributes and BODY attributes. Building a Cascade walks all the sheets once
 * into a flat list of entries, each with its conditions, layer, selectors and source order. Each
 * Read then tests the conditions for one media context, matches the entries against eight fixed
 * nodes, sorts the candidates, computes the nodes parent first and paints the results into opaque
 * RGB. Custom properties are resolved when a colour first asks for them, at the cost of a budget
 * that all Reads share. Entries, candidates and values point into the sheets and the PageSources,
 * which must therefore outlive the Cascade.
 */
#include "core/read/Cascade.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/CssColour.h"
#include "core/read/Ascii.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace reader {

using colour::CssColour;
using colour::Rgb;

namespace {

// --- What the page's colours depend on -------------------------------------

enum class Property {
    Color,
    BackgroundColor,
    BackgroundImage,
    OutlineColor,
    OutlineStyle,
    ColorScheme
};
// Size of the per-property arrays in Declared. IndexOf uses the enumerator values as indices, so
// this must equal their number.
constexpr std::size_t kPropertyCount = 6;

std::size_t IndexOf(Property property) {
    return static_cast<std::size_t>(property);
}

// The longhands a declaration sets, by its name; empty for any other.
std::vector<Property> LonghandsOf(std::string_view name) {
    // Names are compared as they stand, without case folding. The size of the result matters to
    // Winner and SupportsOf: one longhand means the value is read as that property, more than one
    // sends it to ShorthandParses.
    if (name == "color") {
        return {Property::Color};
    }
    if (name == "background-color") {
        return {Property::BackgroundColor};
    }
    if (name == "background-image") {
        return {Property::BackgroundImage};
    }
    if (name == "background") {
        return {Property::BackgroundColor, Property::BackgroundImage};
    }
    if (name == "outline-color") {
        return {Property::OutlineColor};
    }
    if (name == "outline-style") {
        return {Property::OutlineStyle};
    }
    if (name == "outline") {
        return {Property::OutlineColor, Property::OutlineStyle};
    }
    if (name == "color-scheme") {
        return {Property::ColorScheme};
    }
    // Stands for the six properties tracked here. ShorthandParses lets it through only with a wide
    // keyword or a var().
    if (name == "all") {
        return {Property::Color,        Property::BackgroundColor, Property::BackgroundImage,
                Property::OutlineColor, Property::OutlineStyle,    Property::ColorScheme};
    }
    return {};
}

// Custom property names are case-sensitive in CSS, so nothing is folded here or in the maps keyed
// by them.
bool IsCustom(std::string_view name) {
    return name.starts_with("--");
}

// --- Values as tokens --------------------------------------------------------

// One token of a value, with the sheet it comes from: after var()
// substitution a value mixes tokens of several declarations and sheets.
struct Piece {
    // Borrowed from the sheet's token vector, never owned, so a value can be copied and spliced
    // cheaply but must not outlive the sheet.
    const Token* token = nullptr;
    const StyleSheet* sheet = nullptr;
};
using Pieces = std::vector<Piece>;

// Collects pointers, not token copies. The range must lie within the sheet's tokens; an empty one
// gives an empty value.
Pieces PiecesOf(const StyleSheet& sheet, TokenRange range) {
    Pieces pieces;
    pieces.reserve(range.end - range.begin);
    for (std::size_t i = range.begin; i < range.end; ++i) {
        pieces.push_back({&sheet.tokens[i], &sheet});
    }
    return pieces;
}

// The counterpart of OpensBlock. Function has no closer of its own kind, as it ends with an
// ordinary closing parenthesis.
bool Closes(TokenType type) {
    return type == TokenType::CloseParen || type == TokenType::CloseSquare ||
           type == TokenType::CloseCurly;
}

// Just past the component value at `at`.
std::size_t PastComponent(const Pieces& pieces, std::size_t at, std::size_t end) {
    // A token that opens nothing is a component by itself, so the step is one.
    if (!OpensBlock(pieces[at].token->type)) {
        return at + 1;
    }
    // Counts openers up and closers down until the depth is back at zero. For calc( 1px ) the
    // function token makes it 1 and the parenthesis makes it 0, so the result is the index after
    // that parenthesis. The kinds of bracket are not compared, and a block left open runs to the
    // end.
    int depth = 0;
    for (std::size_t i = at; i < end; ++i) {
        const TokenType type = pieces[i].token->type;
        depth += OpensBlock(type) ? 1 : Closes(type) ? -1 : 0;
        if (depth == 0) {
            return i + 1;
        }
    }
    return end;
}

// Only the token is folded, so the word has to be passed in lower case; the same holds for
// IsFunction.
bool IsWord(const Piece& piece, std::string_view word) {
    return piece.token->type == TokenType::Ident && LowerAscii(piece.token->value) == word;
}

bool IsFunction(const Piece& piece, std::string_view name) {
    return piece.token->type == TokenType::Function && LowerAscii(piece.token->value) == name;
}

// The value's component values, white space left out: [begin, end) each.
std::vector<std::pair<std::size_t, std::size_t>> Components(const Pieces& pieces, std::size_t begin,
                                                            std::size_t end) {
    // White space between components is left out, but inside a function it stays part of that
    // component. The nine tokens of "1px calc(2px + 3px)" give [0, 1) and [2, 9).
    std::vector<std::pair<std::size_t, std::size_t>> components;
    for (std::size_t at = begin; at < end;) {
        const std::size_t next = PastComponent(pieces, at, end);
        if (pieces[at].token->type != TokenType::Whitespace) {
            components.emplace_back(at, next);
        }
        at = next;
    }
    return components;
}

// Nested tokens lie in the same flat list, so this finds a var() at any depth, such as one inside
// rgb().
bool ContainsVar(const Pieces& pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const Piece& piece) { return IsFunction(piece, "var"); });
}

// inherit, initial, unset, revert, revert-layer when it is the whole value.
std::optional<std::string> WideKeyword(const Pieces& pieces) {
    // The value must be exactly one token: a white space token beside the keyword would make it
    // two, which is why ValueOf trims what it has substituted.
    if (pieces.size() != 1 || pieces[0].token->type != TokenType::Ident) {
        return std::nullopt;
    }
    std::string word = LowerAscii(pieces[0].token->value);
    if (word == "inherit" || word == "initial" || word == "unset" || word == "revert" ||
        word == "revert-layer") {
        return word;
    }
    return std::nullopt;
}

// --- Colours of the browser itself ---------------------------------------------

struct SystemColour {
    // In lower case, since SystemColourValue compares without folding.
    std::string_view name;
    // Both values are packed as 0xRRGGBB and taken apart by RgbOf.
    std::uint32_t light;
    std::uint32_t dark;
};

// Chromium's system colours and link colours in each colour scheme.
constexpr auto kSystemColours = std::to_array<SystemColour>({
    {"canvas", 0xFFFFFF, 0x121212},
    {"canvastext", 0x000000, 0xFFFFFF},
    {"linktext", 0x0000EE, 0x9E9EFF},
    {"visitedtext", 0x551A8B, 0xD0ADF0},
    {"activetext", 0xFF0000, 0xFF0000},
    {"buttonface", 0xEFEFEF, 0x6B6B6B},
    {"buttontext", 0x000000, 0xFFFFFF},
    {"buttonborder", 0x767676, 0x6B6B6B},
    {"field", 0xFFFFFF, 0x3B3B3B},
    {"fieldtext", 0x000000, 0xFFFFFF},
    {"graytext", 0x808080, 0x808080},
    {"highlight", 0xB5D5FF, 0x99C8FF},
    {"highlighttext", 0x000000, 0x000000},
    {"mark", 0xFFFF00, 0x664E00},
    {"marktext", 0x000000, 0xFFFFFF},
    {"selecteditem", 0x0075FF, 0x99C8FF},
    {"selecteditemtext", 0xFFFFFF, 0x3B3B3B},
    {"accentcolor", 0x0075FF, 0x99C8FF},
    {"accentcolortext", 0xFFFFFF, 0x000000},
    {"-webkit-link", 0x0000EE, 0x9E9EFF},
    {"-webkit-activelink", 0xFF0000, 0xFF9E9E},
    {"-webkit-focus-ring-color", 0x101010, 0xEEEEEE},
});

// 0x551A8B becomes 85, 26, 139. Red is not masked, so the top byte has to be zero.
Rgb RgbOf(std::uint32_t value) {
    return {static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
}

// Bytes are scaled to 0..1 and made linear, the form in which CssColour keeps its channels; the
// result is fully opaque.
CssColour FromRgb(Rgb rgb) {
    return {colour::ToLinearSrgb(colour::Space::Srgb,
                                 {rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0}),
            1.0};
}

// The name must be in lower case already. An empty result tells the caller that the name is no
// system colour, which is different from black.
std::optional<std::uint32_t> SystemColourValue(std::string_view name, bool dark) {
    for (const SystemColour& system : kSystemColours) {
        if (name == system.name) {
            return dark ? system.dark : system.light;
        }
    }
    return std::nullopt;
}

// A name outside the table would come out black; the callers in this code pass names the table
// holds.
CssColour SystemCss(std::string_view name, bool dark) {
    return FromRgb(RgbOf(SystemColourValue(name, dark).value_or(0)));
}

// What a link is painted in where no rule of the page colours it.
CssColour DefaultLinkColour(LinkState state, bool dark) {
    // Unvisited and focused links share the default branch: focus brings a ring, not another text
    // colour.
    switch (state) {
    case LinkState::Visited:
        return SystemCss("visitedtext", dark);
    case LinkState::Active:
        return SystemCss("-webkit-activelink", dark);
    default:
        return SystemCss("-webkit-link", dark);
    }
}

// --- Colour values ----------------------------------------------------------------

// What a colour value depends on beside its tokens.
struct ColourContext {
    bool dark = false;   // the element's used colour scheme
    CssColour current{}; // currentcolor
    // Null where a value is only tested for validity, as in ParsesFor. ContextOf points it at the
    // cascade's own flag, so that real colour reads can report light-dark().
    bool* usedLightDark = nullptr;
};

// Bounds two recursions: fallbacks nested in fallbacks in Substitute, and selector lists nested in
// selectors in ListNames.
constexpr std::size_t kMostValueDepth = 32;

// A system colour by its name as written, for the colour reader.
std::optional<std::uint32_t> SystemColourWritten(std::string_view name, bool dark) {
    // Folds the name first, because the colour reader hands it over as written while the table is
    // in lower case.
    return SystemColourValue(LowerAscii(name), dark);
}

std::optional<CssColour> ColourOf(const Pieces& pieces, std::size_t begin, std::size_t end,
                                  const ColourContext& context) {
    // An empty range, such as a var() that gave no tokens, is never a colour.
    if (begin >= end) {
        return std::nullopt;
    }
    // The reader takes a list of token pointers, not a range, because after substitution
    // neighbouring pieces may come from different sheets.
    std::vector<const Token*> tokens;
    tokens.reserve(end - begin);
    for (std::size_t at = begin; at < end; ++at) {
        tokens.push_back(pieces[at].token);
    }
    return colour::ReadCssColour(
        tokens, {context.dark, context.current, context.usedLightDark, SystemColourWritten});
}

std::optional<CssColour> ColourOf(const Pieces& pieces, const ColourContext& context) {
    return ColourOf(pieces, 0, pieces.size(), context);
}

// --- Shorthands ----------------------------------------------------------------

constexpr auto kImageFunctions = std::to_array<std::string_view>({
    "url",
    "linear-gradient",
    "radial-gradient",
    "conic-gradient",
    "repeating-linear-gradient",
    "repeating-radial-gradient",
    "repeating-conic-gradient",
    "image-set",
    "-webkit-image-set",
    "-webkit-gradient",
    "-webkit-linear-gradient",
    "-webkit-radial-gradient",
    "-webkit-repeating-linear-gradient",
    "-webkit-repeating-radial-gradient",
    "cross-fade",
    "-webkit-cross-fade",
    "image",
    "element",
    "paint",
    "-moz-linear-gradient",
});

bool IsImage(const Piece& piece) {
    // An unquoted url(...) is a single Url token, while the quoted form is a Function token named
    // url. Both have to be caught, hence "url" in the list of functions as well.
    const Token& token = *piece.token;
    if (token.type == TokenType::Url || token.type == TokenType::BadUrl) {
        return true;
    }
    if (token.type != TokenType::Function) {
        return false;
    }
    const std::string name = LowerAscii(token.value);
    return std::find(kImageFunctions.begin(), kImageFunctions.end(), name) != kImageFunctions.end();
}

// Words a background layer may hold beside images and colours. A word outside this list is read as
// a colour, and if it is none the whole shorthand is dropped, so new keywords have to be added
// here.
constexpr auto kBackgroundWords = std::to_array<std::string_view>({
    "none",  "repeat", "repeat-x",   "repeat-y",    "no-repeat",   "space",   "round", "scroll",
    "fixed", "local",  "border-box", "padding-box", "content-box", "text",    "left",  "right",
    "top",   "bottom", "center",     "auto",        "cover",       "contain",
});

// Serves both outline-style and the outline shorthand, so the two accept the same words.
constexpr auto kOutlineStyles = std::to_array<std::string_view>({
    "none",
    "hidden",
    "dotted",
    "dashed",
    "solid",
    "double",
    "groove",
    "ridge",
    "inset",
    "outset",
    "auto",
});

// Covers positions and sizes; units are not looked at, as only the colour and the image matter to
// the caller.
bool IsLengthLike(const Token& token) {
    return token.type == TokenType::Dimension || token.type == TokenType::Percentage ||
           token.type == TokenType::Number;
}

// Goes by the function's name alone; the arguments are not checked.
bool IsMathFunction(const Piece& piece) {
    return IsFunction(piece, "calc") || IsFunction(piece, "min") || IsFunction(piece, "max") ||
           IsFunction(piece, "clamp");
}

// The colour and image layers of `background`; nullopt when it does not parse.
struct BackgroundValue {
    std::optional<CssColour> colour; // transparent when not given
    // True as soon as one layer holds an image, whichever it is.
    bool image = false;
};

std::optional<BackgroundValue> ReadBackground(const Pieces& pieces, const ColourContext& context) {
    // Splits the value at its top-level commas, then sorts each layer's components into images,
    // ignorable words and sizes, and at most one colour. PastComponent steps over whole functions,
    // so the commas in rgb(1, 2, 3) do not split a layer.
    BackgroundValue value;
    std::size_t layerStart = 0;
    std::vector<std::pair<std::size_t, std::size_t>> layers;
    for (std::size_t at = 0; at < pieces.size(); at = PastComponent(pieces, at, pieces.size())) {
        if (pieces[at].token->type == TokenType::Comma) {
            layers.emplace_back(layerStart, at);
            layerStart = at + 1;
        }
    }
    // The last layer has no comma after it, so it is added here; a value without commas is thus
    // one layer.
    layers.emplace_back(layerStart, pieces.size());
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const bool last = layer + 1 == layers.size();
        const auto components = Components(pieces, layers[layer].first, layers[layer].second);
        // An empty layer, as in "red,", makes the whole shorthand invalid, and so does an empty
        // value.
        if (components.empty()) {
            return std::nullopt;
        }
        for (const auto& [begin, end] : components) {
            const Piece& first = pieces[begin];
            const Token& token = *first.token;
            if (IsImage(first)) {
                value.image = true;
                continue;
            }
            // Sizes, positions and the slash between them are passed over without checking their
            // order, since they do not change a colour.
            if (IsLengthLike(token) || IsMathFunction(first) ||
                (token.type == TokenType::Delim && token.delim == '/') ||
                (token.type == TokenType::Ident &&
                 Among(kBackgroundWords, LowerAscii(token.value)))) {
                continue;
            }
            std::optional<CssColour> read = ColourOf(pieces, begin, end, context);
            // CSS allows the colour in the final layer alone, and once. "url(a.png), red" reads as
            // an image with red beneath it, while "red, url(a.png)" is rejected.
            if (!read || !last || value.colour) {
                return std::nullopt;
            }
            value.colour = read;
        }
    }
    return value;
}

std::optional<bool> ReadBackgroundImage(const Pieces& pieces) {
    // There are three outcomes: true for an image in some layer, false for "none", and no value at
    // all for something that is neither, so that the caller can drop the declaration.
    bool image = false;
    for (const auto& [begin, end] : Components(pieces, 0, pieces.size())) {
        const Piece& first = pieces[begin];
        if (IsImage(first)) {
            image = true;
        } else if (!IsWord(first, "none") && first.token->type != TokenType::Comma) {
            return std::nullopt;
        }
    }
    return image;
}

struct OutlineValue {
    std::optional<CssColour> colour; // currentcolor when not given
    // The shorthand resets what it leaves out, so "outline: red" has the style none and draws no
    // ring.
    std::string style = "none";
};

std::optional<OutlineValue> ReadOutline(const Pieces& pieces, const ColourContext& context) {
    // The parts may come in any order, each at most once, so every component is tried as a style,
    // then as a width, then as a colour. In "2px solid red" the first sets sawWidth, the second
    // the style and the third the colour.
    OutlineValue value;
    bool sawStyle = false;
    bool sawWidth = false;
    for (const auto& [begin, end] : Components(pieces, 0, pieces.size())) {
        const Piece& first = pieces[begin];
        const Token& token = *first.token;
        // Left empty for anything but an identifier; the empty text matches no style and no width
        // word, so such tokens fall through to the later tests.
        const std::string word = token.type == TokenType::Ident ? LowerAscii(token.value) : "";
        if (!sawStyle && Among(kOutlineStyles, word)) {
            value.style = word;
            sawStyle = true;
        } else if (!sawWidth && (token.type == TokenType::Dimension ||
                                 (token.type == TokenType::Number && token.number == 0) ||
                                 IsMathFunction(first) || word == "thin" || word == "medium" ||
                                 word == "thick")) {
            sawWidth = true;
        } else if (!value.colour) {
            // Whatever is neither style nor width has to be a colour. A second style word also
            // ends up here, where it fails the value.
            value.colour = ColourOf(pieces, begin, end, context);
            if (!value.colour) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    // A value with no part at all is not an outline.
    if (!sawStyle && !sawWidth && !value.colour) {
        return std::nullopt;
    }
    return value;
}

// With both flags false it means "normal", the state of a page that asks for no scheme.
struct SchemeValue {
    bool light = false;
    bool dark = false;
};

std::optional<SchemeValue> ReadColorScheme(const Pieces& pieces) {
    // "light dark" sets both flags. Words other than these two change nothing, so "only dark"
    // gives dark alone.
    SchemeValue value;
    const auto components = Components(pieces, 0, pieces.size());
    if (components.empty()) {
        return std::nullopt;
    }
    for (const auto& [begin, end] : components) {
        const Token& token = *pieces[begin].token;
        if (token.type != TokenType::Ident || end != begin + 1) {
            return std::nullopt;
        }
        const std::string word = LowerAscii(token.value);
        // "normal" by itself is valid and returns with both flags still false, which differs from
        // the empty result of a value that does not parse.
        if (word == "normal" && components.size() == 1) {
            return value;
        }
        value.light = value.light || word == "light";
        value.dark = value.dark || word == "dark";
    }
    return value;
}

// Whether the declaration can stand at all: one that does not parse is
// dropped before the cascade, so that an earlier one wins instead, as
// browsers drop a value they do not know.
bool ParsesFor(Property property, const Pieces& pieces) {
    // A value with var() cannot be judged before substitution, so it stands and may win. If it
    // fails later, it is invalid at computed-value time and no earlier declaration takes its
    // place.
    if (ContainsVar(pieces) || WideKeyword(pieces)) {
        return true;
    }
    // A default context is enough: only whether the value reads counts here, and the colour itself
    // is thrown away.
    const ColourContext context;
    switch (property) {
    case Property::Color:
    case Property::BackgroundColor:
    case Property::OutlineColor:
        return ColourOf(pieces, context).has_value();
    case Property::BackgroundImage:
        return ReadBackgroundImage(pieces).has_value();
    case Property::OutlineStyle:
        return pieces.size() == 1 && pieces[0].token->type == TokenType::Ident &&
               Among(kOutlineStyles, LowerAscii(pieces[0].token->value));
    case Property::ColorScheme:
        return ReadColorScheme(pieces).has_value();
    }
    return false;
}

bool ShorthandParses(std::string_view name, const Pieces& pieces) {
    // Follows ParsesFor: values with var() and wide keywords stand unread, for each shorthand
    // including "all".
    if (ContainsVar(pieces) || WideKeyword(pieces)) {
        return true;
    }
    const ColourContext context;
    if (name == "background") {
        return ReadBackground(pieces, context).has_value();
    }
    if (name == "outline") {
        return ReadOutline(pieces, context).has_value();
    }
    return false; // "all" takes the wide keywords alone
}

} // namespace

// The gathered rules' parts: named, not anonymous, since the cascade's
// own state holds them.
namespace gathered {

// --- Gathered rules ------------------------------------------------------------

struct Condition {
    // One @media or @supports test, or the like from an import or a sheet's media attribute.
    // Nested conditions form a chain through parent, and an entry needs to name only the innermost
    // one.
    enum class Kind { Media, Supports };
    Kind kind = Kind::Media;
    const StyleSheet* sheet = nullptr;
    // The tokens of the test itself, in the sheet above. For an import these lie in the importing
    // sheet, not in the imported one.
    TokenRange range;
    // Index into Gathered::conditions, or -1 for none. A parent is pushed before its children, so
    // the chain runs to lower indices and ends.
    int parent = -1;
};

struct Layer {
    int parent = -1;
    // Indices into Gathered::layers, in order of first appearance; RankLayers derives the strength
    // of the layers from that order.
    std::vector<std::pair<std::string, int>> children; // named, and anonymous with ""
    // Zero until RankLayers fills it in. The higher rank wins for normal declarations, the lower
    // one for important ones.
    long rank = 0;
};

enum class Origin { Rule, StyleAttribute, BodyHint };

// A block of declarations with all that decides whether it applies and how strongly, so that
// SchemeCascade can go through a flat list and never needs the tree of rules. Its pointers are
// borrowed from the sheets and from the deques in Gathered.
struct Entry {
    Origin origin = Origin::Rule;
    const StyleSheet* sheet = nullptr;
    // The address matters too: WalkStyleRule recognises the entry it has just added by it, and Add
    // measures a declaration's position from its start.
    const std::vector<Declaration>* declarations = nullptr;
    const SelectorList* selectors = nullptr; // null for the style attributes and hints
    // A rule that sets custom properties alone has its selectors parsed
    // only once every sheet is walked and some var() is known to name one.
    bool selectorsLater = false;
    // This flag and nestingSpecificity keep what the walk knew about the enclosing rule, for the
    // selectors that ParseLaterSelectors parses after the walk is over.
    bool nested = false;
    Specificity nestingSpecificity = 0;
    // What & stands for in this entry's selectors; null outside nested rules.
    const ParentSelectors* parent = nullptr;
    // Innermost condition as an index, or -1 when the entry applies in any case.
    int condition = -1;
    // Layer 0 is the root, which holds the rules outside any @layer.
    int layer = 0;
    // The place in source order across all sheets. It is kept when ParseLaterSelectors erases
    // entries, so gaps may arise, but the order still holds.
    std::size_t order = 0;
    TokenRange prelude;
    std::size_t line = 0;
    const std::string* file = nullptr;
    Element element = Element::Html; // for the style attributes and hints
};

} // namespace gathered

using namespace gathered;

struct Cascade::Gathered {
    const PageSources* sources = nullptr;
    // Deques, since entries, ParentSelectors and Places keep pointers to the elements: adding at
    // the end of a deque leaves those valid, where a vector could move them.
    std::deque<SelectorList> lists;
    std::deque<ParentSelectors> parents;
    std::deque<std::string> files;
    std::vector<Condition> conditions;
    std::vector<Entry> entries;
    // Starts with the root layer, so index 0 exists before the first rule is walked.
    std::vector<Layer> layers{Layer{}};
    // The files of the linked and imported sheets being walked, outermost first.
    std::vector<std::string_view> importChain;
    bool asksColourScheme = false;
    bool droppedCustoms = false; // rules that set only custom properties no var() names
    // Token copies that var() may still cost, counted down over all Reads together. It bounds
    // values that double at every step, such as --b: var(--a) var(--a).
    std::size_t varBudget = 0;
    // The custom properties some var() names: no other can reach a colour.
    std::unordered_set<std::string_view> usedCustoms;
    // Custom properties registered by @property, the last valid rule for
    // each name.
    struct Registered {
        bool inherits = true;
        const StyleSheet* sheet = nullptr;
        // In the sheet above. An empty range stands for no initial value, which InitialOf turns
        // into a null value.
        TokenRange initial; // empty: the guaranteed-invalid value
    };
    std::unordered_map<std::string_view, Registered> registered;

    void Register(const Rule& rule, const StyleSheet& sheet) {
        // The prelude must be exactly one custom property name once trimmed; any other @property
        // rule is passed over.
        const TokenRange name = Trimmed(sheet, rule.prelude);
        if (name.end != name.begin + 1 || sheet.tokens[name.begin].type != TokenType::Ident ||
            !IsCustom(sheet.tokens[name.begin].value)) {
            return;
        }
        std::optional<std::string> syntax;
        std::optional<bool> inherits;
        Registered registration{true, &sheet, {}};
        for (const Declaration& declaration : rule.declarations) {
            const TokenRange value = Trimmed(sheet, declaration.value);
            // Set only when the value is a single token, since syntax and inherits take nothing
            // longer. The initial value may have any length and does not go through it.
            const Token* only = value.end == value.begin + 1 ? &sheet.tokens[value.begin] : nullptr;
            if (declaration.name == "syntax" && only != nullptr &&
                only->type == TokenType::String) {
                syntax = std::string(only->value);
            } else if (declaration.name == "inherits" && only != nullptr &&
                       only->type == TokenType::Ident) {
                const std::string word = LowerAscii(only->value);
                if (word == "true" || word == "false") {
                    inherits = word == "true";
                }
            } else if (declaration.name == "initial-value") {
                registration.initial = value;
            }
        }
        // Without syntax and inherits the rule is invalid; only the
        // universal syntax may go without an initial value.
        const bool universal = syntax && std::count(syntax->begin(), syntax->end(), '*') == 1 &&
                               syntax->find_first_not_of(" \t\n*") == std::string::npos;
        // With the syntax "<color>" a rule without initial-value is dropped here, while with "*"
        // it stands and has no initial value.
        if (!syntax || !inherits || (!universal && registration.initial.empty())) {
            return;
        }
        registration.inherits = *inherits;
        registered[sheet.tokens[name.begin].value] = registration;
    }

    void NoteUsedCustoms(const StyleSheet& sheet) {
        // Goes through all tokens of the sheet, not just the values of declarations. A name noted
        // needlessly costs a little work, but one passed over would have its declarations
        // discarded by Add and ParseLaterSelectors.
        const auto& tokens = sheet.tokens;
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            if (tokens[at].type != TokenType::Function ||
                !SameIgnoringCase(tokens[at].value, "var")) {
                continue;
            }
            std::size_t name = at + 1;
            // White space may stand between the parenthesis and the name, as in var( --a ).
            while (name < tokens.size() && tokens[name].type == TokenType::Whitespace) {
                ++name;
            }
            if (name < tokens.size() && tokens[name].type == TokenType::Ident) {
                usedCustoms.insert(tokens[name].value);
            }
        }
    }

    // Where the walk stands: it is handed down as a const reference, and each block copies it and
    // changes the copy, so leaving a block needs nothing undone.
    struct Place {
        const StyleSheet* sheet = nullptr;
        const std::string* file = nullptr;
        std::size_t lineOffset = 0; // a <style> element's lines before it
        int condition = -1;
        int layer = 0;
        const SelectorList* styleList = nullptr;       // the enclosing style rule's
        const ParentSelectors* styleParent = nullptr;  // what & means in that rule
        const ParentSelectors* nestedParent = nullptr; // what & means inside it
    };

    // Keeps out rules that touch none of the tracked properties, so that Collect does not match
    // their selectors. An empty block counts as uninteresting.
    [[nodiscard]] bool Interesting(const std::vector<Declaration>& declarations) const {
        return std::any_of(declarations.begin(), declarations.end(), [](const Declaration& d) {
            return IsCustom(d.name) || !LonghandsOf(d.name).empty();
        });
    }

    void AddEntry(const Place& place, const std::vector<Declaration>& declarations,
                  const SelectorList* selectors, const ParentSelectors* parent, TokenRange prelude,
                  std::size_t line) {
        // Nothing may be added here, so a caller that goes on to change entries.back() first has
        // to check that it is its own entry.
        if (!Interesting(declarations)) {
            return;
        }
        Entry entry;
        entry.sheet = place.sheet;
        entry.declarations = &declarations;
        entry.selectors = selectors;
        entry.parent = parent;
        entry.condition = place.condition;
        entry.layer = place.layer;
        // Nothing is erased during the walk, so the size gives each entry a higher number than
        // those before it.
        entry.order = entries.size();
        entry.prelude = prelude;
        entry.line = line + place.lineOffset;
        entry.file = place.file;
        entries.push_back(entry);
    }

    int LayerChild(int parent, const std::string& name) {
        // A named layer is reopened when its parent has it already, while an anonymous one is new
        // every time and can never be added to later.
        if (!name.empty()) {
            for (const auto& [childName, child] :
                 layers[static_cast<std::size_t>(parent)].children) {
                if (childName == name) {
                    return child;
                }
            }
        }
        const int child = static_cast<int>(layers.size());
        layers.push_back(Layer{parent, {}, 0});
        // The parent is looked up by index again, because the push_back may have moved the vector
        // and with it every Layer.
        layers[static_cast<std::size_t>(parent)].children.emplace_back(name, child);
        return child;
    }

    // "a.b.c" from the tokens [begin, end), each part registered under the last.
    int LayerPath(const StyleSheet& sheet, std::size_t begin, std::size_t end, int from) {
        // The dots are not identifiers and are stepped over. For "a.b" from the root, a is found
        // or made under layer 0 and b under a; without any name the starting layer comes back.
        int layer = from;
        for (std::size_t at = begin; at < end; ++at) {
            const Token& token = sheet.tokens[at];
            if (token.type == TokenType::Ident) {
                layer = LayerChild(layer, std::string(token.value));
            }
        }
        return layer;
    }

    void Walk(const std::vector<Rule>& rules, const Place& place, std::size_t depth) {
        // CSS takes an @import only ahead of other rules. @charset and the blockless form of
        // @layer may precede it, so these leave the flag set, while any other rule clears it.
        bool onlyImportsSoFar = true;
        for (const Rule& rule : rules) {
            if (rule.kind == Rule::Kind::At) {
                WalkAtRule(rule, place, onlyImportsSoFar, depth);
                if (rule.name != "import" && rule.name != "charset" &&
                    !(rule.name == "layer" && !rule.hasBlock)) {
                    onlyImportsSoFar = false;
                }
                continue;
            }
            onlyImportsSoFar = false;
            if (rule.kind == Rule::Kind::NestedDeclarations) {
                // Such declarations belong to the style rule around them, so they take its
                // selectors and its own meaning of &, not the one for rules nested inside it.
                // Outside a style rule they have no element to apply to.
                if (place.styleList != nullptr) {
                    AddEntry(place, rule.declarations, place.styleList, place.styleParent,
                             rule.prelude, rule.line);
                }
                continue;
            }
            WalkStyleRule(rule, place, depth);
        }
    }

    static bool OnlyCustoms(const std::vector<Declaration>& declarations) {
        // Also true for an empty list, in which case AddEntry adds nothing.
        return std::all_of(declarations.begin(), declarations.end(),
                           [](const Declaration& d) { return IsCustom(d.name); });
    }

    [[nodiscard]] bool UsesAny(const std::vector<Declaration>& declarations) const {
        return std::any_of(declarations.begin(), declarations.end(),
                           [this](const Declaration& d) { return usedCustoms.contains(d.name); });
    }

    void WalkStyleRule(const Rule& rule, const Place& place, std::size_t depth) {
        const bool nested = place.styleList != nullptr;
        // What an & in the nested selectors weighs: the highest specificity in the enclosing
        // rule's list.
        const Specificity nesting = nested ? HighestSpecificity(*place.styleList) : 0;
        if (rule.rules.empty() && OnlyCustoms(rule.declarations)) {
            // Entered without selectors, but in its proper place in the order. Style sheets may
            // define hundreds of custom properties that nothing uses, and whether some var() names
            // these is known only after the last sheet.
            AddEntry(place, rule.declarations, nullptr, place.nestedParent, rule.prelude,
                     rule.line);
            // An empty rule adds no entry, and then the last one belongs to another rule and must
            // stay as it is. Comparing the address of the declarations tells the two cases apart.
            if (!entries.empty() && entries.back().declarations == &rule.declarations) {
                entries.back().selectorsLater = true;
                entries.back().nested = nested;
                entries.back().nestingSpecificity = nesting;
            }
            return;
        }
        std::optional<SelectorList> list =
            ParseSelectorList(*place.sheet, rule.prelude, nested, nesting);
        // One selector list that does not parse drops the rule with everything nested in it.
        if (!list) {
            return;
        }
        // Stored before the entry is made, for both the entry and the nested rules point at the
        // stored list.
        lists.push_back(std::move(*list));
        const SelectorList* own = &lists.back();
        AddEntry(place, rule.declarations, own, place.nestedParent, rule.prelude, rule.line);
        if (rule.rules.empty()) {
            return;
        }
        // Links this rule's selectors to what & means in them, so a matcher can follow & outward
        // through several levels of nesting.
        parents.push_back(ParentSelectors{own, place.nestedParent});
        Place inner = place;
        // Declarations nested in this rule use its list with its own parent, while rules nested in
        // it see this list as their &. That is why styleParent and nestedParent differ by one
        // level.
        inner.styleList = own;
        inner.styleParent = place.nestedParent;
        inner.nestedParent = &parents.back();
        Walk(rule.rules, inner, depth + 1);
    }

    void WalkAtRule(const Rule& rule, const Place& place, bool importAllowed, std::size_t depth) {
        const StyleSheet& sheet = *place.sheet;
        Place inner = place;
        // Appends the condition under the current one and makes it the innermost for all that the
        // block holds.
        const auto conditionAs = [&](Condition::Kind kind) {
            conditions.push_back(Condition{kind, &sheet, rule.prelude, place.condition});
            inner.condition = static_cast<int>(conditions.size()) - 1;
        };
        if (rule.name == "media") {
            // Once true it stays true. It is noted whether or not the block ever applies.
            asksColourScheme = asksColourScheme || reader::AsksColourScheme(sheet, rule.prelude);
            conditionAs(Condition::Kind::Media);
        } else if (rule.name == "supports") {
            conditionAs(Condition::Kind::Supports);
        } else if (rule.name == "layer") {
            if (!rule.hasBlock) {
                std::size_t start = rule.prelude.begin;
                // Runs one step past the last token so that the final name is handled like those
                // before a comma; the end is tested first, so no token is read there. "a, b.c"
                // registers a, then b with c beneath it.
                for (std::size_t at = rule.prelude.begin; at <= rule.prelude.end; ++at) {
                    if (at == rule.prelude.end || sheet.tokens[at].type == TokenType::Comma) {
                        // The statement adds no rules, but it fixes the order in which the layers
                        // first appear, and so their strength.
                        LayerPath(sheet, start, at, place.layer);
                        start = at + 1;
                    }
                }
                return;
            }
            inner.layer = rule.prelude.empty()
                              ? LayerChild(place.layer, "")
                              : LayerPath(sheet, rule.prelude.begin, rule.prelude.end, place.layer);
        } else if (rule.name == "property") {
            Register(rule, sheet);
            return;
        } else if (rule.name == "import") {
            if (importAllowed && place.styleList == nullptr) {
                WalkImport(rule, place, depth);
            }
            return;
        } else {
            // @container, @scope, @starting-style and the rest hold nothing
            // the plain page takes.
            return;
        }
        // Declarations straight inside a nested @media, @supports or @layer apply to the elements
        // of the style rule around it, now under the inner condition or layer.
        if (!rule.declarations.empty() && place.styleList != nullptr) {
            AddEntry(inner, rule.declarations, place.styleList, place.styleParent, rule.prelude,
                     rule.line);
        }
        Walk(rule.rules, inner, depth + 1);
    }

    void WalkImport(const Rule& rule, const Place& place, std::size_t depth) {
        const StyleSheet& sheet = *place.sheet;
        // Reads the prelude from left to right: the address, then the optional layer, then
        // supports(), and what remains is the media list. Each part narrows the Place with which
        // the imported rules are walked.
        std::size_t at = rule.prelude.begin;
        if (at >= rule.prelude.end) {
            return;
        }
        const Token& first = sheet.tokens[at];
        std::string address;
        if (first.type == TokenType::Url || first.type == TokenType::String) {
            address = first.value;
            ++at;
        } else if (first.type == TokenType::Function && LowerAscii(first.value) == "url") {
            // Handles the quoted form, where the address is a String token between the
            // parentheses. The second bound keeps the loop inside the tokens whatever the closer
            // says.
            for (std::size_t i = at + 1; i < sheet.closer[at] && i < sheet.tokens.size(); ++i) {
                if (sheet.tokens[i].type == TokenType::String) {
                    address = sheet.tokens[i].value;
                }
            }
            // Goes on after the closing parenthesis but never past the prelude.
            at = std::min(sheet.closer[at] + 1, rule.prelude.end);
        } else {
            return;
        }
        PageSources::Imported imported;
        // The callback may be unset, and depth grows with each import and each nested block. In
        // either case imported stays empty and the walk stops below.
        if (sources->importSheet && depth < kMostNestingDepth) {
            imported = sources->importSheet(address, place.file == nullptr ? "" : *place.file);
        }
        if (imported.sheet == nullptr) {
            return; // the reader of the page has said why
        }
        // A sheet that imports itself, directly or through others, adds
        // nothing the second time; browsers pass the import over.
        if (std::find(importChain.begin(), importChain.end(), imported.file) != importChain.end()) {
            return;
        }
        // The imported sheet's var() names must be known before ParseLaterSelectors runs, as they
        // may refer to custom properties of any other sheet.
        NoteUsedCustoms(*imported.sheet);
        Place inner = place;
        inner.sheet = imported.sheet;
        // Lines count from the top of the imported file, so the offset of the importing style
        // element must not carry over.
        inner.lineOffset = 0;
        // Kept in the deque because the entries hold a pointer to the name and importChain a view
        // of it, both longer than imported lives.
        files.push_back(std::move(imported.file));
        inner.file = &files.back();
        // layer, layer(name), supports(...), then the media list.
        while (at < rule.prelude.end && sheet.tokens[at].type == TokenType::Whitespace) {
            ++at;
        }
        if (at < rule.prelude.end) {
            const Token& token = sheet.tokens[at];
            if (token.type == TokenType::Ident && LowerAscii(token.value) == "layer") {
                // A bare "layer" makes a new anonymous layer for this import.
                inner.layer = LayerChild(place.layer, "");
                ++at;
            } else if (token.type == TokenType::Function && LowerAscii(token.value) == "layer") {
                // Takes the name between the parentheses and registers it beneath the layer in
                // which the import stands.
                inner.layer = LayerPath(sheet, at + 1, sheet.closer[at], place.layer);
                at = std::min(sheet.closer[at] + 1, rule.prelude.end);
            }
        }
        while (at < rule.prelude.end && sheet.tokens[at].type == TokenType::Whitespace) {
            ++at;
        }
        if (at < rule.prelude.end && sheet.tokens[at].type == TokenType::Function &&
            LowerAscii(sheet.tokens[at].value) == "supports") {
            // The range leaves out the parentheses of supports(). Its parent is the condition
            // around the import, and the media list below in turn takes this one as parent, so all
            // of them have to hold.
            conditions.push_back(Condition{
                Condition::Kind::Supports, &sheet, {at + 1, sheet.closer[at]}, inner.condition});
            inner.condition = static_cast<int>(conditions.size()) - 1;
            at = std::min(sheet.closer[at] + 1, rule.prelude.end);
        }
        // Without a media list no condition is added, and the import applies wherever its parents
        // do.
        if (!Trimmed(sheet, {at, rule.prelude.end}).empty()) {
            asksColourScheme =
                asksColourScheme || reader::AsksColourScheme(sheet, {at, rule.prelude.end});
            conditions.push_back(
                Condition{Condition::Kind::Media, &sheet, {at, rule.prelude.end}, inner.condition});
            inner.condition = static_cast<int>(conditions.size()) - 1;
        }
        importChain.emplace_back(*inner.file);
        Walk(imported.sheet->rules, inner, depth + 1);
        // Removed again after the walk, so only a sheet still being walked is refused; two sheets
        // side by side may import the same file.
        importChain.pop_back();
    }

    // The rules left for later: those whose custom properties some var()
    // names get their selectors, the others go.
    void ParseLaterSelectors() {
        std::erase_if(entries, [this](Entry& entry) {
            if (!entry.selectorsLater) {
                return false;
            }
            if (!UsesAny(*entry.declarations)) {
                // The rule goes, but FoundAnything still has to report that the page had styles.
                droppedCustoms = true;
                return true;
            }
            std::optional<SelectorList> list = ParseSelectorList(
                *entry.sheet, entry.prelude, entry.nested, entry.nestingSpecificity);
            if (!list) {
                return true;
            }
            lists.push_back(std::move(*list));
            // From here on every entry left has selectors, which Collect relies on when it
            // dereferences them.
            entry.selectors = &lists.back();
            return false;
        });
    }

    // Later layers win; a layer's own rules come after its sublayers', and
    // rules outside any layer after all.
    void RankLayers() {
        // Walks the layer tree without recursion and numbers each layer after its children. With
        // layers a, a.x and b the ranks are a.x 0, a 1, b 2 and the root 3.
        long next = 0;
        std::vector<std::pair<int, std::size_t>> stack{{0, 0}};
        while (!stack.empty()) {
            auto& [layer, child] = stack.back();
            Layer& node = layers[static_cast<std::size_t>(layer)];
            if (child < node.children.size()) {
                const int next_child = node.children[child].second;
                // Advanced before the emplace_back, which may move the stack's storage and leave
                // this reference dangling.
                ++child;
                stack.emplace_back(next_child, 0);
                continue;
            }
            node.rank = next++;
            stack.pop_back();
        }
    }
};

namespace {

// --- The cascade for one scheme ---------------------------------------------------

struct Priority {
    // The fields are compared from top to bottom, so a later one counts only when all those before
    // it are equal. Their order is the order of the cascade.
    int important = 0;
    int attached = 0; // the style attribute beats every rule
    // The layer's rank, negated for important declarations, among which the earlier layer wins.
    long layer = 0;
    Specificity specificity = 0;
    long order = 0;    // the rule's
    long position = 0; // the declaration's within its rule
    friend bool operator<(const Priority& a, const Priority& b) {
        return std::tie(a.important, a.attached, a.layer, a.specificity, a.order, a.position) <
               std::tie(b.important, b.attached, b.layer, b.specificity, b.order, b.position);
    }
};

// Either a declaration with its entry, or a BODY attribute in hint with the other two pointers
// null. Code therefore has to test hint before it touches entry or declaration.
struct Candidate {
    const Declaration* declaration = nullptr;
    const Entry* entry = nullptr;
    Priority priority;
    const BodyHint* hint = nullptr;
};

// In the same order as the link nodes of Node, because TargetOf and DefaultColour index it by a
// node's distance from Node::Link.
constexpr std::array<LinkState, 4> kLinkStates = {LinkState::Unvisited, LinkState::Visited,
                                                  LinkState::Active, LinkState::Focused};

// The elements in the order they are computed, each after its parent.
enum class Node { Html, Body, Paragraph, LinkParagraph, Link, Visited, Active, Focused };
constexpr std::size_t kNodeCount = 8;

// Read computes in this order. Each node takes values from its parent, so a parent has to stand
// before its children.
constexpr std::array<Node, kNodeCount> kNodes = {Node::Html,          Node::Body,   Node::Paragraph,
                                                 Node::LinkParagraph, Node::Link,   Node::Visited,
                                                 Node::Active,        Node::Focused};

std::size_t IndexOf(Node node) {
    return static_cast<std::size_t>(node);
}

MatchTarget TargetOf(Node node, const PlainPage& page) {
    switch (node) {
    case Node::Html:
        return {Element::Html, LinkState::Unvisited, &page};
    case Node::Body:
        return {Element::Body, LinkState::Unvisited, &page};
    case Node::Paragraph:
        return {Element::Paragraph, LinkState::Unvisited, &page};
    case Node::LinkParagraph:
        return {Element::LinkParagraph, LinkState::Unvisited, &page};
    default:
        // For Node::Active the index is 6 - 4 = 2, which is LinkState::Active.
        return {Element::Link, kLinkStates[IndexOf(node) - IndexOf(Node::Link)], &page};
    }
}

std::optional<Node> ParentNode(Node node) {
    switch (node) {
    case Node::Html:
        return std::nullopt;
    case Node::Body:
        return Node::Html;
    case Node::Paragraph:
    case Node::LinkParagraph:
        return Node::Body;
    default:
        // The four link nodes are one link in four states, so they share one parent.
        return Node::LinkParagraph;
    }
}

bool IsLink(Node node) {
    // Holds because the link nodes are the last enumerators of Node; a node added after them would
    // count as a link.
    return IndexOf(node) >= IndexOf(Node::Link);
}

struct Declared {
    // After Collect each list is sorted with the strongest first, and all are kept, because Winner
    // may have to pass over some that do not parse.
    std::array<std::vector<Candidate>, kPropertyCount> properties;
    // Just the strongest candidate is kept for each name: any tokens will do for a custom
    // property, so there is no weaker one to turn to.
    std::unordered_map<std::string_view, Candidate> customs; // names point into the sheets
};

struct ComputedColour {
    CssColour colour{};
    // Travels with the colour when it is inherited, so a paragraph's text can still name the rule
    // on body that set it. By default it names no rule of the page.
    ColourSource source;
};

using CustomValue = std::shared_ptr<const Pieces>; // null: no value (guaranteed-invalid)

struct Computed {
    // The custom properties declared on this element that a colour has
    // asked for so far; the others are looked up on the ancestors.
    std::unordered_map<std::string_view, CustomValue> customs;
    SchemeValue scheme;
    bool dark = false; // used colour scheme
    ComputedColour color;
    ComputedColour background; // alpha 0 when transparent
    bool backgroundImage = false;
    // Stays empty when the page draws no ring of its own.
    std::optional<ComputedColour> outline; // the focused link's, when the page sets one
};

// A selector as written, each run of white space one space, for a message.
std::string OnOneLine(std::string_view text) {
    std::string out;
    bool space = false;
    for (const char c : text) {
        const bool isSpace = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        if (isSpace) {
            // Written only once another character follows, so white space at the end disappears,
            // and the test on out drops it at the start.
            space = true;
            continue;
        }
        if (space && !out.empty()) {
            out += ' ';
        }
        space = false;
        out += c;
    }
    return out;
}

ColourSource SourceOf(const Candidate& candidate) {
    ColourSource source;
    // Has to come first, for a hint has no entry.
    if (candidate.hint != nullptr) {
        source.kind = ColourSource::Kind::BodyAttribute;
        source.selector = candidate.hint->name;
        return source;
    }
    const Entry& entry = *candidate.entry;
    if (entry.origin == Origin::StyleAttribute) {
        source.kind = ColourSource::Kind::StyleAttribute;
        source.selector = entry.element == Element::Html ? "html" : "body";
        return source;
    }
    source.kind = ColourSource::Kind::Rule;
    source.selector = OnOneLine(reader::SourceOf(*entry.sheet, entry.prelude));
    source.line = entry.line;
    if (entry.file != nullptr) {
        source.file = *entry.file;
    }
    return source;
}

// Does the work of a single Read: it collects, computes and assembles once for one media context
// and one page. The gathered rules stay unchanged; all it alters outside itself is the shared
// budget.
class SchemeCascade {
public:
    SchemeCascade(const Cascade::Gathered& gathered, const MediaContext& media,
                  const PlainPage& page, std::size_t& budget)
        : gathered_(gathered), media_(media), page_(page), budget_(budget),
          truth_(gathered.conditions.size(), -1) {}

    CascadeReading Read() {
        // Collect has to finish first, because Winner relies on sorted lists and LookUp on the
        // complete set of custom properties.
        Collect();
        for (const Node node : kNodes) {
            Compute(node);
        }
        return Assemble();
    }

private:
    bool ConditionHolds(int index) {
        // The end of the chain: an entry without conditions always applies.
        if (index < 0) {
            return true;
        }
        auto& truth = truth_[static_cast<std::size_t>(index)];
        // -1 means not tested yet, 0 false and 1 true, so a condition shared by many rules is
        // worked out once.
        if (truth < 0) {
            const Condition& condition = gathered_.conditions[static_cast<std::size_t>(index)];
            // The parent is tested first, and when it fails the test itself is skipped: a nested
            // condition holds only inside one that holds.
            bool holds = ConditionHolds(condition.parent);
            if (holds) {
                holds = condition.kind == Condition::Kind::Media
                            ? MatchMediaList(*condition.sheet, condition.range, media_)
                            : MatchSupports(*condition.sheet, condition.range,
                                            SupportsOf(*condition.sheet));
            }
            truth = holds ? 1 : 0;
        }
        return truth == 1;
    }

    static Supports SupportsOf(const StyleSheet& sheet) {
        // Answers @supports with the same parsers that judge declarations, so a page gets a yes
        // only for colours this code can also read.
        Supports supports;
        supports.declaration = [&sheet](std::string_view property, TokenRange value) {
            if (IsCustom(property)) {
                return true;
            }
            // Other browsers' prefixes are not this one's.
            if (property.starts_with("-moz-") || property.starts_with("-ms-") ||
                property.starts_with("-o-")) {
                return false;
            }
            const Pieces pieces = PiecesOf(sheet, value);
            const std::vector<Property> longhands = LonghandsOf(property);
            // A single longhand is tested as that property and a shorthand by its own parser, just
            // as Winner does it.
            if (longhands.size() == 1) {
                return ParsesFor(longhands[0], pieces);
            }
            if (!longhands.empty()) {
                return ShorthandParses(property, pieces);
            }
            // A property that is not tracked here counts as supported as long as it has some
            // value.
            return !pieces.empty();
        };
        supports.selector = [&sheet](TokenRange selector) {
            return ParseSelectorList(sheet, selector, false).has_value();
        };
        return supports;
    }

    // Files one declaration under the node with its full priority: custom properties by name, the
    // rest under every longhand they set.
    void Add(Node node, const Entry& entry, const Declaration& declaration,
             Specificity specificity) {
        Candidate candidate;
        candidate.declaration = &declaration;
        candidate.entry = &entry;
        const long rank = gathered_.layers[static_cast<std::size_t>(entry.layer)].rank;
        candidate.priority.important = declaration.important ? 1 : 0;
        candidate.priority.attached = entry.origin == Origin::StyleAttribute ? 1 : 0;
        // Importance turns the order of the layers round. With ranks 0 for a, 1 for b and 2 for
        // unlayered rules, important declarations get 0, -1 and -2, so a wins.
        candidate.priority.layer = declaration.important ? -rank : rank;
        candidate.priority.specificity = specificity;
        candidate.priority.order = static_cast<long>(entry.order);
        // The distance from the start of the list is the declaration's index, so it must be an
        // element of entry.declarations and not a copy.
        candidate.priority.position = &declaration - entry.declarations->data();
        Declared& declared = declared_[IndexOf(node)];
        if (IsCustom(declaration.name)) {
            // No var() asks for this name, so it can reach no colour.
            if (!gathered_.usedCustoms.contains(declaration.name)) {
                return;
            }
            auto [it, inserted] = declared.customs.try_emplace(declaration.name, candidate);
            if (!inserted && it->second.priority < candidate.priority) {
                it->second = candidate;
            }
            return;
        }
        // A shorthand becomes a candidate for each of its longhands; its value is taken apart only
        // when one of them is computed.
        for (const Property property : LonghandsOf(declaration.name)) {
            declared.properties[IndexOf(property)].push_back(candidate);
        }
    }

    void Collect() {
        for (const Entry& entry : gathered_.entries) {
            if (!ConditionHolds(entry.condition)) {
                continue;
            }
            // The same rule may match several nodes, with a different specificity for each, so
            // every node is asked separately.
            for (const Node node : kNodes) {
                const std::optional<Specificity> specificity =
                    MatchSelectorList(*entry.selectors, TargetOf(node, page_), entry.parent);
                if (!specificity) {
                    continue;
                }
                for (const Declaration& declaration : *entry.declarations) {
                    Add(node, entry, declaration, *specificity);
                }
            }
        }
        // Added before the sort, so style attributes and BODY attributes are ranked together with
        // the rules.
        AddAttached();
        for (Declared& declared : declared_) {
            for (auto& candidates : declared.properties) {
                // Strongest first, which lets Winner take the first candidate that parses.
                std::stable_sort(
                    candidates.begin(), candidates.end(),
                    [](const Candidate& a, const Candidate& b) { return b.priority < a.priority; });
            }
        }
    }

    // The style attributes of html and body, and the BODY attributes, which
    // come before every rule.
    void AddAttached() {
        const PageSources& sources = *gathered_.sources;
        attached_.clear();
        attached_.reserve(2);
        const std::array<std::pair<const StyleSheet*, Node>, 2> styles = {
            {{sources.htmlStyle, Node::Html}, {sources.bodyStyle, Node::Body}}};
        for (const auto& [sheet, node] : styles) {
            if (sheet == nullptr || sheet->rules.empty()) {
                continue;
            }
            Entry entry;
            entry.origin = Origin::StyleAttribute;
            entry.sheet = sheet;
            // The declarations of a style attribute are in the first rule of its sheet.
            entry.declarations = &sheet->rules.front().declarations;
            entry.element = node == Node::Html ? Element::Html : Element::Body;
            entry.order = gathered_.entries.size();
            attached_.push_back(entry);
        }
        // Runs only when both entries are in place: the candidates keep pointers into attached_,
        // which must not grow afterwards.
        for (const Entry& entry : attached_) {
            const Node node = entry.element == Element::Html ? Node::Html : Node::Body;
            for (const Declaration& declaration : *entry.declarations) {
                // Specificity plays no part here, because Priority compares attached before it.
                Add(node, entry, declaration, 0);
            }
        }
        const std::array<std::pair<std::size_t, Property>, 2> hints = {
            {{colour::IndexOf(colour::Attribute::Background), Property::BackgroundColor},
             {colour::IndexOf(colour::Attribute::Text), Property::Color}}};
        for (const auto& [index, property] : hints) {
            if (const auto& hint = sources.bodyHints[index]) {
                Candidate candidate;
                candidate.hint = &*hint;
                // Weaker than any rule: even a universal selector in the lowest layer, whose
                // earlier fields are all zero too, has an order of 0 or more.
                candidate.priority.order = -1;
                declared_[IndexOf(Node::Body)].properties[IndexOf(property)].push_back(candidate);
            }
        }
    }

    // --- var() ---

    enum class Status { Ok, Invalid, Cycle };

    struct Resolution {
        Status status = Status::Ok;
        std::string cycleAt; // for Cycle: the property the cycle returns to
    };

    bool Spend(std::size_t cost) {
        // Running out empties the budget, so every later substitution fails too. With 10 left, a
        // cost of 12 sets it to 0, and since each replacement costs at least 1, none succeeds
        // after that in this Read or a later one.
        if (cost > budget_) {
            budget_ = 0;
            return false;
        }
        budget_ -= cost;
        return true;
    }

    // The pieces with every var() replaced; Invalid when one has neither a
    // value nor a fallback, or the budget is spent.
    Resolution Substitute(Node node, const Pieces& in, std::size_t begin, std::size_t end,
                          Pieces& out, std::size_t depth) {
        // Depth counts fallbacks within fallbacks, as in var(--a, var(--b, red)).
        if (depth > kMostValueDepth) {
            return {Status::Invalid, {}};
        }
        for (std::size_t at = begin; at < end;) {
            // All other tokens are copied over one at a time, function tokens included, so a var()
            // inside rgb() or calc() is met in the same loop.
            if (!IsFunction(in[at], "var")) {
                out.push_back(in[at]);
                ++at;
                continue;
            }
            // For var(--a, red) the tokens are var( at 0, --a at 1, the comma at 2, a space at 3,
            // red at 4 and the parenthesis at 5. So past is 6, close is 5 and the fallback is [3,
            // 5). A var() left open has no parenthesis to leave out, and close equals past.
            const std::size_t past = PastComponent(in, at, end);
            const std::size_t close =
                past > at + 1 && in[past - 1].token->type == TokenType::CloseParen ? past - 1
                                                                                   : past;
            std::size_t i = at + 1;
            while (i < close && in[i].token->type == TokenType::Whitespace) {
                ++i;
            }
            if (i >= close || in[i].token->type != TokenType::Ident ||
                !IsCustom(in[i].token->value)) {
                return {Status::Invalid, {}};
            }
            const std::string_view name = in[i].token->value;
            ++i;
            while (i < close && in[i].token->type == TokenType::Whitespace) {
                ++i;
            }
            const bool hasFallback = i < close && in[i].token->type == TokenType::Comma;
            // Only a comma may follow the name.
            if (i < close && !hasFallback) {
                return {Status::Invalid, {}};
            }
            CustomValue value;
            Resolution resolution = LookUp(node, name, value);
            // Passed up at once, without trying the fallback: a property that takes part in a
            // cycle is invalid as a whole, whatever its fallback says.
            if (resolution.status == Status::Cycle) {
                return resolution;
            }
            if (resolution.status == Status::Ok && value) {
                // One is added so that empty values cost something as well.
                if (!Spend(value->size() + 1)) {
                    return {Status::Invalid, {}};
                }
                out.insert(out.end(), value->begin(), value->end());
            } else if (hasFallback) {
                // A fallback is charged by its length before it is read, and any var() in it pays
                // for itself again.
                if (!Spend(close - i)) {
                    return {Status::Invalid, {}};
                }
                Resolution fallback = Substitute(node, in, i + 1, close, out, depth + 1);
                // Tokens already in out are left there; the callers drop the whole output when the
                // status is not Ok.
                if (fallback.status != Status::Ok) {
                    return fallback;
                }
            } else {
                return {Status::Invalid, {}};
            }
            at = past;
        }
        return {};
    }

    // The custom property's computed value on the node: its own where it
    // declares one, else its nearest ancestor's. Each is worked out when
    // first asked for, so that only what the colours use costs anything.
    const Cascade::Gathered::Registered* RegistrationOf(std::string_view name) const {
        // Null means that no valid @property rule names it, and such a property inherits.
        const auto found = gathered_.registered.find(name);
        return found == gathered_.registered.end() ? nullptr : &found->second;
    }

    // What a custom property is where nothing gives it a value: a
    // registered one's initial value, else the guaranteed-invalid value.
    CustomValue InitialOf(std::string_view name) const {
        const auto* registration = RegistrationOf(name);
        if (registration == nullptr || registration->initial.empty()) {
            return nullptr;
        }
        return std::make_shared<const Pieces>(
            PiecesOf(*registration->sheet, registration->initial));
    }

    Resolution LookUp(Node node, std::string_view name, CustomValue& value) {
        const auto* registration = RegistrationOf(name);
        const bool inherits = registration == nullptr || registration->inherits;
        // Climbs to the nearest node that declares the name. A property registered as not
        // inheriting ends after the first step, so it sees only the node itself.
        for (std::optional<Node> at = node; at; at = inherits ? ParentNode(*at) : std::nullopt) {
            if (declared_[IndexOf(*at)].customs.contains(name)) {
                Resolution resolution = ResolveCustom(*at, name);
                // ResolveCustom stores its result there. When the lookup has closed a cycle
                // nothing is stored yet, and this gives the null value.
                value = computed_[IndexOf(*at)].customs[name];
                return resolution;
            }
        }
        value = InitialOf(name);
        return {};
    }

    Resolution ResolveCustom(Node node, std::string_view name) {
        // A name has no state before its first use, true while it is being resolved and false when
        // done. Meeting true means that the value depends on itself.
        auto& states = resolving_[IndexOf(node)];
        if (const auto state = states.find(name); state != states.end()) {
            if (state->second) {
                return {Status::Cycle, std::string(name)};
            }
            // Already resolved: LookUp takes the stored value, which may be null.
            return {};
        }
        // Marked before substitution starts, for this is what stops a property that leads back to
        // itself from recursing without end.
        states[name] = true;
        const Candidate& candidate = declared_[IndexOf(node)].customs.at(name);
        const Pieces pieces = PiecesOf(*candidate.entry->sheet, candidate.declaration->value);
        Computed& computed = computed_[IndexOf(node)];
        Resolution resolution;
        if (const auto keyword = WideKeyword(pieces)) {
            const auto* registration = RegistrationOf(name);
            const bool inherits = registration == nullptr || registration->inherits;
            // "inherit" takes the parent's value and "initial" never does; unset, revert and
            // revert-layer follow the registration, which by default inherits.
            const bool inheritsHere = *keyword == "inherit" || (*keyword != "initial" && inherits);
            // Kept when there is no parent or nothing is inherited, so on the root even "inherit"
            // ends with the initial value.
            CustomValue inherited = InitialOf(name);
            if (const std::optional<Node> parent = ParentNode(node); parent && inheritsHere) {
                resolution = LookUp(*parent, name, inherited);
            }
            computed.customs[name] = inherited;
        } else {
            auto value = std::make_shared<Pieces>();
            resolution = Substitute(node, pieces, 0, pieces.size(), *value, 0);
            // Null after a failure, so a half-filled value is never seen.
            computed.customs[name] = resolution.status == Status::Ok ? value : nullptr;
        }
        states[name] = false;
        // The cycle has come back to where it began and ends as merely invalid. With --a: var(--b)
        // and --b: var(--a), asking for --a reports a cycle from --b, which --a turns into Invalid
        // here, so a var(--a, red) outside the cycle can still use red.
        if (resolution.status == Status::Cycle && resolution.cycleAt == name) {
            resolution = {Status::Invalid, {}};
        }
        return resolution;
    }

    // The declaration's value with var() substituted; nullopt when that
    // fails, which makes it invalid at computed-value time.
    std::optional<Pieces> ValueOf(Node node, const Candidate& candidate) {
        const Pieces pieces = PiecesOf(*candidate.entry->sheet, candidate.declaration->value);
        // The usual case: without var() the tokens are the value.
        if (!ContainsVar(pieces)) {
            return pieces;
        }
        Pieces out;
        if (Substitute(node, pieces, 0, pieces.size(), out, 0).status != Status::Ok) {
            return std::nullopt;
        }
        // White space at either end of a custom property's value is no part of it.
        while (!out.empty() && out.back().token->type == TokenType::Whitespace) {
            out.pop_back();
        }
        const auto first = std::find_if(out.begin(), out.end(), [](const Piece& piece) {
            return piece.token->type != TokenType::Whitespace;
        });
        out.erase(out.begin(), first);
        return out;
    }

    // The winning candidate that parses for the property, skipping those
    // that do not.
    const Candidate* Winner(Node node, Property property) {
        for (const Candidate& candidate : declared_[IndexOf(node)].properties[IndexOf(property)]) {
            // A BODY attribute is already a colour and has nothing to parse.
            if (candidate.hint != nullptr) {
                return &candidate;
            }
            const Pieces pieces = PiecesOf(*candidate.entry->sheet, candidate.declaration->value);
            const std::vector<Property> longhands = LonghandsOf(candidate.declaration->name);
            // Values with var() count as parsing, so one of them can win here and still fail in
            // ValueOf. The caller then falls back to an inherited or initial value, not to the
            // next candidate.
            const bool parses = longhands.size() == 1
                                    ? ParsesFor(property, pieces)
                                    : ShorthandParses(candidate.declaration->name, pieces);
            if (parses) {
                return &candidate;
            }
        }
        return nullptr;
    }

    // --- Computing each element ---

    void Compute(Node node) {
        const std::optional<Node> parent = ParentNode(node);
        // The order is fixed: the scheme decides what system colours and light-dark() mean, and
        // the element's colour is the currentcolor of its background and outline.
        ComputeScheme(node, parent);
        ComputeColor(node, parent);
        // Assemble reads backgrounds from these two nodes alone, and the outline from the focused
        // link alone.
        if (node == Node::Html || node == Node::Body) {
            ComputeBackground(node);
        }
        if (node == Node::Focused) {
            ComputeOutline(node);
        }
    }

    // The meta tag's color-scheme, which the browser gives the root beneath
    // every rule of the page.
    SchemeValue MetaScheme() {
        const StyleSheet* meta = gathered_.sources->metaColourScheme;
        if (meta == nullptr) {
            return {};
        }
        const auto scheme =
            ReadColorScheme(PiecesOf(*meta, Trimmed(*meta, {0, meta->tokens.size()})));
        // Noted only for a value that parses; ComputeScheme takes it back when a rule decides for
        // the root.
        usedMetaColourScheme_ = scheme.has_value();
        return scheme.value_or(SchemeValue{});
    }

    void ComputeScheme(Node node, std::optional<Node> parent) {
        Computed& computed = computed_[IndexOf(node)];
        // The scheme inherits, so a node starts with its parent's and keeps it when nothing below
        // gives another. The root starts with the meta tag's.
        computed.scheme = parent ? computed_[IndexOf(*parent)].scheme : MetaScheme();
        if (const Candidate* winner = Winner(node, Property::ColorScheme);
            winner != nullptr && winner->hint == nullptr) {
            const std::optional<Pieces> value = ValueOf(node, *winner);
            const auto keyword = value ? WideKeyword(*value) : std::nullopt;
            std::optional<SchemeValue> given;
            if (value && !keyword) {
                given = ReadColorScheme(*value);
            } else if (keyword && *keyword == "initial") {
                given = SchemeValue{};
            }
            if (given) {
                computed.scheme = *given;
                if (!parent) {
                    usedMetaColourScheme_ = false; // a rule of the page decides instead
                }
            }
        }
        const SchemeValue& scheme = computed.scheme;
        // Dark alone is always dark, light alone or neither is always light, and with both the
        // media context decides.
        computed.dark = scheme.dark && (!scheme.light || media_.dark);
    }

    ColourContext ContextOf(Node node, const CssColour& current) {
        // Takes the node's dark flag, so ComputeScheme must have run for it. The pointer lets any
        // colour read through this context set usedLightDark_.
        return {computed_[IndexOf(node)].dark, current, &usedLightDark_};
    }

    // What the browser's own style sheet gives: link colours on the link,
    // else what the parent has.
    ComputedColour DefaultColour(Node node, std::optional<Node> parent) {
        const bool dark = computed_[IndexOf(node)].dark;
        if (IsLink(node)) {
            const LinkState state = kLinkStates[IndexOf(node) - IndexOf(Node::Link)];
            // An unvisited and a focused link both take the LINK attribute.
            const std::size_t hint =
                state == LinkState::Visited  ? colour::IndexOf(colour::Attribute::VisitedLink)
                : state == LinkState::Active ? colour::IndexOf(colour::Attribute::ActiveLink)
                                             : colour::IndexOf(colour::Attribute::Link);
            // The BODY attributes for links replace the browser's link colours but lie beneath any
            // rule of the page, as they are consulted only where a rule leaves the default.
            if (const auto& given = gathered_.sources->bodyHints[hint]) {
                return {FromRgb(given->rgb),
                        {ColourSource::Kind::BodyAttribute, given->name, 0, {}}};
            }
            return {DefaultLinkColour(state, dark), {}};
        }
        if (parent) {
            return computed_[IndexOf(*parent)].color;
        }
        return {SystemCss("canvastext", dark), {}};
    }

    void ComputeColor(Node node, std::optional<Node> parent) {
        Computed& computed = computed_[IndexOf(node)];
        // Chromium's initial colour is black in either scheme; the root's
        // CanvasText comes from its own style sheet, which an author's
        // declaration replaces even when it fails.
        const ComputedColour initial{FromRgb({0, 0, 0}), {}};
        // Used for inheritance and, further down, as the meaning of currentcolor inside "color"
        // itself.
        const ComputedColour inherited = parent ? computed_[IndexOf(*parent)].color : initial;
        const Candidate* winner = Winner(node, Property::Color);
        if (winner == nullptr) {
            // No declaration at all: a link gets its link colour here instead of its parent's.
            computed.color = DefaultColour(node, parent);
            return;
        }
        if (winner->hint != nullptr) {
            computed.color = {FromRgb(winner->hint->rgb), SourceOf(*winner)};
            return;
        }
        const std::optional<Pieces> value = ValueOf(node, *winner);
        if (!value) {
            // The colour inherits, so a value that fails after substitution acts like unset: a
            // link then takes its paragraph's colour, not the browser's link colour.
            computed.color = inherited;
            return;
        }
        if (const auto keyword = WideKeyword(*value)) {
            if (*keyword == "initial") {
                computed.color = initial;
            } else if (*keyword == "revert" || *keyword == "revert-layer") {
                // Both keywords are taken as a return to what the browser would use.
                computed.color = DefaultColour(node, parent);
            } else {
                computed.color = inherited;
            }
            return;
        }
        // In "color" the word currentcolor cannot mean the value being computed, so it stands for
        // the inherited one.
        const std::optional<CssColour> read = ColourOf(*value, ContextOf(node, inherited.colour));
        if (!read) {
            computed.color = inherited;
            return;
        }
        computed.color = {*read, SourceOf(*winner)};
    }

    void ComputeBackground(Node node) {
        Computed& computed = computed_[IndexOf(node)];
        // Backgrounds do not inherit, so each starts transparent, and a value that fails after
        // substitution leaves it so.
        computed.background = {CssColour{{}, 0.0}, {}};
        computed.backgroundImage = false;
        // ComputeColor has run for this node already, so currentcolor is the element's own colour.
        const ColourContext context = ContextOf(node, computed.color.colour);
        if (const Candidate* winner = Winner(node, Property::BackgroundColor)) {
            if (winner->hint != nullptr) {
                computed.background = {FromRgb(winner->hint->rgb), SourceOf(*winner)};
            } else if (const std::optional<Pieces> value = ValueOf(node, *winner);
                       value && !WideKeyword(*value)) {
                std::optional<CssColour> read;
                if (winner->declaration->name == "background") {
                    if (const auto background = ReadBackground(*value, context)) {
                        // A shorthand without a colour sets the colour to transparent, which is a
                        // result in its own right and not a failure.
                        read = background->colour.value_or(CssColour{{}, 0.0});
                    }
                } else {
                    read = ColourOf(*value, context);
                }
                if (read) {
                    computed.background = {*read, SourceOf(*winner)};
                }
            }
        }
        // Looked up separately, for the two may be won by different declarations: after
        // "background: url(a.png)" a later "background-color: red" changes the colour and keeps
        // the image.
        if (const Candidate* winner = Winner(node, Property::BackgroundImage);
            winner != nullptr && winner->hint == nullptr) {
            if (const std::optional<Pieces> value = ValueOf(node, *winner);
                value && !WideKeyword(*value)) {
                if (winner->declaration->name == "background") {
                    const auto background = ReadBackground(*value, context);
                    computed.backgroundImage = background && background->image;
                } else {
                    computed.backgroundImage = ReadBackgroundImage(*value).value_or(false);
                }
            }
        }
    }

    const Candidate* UnlessReverted(Node node, const Candidate* winner) {
        // Nothing to check: there is either no winner or an attribute, which has no keyword.
        if (winner == nullptr || winner->hint != nullptr) {
            return winner;
        }
        const std::optional<Pieces> value = ValueOf(node, *winner);
        const auto keyword = value ? WideKeyword(*value) : std::nullopt;
        return keyword && *keyword == "revert" ? nullptr : winner;
    }

    void ComputeOutline(Node node) {
        Computed& computed = computed_[IndexOf(node)];
        // A page's revert hands the ring back to the browser, which is no
        // ring of the page's.
        const Candidate* colourWinner = UnlessReverted(node, Winner(node, Property::OutlineColor));
        const Candidate* styleWinner = UnlessReverted(node, Winner(node, Property::OutlineStyle));
        // The browser's own ring is not the page's: only a rule of the page counts.
        if (colourWinner == nullptr && styleWinner == nullptr) {
            return;
        }
        const ColourContext context = ContextOf(node, computed.color.colour);
        // Stands when the page sets only a colour: the browser's ring is still drawn, now in the
        // page's colour.
        std::string style = "auto"; // the browser's own :focus-visible ring
        if (styleWinner != nullptr) {
            if (const std::optional<Pieces> value = ValueOf(node, *styleWinner)) {
                if (const auto keyword = WideKeyword(*value)) {
                    // The two reverting keywords keep the browser's ring; initial, unset and
                    // inherit count as none.
                    style = *keyword == "revert" || *keyword == "revert-layer" ? "auto" : "none";
                } else if (styleWinner->declaration->name == "outline") {
                    const auto outline = ReadOutline(*value, context);
                    style = outline ? outline->style : "none";
                } else {
                    style = LowerAscii(value->front().token->value);
                }
            } else {
                // A style that fails after substitution takes its initial value, which is none.
                style = "none";
            }
        }
        // No ring is drawn, whatever its colour, and outline stays empty.
        if (style == "none" || style == "hidden") {
            return;
        }
        // The colour where the page sets only the style.
        ComputedColour ring{SystemCss("-webkit-focus-ring-color", computed.dark), {}};
        if (colourWinner != nullptr) {
            const std::optional<Pieces> value = ValueOf(node, *colourWinner);
            const auto keyword = value ? WideKeyword(*value) : std::nullopt;
            // A failed substitution or one of the keywords initial, unset and inherit gives the
            // element's own text colour.
            if (!value || (keyword && *keyword != "revert" && *keyword != "revert-layer")) {
                ring = computed.color;
            } else if (!keyword) {
                std::optional<CssColour> read;
                if (colourWinner->declaration->name == "outline") {
                    if (const auto outline = ReadOutline(*value, context)) {
                        // A shorthand that names no colour means currentcolor.
                        read = outline->colour.value_or(computed.color.colour);
                    }
                } else {
                    read = ColourOf(*value, context);
                }
                ring = read ? ComputedColour{*read, SourceOf(*colourWinner)} : computed.color;
            }
        }
        computed.outline = ring;
    }

    // --- The page's colours ---

    static Rgb Opaque(const CssColour& colour, bool& mapped) {
        const colour::Fitted fitted = colour::FitIntoSrgb(colour.linear);
        // Added to what the caller already has, so one flag can gather several conversions and is
        // never cleared here.
        mapped = mapped || fitted.mapped;
        return fitted.colour;
    }

    // Painted over `under` as browsers paint: in gamma-encoded sRGB.
    static Rgb Over(const CssColour& colour, Rgb under, bool& mapped) {
        const Rgb top = Opaque(colour, mapped);
        const double alpha = std::clamp(colour.alpha, 0.0, 1.0);
        // Rounded to the nearest byte: black with an alpha of 0.5 over white gives 0 * 0.5 + 255 *
        // 0.5 = 127.5, so 128.
        const auto mix = [alpha](int a, int b) {
            return static_cast<int>(std::lround(a * alpha + b * (1 - alpha)));
        };
        return {mix(top.red, under.red), mix(top.green, under.green), mix(top.blue, under.blue)};
    }

    static PageColour Painted(const ComputedColour& computed, Rgb under) {
        PageColour painted;
        bool mapped = false;
        painted.rgb = Over(computed.colour, under, mapped);
        painted.source = computed.source;
        // Being composited takes precedence when a colour was fitted into sRGB as well. The small
        // tolerance keeps an alpha that misses 1 by a rounding error from counting as translucent.
        painted.note = computed.colour.alpha < 1.0 - 1e-9 ? ColourNote::Composited
                       : mapped                           ? ColourNote::Mapped
                                                          : ColourNote::None;
        return painted;
    }

    // What one box's background paints over `under`.
    static PageColour Painting(const Computed& box, Rgb under) {
        PageColour background;
        if (box.backgroundImage) {
            // An image has no one colour: its fallback stands for it, over
            // the white a canvas starts as.
            background = Painted(box.background, colour::Rgb{255, 255, 255});
            background.note = ColourNote::ImageFallback;
        } else if (box.background.colour.alpha <= 0) {
            // Nothing is painted, so the colour beneath shows, with no source of its own.
            background.rgb = under;
        } else {
            background = Painted(box.background, under);
        }
        return background;
    }

    CascadeReading Assemble() {
        CascadeReading reading;
        const Computed& html = computed_[IndexOf(Node::Html)];
        const Computed& body = computed_[IndexOf(Node::Body)];
        // The canvas takes html's background, or body's when html has none.
        const auto paints = [](const Computed& box) {
            // An image counts even without a colour, as it covers the canvas too.
            return box.background.colour.alpha > 0 || box.backgroundImage;
        };
        const Computed& canvas = paints(html) ? html : body;
        // The bottom of the stack is always opaque: the browser's canvas colour in the scheme of
        // html.
        const Rgb base = RgbOf(SystemColourValue("canvas", html.dark).value_or(0xFFFFFF));
        PageColour background = Painting(canvas, base);
        // When html takes the canvas, body's own background is still what
        // the paragraphs sit on.
        if (&canvas == &html && paints(body)) {
            // Painted over html's result. When body's background became the canvas this step is
            // skipped, since a translucent one would otherwise be laid on twice.
            background = Painting(body, background.rgb);
        }
        // The text and link colours are painted over the final background, so a translucent one
        // comes out as the reader sees it.
        auto& page = reading.scheme.page;
        page[colour::IndexOf(colour::Attribute::Background)] = background;
        page[colour::IndexOf(colour::Attribute::Text)] =
            Painted(computed_[IndexOf(Node::Paragraph)].color, background.rgb);
        page[colour::IndexOf(colour::Attribute::Link)] =
            Painted(computed_[IndexOf(Node::Link)].color, background.rgb);
        // A visited colour keeps the unvisited one's alpha, so that visited
        // links cannot be told apart by their transparency.
        ComputedColour visited = computed_[IndexOf(Node::Visited)].color;
        // With a link at alpha 0.5 and a visited one at 1, the visited link is painted at 0.5 too.
        visited.colour.alpha = computed_[IndexOf(Node::Link)].color.colour.alpha;
        page[colour::IndexOf(colour::Attribute::VisitedLink)] = Painted(visited, background.rgb);
        page[colour::IndexOf(colour::Attribute::ActiveLink)] =
            Painted(computed_[IndexOf(Node::Active)].color, background.rgb);
        // Without a ring set by the page, focus stays unset.
        if (const auto& outline = computed_[IndexOf(Node::Focused)].outline) {
            reading.scheme.focus = Painted(*outline, background.rgb);
        }
        reading.usedLightDark = usedLightDark_;
        reading.usedMetaColourScheme = usedMetaColourScheme_;
        return reading;
    }

    const Cascade::Gathered& gathered_;
    const MediaContext& media_;
    const PlainPage& page_;
    // Refers to the counter in Gathered, so what this run spends is gone for the next one.
    std::size_t& budget_;
    // One entry per condition, sized at construction and never resized, so ConditionHolds can keep
    // a reference into it while it recurses.
    std::vector<signed char> truth_;
    // A member, not a local of AddAttached, since candidates point into it until Assemble is done.
    std::vector<Entry> attached_;
    std::array<Declared, kNodeCount> declared_{};
    std::array<Computed, kNodeCount> computed_{};
    // Per node, the state of each custom property asked for so far, as ResolveCustom describes.
    std::array<std::unordered_map<std::string_view, bool>, kNodeCount> resolving_{};
    bool usedLightDark_ = false;
    bool usedMetaColourScheme_ = false;
};

} // namespace

Cascade::Cascade(const PageSources& sources, std::size_t textLength)
    : gathered_(std::make_unique<Gathered>()) {
    // Only the address is kept; Read and FoundAnything go back to it, so the sources must live as
    // long as the Cascade.
    gathered_->sources = &sources;
    // As many token copies as four times the text, and room for a short
    // text to use as many as a sheet of a megabyte.
    gathered_->varBudget = 4 * textLength + (std::size_t{1} << 20);
    for (const PageSources::Sheet& sheet : sources.sheets) {
        // Stored even when empty, because importChain needs a view of a string that lasts.
        gathered_->files.push_back(sheet.file);
        Gathered::Place place;
        place.sheet = sheet.sheet;
        place.file = sheet.file.empty() ? nullptr : &gathered_->files.back();
        // firstLine counts from 1, so a sheet that begins on the first line gets the offset 0.
        place.lineOffset = sheet.firstLine - 1;
        if (sheet.media != nullptr) {
            // As if the sheet sat in @media with the attribute's queries.
            const TokenRange queries = Trimmed(*sheet.media, {0, sheet.media->tokens.size()});
            gathered_->asksColourScheme =
                gathered_->asksColourScheme || reader::AsksColourScheme(*sheet.media, queries);
            gathered_->conditions.push_back(
                Condition{Condition::Kind::Media, sheet.media, queries, -1});
            place.condition = static_cast<int>(gathered_->conditions.size()) - 1;
        }
        // Each sheet starts a chain of its own with its own file in it, so an import leading back
        // to it is recognised.
        gathered_->importChain.assign(1, gathered_->files.back());
        gathered_->Walk(sheet.sheet->rules, place, 0);
        // May follow the walk, because the names are not used before ParseLaterSelectors.
        gathered_->NoteUsedCustoms(*sheet.sheet);
    }
    // A style attribute can use var() as well, and the custom property it names may be set in any
    // sheet.
    for (const StyleSheet* style : {sources.htmlStyle, sources.bodyStyle}) {
        if (style != nullptr) {
            gathered_->NoteUsedCustoms(*style);
        }
    }
    // Has to wait until the names from all sheets and both attributes are known; called earlier,
    // it would drop properties still to be used.
    gathered_->ParseLaterSelectors();
    // Comes last because a later sheet may add layers inside earlier ones, which shifts every rank
    // after them.
    gathered_->RankLayers();
}

// Defined here, where Gathered is complete, as unique_ptr needs the full type to destroy it.
Cascade::~Cascade() = default;

CascadeReading Cascade::Read(const MediaContext& media, const PlainPage& page) {
    // Built afresh each time, so nothing but the remaining budget carries over from one Read to
    // the next.
    return SchemeCascade(*gathered_, media, page, gathered_->varBudget).Read();
}

bool Cascade::FoundAnything() const {
    const PageSources& sources = *gathered_->sources;
    const auto hasDeclarations = [](const StyleSheet* sheet) {
        return sheet != nullptr && !sheet->rules.empty() &&
               !sheet->rules.front().declarations.empty();
    };
    // Goes by what was gathered, not by what applies: an entry under a condition that never holds
    // still counts, and so do rules dropped because no var() used them.
    return !gathered_->entries.empty() || gathered_->droppedCustoms ||
           sources.metaColourScheme != nullptr || hasDeclarations(sources.htmlStyle) ||
           hasDeclarations(sources.bodyStyle) ||
           std::any_of(sources.bodyHints.begin(), sources.bodyHints.end(),
                       [](const auto& hint) { return hint.has_value(); });
}

bool Cascade::AsksColourScheme() const {
    return gathered_->asksColourScheme;
}

namespace {

bool ListNames(const SelectorList& list, const std::function<bool(const SimpleSelector&)>& names,
               std::size_t depth) {
    // Lists nested deeper than this are not searched and count as not naming it.
    if (depth > kMostValueDepth) {
        return false;
    }
    for (const ComplexSelector& complex : list.selectors) {
        for (const auto& compound : complex.compounds) {
            for (const SimpleSelector& simple : compound) {
                // Looks into selector arguments too, so a name inside :not() or :is() is found.
                if (names(simple) ||
                    (simple.arguments && ListNames(*simple.arguments, names, depth + 1))) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

bool Cascade::NamesAttribute(std::string_view name, std::string_view value) const {
    const auto names = [&](const SimpleSelector& simple) {
        // The attribute's name is compared as it stands and its value folded, so the caller passes
        // the value in lower case.
        return simple.kind == SimpleSelector::Kind::Attribute && simple.name == name &&
               LowerAscii(simple.value) == value;
    };
    // Goes through all parsed lists, also those of rules that set none of the tracked properties.
    // Rules dropped by ParseLaterSelectors have no list and are not seen.
    return std::any_of(gathered_->lists.begin(), gathered_->lists.end(),
                       [&](const SelectorList& list) { return ListNames(list, names, 0); });
}

bool Cascade::NamesClass(std::string_view name) const {
    const auto names = [&](const SimpleSelector& simple) {
        // Compared without folding, unlike an attribute's value.
        return simple.kind == SimpleSelector::Kind::Class && simple.name == name;
    };
    return std::any_of(gathered_->lists.begin(), gathered_->lists.end(),
                       [&](const SelectorList& list) { return ListNames(list, names, 0); });
}

} // namespace reader
