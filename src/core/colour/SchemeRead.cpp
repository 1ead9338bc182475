#include "core/colour/SchemeRead.h"

#include "core/colour/ColourParse.h"
#include "core/colour/CssColour.h"
#include "core/colour/CssColours.h"
#include "core/colour/StyleSheetText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace colour {

namespace {

using sheet::IsSpace;
using sheet::LowerAscii;
using sheet::SameIgnoringCase;
using sheet::Trim;

constexpr auto npos = std::string_view::npos;

// Deeper than any sheet or token file a person writes, shallow enough for any
// stack: past this the text is not one of ours.
constexpr std::size_t kMostBlockNesting = 32;
constexpr int kMostJsonNesting = 32;
// A token file of a whole design system fits; a paste of millions of numbers
// is turned away before it takes the memory.
constexpr std::size_t kMostJsonValues = 100000;

// ---- What was found -------------------------------------------------------------

using SixColours = std::array<std::optional<Rgb>, kSchemeColourCount>;

// A scheme when all six colours are there.
std::optional<SchemeColours> CompleteScheme(const SixColours& six) {
    if (std::any_of(six.begin(), six.end(), [](const auto& c) { return !c.has_value(); })) {
        return std::nullopt;
    }
    SchemeColours scheme;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        scheme.page[i] = *six[i];
    }
    scheme.focus = *six[kFocusPlace];
    return scheme;
}

bool NoneFound(const SixColours& six) {
    return std::none_of(six.begin(), six.end(), [](const auto& c) { return c.has_value(); });
}

// Which of the six a custom property names, after its prefix.
std::optional<std::size_t> PlaceNamed(std::string_view property, std::string_view prefix) {
    if (!property.starts_with(prefix)) {
        return std::nullopt;
    }
    property.remove_prefix(prefix.size());
    for (std::size_t i = 0; i < kSchemeColourPlaces.size(); ++i) {
        if (property == kSchemeColourPlaces[i].name) {
            return i;
        }
    }
    return std::nullopt;
}

// A value's light and dark colour, each as `read` reads one: both from
// light-dark(), or one colour for both; nullopt when either does not read.
template <typename Colour>
std::optional<std::pair<Colour, Colour>>
ReadLightDarkWith(std::string_view value, std::optional<Colour> (*read)(std::string_view)) {
    value = Trim(value);
    const std::size_t open = kLightDarkFunction.size();
    if (value.size() > open && SameIgnoringCase(value.substr(0, open), kLightDarkFunction) &&
        value[open] == '(' && value.back() == ')') {
        const std::string_view inside = value.substr(open + 1, value.size() - open - 2);
        // The comma between the two, not one inside a colour's own function.
        int depth = 0;
        for (std::size_t at = 0; at < inside.size(); ++at) {
            depth += inside[at] == '(' ? 1 : inside[at] == ')' ? -1 : 0;
            if (depth == 0 && inside[at] == ',') {
                const std::optional<Colour> light = read(inside.substr(0, at));
                const std::optional<Colour> dark = read(inside.substr(at + 1));
                if (!light || !dark) {
                    return std::nullopt;
                }
                return std::pair(*light, *dark);
            }
        }
        return std::nullopt;
    }
    const std::optional<Colour> both = read(value);
    return both ? std::optional(std::pair(*both, *both)) : std::nullopt;
}

std::optional<std::pair<Rgb, Rgb>> ReadLightDark(std::string_view value) {
    return ReadLightDarkWith(value, ParseSingleColour);
}

// One opaque colour as its P3 form, kept out of sRGB where it lies there.
std::optional<P3Colour> ReadP3Colour(std::string_view text) {
    const std::optional<CssColour> read = ReadCssColour(text);
    if (!read || read->alpha < 1.0) {
        return std::nullopt;
    }
    return P3FromLinearSrgb(read->linear);
}

// ---- Style sheets -----------------------------------------------------------------

// A block's prelude as compared: white space runs as one space, ASCII lower case.
std::string NormalPrelude(std::string_view prelude) {
    std::string normal;
    for (const char c : Trim(prelude)) {
        if (IsSpace(c)) {
            if (!normal.empty() && normal.back() != ' ') {
                normal.push_back(' ');
            }
        } else {
            normal.push_back(LowerAscii(c));
        }
    }
    return normal;
}

bool NamesRoot(std::string_view selectors) {
    while (!selectors.empty()) {
        const std::size_t comma = selectors.find(',');
        if (Trim(selectors.substr(0, comma)) == kRootSelector) {
            return true;
        }
        selectors.remove_prefix(comma == npos ? selectors.size() : comma + 1);
    }
    return false;
}

// A block around a declaration: its prelude, and whether its selector list
// names :root, read once for the block rather than for each declaration.
struct Block {
    std::string prelude;
    bool namesRoot = false;
};
using BlockPath = std::vector<Block>;

// Where the next "{", "}" or ";" is. A plain loop: find_first_of asks memchr
// about the three marks once for every character, several times slower on a
// large paste.
std::size_t NextBlockMark(std::string_view css, std::size_t from) {
    for (std::size_t at = from; at < css.size(); ++at) {
        if (css[at] == '{' || css[at] == '}' || css[at] == ';') {
            return at;
        }
    }
    return npos;
}

// Calls onDeclaration(path, property, value) for each declaration inside a
// block, with the preludes of the blocks around it, outermost first.
// Statements outside any block (@import and the like) are passed over. False
// when braces do not pair up or blocks nest too deep.
template <typename OnDeclaration>
bool ForEachNestedDeclaration(std::string_view css, OnDeclaration onDeclaration) {
    BlockPath path;
    std::size_t start = 0;
    for (std::size_t at = NextBlockMark(css, 0); at != npos; at = NextBlockMark(css, start)) {
        const std::string_view piece = css.substr(start, at - start);
        start = at + 1;
        if (css[at] == '{') {
            if (path.size() == kMostBlockNesting) {
                return false;
            }
            std::string prelude = NormalPrelude(piece);
            const bool namesRoot = NamesRoot(prelude);
            path.push_back({std::move(prelude), namesRoot});
            continue;
        }
        const std::size_t colon = piece.find(':');
        if (!path.empty() && colon != npos) {
            onDeclaration(path, Trim(piece.substr(0, colon)), Trim(piece.substr(colon + 1)));
        }
        if (css[at] == '}') {
            if (path.empty()) {
                return false;
            }
            path.pop_back();
        }
    }
    return path.empty();
}

bool IsTailwindTheme(std::string_view prelude) {
    // "@theme", or with its options: "@theme inline", "@theme static".
    return prelude.starts_with(kTailwindTheme) &&
           (prelude.size() == kTailwindTheme.size() || prelude[kTailwindTheme.size()] == ' ');
}

// Where Tailwind's dark values go: under the dark variant or the dark media
// query, with nothing around them but the theme, its layer and :root.
bool IsTailwindDark(const BlockPath& path) {
    bool dark = false;
    for (const auto& [prelude, namesRoot] : path) {
        if (prelude == kTailwindDarkVariant || prelude == kDarkSchemeMedia) {
            dark = true;
        } else if (prelude != kTailwindThemeLayer && !IsTailwindTheme(prelude) && !namesRoot) {
            return false;
        }
    }
    return dark;
}

// A declaration that gives one of the six colours: its value, and whether the
// colour is the second of a light-dark() pair. Only the last one for each
// place is read, once the whole sheet is through, so that a sheet of a
// hundred thousand declarations costs one search for each, not one reading.
struct Given {
    std::string_view value;
    bool second = false;
};
using SixGiven = std::array<std::optional<Given>, kSchemeColourCount>;

struct SheetFound {
    SixGiven pageLight;
    SixGiven pageDark;
    SixGiven tailwindLight;
    SixGiven tailwindDark;
};

void ReadDeclaration(const BlockPath& path, std::string_view property, std::string_view value,
                     SheetFound& found) {
    const bool rootOnly = path.size() == 1 && path.front().prelude == kRootSelector;
    const bool theme = path.size() == 1 && IsTailwindTheme(path.front().prelude);
    std::optional<std::size_t> place;
    SixGiven* light = nullptr;
    SixGiven* dark = nullptr;
    if (rootOnly && (place = PlaceNamed(property, kPagePropertyPrefix))) {
        light = &found.pageLight;
        dark = &found.pageDark;
    } else if ((place = PlaceNamed(property, kTailwindPropertyPrefix))) {
        if (theme) {
            light = &found.tailwindLight;
            // A lone colour in the theme says nothing of the dark scheme.
            const std::string_view trimmed = Trim(value);
            dark = trimmed.size() > kLightDarkFunction.size() &&
                           SameIgnoringCase(trimmed.substr(0, kLightDarkFunction.size()),
                                            kLightDarkFunction)
                       ? &found.tailwindDark
                       : nullptr;
        } else if (IsTailwindDark(path)) {
            dark = &found.tailwindDark;
        }
    }
    if (light != nullptr) {
        (*light)[*place] = Given{value, false};
    }
    if (dark != nullptr) {
        (*dark)[*place] = Given{value, light != nullptr};
    }
}

// The colours the last declarations give; nullopt when one of them does not
// read.
std::optional<SixColours> ReadGiven(const SixGiven& given) {
    SixColours six;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (!given[i]) {
            continue;
        }
        const std::optional<std::pair<Rgb, Rgb>> colours = ReadLightDark(given[i]->value);
        if (!colours) {
            return std::nullopt;
        }
        six[i] = given[i]->second ? colours->second : colours->first;
    }
    return six;
}

// The P3 colours of the five page colours of both schemes, as declarations
// give them; only the last one for each place counts, as in SheetFound.
struct WideFound {
    SixGiven light;
    SixGiven dark;
};

bool PathIs(const BlockPath& path, std::initializer_list<std::string_view> preludes) {
    return path.size() == preludes.size() &&
           std::equal(path.begin(), path.end(), preludes.begin(),
                      [](const Block& block, std::string_view prelude) {
                          return prelude == kRootSelector ? block.namesRoot
                                                          : block.prelude == prelude;
                      });
}

// Where the outputs write the P3 colours: the style sheet's light-dark()
// under :root in the P3 blocks, and the Tailwind theme's light and dark
// values in its P3 block under :root and under the dark variant.
void ReadWideDeclaration(const BlockPath& path, std::string_view property, std::string_view value,
                         WideFound& found) {
    std::optional<std::size_t> place;
    if (PathIs(path, {kWideGamutMedia, kWithP3Colours, kRootSelector}) &&
        (place = PlaceNamed(property, kPagePropertyPrefix))) {
        found.light[*place] = Given{value, false};
        found.dark[*place] = Given{value, true};
    } else if ((place = PlaceNamed(property, kTailwindPropertyPrefix))) {
        if (PathIs(path, {kTailwindThemeLayer, kRootSelector, kWideGamutMedia})) {
            found.light[*place] = Given{value, false};
        } else if (PathIs(path, {kTailwindThemeLayer, kRootSelector, kTailwindDarkVariant,
                                 kWideGamutMedia})) {
            found.dark[*place] = Given{value, false};
        }
    }
}

std::optional<P3Set> ReadWideGiven(const SixGiven& given) {
    P3Set wide{};
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (!given[i]) {
            return std::nullopt;
        }
        const auto colours = ReadLightDarkWith(given[i]->value, ReadP3Colour);
        if (!colours) {
            return std::nullopt;
        }
        wide[i] = given[i]->second ? colours->second : colours->first;
    }
    return wide;
}

std::optional<WidePair> ReadWideStyleSheet(std::string_view text) {
    const std::optional<std::string> css = sheet::WithoutComments(sheet::StyleSheetIn(text));
    if (!css) {
        return std::nullopt;
    }
    WideFound found;
    if (!ForEachNestedDeclaration(*css, [&found](const BlockPath& path, std::string_view property,
                                                 std::string_view value) {
            ReadWideDeclaration(path, property, value, found);
        })) {
        return std::nullopt;
    }
    const std::optional<P3Set> light = ReadWideGiven(found.light);
    const std::optional<P3Set> dark = ReadWideGiven(found.dark);
    if (!light || !dark) {
        return std::nullopt;
    }
    return WidePair{*light, *dark};
}

std::optional<SchemePair> ReadStyleSheet(std::string_view text) {
    const std::optional<std::string> css = sheet::WithoutComments(sheet::StyleSheetIn(text));
    if (!css) {
        return std::nullopt;
    }
    SheetFound found;
    const bool paired = ForEachNestedDeclaration(
        *css, [&found](const BlockPath& path, std::string_view property, std::string_view value) {
            ReadDeclaration(path, property, value, found);
        });
    if (!paired) {
        return std::nullopt;
    }
    const std::optional<SixColours> pageLight = ReadGiven(found.pageLight);
    const std::optional<SixColours> pageDark = ReadGiven(found.pageDark);
    const std::optional<SixColours> tailwindLight = ReadGiven(found.tailwindLight);
    const std::optional<SixColours> tailwindDark = ReadGiven(found.tailwindDark);
    if (!pageLight || !pageDark || !tailwindLight || !tailwindDark) {
        return std::nullopt;
    }
    if (!NoneFound(*pageLight)) {
        const std::optional<SchemeColours> light = CompleteScheme(*pageLight);
        const std::optional<SchemeColours> dark = CompleteScheme(*pageDark);
        if (!light || !dark) {
            return std::nullopt;
        }
        return SchemePair{*light, *dark};
    }
    const std::optional<SchemeColours> light = CompleteScheme(*tailwindLight);
    if (!light) {
        return std::nullopt;
    }
    if (NoneFound(*tailwindDark)) {
        return SchemePair{*light, std::nullopt};
    }
    const std::optional<SchemeColours> dark = CompleteScheme(*tailwindDark);
    if (!dark) {
        return std::nullopt;
    }
    return SchemePair{*light, *dark};
}

// ---- Design tokens ----------------------------------------------------------------

// A JSON value, only as much as token files need.
struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    double number = 0.0;
    std::string text;               // a string's, decoded
    std::vector<std::string> names; // an object's member names, in order
    std::vector<JsonValue> values;  // an object's member values, or an array's items

    // The last member of that name, as JSON readers commonly take it.
    [[nodiscard]] const JsonValue* Member(std::string_view name) const {
        if (kind != Kind::Object) {
            return nullptr;
        }
        for (std::size_t i = names.size(); i-- > 0;) {
            if (names[i] == name) {
                return &values[i];
            }
        }
        return nullptr;
    }
};

// Reads one JSON document in one pass, refusing what nests too deep or holds
// too many values.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> ReadDocument() {
        JsonValue value;
        if (!ReadValue(value, 0)) {
            return std::nullopt;
        }
        SkipSpace();
        return at_ == text_.size() ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    bool Take(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    bool ReadValue(JsonValue& value, int depth) {
        if (depth > kMostJsonNesting || ++count_ > kMostJsonValues) {
            return false;
        }
        SkipSpace();
        if (at_ == text_.size()) {
            return false;
        }
        switch (text_[at_]) {
        case '{':
            return ReadObject(value, depth);
        case '[':
            return ReadArray(value, depth);
        case '"':
            value.kind = JsonValue::Kind::String;
            return ReadString(value.text);
        case 't':
        case 'f':
            value.kind = JsonValue::Kind::Boolean;
            value.number = text_[at_] == 't' ? 1.0 : 0.0;
            return TakeWord(text_[at_] == 't' ? "true" : "false");
        case 'n':
            return TakeWord("null");
        default:
            return ReadNumber(value);
        }
    }

    bool ReadObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        ++at_;
        if (Take('}')) {
            return true;
        }
        do {
            SkipSpace();
            std::string name;
            if (at_ == text_.size() || text_[at_] != '"' || !ReadString(name) || !Take(':')) {
                return false;
            }
            value.names.push_back(std::move(name));
            if (!ReadValue(value.values.emplace_back(), depth + 1)) {
                return false;
            }
        } while (Take(','));
        return Take('}');
    }

    bool ReadArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++at_;
        if (Take(']')) {
            return true;
        }
        do {
            if (!ReadValue(value.values.emplace_back(), depth + 1)) {
                return false;
            }
        } while (Take(','));
        return Take(']');
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        const char lower = LowerAscii(c);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80U) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800U) {
            out.push_back(static_cast<char>(0xC0U | (code >> 6U)));
            out.push_back(static_cast<char>(0x80U | (code & 0x3FU)));
        } else {
            out.push_back(static_cast<char>(0xE0U | (code >> 12U)));
            out.push_back(static_cast<char>(0x80U | ((code >> 6U) & 0x3FU)));
            out.push_back(static_cast<char>(0x80U | (code & 0x3FU)));
        }
    }

    // A string from its opening quote; escapes decoded. A \u escape gives its
    // code unit as UTF-8: names and colour texts are ASCII, and nothing here
    // needs a surrogate pair joined.
    bool ReadString(std::string& out) {
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20U) {
                return false;
            }
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (at_ == text_.size()) {
                return false;
            }
            const char escaped = text_[at_++];
            constexpr std::string_view kEscapes = "\"\\/bfnrt";
            constexpr std::string_view kEscaped = "\"\\/\b\f\n\r\t";
            if (const std::size_t known = kEscapes.find(escaped); known != npos) {
                out.push_back(kEscaped[known]);
                continue;
            }
            if (escaped != 'u' || at_ + 4 > text_.size()) {
                return false;
            }
            unsigned code = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigit(text_[at_++]);
                if (digit < 0) {
                    return false;
                }
                code = code * 16U + static_cast<unsigned>(digit);
            }
            AppendUtf8(out, code);
        }
        return false;
    }

    // JSON's number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool ReadNumber(JsonValue& value) {
        const std::size_t start = at_;
        const auto digits = [this] {
            const std::size_t first = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
                ++at_;
            }
            return at_ - first;
        };
        if (at_ < text_.size() && text_[at_] == '-') {
            ++at_;
        }
        const std::size_t integerStart = at_;
        const std::size_t integer = digits();
        if (integer == 0 || (integer > 1 && text_[integerStart] == '0')) {
            return false;
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (digits() == 0) {
                return false;
            }
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
                ++at_;
            }
            if (digits() == 0) {
                return false;
            }
        }
        value.kind = JsonValue::Kind::Number;
        const auto [end, error] =
            std::from_chars(text_.data() + start, text_.data() + at_, value.number);
        return error == std::errc() && end == text_.data() + at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t count_ = 0;
};

// How a token's colour space is written as a style sheet colour, for the
// colour reader to read: color(space c1 c2 c3), or the space's own function;
// hsl() and hwb() take their second and third components as percentages.
struct TokenSpace {
    std::string_view name;
    bool ownFunction;
    bool percentages;
};

constexpr auto kTokenSpaces = std::to_array<TokenSpace>({
    {"srgb", false, false},
    {"srgb-linear", false, false},
    {"display-p3", false, false},
    {"a98-rgb", false, false},
    {"prophoto-rgb", false, false},
    {"rec2020", false, false},
    {"xyz-d65", false, false},
    {"xyz-d50", false, false},
    {"lab", true, false},
    {"lch", true, false},
    {"oklab", true, false},
    {"oklch", true, false},
    {"hsl", true, true},
    {"hwb", true, true},
});

constexpr std::string_view kNone = "none";

std::string NumberText(double number) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string(kNone);
}

// The colour space a colour object names, when the colour reader knows it.
const TokenSpace* KnownSpace(const JsonValue& object) {
    const JsonValue* space = object.Member("colorSpace");
    if (space == nullptr || space->kind != JsonValue::Kind::String) {
        return nullptr;
    }
    const auto* const rule =
        std::find_if(kTokenSpaces.begin(), kTokenSpaces.end(),
                     [space](const TokenSpace& s) { return s.name == space->text; });
    return rule == kTokenSpaces.end() ? nullptr : &*rule;
}

// A colour object's colour as a style sheet colour text; nullopt when its
// components are not three numbers (or "none").
std::optional<std::string> ColourObjectText(const TokenSpace* rule, const JsonValue& object) {
    const JsonValue* components = object.Member("components");
    if (components == nullptr || components->kind != JsonValue::Kind::Array ||
        components->values.size() != 3) {
        return std::nullopt;
    }
    std::string text = rule->ownFunction ? std::string(rule->name) + "("
                                         : "color(" + std::string(rule->name) + " ";
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonValue& component = components->values[i];
        if (component.kind == JsonValue::Kind::Number) {
            text += NumberText(component.number);
            text += rule->percentages && i > 0 ? "%" : "";
        } else if (component.kind == JsonValue::Kind::String && component.text == kNone) {
            text += kNone;
        } else {
            return std::nullopt;
        }
        text += i < 2 ? " " : ")";
    }
    return text;
}

// A token's colour: its $value as a colour object or a colour text. Page
// colours are opaque, so an alpha below 1 does not read.
std::optional<Rgb> TokenColour(const JsonValue& token) {
    const JsonValue* type = token.Member("$type");
    if (type != nullptr && (type->kind != JsonValue::Kind::String || type->text != "color")) {
        return std::nullopt;
    }
    const JsonValue* value = token.Member("$value");
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->kind == JsonValue::Kind::String) {
        return ParseSingleColour(value->text);
    }
    if (value->kind != JsonValue::Kind::Object) {
        return std::nullopt;
    }
    const JsonValue* alpha = value->Member("alpha");
    if (alpha != nullptr && (alpha->kind != JsonValue::Kind::Number || alpha->number < 1.0)) {
        return std::nullopt;
    }
    if (const TokenSpace* space = KnownSpace(*value)) {
        const std::optional<std::string> text = ColourObjectText(space, *value);
        return text ? ParseSingleColour(*text) : std::nullopt;
    }
    // A colour space this reader does not know: the hex is there for that.
    const JsonValue* hex = value->Member("hex");
    if (hex != nullptr && hex->kind == JsonValue::Kind::String) {
        return ParseSingleColour(hex->text);
    }
    return std::nullopt;
}

// A page token's colour in P3, when it gives one: a colour object in
// display-p3.
std::optional<P3Colour> TokenP3Colour(const JsonValue& token) {
    const JsonValue* value = token.Member("$value");
    if (value == nullptr || !TokenColour(token)) {
        return std::nullopt;
    }
    const TokenSpace* space = KnownSpace(*value);
    if (space == nullptr || space->name != "display-p3") {
        return std::nullopt;
    }
    const std::optional<std::string> text = ColourObjectText(space, *value);
    return text ? ReadP3Colour(*text) : std::nullopt;
}

std::optional<P3Set> WideTokenSet(const JsonValue* group) {
    if (group == nullptr) {
        return std::nullopt;
    }
    P3Set wide{};
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const JsonValue* token = group->Member(kSchemeColourPlaces[i].name);
        const std::optional<P3Colour> colour =
            token != nullptr ? TokenP3Colour(*token) : std::nullopt;
        if (!colour) {
            return std::nullopt;
        }
        wide[i] = *colour;
    }
    return wide;
}

std::optional<SchemeColours> TokenScheme(const JsonValue& group) {
    SixColours six;
    for (std::size_t i = 0; i < kSchemeColourPlaces.size(); ++i) {
        const JsonValue* token = group.Member(kSchemeColourPlaces[i].name);
        if (token == nullptr) {
            return std::nullopt;
        }
        six[i] = TokenColour(*token);
    }
    return CompleteScheme(six);
}

// The group that holds the schemes' groups: "page", or the document itself.
const JsonValue& SchemeGroups(const JsonValue& document) {
    const JsonValue* page = document.Member(kTokenGroup);
    return page != nullptr ? *page : document;
}

std::optional<WidePair> ReadWideDesignTokens(std::string_view text) {
    const std::optional<JsonValue> document = JsonReader(text).ReadDocument();
    if (!document) {
        return std::nullopt;
    }
    const JsonValue& groups = SchemeGroups(*document);
    const std::optional<P3Set> light = WideTokenSet(groups.Member(kLightTokenGroup));
    const std::optional<P3Set> dark = WideTokenSet(groups.Member(kDarkTokenGroup));
    if (!light || !dark) {
        return std::nullopt;
    }
    return WidePair{*light, *dark};
}

std::optional<SchemePair> ReadDesignTokens(std::string_view text) {
    const std::optional<JsonValue> document = JsonReader(text).ReadDocument();
    if (!document) {
        return std::nullopt;
    }
    const JsonValue& groups = SchemeGroups(*document);
    const JsonValue* lightGroup = groups.Member(kLightTokenGroup);
    if (lightGroup == nullptr) {
        return std::nullopt;
    }
    const std::optional<SchemeColours> light = TokenScheme(*lightGroup);
    if (!light) {
        return std::nullopt;
    }
    const JsonValue* darkGroup = groups.Member(kDarkTokenGroup);
    if (darkGroup == nullptr) {
        return SchemePair{*light, std::nullopt};
    }
    const std::optional<SchemeColours> dark = TokenScheme(*darkGroup);
    if (!dark) {
        return std::nullopt;
    }
    return SchemePair{*light, *dark};
}

} // namespace

std::optional<SchemePair> ReadSchemePair(std::string_view text) {
    // JSON starts with its object; no style sheet or page does.
    const std::string_view trimmed = Trim(text);
    if (trimmed.starts_with('{')) {
        return ReadDesignTokens(trimmed);
    }
    // Both style sheets name the page's colours with these prefixes; a text
    // without either is neither, and a large paste of some other style sheet
    // is turned away at the speed of a search rather than read through.
    if (text.find(kPagePropertyPrefix) == std::string_view::npos &&
        text.find(kTailwindPropertyPrefix) == std::string_view::npos) {
        return std::nullopt;
    }
    return ReadStyleSheet(text);
}

std::optional<WidePair> ReadWidePair(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.starts_with('{')) {
        return ReadWideDesignTokens(trimmed);
    }
    // Both style sheets put their P3 colours under this media query.
    if (text.find(kWideGamutMedia) == std::string_view::npos) {
        return std::nullopt;
    }
    return ReadWideStyleSheet(text);
}

} // namespace colour
