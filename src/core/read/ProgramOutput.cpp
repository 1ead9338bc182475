#include "core/read/ProgramOutput.h"

#include "core/colour/ColourParse.h"
#include "core/colour/CssColour.h"
#include "core/colour/CssColours.h"
#include "core/read/Ascii.h"
#include "core/read/Html.h"
#include "core/read/StyleSheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace reader {

namespace {

using colour::kSchemeColourCount;
using colour::kSchemeColourPlaces;
using colour::P3Colour;
using colour::P3Set;
using colour::Rgb;
using colour::SchemeColours;
using colour::SchemePair;
using colour::WidePair;

using SixColours = std::array<std::optional<Rgb>, kSchemeColourCount>;

std::optional<SchemeColours> CompleteScheme(const SixColours& six) {
    if (std::any_of(six.begin(), six.end(), [](const auto& c) { return !c.has_value(); })) {
        return std::nullopt;
    }
    SchemeColours scheme;
    for (std::size_t i = 0; i < colour::kAttributeCount; ++i) {
        scheme.page[i] = *six[i];
    }
    scheme.focus = *six[colour::kFocusPlace];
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

// ---- Style sheets -----------------------------------------------------------------

// Tokens as compared and read: white space runs as one space (comments are
// gone with the tokens), names in ASCII lower case where `lower`.
std::string TextOf(const StyleSheet& sheet, TokenRange range, bool lower) {
    std::string text;
    for (std::size_t at = range.begin; at < range.end; ++at) {
        const Token& token = sheet.tokens[at];
        if (token.type == TokenType::Whitespace) {
            text += ' ';
        } else {
            text += reader::SourceOf(sheet.text, token);
        }
    }
    return lower ? LowerAscii(text) : text;
}

std::string PreludeOf(const StyleSheet& sheet, const Rule& rule) {
    const std::string prelude = TextOf(sheet, rule.prelude, true);
    return rule.kind == Rule::Kind::At ? "@" + rule.name + (prelude.empty() ? "" : " " + prelude)
                                       : prelude;
}

bool NamesRoot(std::string_view selectors) {
    while (!selectors.empty()) {
        const std::size_t comma = selectors.find(',');
        std::string_view one = selectors.substr(0, comma);
        while (!one.empty() && one.front() == ' ') {
            one.remove_prefix(1);
        }
        while (!one.empty() && one.back() == ' ') {
            one.remove_suffix(1);
        }
        if (one == colour::kRootSelector) {
            return true;
        }
        selectors.remove_prefix(comma == std::string_view::npos ? selectors.size() : comma + 1);
    }
    return false;
}

bool IsTailwindTheme(std::string_view prelude) {
    // "@theme", or with its options: "@theme inline", "@theme static".
    return prelude.starts_with(colour::kTailwindTheme) &&
           (prelude.size() == colour::kTailwindTheme.size() ||
            prelude[colour::kTailwindTheme.size()] == ' ');
}

// A block around a declaration: its prelude, and whether its selector list
// names :root, worked out once for the block rather than for each
// declaration in it.
struct Block {
    std::string prelude;
    bool namesRoot = false;
};
using BlockPath = std::vector<Block>;

// Where Tailwind's dark values go: under the dark variant or the dark media
// query, with nothing around them but the theme, its layer and :root.
bool IsTailwindDark(const BlockPath& path) {
    bool dark = false;
    for (const auto& [prelude, namesRoot] : path) {
        if (prelude == colour::kTailwindDarkVariant || prelude == colour::kDarkSchemeMedia) {
            dark = true;
        } else if (prelude != colour::kTailwindThemeLayer && !IsTailwindTheme(prelude) &&
                   !namesRoot) {
            return false;
        }
    }
    return dark;
}

// The last declaration that gives each of the six, and whether its colour is
// the second of a light-dark() pair; read once the whole sheet is through.
struct Given {
    const Declaration* declaration = nullptr;
    bool second = false;
};
using SixGiven = std::array<std::optional<Given>, kSchemeColourCount>;

struct SheetFound {
    SixGiven pageLight;
    SixGiven pageDark;
    SixGiven tailwindLight;
    SixGiven tailwindDark;
    // The P3 colours of each scheme, from the blocks for P3 screens.
    SixGiven wideLight;
    SixGiven wideDark;
};

bool IsLightDark(const StyleSheet& sheet, TokenRange value) {
    return !value.empty() && sheet.tokens[value.begin].type == TokenType::Function &&
           SameIgnoringCase(sheet.tokens[value.begin].value, colour::kLightDarkFunction) &&
           sheet.closer[value.begin] == value.end - 1;
}

void ReadDeclaration(const StyleSheet& sheet, const BlockPath& path, const Declaration& declaration,
                     SheetFound& found) {
    const bool rootOnly = path.size() == 1 && path.front().prelude == colour::kRootSelector;
    const bool theme = path.size() == 1 && IsTailwindTheme(path.front().prelude);
    std::optional<std::size_t> place;
    SixGiven* light = nullptr;
    SixGiven* dark = nullptr;
    if (rootOnly && (place = PlaceNamed(declaration.name, colour::kPagePropertyPrefix))) {
        light = &found.pageLight;
        dark = &found.pageDark;
    } else if ((place = PlaceNamed(declaration.name, colour::kTailwindPropertyPrefix))) {
        if (theme) {
            light = &found.tailwindLight;
            // A lone colour in the theme says nothing of the dark scheme.
            dark = IsLightDark(sheet, declaration.value) ? &found.tailwindDark : nullptr;
        } else if (IsTailwindDark(path)) {
            dark = &found.tailwindDark;
        }
    }
    if (light != nullptr) {
        (*light)[*place] = Given{&declaration, false};
    }
    if (dark != nullptr) {
        (*dark)[*place] = Given{&declaration, light != nullptr};
    }
}

bool PathIs(const BlockPath& path, std::initializer_list<std::string_view> preludes) {
    return path.size() == preludes.size() &&
           std::equal(path.begin(), path.end(), preludes.begin(),
                      [](const Block& block, std::string_view prelude) {
                          return prelude == colour::kRootSelector ? block.namesRoot
                                                                  : block.prelude == prelude;
                      });
}

// Where the outputs write the P3 colours: the style sheet's light-dark()
// under :root in its P3 blocks, and the Tailwind theme's light and dark
// values in its P3 block under :root and under the dark variant. The plain
// values beside them for browsers without light-dark() repeat these.
void ReadWideDeclaration(const BlockPath& path, const Declaration& declaration, SheetFound& found) {
    std::optional<std::size_t> place;
    if ((place = PlaceNamed(declaration.name, colour::kPagePropertyPrefix))) {
        if (PathIs(path,
                   {colour::kWideGamutMedia, colour::kWithP3Colours, colour::kRootSelector})) {
            found.wideLight[*place] = Given{&declaration, false};
            found.wideDark[*place] = Given{&declaration, true};
        }
    } else if ((place = PlaceNamed(declaration.name, colour::kTailwindPropertyPrefix))) {
        if (PathIs(path,
                   {colour::kTailwindThemeLayer, colour::kRootSelector, colour::kWideGamutMedia})) {
            found.wideLight[*place] = Given{&declaration, false};
        } else if (PathIs(path, {colour::kTailwindThemeLayer, colour::kRootSelector,
                                 colour::kTailwindDarkVariant, colour::kWideGamutMedia})) {
            found.wideDark[*place] = Given{&declaration, false};
        }
    }
}

void Walk(const StyleSheet& sheet, const std::vector<Rule>& rules, BlockPath& path,
          SheetFound& found) {
    for (const Rule& rule : rules) {
        const bool own = rule.kind != Rule::Kind::NestedDeclarations;
        if (own) {
            std::string prelude = PreludeOf(sheet, rule);
            const bool namesRoot = NamesRoot(prelude);
            path.push_back({std::move(prelude), namesRoot});
        }
        for (const Declaration& declaration : rule.declarations) {
            ReadDeclaration(sheet, path, declaration, found);
            ReadWideDeclaration(path, declaration, found);
        }
        Walk(sheet, rule.rules, path, found);
        if (own) {
            path.pop_back();
        }
    }
}

// One opaque colour as its P3 form, kept out of sRGB where it lies there.
std::optional<P3Colour> ReadP3Colour(std::string_view text) {
    const std::optional<colour::CssColour> read = colour::ReadCssColour(text);
    if (!read || read->alpha < 1.0) {
        return std::nullopt;
    }
    return colour::P3FromLinearSrgb(read->linear);
}

// A value's light and dark colour, each as `read` reads one: both from
// light-dark(), or one colour for both; nullopt when either does not read.
template <typename Colour>
std::optional<std::pair<Colour, Colour>>
ReadLightDark(const StyleSheet& sheet, TokenRange value,
              std::optional<Colour> (*read)(std::string_view)) {
    if (!IsLightDark(sheet, value)) {
        const std::optional<Colour> both = read(TextOf(sheet, value, false));
        return both ? std::optional(std::pair(*both, *both)) : std::nullopt;
    }
    const std::size_t close = value.end - 1;
    for (std::size_t at = value.begin + 1; at < close;) {
        if (sheet.tokens[at].type == TokenType::Comma) {
            const auto first = read(TextOf(sheet, {value.begin + 1, at}, false));
            const auto second = read(TextOf(sheet, {at + 1, close}, false));
            if (!first || !second) {
                return std::nullopt;
            }
            return std::pair(*first, *second);
        }
        at = OpensBlock(sheet.tokens[at].type) ? sheet.closer[at] + 1 : at + 1;
    }
    return std::nullopt;
}

std::optional<SixColours> ReadGiven(const StyleSheet& sheet, const SixGiven& given) {
    SixColours six;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (!given[i]) {
            continue;
        }
        const auto colours =
            ReadLightDark(sheet, given[i]->declaration->value, colour::ParseSingleColour);
        if (!colours || given[i]->declaration->important) {
            return std::nullopt;
        }
        six[i] = given[i]->second ? colours->second : colours->first;
    }
    return six;
}

// The five page colours of a scheme in P3, all or none.
std::optional<P3Set> ReadWideGiven(const StyleSheet& sheet, const SixGiven& given) {
    P3Set wide{};
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (!given[i] || given[i]->declaration->important) {
            return std::nullopt;
        }
        const auto colours = ReadLightDark(sheet, given[i]->declaration->value, ReadP3Colour);
        if (!colours) {
            return std::nullopt;
        }
        wide[i] = given[i]->second ? colours->second : colours->first;
    }
    return wide;
}

std::optional<WidePair> ReadWideFound(const StyleSheet& sheet, const SheetFound& found) {
    const std::optional<P3Set> light = ReadWideGiven(sheet, found.wideLight);
    const std::optional<P3Set> dark = ReadWideGiven(sheet, found.wideDark);
    if (!light || !dark) {
        return std::nullopt;
    }
    return WidePair{*light, *dark};
}

// What the program wrote is whole: every brace pairs up, every comment
// closes. A copy cut short is not taken for it.
bool WrittenWhole(const StyleSheet& sheet) {
    std::size_t opened = 0;
    std::size_t closed = 0;
    for (std::size_t at = 0; at < sheet.tokens.size(); ++at) {
        if (sheet.tokens[at].type == TokenType::OpenCurly) {
            ++opened;
            if (sheet.closer[at] >= sheet.tokens.size()) {
                return false;
            }
        } else if (sheet.tokens[at].type == TokenType::CloseCurly) {
            ++closed;
        }
    }
    return !sheet.commentLeftOpen && opened == closed;
}

std::optional<ProgramOutputColours> ReadStyleSheet(std::string_view text, const StyleSheet& whole) {
    const HtmlParts parts = HoldsTags(whole) ? ReadHtml(text) : HtmlParts{};
    std::string_view css = text;
    if (parts.isPage) {
        const auto style =
            std::find_if(parts.sheets.begin(), parts.sheets.end(),
                         [](const auto& s) { return s.kind == HtmlSheet::Kind::StyleElement; });
        if (style == parts.sheets.end()) {
            return std::nullopt;
        }
        css = style->text;
    }
    const StyleSheet inPage = parts.isPage ? ParseStyleSheet(css) : StyleSheet{};
    const StyleSheet& sheet = parts.isPage ? inPage : whole;
    if (!WrittenWhole(sheet)) {
        return std::nullopt;
    }
    SheetFound found;
    BlockPath path;
    Walk(sheet, sheet.rules, path, found);
    const auto pageLight = ReadGiven(sheet, found.pageLight);
    const auto pageDark = ReadGiven(sheet, found.pageDark);
    const auto tailwindLight = ReadGiven(sheet, found.tailwindLight);
    const auto tailwindDark = ReadGiven(sheet, found.tailwindDark);
    if (!pageLight || !pageDark || !tailwindLight || !tailwindDark) {
        return std::nullopt;
    }
    const std::optional<WidePair> wide = ReadWideFound(sheet, found);
    if (!NoneFound(*pageLight)) {
        const auto light = CompleteScheme(*pageLight);
        const auto dark = CompleteScheme(*pageDark);
        if (!light || !dark) {
            return std::nullopt;
        }
        return ProgramOutputColours{SchemePair{*light, *dark}, wide};
    }
    const auto light = CompleteScheme(*tailwindLight);
    if (!light) {
        return std::nullopt;
    }
    if (NoneFound(*tailwindDark)) {
        return ProgramOutputColours{SchemePair{*light, std::nullopt}, wide};
    }
    const auto dark = CompleteScheme(*tailwindDark);
    if (!dark) {
        return std::nullopt;
    }
    return ProgramOutputColours{SchemePair{*light, *dark}, wide};
}

// ---- Design tokens ----------------------------------------------------------------

// Deeper than any token file a person writes; a paste of millions of
// numbers is turned away before it takes the memory.
constexpr int kMostJsonNesting = 32;
constexpr std::size_t kMostJsonValues = 100000;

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
constexpr std::string_view kP3Space = "display-p3";

using Json = nlohmann::json;

std::string NumberText(double number) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string(kNone);
}

const Json* Member(const Json& object, std::string_view name) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// A colour object's colour as a style sheet colour text; nullopt when its
// components are not three numbers (or "none").
std::optional<std::string> ColourObjectText(const TokenSpace& space, const Json& object) {
    const Json* components = Member(object, "components");
    if (components == nullptr || !components->is_array() || components->size() != 3) {
        return std::nullopt;
    }
    std::string text = space.ownFunction ? std::string(space.name) + "("
                                         : "color(" + std::string(space.name) + " ";
    for (std::size_t i = 0; i < 3; ++i) {
        const Json& component = (*components)[i];
        if (component.is_number()) {
            text += NumberText(component.get<double>());
            text += space.percentages && i > 0 ? "%" : "";
        } else if (component.is_string() && component.get_ref<const std::string&>() == kNone) {
            text += kNone;
        } else {
            return std::nullopt;
        }
        text += i < 2 ? " " : ")";
    }
    return text;
}

// A colour object's space, when this reader knows it.
const TokenSpace* KnownSpace(const Json& object) {
    const Json* name = Member(object, "colorSpace");
    if (name == nullptr || !name->is_string()) {
        return nullptr;
    }
    const auto& written = name->get_ref<const std::string&>();
    const auto* space = std::find_if(kTokenSpaces.begin(), kTokenSpaces.end(),
                                     [&](const TokenSpace& s) { return s.name == written; });
    return space != kTokenSpaces.end() ? space : nullptr;
}

// A token's colour: its $value as a colour object or a colour text. Page
// colours are opaque, so an alpha below 1 does not read.
std::optional<Rgb> TokenColour(const Json& token) {
    const Json* type = Member(token, "$type");
    if (type != nullptr && (!type->is_string() || type->get_ref<const std::string&>() != "color")) {
        return std::nullopt;
    }
    const Json* value = Member(token, "$value");
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_string()) {
        return colour::ParseSingleColour(value->get_ref<const std::string&>());
    }
    if (!value->is_object()) {
        return std::nullopt;
    }
    const Json* alpha = Member(*value, "alpha");
    if (alpha != nullptr && (!alpha->is_number() || alpha->get<double>() < 1.0)) {
        return std::nullopt;
    }
    if (const TokenSpace* space = KnownSpace(*value); space != nullptr) {
        const std::optional<std::string> text = ColourObjectText(*space, *value);
        return text ? colour::ParseSingleColour(*text) : std::nullopt;
    }
    // A colour space this reader does not know: the hex is there for that.
    const Json* hex = Member(*value, "hex");
    if (hex != nullptr && hex->is_string()) {
        return colour::ParseSingleColour(hex->get_ref<const std::string&>());
    }
    return std::nullopt;
}

std::optional<SchemeColours> TokenScheme(const Json& group) {
    SixColours six;
    for (std::size_t i = 0; i < kSchemeColourPlaces.size(); ++i) {
        const Json* token = Member(group, kSchemeColourPlaces[i].name);
        if (token == nullptr) {
            return std::nullopt;
        }
        six[i] = TokenColour(*token);
    }
    return CompleteScheme(six);
}

// The five page colours of a scheme's group in P3, when every token is a
// colour object in display-p3; for a group TokenScheme has read, so the
// tokens' type and opacity are already checked.
std::optional<P3Set> TokenP3Set(const Json& group) {
    P3Set wide{};
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const Json* token = Member(group, kSchemeColourPlaces[i].name);
        const Json* value = token != nullptr ? Member(*token, "$value") : nullptr;
        const TokenSpace* space = value != nullptr ? KnownSpace(*value) : nullptr;
        if (space == nullptr || space->name != kP3Space) {
            return std::nullopt;
        }
        const std::optional<std::string> text = ColourObjectText(*space, *value);
        const std::optional<P3Colour> colour = text ? ReadP3Colour(*text) : std::nullopt;
        if (!colour) {
            return std::nullopt;
        }
        wide[i] = *colour;
    }
    return wide;
}

std::optional<Json> ParseJson(std::string_view text) {
    std::size_t values = 0;
    bool refused = false;
    const Json::parser_callback_t bounded = [&](int depth, Json::parse_event_t event, Json&) {
        if (depth > kMostJsonNesting ||
            (event == Json::parse_event_t::value && ++values > kMostJsonValues)) {
            refused = true;
        }
        return !refused;
    };
    Json document = Json::parse(text, bounded, false);
    if (refused || document.is_discarded()) {
        return std::nullopt;
    }
    return document;
}

std::optional<ProgramOutputColours> ReadDesignTokens(std::string_view text) {
    const std::optional<Json> document = ParseJson(text);
    if (!document || !document->is_object()) {
        return std::nullopt;
    }
    const Json* page = Member(*document, colour::kTokenGroup);
    const Json& groups = page != nullptr ? *page : *document;
    const Json* lightGroup = Member(groups, colour::kLightTokenGroup);
    if (lightGroup == nullptr) {
        return std::nullopt;
    }
    const auto light = TokenScheme(*lightGroup);
    if (!light) {
        return std::nullopt;
    }
    const Json* darkGroup = Member(groups, colour::kDarkTokenGroup);
    if (darkGroup == nullptr) {
        return ProgramOutputColours{SchemePair{*light, std::nullopt}, std::nullopt};
    }
    const auto dark = TokenScheme(*darkGroup);
    if (!dark) {
        return std::nullopt;
    }
    const std::optional<P3Set> wideLight = TokenP3Set(*lightGroup);
    const std::optional<P3Set> wideDark = TokenP3Set(*darkGroup);
    std::optional<WidePair> wide;
    if (wideLight && wideDark) {
        wide = WidePair{*wideLight, *wideDark};
    }
    return ProgramOutputColours{SchemePair{*light, *dark}, wide};
}

} // namespace

std::optional<ProgramOutputColours> ReadProgramOutputColours(std::string_view text,
                                                             const StyleSheet* whole) {
    const std::size_t first = text.find_first_not_of(" \t\n\r\f\v");
    // JSON starts with its object; no style sheet or page does.
    if (first != std::string_view::npos && text[first] == '{') {
        return ReadDesignTokens(text.substr(first));
    }
    // Both style sheets name the page's colours with these prefixes; a text
    // without either is neither, and a large paste of some other style sheet
    // is turned away at the speed of a search rather than read through.
    if (text.find(colour::kPagePropertyPrefix) == std::string_view::npos &&
        text.find(colour::kTailwindPropertyPrefix) == std::string_view::npos) {
        return std::nullopt;
    }
    if (whole != nullptr) {
        return ReadStyleSheet(text, *whole);
    }
    return ReadStyleSheet(text, ParseStyleSheet(text));
}

std::optional<SchemePair> ReadProgramOutput(std::string_view text, const StyleSheet* whole) {
    std::optional<ProgramOutputColours> read = ReadProgramOutputColours(text, whole);
    return read ? std::optional(read->schemes) : std::nullopt;
}

} // namespace reader
