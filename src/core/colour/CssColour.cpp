#include "core/colour/CssColour.h"

#include "core/colour/CssColours.h"
#include "core/colour/StyleSheetText.h"
#include "core/read/Tokenizer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace colour {

namespace {

using sheet::LowerAscii;
using sheet::SameIgnoringCase;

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

// ---- Tokens ---------------------------------------------------------------------

// The tokens a colour is written with, as the shared tokenizer cuts them,
// sorted into what the colour grammar tells apart. White space between
// tokens says nothing in a colour, so it is passed over.
enum class Kind {
    End,
    Ident,
    Function, // a name and its "("
    Number,
    Percentage,
    Dimension, // a number and its unit
    Hash,
    Comma,
    Slash,
    Open,
    Close,
    Delim, // "+", "-" or "*" on its own
    Bad
};

struct Token {
    Kind kind = Kind::End;
    std::size_t offset = 0; // where it starts in the text it was cut from
    char delim = 0;         // for Delim
    std::string_view name;  // ident and function name, unit, hash digits
    double value = 0.0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

Kind KindOf(const reader::Token& token) {
    using reader::TokenType;
    switch (token.type) {
    case TokenType::End:
        return Kind::End;
    case TokenType::Ident:
        return Kind::Ident;
    case TokenType::Function:
        return Kind::Function;
    case TokenType::Number:
        return Kind::Number;
    case TokenType::Percentage:
        return Kind::Percentage;
    case TokenType::Dimension:
        return Kind::Dimension;
    case TokenType::Hash:
        return Kind::Hash;
    case TokenType::Comma:
        return Kind::Comma;
    case TokenType::OpenParen:
        return Kind::Open;
    case TokenType::CloseParen:
        return Kind::Close;
    case TokenType::Delim:
        switch (token.delim) {
        case '/':
            return Kind::Slash;
        case '+':
        case '-':
        case '*':
            return Kind::Delim;
        default:
            return Kind::Bad;
        }
    default:
        return Kind::Bad;
    }
}

// Where CSS would say infinity: large, but finite, so that arithmetic on it
// stays defined.
constexpr double kHuge = 1e12;

// One token at a time, white space passed over: cut from a text as it is
// read, or taken from tokens the style sheet already cut. The current
// token's names hold at least until the next.
class Tokens {
public:
    explicit Tokens(std::string_view text) : tokenizer_(text), end_(text.size()) {}
    explicit Tokens(std::span<const reader::Token* const> tokens)
        : tokenizer_({}), given_(tokens), fromText_(false),
          end_(tokens.empty() ? 0 : tokens.back()->offset + tokens.back()->length) {}

    Token Next() {
        do {
            current_ = NextGiven();
        } while (current_.type == reader::TokenType::Whitespace);
        const std::size_t offset = current_.type == reader::TokenType::End ? end_ : current_.offset;
        return {KindOf(current_), offset, current_.delim, current_.value, current_.number};
    }

private:
    reader::Token NextGiven() {
        if (fromText_) {
            return tokenizer_.Next();
        }
        return at_ < given_.size() ? *given_[at_++] : reader::Token{};
    }

    reader::Tokenizer tokenizer_;
    std::span<const reader::Token* const> given_;
    std::size_t at_ = 0;
    bool fromText_ = true;
    std::size_t end_;
    reader::Token current_;
};

// ---- What each function reads ----------------------------------------------------

// How one channel reads: what 100% stands for, and whether it is a hue.
struct ChannelRule {
    double hundredPercent = 1.0;
    bool hue = false;
};

// A colour function: its channels, the names its relative form gives them,
// and the space the channels are in (rgb() reads 0..255, its space 0..1).
struct FunctionRule {
    std::string_view name;
    Space space;
    std::array<ChannelRule, 3> channels;
    std::array<std::string_view, 3> keywords;
    double channelScale = 1.0; // channel values as read, per unit of the space
    bool legacy = false;       // takes the comma-separated form too
};

constexpr ChannelRule kHue{1.0, true};

constexpr auto kFunctions = std::to_array<FunctionRule>({
    {"rgb", Space::Srgb, {{{255.0}, {255.0}, {255.0}}}, {"r", "g", "b"}, 255.0, true},
    {"rgba", Space::Srgb, {{{255.0}, {255.0}, {255.0}}}, {"r", "g", "b"}, 255.0, true},
    {"hsl", Space::Hsl, {{kHue, {100.0}, {100.0}}}, {"h", "s", "l"}, 1.0, true},
    {"hsla", Space::Hsl, {{kHue, {100.0}, {100.0}}}, {"h", "s", "l"}, 1.0, true},
    {"hwb", Space::Hwb, {{kHue, {100.0}, {100.0}}}, {"h", "w", "b"}},
    {"lab", Space::Lab, {{{100.0}, {125.0}, {125.0}}}, {"l", "a", "b"}},
    {"lch", Space::Lch, {{{100.0}, {150.0}, kHue}}, {"l", "c", "h"}},
    {"oklab", Space::Oklab, {{{1.0}, {0.4}, {0.4}}}, {"l", "a", "b"}},
    {"oklch", Space::Oklch, {{{1.0}, {0.4}, kHue}}, {"l", "c", "h"}},
});

// The spaces color() and color-mix() name.
struct NamedSpace {
    std::string_view name;
    Space space;
};

constexpr auto kRgbSpaces = std::to_array<NamedSpace>({
    {"srgb", Space::Srgb},
    {"srgb-linear", Space::SrgbLinear},
    {"display-p3", Space::DisplayP3},
    {"a98-rgb", Space::A98Rgb},
    {"prophoto-rgb", Space::ProPhotoRgb},
    {"rec2020", Space::Rec2020},
});
constexpr auto kXyzSpaces = std::to_array<NamedSpace>({
    {"xyz", Space::XyzD65},
    {"xyz-d50", Space::XyzD50},
    {"xyz-d65", Space::XyzD65},
});
constexpr auto kMixOnlySpaces = std::to_array<NamedSpace>({
    {"lab", Space::Lab},
    {"oklab", Space::Oklab},
    {"hsl", Space::Hsl},
    {"hwb", Space::Hwb},
    {"lch", Space::Lch},
    {"oklch", Space::Oklch},
});

template <std::size_t N>
const NamedSpace* FindSpace(const std::array<NamedSpace, N>& spaces, std::string_view name) {
    const auto found = std::find_if(spaces.begin(), spaces.end(), [name](const NamedSpace& s) {
        return SameIgnoringCase(s.name, name);
    });
    return found == spaces.end() ? nullptr : &*found;
}

enum class HueWay { Shorter, Longer, Increasing, Decreasing };

// The math functions a colour's channels may be written with.
enum class MathFunction { Calc, Min, Max, Clamp, Abs, Sign };

constexpr auto kMathFunctions = std::to_array<std::pair<std::string_view, MathFunction>>({
    {"calc", MathFunction::Calc},
    {"min", MathFunction::Min},
    {"max", MathFunction::Max},
    {"clamp", MathFunction::Clamp},
    {"abs", MathFunction::Abs},
    {"sign", MathFunction::Sign},
});

constexpr auto kHueWays = std::to_array<std::pair<std::string_view, HueWay>>({
    {"shorter", HueWay::Shorter},
    {"longer", HueWay::Longer},
    {"increasing", HueWay::Increasing},
    {"decreasing", HueWay::Decreasing},
});

// calc() quantities: a plain number, a percentage, an angle in degrees or a
// length in CSS pixels. A length is never a channel, but the ratio of two is.
enum class Unit { Number, Percent, Angle, Length };

struct Quantity {
    double value = 0.0;
    Unit unit = Unit::Number;
};

std::optional<double> AngleInDegrees(double value, std::string_view unit) {
    if (SameIgnoringCase(unit, "deg")) {
        return value;
    }
    if (SameIgnoringCase(unit, "rad")) {
        return value * 180.0 / std::numbers::pi;
    }
    if (SameIgnoringCase(unit, "grad")) {
        return value * 0.9;
    }
    if (SameIgnoringCase(unit, "turn")) {
        return value * 360.0;
    }
    return std::nullopt;
}

struct LengthUnit {
    std::string_view name;
    double pixels;
};

// Lengths in CSS pixels. A colour has no element of its own, so lengths
// relative to a font or a box are taken as a browser takes them on a plain
// page: its default font, 16px serif (the metrics of the Times-like serif
// browsers default to, as Chromium gives them), no container, and a desktop
// window of 1280 by 800.
constexpr double kFontSize = 16.0;
constexpr double kViewWidth = 1280.0 / 100.0;
constexpr double kViewHeight = 800.0 / 100.0;
constexpr auto kLengthUnits = std::to_array<LengthUnit>({
    {"px", 1.0},
    {"cm", 96.0 / 2.54},
    {"mm", 96.0 / 25.4},
    {"q", 96.0 / 101.6},
    {"in", 96.0},
    {"pt", 96.0 / 72.0},
    {"pc", 16.0},
    {"em", kFontSize},
    {"rem", kFontSize},
    {"ex", 7.34375},
    {"rex", 7.34375},
    {"ch", 8.0},
    {"rch", 8.0},
    {"cap", 10.4766},
    {"rcap", 10.4766},
    {"ic", kFontSize},
    {"ric", kFontSize},
    {"lh", 18.0},
    {"rlh", 18.0},
    {"vw", kViewWidth},
    {"svw", kViewWidth},
    {"lvw", kViewWidth},
    {"dvw", kViewWidth},
    {"vi", kViewWidth},
    {"svi", kViewWidth},
    {"lvi", kViewWidth},
    {"dvi", kViewWidth},
    {"cqw", kViewWidth},
    {"cqi", kViewWidth},
    {"vh", kViewHeight},
    {"svh", kViewHeight},
    {"lvh", kViewHeight},
    {"dvh", kViewHeight},
    {"vb", kViewHeight},
    {"svb", kViewHeight},
    {"lvb", kViewHeight},
    {"dvb", kViewHeight},
    {"cqh", kViewHeight},
    {"cqb", kViewHeight},
    {"vmin", kViewHeight},
    {"svmin", kViewHeight},
    {"lvmin", kViewHeight},
    {"dvmin", kViewHeight},
    {"cqmin", kViewHeight},
    {"vmax", kViewWidth},
    {"svmax", kViewWidth},
    {"lvmax", kViewWidth},
    {"dvmax", kViewWidth},
    {"cqmax", kViewWidth},
});

std::optional<double> LengthInPixels(double value, std::string_view unit) {
    for (const LengthUnit& length : kLengthUnits) {
        if (SameIgnoringCase(unit, length.name)) {
            return value * length.pixels;
        }
    }
    return std::nullopt;
}

// Which channels of two spaces mean the same thing, so that a "none" in one
// stays missing when the colour is mixed in the other.
enum class Analogue { None, Red, Green, Blue, Lightness, Colourfulness, Hue, OpponentA, OpponentB };

Analogue AnalogueOf(Space space, std::size_t channel) {
    using enum Analogue;
    switch (space) {
    case Space::Lab:
    case Space::Oklab:
        return std::array{Lightness, OpponentA, OpponentB}[channel];
    case Space::Lch:
    case Space::Oklch:
        return std::array{Lightness, Colourfulness, Hue}[channel];
    case Space::Hsl:
        return std::array{Hue, Colourfulness, Lightness}[channel];
    case Space::Hwb:
        return std::array{Hue, None, None}[channel];
    default:
        return std::array{Red, Green, Blue}[channel];
    }
}

// Large enough for any nesting a person writes, small enough for any stack.
constexpr int kMostNesting = 32;

// A channel value as read: its number (hues in degrees, percentages already
// turned into the channel's scale) and how it was written.
struct ChannelValue {
    double value = 0.0;
    Unit unit = Unit::Number;
    bool none = false;
};

// The channels of a relative colour's origin, by name.
struct Origin {
    std::array<std::string_view, 3> names;
    Triple channels{};
    double alpha = 1.0;
};

class Reader {
public:
    explicit Reader(std::string_view text) : tokens_(text) { Advance(); }
    Reader(std::span<const reader::Token* const> tokens, const PageContext& page)
        : tokens_(tokens), page_(&page) {
        Advance();
    }

    std::optional<CssColour> ReadWhole() {
        std::optional<CssColour> colour = ReadColour();
        if (colour && token_.kind != Kind::End) {
            return Fail();
        }
        return colour;
    }

    std::optional<LightAndDark> ReadWholeLightDark() {
        if (token_.kind != Kind::Function || !SameIgnoringCase(token_.name, kLightDarkFunction)) {
            return Fail();
        }
        Advance();
        std::optional<LightAndDark> both = ReadLightDarkArguments();
        if (both && token_.kind != Kind::End) {
            return Fail();
        }
        return both;
    }

    // Where reading stopped, from the start of the text.
    [[nodiscard]] std::size_t FailedAt() const { return failedAt_.value_or(0); }

private:
    void Advance() { token_ = tokens_.Next(); }

    // Remembers the first place reading stopped.
    std::nullopt_t Fail() {
        if (!failedAt_) {
            failedAt_ = token_.offset;
        }
        return std::nullopt;
    }

    bool Take(Kind kind) {
        if (token_.kind != kind) {
            return false;
        }
        Advance();
        return true;
    }

    bool TakeIdent(std::string_view name) {
        if (token_.kind != Kind::Ident || !SameIgnoringCase(token_.name, name)) {
            return false;
        }
        Advance();
        return true;
    }

    // Counts one level of nesting for as long as it lives.
    class Nested {
    public:
        explicit Nested(int& depth) : depth_(depth) { ++depth_; }
        ~Nested() { --depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        Nested(Nested&&) = delete;
        Nested& operator=(Nested&&) = delete;
        [[nodiscard]] bool TooDeep() const { return depth_ > kMostNesting; }

    private:
        int& depth_;
    };

    std::optional<CssColour> ReadColour() {
        const Nested nested(depth_);
        if (nested.TooDeep()) {
            return Fail();
        }
        switch (token_.kind) {
        case Kind::Hash:
            return ReadHash();
        case Kind::Ident:
            return ReadNamed();
        case Kind::Function:
            return ReadFunction();
        default:
            return Fail();
        }
    }

    // light-dark()'s two colours and its closing parenthesis.
    std::optional<LightAndDark> ReadLightDarkArguments() {
        const std::optional<CssColour> light = ReadColour();
        if (!light || !Take(Kind::Comma)) {
            return Fail();
        }
        const std::optional<CssColour> dark = ReadColour();
        if (!dark || !Take(Kind::Close)) {
            return Fail();
        }
        return LightAndDark{*light, *dark};
    }

    // light-dark() in a page: the side its colour scheme takes.
    std::optional<CssColour> ReadLightDarkInPage() {
        const std::optional<LightAndDark> both = ReadLightDarkArguments();
        if (!both) {
            return std::nullopt;
        }
        if (page_->usedLightDark != nullptr) {
            *page_->usedLightDark = true;
        }
        return page_->dark ? both->dark : both->light;
    }

    std::optional<CssColour> ReadHash() {
        const std::string_view digits = token_.name;
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
            return Fail();
        }
        std::array<int, 4> channels = {0, 0, 0, 255};
        const bool shortForm = digits.size() <= 4;
        const std::size_t count = shortForm ? digits.size() : digits.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            const int high = HexDigit(digits[shortForm ? i : 2 * i]);
            const int low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
            if (high < 0 || low < 0) {
                return Fail();
            }
            channels[i] = high * 16 + low;
        }
        Advance();
        return FromBytes(channels[0], channels[1], channels[2], channels[3] / 255.0);
    }

    static int HexDigit(char c) {
        if (IsDigit(c)) {
            return c - '0';
        }
        const char lower = LowerAscii(c);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    static CssColour FromBytes(int red, int green, int blue, double alpha) {
        const Triple channels = {red / 255.0, green / 255.0, blue / 255.0};
        return {ToLinearSrgb(Space::Srgb, channels), alpha, Space::Srgb, channels, {}};
    }

    std::optional<CssColour> ReadNamed() {
        const std::string_view name = token_.name;
        if (SameIgnoringCase(name, "transparent")) {
            Advance();
            return CssColour{{}, 0.0, Space::Srgb, {}, {}};
        }
        for (const NamedColour& named : kNamedColours) {
            if (SameIgnoringCase(name, named.name)) {
                Advance();
                return FromValue(named.value);
            }
        }
        if (page_ == nullptr) {
            return Fail();
        }
        if (SameIgnoringCase(name, "currentcolor")) {
            Advance();
            return InLinearSrgb(page_->current);
        }
        if (page_->systemColour != nullptr) {
            if (const std::optional<std::uint32_t> value = page_->systemColour(name, page_->dark)) {
                Advance();
                return FromValue(*value);
            }
        }
        return Fail();
    }

    static CssColour FromValue(std::uint32_t rgb) {
        return FromBytes(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                         static_cast<int>(rgb & 0xFF), 1.0);
    }

    // The element's colour as a colour of its own: its light, no channel
    // missing, whatever space it was written in.
    static CssColour InLinearSrgb(const CssColour& given) {
        Triple channels = given.linear;
        for (double& c : channels) {
            c = std::isnan(c) ? 0.0 : std::clamp(c, -kHuge, kHuge);
        }
        return {ToLinearSrgb(Space::SrgbLinear, channels),
                std::clamp(given.alpha, 0.0, 1.0),
                Space::SrgbLinear,
                channels,
                {}};
    }

    std::optional<CssColour> ReadFunction() {
        const std::string_view name = token_.name;
        if (SameIgnoringCase(name, "color")) {
            Advance();
            return ReadColourFunction();
        }
        if (SameIgnoringCase(name, "color-mix")) {
            Advance();
            return ReadColourMix();
        }
        if (SameIgnoringCase(name, "alpha")) {
            Advance();
            return ReadAlphaFunction();
        }
        if (page_ != nullptr && SameIgnoringCase(name, kLightDarkFunction)) {
            Advance();
            return ReadLightDarkInPage();
        }
        for (const FunctionRule& rule : kFunctions) {
            if (SameIgnoringCase(name, rule.name)) {
                Advance();
                return ReadChannelFunction(rule);
            }
        }
        return Fail();
    }

    // "from <colour>" at the start of a function: the origin's channels in
    // the function's space, by the names the function gives them.
    std::optional<std::optional<Origin>>
    ReadOrigin(Space space, const std::array<std::string_view, 3>& names, double scale) {
        if (!TakeIdent("from")) {
            return std::optional<Origin>();
        }
        const std::optional<CssColour> origin = ReadColour();
        if (!origin) {
            return std::nullopt;
        }
        Triple channels = FromLinearSrgb(space, origin->linear);
        for (double& c : channels) {
            c = std::isfinite(c) ? c * scale : 0.0;
        }
        return std::optional<Origin>(Origin{names, channels, origin->alpha});
    }

    std::optional<CssColour> ReadChannelFunction(const FunctionRule& rule) {
        const auto origin = ReadOrigin(rule.space, rule.keywords, rule.channelScale);
        if (!origin) {
            return std::nullopt;
        }
        const Origin* from = origin->has_value() ? &**origin : nullptr;
        std::array<ChannelValue, 3> read{};
        std::optional<ChannelValue> first = ReadChannel(rule.channels[0], from);
        if (!first) {
            return std::nullopt;
        }
        read[0] = *first;
        CssColour colour;
        colour.space = rule.space;
        colour.alpha = from != nullptr ? from->alpha : 1.0;
        if (rule.legacy && from == nullptr && !first->none && token_.kind == Kind::Comma) {
            if (!ReadLegacyRest(rule, read, colour.alpha)) {
                return std::nullopt;
            }
        } else if (!ReadModernRest(rule, from, read, colour)) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            colour.channels[i] = read[i].value / rule.channelScale;
            colour.missing[i] = read[i].none;
        }
        Tidy(rule.space, colour.channels);
        if (from != nullptr) {
            // A relative colour keeps whatever its channels say, inside sRGB
            // or not, as browsers keep it; the page fits it in afterwards.
            colour.linear = ToLinearSrgb(rule.space, colour.channels);
            return colour;
        }
        if (rule.space == Space::Srgb) {
            for (double& c : colour.channels) {
                c = std::clamp(c, 0.0, 1.0);
            }
        }
        colour.linear = AbsoluteLinear(rule.space, colour.channels);
        return colour;
    }

public:
    // The light of a colour written with its channels rather than from an
    // origin: HSL and HWB, as written, name sRGB colours only, so beyond it
    // they stop at its edge.
    static Triple AbsoluteLinear(Space space, const Triple& channels) {
        const Triple linear = ToLinearSrgb(space, channels);
        if (space != Space::Hsl && space != Space::Hwb) {
            return linear;
        }
        Triple encoded = FromLinearSrgb(Space::Srgb, linear);
        for (double& c : encoded) {
            c = std::clamp(c, 0.0, 1.0);
        }
        return ToLinearSrgb(Space::Srgb, encoded);
    }

    // The clamps each space applies when it reads its channels.
    static void Tidy(Space space, Triple& c) {

        switch (space) {
        case Space::Hsl:
            c[1] = std::max(c[1], 0.0);
            break;
        case Space::Lab:
            c[0] = std::clamp(c[0], 0.0, 100.0);
            break;
        case Space::Lch:
            c[0] = std::clamp(c[0], 0.0, 100.0);
            c[1] = std::max(c[1], 0.0);
            break;
        case Space::Oklab:
            c[0] = std::clamp(c[0], 0.0, 1.0);
            break;
        case Space::Oklch:
            c[0] = std::clamp(c[0], 0.0, 1.0);
            c[1] = std::max(c[1], 0.0);
            break;
        default:
            break;
        }
    }

private:
    // "r, g, b[, a]": no "none", and rgb() takes numbers or percentages, not both;
    // hsl() takes percentages for saturation and lightness.
    bool ReadLegacyRest(const FunctionRule& rule, std::array<ChannelValue, 3>& read,
                        double& alpha) {
        for (std::size_t i = 1; i < 3; ++i) {
            if (!Take(Kind::Comma)) {
                return Fail(), false;
            }
            const std::optional<ChannelValue> value = ReadChannel(rule.channels[i], nullptr);
            if (!value) {
                return false;
            }
            read[i] = *value;
        }
        const bool rgb = rule.space == Space::Srgb;
        for (std::size_t i = 0; i < 3; ++i) {
            const bool wrong = read[i].none || (rgb ? read[i].unit != read[0].unit
                                                    : i > 0 && read[i].unit != Unit::Percent);
            if (wrong) {
                return Fail(), false;
            }
        }
        if (Take(Kind::Comma)) {
            const std::optional<double> value = ReadAlpha(nullptr);
            if (!value) {
                return false;
            }
            alpha = *value;
        }
        return Take(Kind::Close) || (Fail(), false);
    }

    bool ReadModernRest(const FunctionRule& rule, const Origin* from,
                        std::array<ChannelValue, 3>& read, CssColour& colour) {
        for (std::size_t i = 1; i < 3; ++i) {
            const std::optional<ChannelValue> value = ReadChannel(rule.channels[i], from);
            if (!value) {
                return false;
            }
            read[i] = *value;
        }
        return ReadAlphaAndClose(from, colour);
    }

    // "/ alpha" where the function has one, and the closing parenthesis.
    bool ReadAlphaAndClose(const Origin* from, CssColour& colour) {
        if (Take(Kind::Slash)) {
            colour.missing[3] = TakeIdent("none");
            if (colour.missing[3]) {
                colour.alpha = 0.0;
            } else {
                const std::optional<double> value = ReadAlpha(from);
                if (!value) {
                    return false;
                }
                colour.alpha = *value;
            }
        }
        return Take(Kind::Close) || (Fail(), false);
    }

    std::optional<double> ReadAlpha(const Origin* from) {
        if (from != nullptr && TakeIdent("alpha")) {
            return std::clamp(from->alpha, 0.0, 1.0);
        }
        const std::optional<ChannelValue> value = ReadChannel({1.0}, from);
        if (!value || value->none) {
            return std::nullopt;
        }
        return std::clamp(value->value, 0.0, 1.0);
    }

    // One channel: a number, a percentage, an angle for a hue, "none", one of
    // the origin's channel names, or calc().
    std::optional<ChannelValue> ReadChannel(const ChannelRule& rule, const Origin* from) {
        std::optional<Quantity> quantity;
        switch (token_.kind) {
        case Kind::Ident:
            if (TakeIdent("none")) {
                return ChannelValue{0.0, Unit::Number, true};
            }
            quantity = ReadKeyword(from);
            break;
        case Kind::Function:
            quantity = ReadMathFunction(from);
            break;
        default:
            quantity = ReadPlain();
            break;
        }
        if (!quantity) {
            return std::nullopt;
        }
        double value = std::isnan(quantity->value) ? 0.0 : quantity->value;
        // An infinite hue has no direction: it counts as 0, as in browsers.
        if (rule.hue && !std::isfinite(value)) {
            value = 0.0;
        }
        value = std::clamp(value, -kHuge, kHuge);
        switch (quantity->unit) {
        case Unit::Number:
            return ChannelValue{value, Unit::Number};
        case Unit::Percent:
            if (rule.hue) {
                return Fail();
            }
            return ChannelValue{value / 100.0 * rule.hundredPercent, Unit::Percent};
        case Unit::Angle:
            if (!rule.hue) {
                return Fail();
            }
            return ChannelValue{value, Unit::Angle};
        case Unit::Length:
            return Fail();
        }
        return Fail();
    }

    // The channel names of a relative colour's origin stand for its values.
    std::optional<Quantity> ReadKeyword(const Origin* from) {
        if (from != nullptr) {
            for (std::size_t i = 0; i < 3; ++i) {
                if (SameIgnoringCase(token_.name, from->names[i])) {
                    Advance();
                    return Quantity{from->channels[i]};
                }
            }
            if (SameIgnoringCase(token_.name, "alpha")) {
                Advance();
                return Quantity{from->alpha};
            }
        }
        return Fail();
    }

    std::optional<Quantity> ReadPlain() {
        Quantity quantity;
        switch (token_.kind) {
        case Kind::Number:
            quantity = {token_.value, Unit::Number};
            break;
        case Kind::Percentage:
            quantity = {token_.value, Unit::Percent};
            break;
        case Kind::Dimension:
            if (const std::optional<double> degrees = AngleInDegrees(token_.value, token_.name)) {
                quantity = {*degrees, Unit::Angle};
            } else if (const std::optional<double> pixels =
                           LengthInPixels(token_.value, token_.name)) {
                quantity = {*pixels, Unit::Length};
            } else {
                return Fail();
            }
            break;
        default:
            return Fail();
        }
        Advance();
        return quantity;
    }

    // ---- calc() --------------------------------------------------------------------

    // calc() or one of the other math functions, its name the current token.
    std::optional<Quantity> ReadMathFunction(const Origin* from) {
        const auto* const found =
            std::find_if(kMathFunctions.begin(), kMathFunctions.end(),
                         [this](const auto& f) { return SameIgnoringCase(f.first, token_.name); });
        if (found == kMathFunctions.end()) {
            return Fail();
        }
        const MathFunction function = found->second;
        Advance();
        const Nested nested(depth_);
        if (nested.TooDeep()) {
            return Fail();
        }
        std::optional<Quantity> result = ReadSum(from);
        if (!result) {
            return std::nullopt;
        }
        // The arguments after the first, each of the first one's kind.
        const auto next = [&]() -> std::optional<double> {
            if (!Take(Kind::Comma)) {
                return Fail();
            }
            const std::optional<Quantity> argument = ReadSum(from);
            if (!argument || argument->unit != result->unit) {
                return Fail();
            }
            return argument->value;
        };
        switch (function) {
        case MathFunction::Calc:
            break;
        case MathFunction::Min:
        case MathFunction::Max:
            while (token_.kind == Kind::Comma) {
                const std::optional<double> other = next();
                if (!other) {
                    return std::nullopt;
                }
                result->value = function == MathFunction::Min ? std::min(result->value, *other)
                                                              : std::max(result->value, *other);
            }
            break;
        case MathFunction::Clamp: {
            const std::optional<double> value = next();
            const std::optional<double> high = value ? next() : std::nullopt;
            if (!high) {
                return std::nullopt;
            }
            result->value = std::max(result->value, std::min(*value, *high));
            break;
        }
        case MathFunction::Abs:
            result->value = std::abs(result->value);
            break;
        case MathFunction::Sign:
            // 0, -0 and NaN stay as they are.
            if (result->value != 0.0 && !std::isnan(result->value)) {
                result->value = result->value > 0.0 ? 1.0 : -1.0;
            }
            result->unit = Unit::Number;
            break;
        }
        if (!Take(Kind::Close)) {
            return Fail();
        }
        return result;
    }

    std::optional<Quantity> ReadCalc(const Origin* from) {
        const Nested nested(depth_);
        if (nested.TooDeep()) {
            return Fail();
        }
        std::optional<Quantity> sum = ReadSum(from);
        if (!sum || !Take(Kind::Close)) {
            return Fail();
        }
        return sum;
    }

    std::optional<Quantity> ReadSum(const Origin* from) {
        std::optional<Quantity> sum = ReadProduct(from);
        while (sum && token_.kind == Kind::Delim && token_.delim != '*') {
            const bool minus = token_.delim == '-';
            Advance();
            const std::optional<Quantity> term = ReadProduct(from);
            if (!term || term->unit != sum->unit) {
                return Fail();
            }
            sum->value += minus ? -term->value : term->value;
        }
        return sum;
    }

    std::optional<Quantity> ReadProduct(const Origin* from) {
        std::optional<Quantity> product = ReadFactor(from);
        while (product && (token_.kind == Kind::Slash ||
                           (token_.kind == Kind::Delim && token_.delim == '*'))) {
            const bool divide = token_.kind == Kind::Slash;
            Advance();
            const std::optional<Quantity> factor = ReadFactor(from);
            if (!factor) {
                return std::nullopt;
            }
            if (divide) {
                // Two quantities of one kind divide into a plain number.
                if (factor->unit != Unit::Number && factor->unit != product->unit) {
                    return Fail();
                }
                product->value /= factor->value;
                product->unit = factor->unit == Unit::Number ? product->unit : Unit::Number;
            } else {
                if (product->unit != Unit::Number && factor->unit != Unit::Number) {
                    return Fail();
                }
                product->value *= factor->value;
                product->unit = product->unit == Unit::Number ? factor->unit : product->unit;
            }
        }
        return product;
    }

    std::optional<Quantity> ReadFactor(const Origin* from) {
        switch (token_.kind) {
        case Kind::Open:
            Advance();
            return ReadCalc(from);
        case Kind::Function:
            return ReadMathFunction(from);
        case Kind::Ident:
            return ReadConstant(from);
        default:
            return ReadPlain();
        }
    }

    std::optional<Quantity> ReadConstant(const Origin* from) {
        const std::string_view name = token_.name;
        const auto constant = [this](double value) {
            Advance();
            return std::optional<Quantity>(Quantity{value});
        };
        if (SameIgnoringCase(name, "e")) {
            return constant(std::numbers::e);
        }
        if (SameIgnoringCase(name, "pi")) {
            return constant(std::numbers::pi);
        }
        if (SameIgnoringCase(name, "infinity")) {
            return constant(std::numeric_limits<double>::infinity());
        }
        if (SameIgnoringCase(name, "-infinity")) {
            return constant(-std::numeric_limits<double>::infinity());
        }
        if (SameIgnoringCase(name, "nan")) {
            return constant(std::numeric_limits<double>::quiet_NaN());
        }
        return ReadKeyword(from);
    }

    // ---- color() and color-mix() ---------------------------------------------------

    std::optional<CssColour> ReadColourFunction() {
        // "from <colour>" comes before the space's name.
        std::optional<CssColour> originColour;
        if (TakeIdent("from")) {
            originColour = ReadColour();
            if (!originColour) {
                return std::nullopt;
            }
        }
        if (token_.kind != Kind::Ident) {
            return Fail();
        }
        const NamedSpace* space = FindSpace(kRgbSpaces, token_.name);
        const bool xyz = space == nullptr;
        if (xyz) {
            space = FindSpace(kXyzSpaces, token_.name);
        }
        if (space == nullptr) {
            return Fail();
        }
        Advance();
        std::optional<Origin> origin;
        if (originColour) {
            origin =
                Origin{xyz ? std::array<std::string_view, 3>{"x", "y", "z"}
                           : std::array<std::string_view, 3>{"r", "g", "b"},
                       FromLinearSrgb(space->space, originColour->linear), originColour->alpha};
        }
        const Origin* from = origin ? &*origin : nullptr;
        CssColour colour;
        colour.space = space->space;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<ChannelValue> value = ReadChannel({1.0}, from);
            if (!value) {
                return std::nullopt;
            }
            colour.channels[i] = value->value;
            colour.missing[i] = value->none;
        }
        colour.alpha = from != nullptr ? from->alpha : 1.0;
        if (!ReadAlphaAndClose(from, colour)) {
            return std::nullopt;
        }
        colour.linear = ToLinearSrgb(colour.space, colour.channels);
        return colour;
    }

    // alpha(from <colour> / <alpha>): the colour with another opacity, where
    // "alpha" stands for the origin's.
    std::optional<CssColour> ReadAlphaFunction() {
        if (!TakeIdent("from")) {
            return Fail();
        }
        std::optional<CssColour> colour = ReadColour();
        if (!colour) {
            return std::nullopt;
        }
        if (token_.kind != Kind::Slash) {
            return Fail();
        }
        const Origin origin{{}, {}, colour->alpha};
        colour->missing[3] = false;
        if (!ReadAlphaAndClose(&origin, *colour)) {
            return std::nullopt;
        }
        return colour;
    }

    struct MixPart {
        CssColour colour;
        std::optional<double> percent;
    };

    [[nodiscard]] bool AtMathFunction() const {
        return token_.kind == Kind::Function &&
               std::any_of(kMathFunctions.begin(), kMathFunctions.end(), [this](const auto& f) {
                   return SameIgnoringCase(f.first, token_.name);
               });
    }

    // A colour's share of the mix: a percentage within 0..100, or calc()
    // and its kin giving a percentage, held to that range.
    std::optional<double> ReadMixPercent() {
        if (token_.kind == Kind::Percentage) {
            const double percent = token_.value;
            if (percent < 0.0 || percent > 100.0) {
                return Fail();
            }
            Advance();
            return percent;
        }
        const std::optional<Quantity> quantity = ReadMathFunction(nullptr);
        if (!quantity || quantity->unit != Unit::Percent) {
            return Fail();
        }
        return std::isnan(quantity->value) ? 0.0 : std::clamp(quantity->value, 0.0, 100.0);
    }

    std::optional<MixPart> ReadMixPart() {
        MixPart part;
        const auto atPercent = [this] {
            return token_.kind == Kind::Percentage || AtMathFunction();
        };
        if (atPercent()) {
            part.percent = ReadMixPercent();
            if (!part.percent) {
                return std::nullopt;
            }
        }
        const std::optional<CssColour> colour = ReadColour();
        if (!colour) {
            return std::nullopt;
        }
        part.colour = *colour;
        if (!part.percent && atPercent()) {
            part.percent = ReadMixPercent();
            if (!part.percent) {
                return std::nullopt;
            }
        }
        return part;
    }

    std::optional<CssColour> ReadColourMix() {
        Space space = Space::Oklab;
        HueWay way = HueWay::Shorter;
        if (TakeIdent("in")) {
            if (token_.kind != Kind::Ident) {
                return Fail();
            }
            const NamedSpace* named = FindSpace(kRgbSpaces, token_.name);
            named = named != nullptr ? named : FindSpace(kXyzSpaces, token_.name);
            named = named != nullptr ? named : FindSpace(kMixOnlySpaces, token_.name);
            if (named == nullptr) {
                return Fail();
            }
            space = named->space;
            Advance();
            if (IsPolar(space) && token_.kind == Kind::Ident) {
                const auto* const found =
                    std::find_if(kHueWays.begin(), kHueWays.end(), [this](const auto& w) {
                        return SameIgnoringCase(w.first, token_.name);
                    });
                if (found == kHueWays.end()) {
                    return Fail();
                }
                way = found->second;
                Advance();
                if (!TakeIdent("hue")) {
                    return Fail();
                }
            }
            if (!Take(Kind::Comma)) {
                return Fail();
            }
        }
        const std::optional<MixPart> first = ReadMixPart();
        if (!first) {
            return std::nullopt;
        }
        if (!Take(Kind::Comma)) {
            return Fail();
        }
        const std::optional<MixPart> second = ReadMixPart();
        if (!second) {
            return std::nullopt;
        }
        if (!Take(Kind::Close)) {
            return Fail();
        }
        return Mix(space, way, *first, *second);
    }

    std::optional<CssColour> Mix(Space space, HueWay way, const MixPart& first,
                                 const MixPart& second) {
        double p1 = first.percent.value_or(second.percent ? 100.0 - *second.percent : 50.0);
        double p2 = second.percent.value_or(100.0 - p1);
        const double total = p1 + p2;
        if (total <= 0.0) {
            return Fail();
        }
        // Less than 100% in all leaves the mix that much transparent.
        const double alphaFactor = std::min(total, 100.0) / 100.0;
        p1 /= total;
        p2 /= total;
        CssColour a = InMixSpace(space, first.colour);
        CssColour b = InMixSpace(space, second.colour);
        // A channel missing from one colour takes the other's value; missing
        // from both, it stays missing.
        CssColour mixed;
        mixed.space = space;
        for (std::size_t i = 0; i < 4; ++i) {
            double& valueA = i < 3 ? a.channels[i] : a.alpha;
            double& valueB = i < 3 ? b.channels[i] : b.alpha;
            if (a.missing[i] && !b.missing[i]) {
                valueA = valueB;
            } else if (b.missing[i] && !a.missing[i]) {
                valueB = valueA;
            }
            mixed.missing[i] = a.missing[i] && b.missing[i];
        }
        const std::size_t hue = HueIndex(space);
        if (IsPolar(space)) {
            a.channels[hue] = WholeTurn(a.channels[hue]);
            b.channels[hue] = WholeTurn(b.channels[hue]);
            FixHues(way, a.channels[hue], b.channels[hue]);
        }
        mixed.alpha = a.alpha * p1 + b.alpha * p2;
        for (std::size_t i = 0; i < 3; ++i) {
            if (IsPolar(space) && i == hue) {
                mixed.channels[i] = a.channels[i] * p1 + b.channels[i] * p2;
            } else {
                // Premultiplied, so that a nearly transparent colour weighs little.
                mixed.channels[i] = a.channels[i] * a.alpha * p1 + b.channels[i] * b.alpha * p2;
                mixed.channels[i] =
                    mixed.alpha > 0.0 ? mixed.channels[i] / mixed.alpha : mixed.channels[i];
            }
        }
        mixed.linear = ToLinearSrgb(space, mixed.channels);
        mixed.alpha *= alphaFactor;
        return mixed;
    }

    // A colour as the mix sees it: in the mixing space, its own channels as
    // written if it was written there. Converted from another space, a
    // channel is missing where an analogous one was, and a hue is missing
    // where the colour has none, as on a grey.
    static CssColour InMixSpace(Space space, const CssColour& colour) {
        if (colour.space == space) {
            return colour;
        }
        CssColour converted = colour;
        converted.space = space;
        converted.channels = FromLinearSrgb(space, colour.linear);
        for (std::size_t i = 0; i < 3; ++i) {
            const Analogue analogue = AnalogueOf(space, i);
            converted.missing[i] = false;
            for (std::size_t j = 0; j < 3 && analogue != Analogue::None; ++j) {
                converted.missing[i] =
                    converted.missing[i] ||
                    (colour.missing[j] && AnalogueOf(colour.space, j) == analogue);
            }
        }
        if (IsPolar(space) && HasNoHue(space, converted.channels)) {
            converted.missing[HueIndex(space)] = true;
        }
        return converted;
    }

    static double WholeTurn(double hue) {
        hue = std::fmod(hue, 360.0);
        return hue < 0.0 ? hue + 360.0 : hue;
    }

    static bool HasNoHue(Space space, const Triple& c) {
        constexpr double kTiny = 1e-6;
        switch (space) {
        case Space::Hsl:
            return c[1] < kTiny || c[2] <= kTiny || c[2] >= 100.0 - kTiny;
        case Space::Hwb:
            return c[1] + c[2] >= 100.0 - kTiny;
        case Space::Lch:
            return c[1] < 0.0015;
        default:
            return c[1] < 4e-6;
        }
    }

    static void FixHues(HueWay way, double& a, double& b) {
        const double difference = b - a;
        switch (way) {
        case HueWay::Shorter:
            if (difference > 180.0) {
                a += 360.0;
            } else if (difference < -180.0) {
                b += 360.0;
            }
            break;
        case HueWay::Longer:
            if (difference > 0.0 && difference < 180.0) {
                a += 360.0;
            } else if (difference > -180.0 && difference <= 0.0) {
                b += 360.0;
            }
            break;
        case HueWay::Increasing:
            if (difference < 0.0) {
                b += 360.0;
            }
            break;
        case HueWay::Decreasing:
            if (difference > 0.0) {
                a += 360.0;
            }
            break;
        }
    }

    Tokens tokens_;
    const PageContext* page_ = nullptr; // none for a colour on its own
    Token token_;
    int depth_ = 0;
    std::optional<std::size_t> failedAt_;
};

} // namespace

std::optional<LightAndDark> ReadLightDarkColours(std::string_view text) {
    return Reader(text).ReadWholeLightDark();
}

std::optional<CssColour> ReadCssColour(std::span<const reader::Token* const> tokens,
                                       const PageContext& page) {
    return Reader(tokens, page).ReadWhole();
}

CssColour ColourOfChannels(Space space, const Triple& channels, double alpha) {
    CssColour colour;
    colour.space = space;
    for (std::size_t i = 0; i < 3; ++i) {
        colour.channels[i] = std::isnan(channels[i]) ? 0.0 : std::clamp(channels[i], -kHuge, kHuge);
    }
    Reader::Tidy(space, colour.channels);
    colour.linear = Reader::AbsoluteLinear(space, colour.channels);
    colour.alpha = std::clamp(alpha, 0.0, 1.0);
    return colour;
}

std::optional<CssColour> ReadCssColour(std::string_view text, std::size_t* failedAt) {
    Reader reader(text);
    std::optional<CssColour> colour = reader.ReadWhole();
    if (!colour && failedAt != nullptr) {
        *failedAt = reader.FailedAt();
    }
    return colour;
}

} // namespace colour
