#include "core/colour/ColourParse.h"

#include "core/colour/CssColours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace colour {

namespace {

constexpr auto npos = std::string_view::npos;

// HTML's and CSS's white space, plus the vertical tab.
constexpr std::string_view kSpaces = " \t\n\r\f\v";

// How colours are spelled.
constexpr char kHashSign = '#';
constexpr std::string_view kRgbOpening = "rgb(";
constexpr char kRgbClosing = ')';
constexpr char kRgbSeparator = ',';
constexpr char kPercentSign = '%';

// How the five colours are found in a page.
constexpr std::string_view kBodyTagName = "body";
constexpr std::string_view kStyleTagName = "style";
constexpr std::string_view kStyleClosingName = "/style";
constexpr std::array<std::string_view, kAttributeCount> kBodyAttributeNames = {
    "bgcolor", "text", "link", "vlink", "alink"};
constexpr std::string_view kCommentOpening = "/*";
constexpr std::string_view kCommentClosing = "*/";
constexpr std::string_view kImportant = "important";

struct NamedColour {
    std::string_view name;
    std::uint32_t value; // 0xRRGGBB
};

// The CSS colour names, both spellings of grey included.
constexpr auto kNamedColours = std::to_array<NamedColour>({
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
});
static_assert(kNamedColours.size() == 148);

bool IsSpace(char c) {
    return kSpaces.find(c) != npos;
}

// ASCII only: bytes of other scripts stay as they are, and never reach <cctype>,
// where a negative char is undefined behaviour.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool EndsIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           SameIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// The text before the first separator; the rest (after it) stays in `text`.
// With no separator left, all of it, and `text` becomes empty.
std::string_view TakePart(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    text.remove_prefix(at == npos ? text.size() : at + 1);
    return part;
}

std::optional<Rgb> ParseHash(std::string_view text) {
    if (text.size() == 4) {
        const std::string doubled = {kHashSign, text[1], text[1], text[2],
                                     text[2],   text[3], text[3]};
        return ParseColourText(doubled);
    }
    return ParseColourText(text);
}

// Digits only, at most `largest`.
std::optional<int> ParseWhole(std::string_view digits, int largest) {
    if (digits.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > largest) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<Rgb> ParseRgbFunction(std::string_view text) {
    if (!StartsIgnoringCase(text, kRgbOpening) || text.back() != kRgbClosing) {
        return std::nullopt;
    }
    std::string_view inside = text.substr(kRgbOpening.size());
    inside.remove_suffix(1);
    std::array<int, 3> channels{};
    int percentages = 0;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const bool last = i + 1 == channels.size();
        if ((inside.find(kRgbSeparator) == npos) != last) {
            return std::nullopt; // not exactly three values
        }
        std::string_view value = Trim(TakePart(inside, kRgbSeparator));
        const bool percent = !value.empty() && value.back() == kPercentSign;
        if (percent) {
            value.remove_suffix(1);
            ++percentages;
        }
        const std::optional<int> number = ParseWhole(value, percent ? 100 : 255);
        if (!number) {
            return std::nullopt;
        }
        channels[i] = percent ? static_cast<int>(std::lround(*number * 255 / 100.0)) : *number;
    }
    // CSS does not mix numbers and percentages in one colour.
    if (percentages != 0 && percentages != 3) {
        return std::nullopt;
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

std::optional<Rgb> ParseName(std::string_view text) {
    for (const NamedColour& named : kNamedColours) {
        if (SameIgnoringCase(text, named.name)) {
            return Rgb{static_cast<int>(named.value >> 16),
                       static_cast<int>((named.value >> 8) & 0xFF),
                       static_cast<int>(named.value & 0xFF)};
        }
    }
    return std::nullopt;
}

// Old pages often leave the "#" out of BODY colours.
std::optional<Rgb> ParseAttributeColour(std::string_view value) {
    if (std::optional<Rgb> colour = ParseSingleColour(value)) {
        return colour;
    }
    const std::string_view digits = Trim(value);
    if (digits.size() == 3 || digits.size() == 6) {
        return ParseHash(kHashSign + std::string(digits));
    }
    return std::nullopt;
}

// Just past "<name" where a tag of that name opens, or npos.
std::size_t FindTagOpening(std::string_view text, std::string_view name, std::size_t from = 0) {
    for (std::size_t open = text.find('<', from); open != npos; open = text.find('<', open + 1)) {
        const std::size_t end = open + 1 + name.size();
        if (SameIgnoringCase(text.substr(open + 1, name.size()), name) &&
            (end == text.size() || IsSpace(text[end]) || text[end] == '>' || text[end] == '/')) {
            return end;
        }
    }
    return npos;
}

using AttributeValues = std::array<std::optional<std::string_view>, kAttributeCount>;

// The values of the five colour attributes in a tag, read from just after the
// tag's name to its ">"; nullopt when the tag or a quoted value never ends. An
// attribute without a value counts as present with an empty one.
std::optional<AttributeValues> ReadBodyAttributes(std::string_view tag) {
    AttributeValues values;
    std::size_t at = 0;
    const auto skip = [&](auto&& skipped) {
        while (at < tag.size() && skipped(tag[at])) {
            ++at;
        }
    };
    const auto isNameEnd = [](char c) { return IsSpace(c) || c == '/' || c == '>' || c == '='; };
    while (true) {
        skip([](char c) { return IsSpace(c) || c == '/'; });
        if (at == tag.size()) {
            return std::nullopt;
        }
        if (tag[at] == '>') {
            return values;
        }
        // The first character always belongs to the name, even a stray "=".
        const std::size_t nameStart = at++;
        skip([&](char c) { return !isNameEnd(c); });
        const std::string_view name = tag.substr(nameStart, at - nameStart);
        skip(IsSpace);
        std::string_view value;
        if (at < tag.size() && tag[at] == '=') {
            ++at;
            skip(IsSpace);
            if (at == tag.size()) {
                return std::nullopt;
            }
            const char quote = tag[at];
            if (quote == '"' || quote == '\'') {
                const std::size_t close = tag.find(quote, at + 1);
                if (close == npos) {
                    return std::nullopt;
                }
                value = tag.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const std::size_t start = at;
                skip([](char c) { return !IsSpace(c) && c != '>'; });
                value = tag.substr(start, at - start);
            }
        }
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            if (!values[i] && SameIgnoringCase(name, kBodyAttributeNames[i])) {
                values[i] = value;
            }
        }
    }
}

using FoundColours = std::array<std::optional<Rgb>, kAttributeCount>;

FoundColours ColoursFromAttributes(const AttributeValues& values) {
    FoundColours found;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        found[i] = values[i] ? ParseAttributeColour(*values[i]) : std::nullopt;
    }
    return found;
}

// All five, or nothing.
std::optional<ColourSet> CompleteSet(const FoundColours& found) {
    ColourSet colours;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        if (!found[i]) {
            return std::nullopt;
        }
        colours[i] = *found[i];
    }
    return colours;
}

// The content of the first <style> element, or the whole text when there is
// none; empty when that element never closes.
std::string_view StyleSheetIn(std::string_view text) {
    const std::size_t opening = FindTagOpening(text, kStyleTagName);
    if (opening == npos) {
        return text;
    }
    const std::size_t contentStart = text.find('>', opening);
    if (contentStart == npos) {
        return {};
    }
    const std::size_t closing = FindTagOpening(text, kStyleClosingName, contentStart + 1);
    if (closing == npos) {
        return {};
    }
    const std::size_t contentEnd = closing - kStyleClosingName.size() - 1;
    return text.substr(contentStart + 1, contentEnd - contentStart - 1);
}

// The style sheet with each comment turned into a space; nullopt when a comment
// never closes.
std::optional<std::string> WithoutComments(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    while (!css.empty()) {
        const std::size_t opening = css.find(kCommentOpening);
        out.append(css.substr(0, opening));
        if (opening == npos) {
            break;
        }
        const std::size_t closing = css.find(kCommentClosing, opening + kCommentOpening.size());
        if (closing == npos) {
            return std::nullopt;
        }
        out.push_back(' ');
        css.remove_prefix(closing + kCommentClosing.size());
    }
    return out;
}

// "red !important" -> "red".
std::string_view WithoutImportant(std::string_view value) {
    if (!EndsIgnoringCase(value, kImportant)) {
        return value;
    }
    const std::string_view rest = Trim(value.substr(0, value.size() - kImportant.size()));
    if (rest.empty() || rest.back() != '!') {
        return value;
    }
    return Trim(rest.substr(0, rest.size() - 1));
}

// One rule: which of the colour places its selectors name, then its
// declarations in order. False when a colour it sets does not read; that
// place is then not found, and reading goes on.
bool ReadRule(std::string_view selectors, std::string_view declarations, FoundColours& found) {
    std::array<bool, kAttributeCount> named{};
    while (!selectors.empty()) {
        const std::string_view selector = Trim(TakePart(selectors, ','));
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            named[i] = named[i] || SameIgnoringCase(selector, kCssColourPlaces[i].selector);
        }
    }
    if (std::none_of(named.begin(), named.end(), [](bool n) { return n; })) {
        return true;
    }
    bool allRead = true;
    while (!declarations.empty()) {
        const std::string_view declaration = TakePart(declarations, ';');
        const std::size_t colon = declaration.find(':');
        if (colon == npos) {
            continue; // empty, or not a declaration: CSS drops it too
        }
        const std::string_view property = Trim(declaration.substr(0, colon));
        const std::string_view value = WithoutImportant(Trim(declaration.substr(colon + 1)));
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            if (named[i] && SameIgnoringCase(property, kCssColourPlaces[i].property)) {
                found[i] = ParseSingleColour(value);
                allRead = allRead && found[i].has_value();
            }
        }
    }
    return allRead;
}

// The colours the rules give; nullopt when braces do not pair up or blocks
// nest. `allRead` turns false when any colour they set does not read.
std::optional<FoundColours> ReadStyleSheet(std::string_view css, bool& allRead) {
    FoundColours found;
    for (std::size_t at = css.find_first_not_of(kSpaces); at != npos;
         at = css.find_first_not_of(kSpaces, at)) {
        const std::size_t open = css.find('{', at);
        const std::size_t close = open == npos ? npos : css.find('}', open + 1);
        if (close == npos) {
            return std::nullopt;
        }
        const std::string_view selectors = css.substr(at, open - at);
        const std::string_view declarations = css.substr(open + 1, close - open - 1);
        // Nested blocks (@media and the like) are not read: nothing is guessed.
        if (selectors.find('}') != npos || declarations.find('{') != npos) {
            return std::nullopt;
        }
        allRead = ReadRule(selectors, declarations, found) && allRead;
        at = close + 1;
    }
    return found;
}

// What the text gives, read as ParseColourSet describes; nullopt when it
// cannot be read at all. `allRead` as for ReadStyleSheet.
std::optional<FoundColours> ReadColours(std::string_view text, bool& allRead) {
    allRead = true;
    const std::size_t bodyTag = FindTagOpening(text, kBodyTagName);
    if (bodyTag != npos) {
        const std::optional<AttributeValues> values = ReadBodyAttributes(text.substr(bodyTag));
        if (!values) {
            return std::nullopt;
        }
        if (std::any_of(values->begin(), values->end(),
                        [](const auto& v) { return v.has_value(); })) {
            return ColoursFromAttributes(*values);
        }
    }
    const std::optional<std::string> css = WithoutComments(StyleSheetIn(text));
    if (!css) {
        return std::nullopt;
    }
    return ReadStyleSheet(*css, allRead);
}

} // namespace

std::optional<Rgb> ParseSingleColour(std::string_view text) {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() == kHashSign) {
        return ParseHash(text);
    }
    if (StartsIgnoringCase(text, kRgbOpening)) {
        return ParseRgbFunction(text);
    }
    return ParseName(text);
}

std::optional<ColourSet> ParseColourSet(std::string_view text) {
    bool allRead = true;
    const std::optional<FoundColours> found = ReadColours(text, allRead);
    if (!found || !allRead) {
        return std::nullopt;
    }
    return CompleteSet(*found);
}

FoundPlaces FindColourPlaces(std::string_view text) {
    bool allRead = true;
    const std::optional<FoundColours> found = ReadColours(text, allRead);
    FoundPlaces places{};
    if (found) {
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            places[i] = (*found)[i].has_value();
        }
    }
    return places;
}

} // namespace colour
