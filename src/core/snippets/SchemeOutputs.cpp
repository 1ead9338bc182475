#include "core/snippets/SchemeOutputs.h"

#include "core/colour/ColourParse.h"
#include "core/colour/CssColours.h"
#include "core/markup/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string_view>
#include <utility>

namespace snippets {

namespace {

using colour::kSchemeColourPlaces;
using colour::Rgb;
using colour::SchemeColours;
using markup::Concat;

constexpr std::string_view kLineBreak = "\n";
constexpr std::string_view kIndent = "  ";

// A style sheet's pieces: "selector {", "property: value;", "}".
constexpr std::string_view kBlockOpening = " {";
constexpr std::string_view kBlockClosing = "}";
constexpr std::string_view kRuleClosing = " }";
constexpr std::string_view kPropertyEnd = ": ";
constexpr std::string_view kDeclarationEnd = ";";
constexpr std::string_view kDeclarationGap = " ";
constexpr std::string_view kVarOpening = "var(";
constexpr std::string_view kFunctionClosing = ")";
constexpr std::string_view kArgumentGap = ", ";

// The page takes both schemes, so that light-dark() follows the reader's
// preference and the browser's own controls and scroll bars do too.
constexpr std::string_view kColourSchemeRule = ":root { color-scheme: light dark; }";

// A browser without light-dark() still takes "--page-text: light-dark(...)",
// as a custom property takes any value, and the var() that uses it then gives
// nothing: the colours would be lost, not fall back. A plain value written
// before it would not help either, as the later declaration wins. So those
// browsers get the plain values in a block of their own, which a browser
// with light-dark() never enters.
constexpr std::string_view kWithoutLightDark = "@supports not (color: light-dark(#000, #fff))";
constexpr std::string_view kMoreContrast = "@media (prefers-contrast: more)";
// Links in that block may keep colours that stand out more on the page than
// 3:1 from the text would let them, so they are told from the text by the
// underline instead.
constexpr std::string_view kUnderlineComment =
    "/* Links keep whichever colour stands out more on the background; "
    "the underline tells them from the text. */";
constexpr std::string_view kUnderlinedLinks = "a:link, a:visited { text-decoration: underline; }";

// The design tokens' pieces: groups open on the line of their name, as style
// blocks do.
constexpr std::string_view kJsonOpening = "{";
constexpr std::string_view kJsonClosing = "}";
constexpr std::string_view kJsonNameEnd = "\":";
constexpr std::string_view kJsonMemberEnd = ",";
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kTokenOpening = R"(": {"$type": "color", "$value": {"colorSpace": ")";
constexpr std::string_view kComponentsOpening = R"(", "components": [)";
constexpr std::string_view kSrgbSpace = "srgb";
constexpr std::string_view kP3Space = "display-p3";
constexpr std::string_view kComponentGap = ", ";
constexpr std::string_view kHexOpening = R"(], "hex": ")";
constexpr std::string_view kTokenClosing = R"("}})";

// Components to four decimals: 1/255 is 0.0039, so each rounds back to its
// channel with room to spare, and P3 colours are held to four.
constexpr int kComponentDecimals = 4;

std::string LowerCaseHex(Rgb colour) {
    std::string text = colour::ColourText(colour);
    for (char& c : text) {
        if (c >= 'A' && c <= 'F') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// A component 0..1 as the tokens write it: "0", "1", "0.502", never "0.5020".
std::string ComponentText(double component) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), component,
                                            std::chars_format::fixed, kComponentDecimals);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

// The six colours of a scheme in the order of kSchemeColourPlaces.
std::array<Rgb, colour::kSchemeColourCount> SixColours(const SchemeColours& scheme) {
    std::array<Rgb, colour::kSchemeColourCount> six{};
    for (std::size_t i = 0; i < colour::kAttributeCount; ++i) {
        six[i] = scheme.page[i];
    }
    six[colour::kFocusPlace] = scheme.focus;
    return six;
}

// Lines joined with LF, each indented to the depth of the blocks around it;
// no break after the last.
class BlockWriter {
public:
    void Line(std::string_view text) {
        if (!text_.empty()) {
            text_.append(kLineBreak);
        }
        for (int i = 0; i < depth_; ++i) {
            text_.append(kIndent);
        }
        text_.append(text);
    }

    void Open(std::string_view prelude, std::string_view opening = kBlockOpening) {
        Line(Concat(prelude, opening));
        ++depth_;
    }

    void Close(std::string_view closing = kBlockClosing) {
        --depth_;
        Line(closing);
    }

    std::string Take() { return std::move(text_); }

private:
    std::string text_;
    int depth_ = 0;
};

std::string Declaration(std::string_view property, std::string_view value) {
    return Concat(property, kPropertyEnd, value, kDeclarationEnd);
}

std::string LightDark(std::string_view light, std::string_view dark) {
    return Concat(colour::kLightDarkFunction, "(", light, kArgumentGap, dark, kFunctionClosing);
}

std::string PageProperty(std::size_t place) {
    return Concat(colour::kPagePropertyPrefix, kSchemeColourPlaces[place].name);
}

// :root's custom properties, each the light and dark colour in light-dark().
void WriteLightDarkProperties(BlockWriter& css, const SchemeColours& light,
                              const SchemeColours& dark, bool withOklch) {
    const auto lightColours = SixColours(light);
    const auto darkColours = SixColours(dark);
    css.Open(colour::kRootSelector);
    for (std::size_t i = 0; i < kSchemeColourPlaces.size(); ++i) {
        css.Line(Declaration(PageProperty(i), LightDark(LowerCaseHex(lightColours[i]),
                                                        LowerCaseHex(darkColours[i]))));
        if (withOklch) {
            css.Line(Declaration(PageProperty(i), LightDark(colour::OklchText(lightColours[i]),
                                                            colour::OklchText(darkColours[i]))));
        }
    }
    css.Close();
}

// :root's custom properties, plain, from the first place on.
void WritePlainTexts(BlockWriter& css, std::span<const std::string> texts) {
    css.Open(colour::kRootSelector);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        css.Line(Declaration(PageProperty(i), texts[i]));
    }
    css.Close();
}

void WritePlainProperties(BlockWriter& css, const SchemeColours& scheme) {
    std::array<std::string, colour::kSchemeColourCount> texts;
    std::ranges::transform(SixColours(scheme), texts.begin(), LowerCaseHex);
    WritePlainTexts(css, texts);
}

// The five page colours of a scheme in P3 as `write` gives them; the focus
// ring, an sRGB colour, needs no wide-gamut form.
using P3Texts = std::array<std::string, colour::kAttributeCount>;
P3Texts TextsOf(const colour::P3Set& colours, std::string (*write)(colour::P3Colour)) {
    P3Texts texts;
    std::ranges::transform(colours, texts.begin(), write);
    return texts;
}

// The P3 colours, after the sRGB ones so that they win where they apply, laid
// out as those are: light-dark() where the browser has it, plain values
// where it has not.
void WriteP3Schemes(BlockWriter& css, const colour::WidePair& wide) {
    const P3Texts light = TextsOf(wide.light, colour::DisplayP3Text);
    const P3Texts dark = TextsOf(wide.dark, colour::DisplayP3Text);
    css.Open(colour::kWideGamutMedia);
    css.Open(colour::kWithP3Colours);
    css.Open(colour::kRootSelector);
    for (std::size_t i = 0; i < light.size(); ++i) {
        css.Line(Declaration(PageProperty(i), LightDark(light[i], dark[i])));
    }
    css.Close();
    css.Open(kWithoutLightDark);
    WritePlainTexts(css, light);
    css.Open(colour::kDarkSchemeMedia);
    WritePlainTexts(css, dark);
    css.Close();
    css.Close();
    css.Close();
    css.Close();
}

// Both schemes: light-dark() where the browser has it, the plain values and
// the dark scheme's media query where it has not.
void WriteSchemes(BlockWriter& css, const SchemeColours& light, const SchemeColours& dark,
                  bool withOklch) {
    WriteLightDarkProperties(css, light, dark, withOklch);
    css.Open(kWithoutLightDark);
    WritePlainProperties(css, light);
    css.Open(colour::kDarkSchemeMedia);
    WritePlainProperties(css, dark);
    css.Close();
    css.Close();
}

// "selector { property: var(--page-name); ... }" a line, places that share a
// selector sharing its line.
void WriteRules(BlockWriter& css) {
    std::string line;
    for (std::size_t i = 0; i < kSchemeColourPlaces.size(); ++i) {
        const colour::SchemeColourPlace& place = kSchemeColourPlaces[i];
        if (i == 0 || place.selector != kSchemeColourPlaces[i - 1].selector) {
            if (i > 0) {
                css.Line(Concat(line, kRuleClosing));
            }
            line = Concat(place.selector, kBlockOpening);
        }
        line += Concat(kDeclarationGap,
                       Declaration(place.property, Concat(place.valueOpening, kVarOpening,
                                                          PageProperty(i), kFunctionClosing)));
        if (!place.extra.empty()) {
            line += Concat(kDeclarationGap, place.extra, kDeclarationEnd);
        }
    }
    css.Line(Concat(line, kRuleClosing));
}

// Each token in sRGB, or with `wide` in P3 (the focus ring as the P3 form of
// its sRGB colour); the hex is the sRGB colour either way.
void WriteTokenGroup(BlockWriter& json, std::string_view name, const SchemeColours& scheme,
                     const colour::P3Set* wide, bool last) {
    const auto colours = SixColours(scheme);
    json.Open(Concat(kQuote, name, kJsonNameEnd));
    for (std::size_t i = 0; i < kSchemeColourPlaces.size(); ++i) {
        const Rgb colour = colours[i];
        colour::Triple components{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0};
        if (wide != nullptr) {
            components = colour::P3Channels(i < wide->size() ? (*wide)[i] : colour::P3Of(colour));
        }
        json.Line(Concat(kQuote, kSchemeColourPlaces[i].name, kTokenOpening,
                         wide != nullptr ? kP3Space : kSrgbSpace, kComponentsOpening,
                         ComponentText(components[0]), kComponentGap, ComponentText(components[1]),
                         kComponentGap, ComponentText(components[2]), kHexOpening,
                         LowerCaseHex(colour), kTokenClosing,
                         i + 1 < kSchemeColourPlaces.size() ? kJsonMemberEnd : std::string_view()));
    }
    json.Close(Concat(kJsonClosing, last ? std::string_view() : kJsonMemberEnd));
}

std::string TailwindProperty(std::size_t place) {
    return Concat(colour::kTailwindPropertyPrefix, kSchemeColourPlaces[place].name);
}

void WriteTailwindProperties(BlockWriter& css, const SchemeColours& scheme) {
    const auto colours = SixColours(scheme);
    for (std::size_t i = 0; i < kSchemeColourPlaces.size(); ++i) {
        css.Line(Declaration(TailwindProperty(i), LowerCaseHex(colours[i])));
    }
}

// The P3 colours in oklch(), over the hex ones on screens that show them.
void WriteTailwindP3Properties(BlockWriter& css, const colour::P3Set& wide) {
    const P3Texts texts = TextsOf(wide, colour::OklchTextOf);
    css.Open(colour::kWideGamutMedia);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        css.Line(Declaration(TailwindProperty(i), texts[i]));
    }
    css.Close();
}

} // namespace

std::string ColoursAsCssForBothSchemes(const SchemeColours& light, const SchemeColours& dark,
                                       const SchemeColours& lightMore,
                                       const SchemeColours& darkMore, bool withOklch,
                                       const std::optional<colour::WidePair>& wide) {
    BlockWriter css;
    css.Line(kColourSchemeRule);
    WriteSchemes(css, light, dark, withOklch);
    // Before the more-contrast sets, which must win over these too.
    if (wide) {
        WriteP3Schemes(css, *wide);
    }
    // After the ordinary colours, so that it wins over them where it applies.
    css.Open(kMoreContrast);
    WriteSchemes(css, lightMore, darkMore, withOklch);
    css.Line(kUnderlineComment);
    css.Line(kUnderlinedLinks);
    css.Close();
    WriteRules(css);
    return css.Take();
}

std::string ColoursAsDesignTokens(const SchemeColours& light, const SchemeColours& dark,
                                  const std::optional<colour::WidePair>& wide) {
    BlockWriter json;
    json.Open({}, kJsonOpening);
    json.Open(Concat(kQuote, colour::kTokenGroup, kJsonNameEnd));
    WriteTokenGroup(json, colour::kLightTokenGroup, light, wide ? &wide->light : nullptr, false);
    WriteTokenGroup(json, colour::kDarkTokenGroup, dark, wide ? &wide->dark : nullptr, true);
    json.Close();
    json.Close(kJsonClosing);
    return json.Take();
}

std::string ColoursAsTailwindTheme(const SchemeColours& light, const SchemeColours& dark,
                                   const std::optional<colour::WidePair>& wide) {
    BlockWriter css;
    css.Open(colour::kTailwindTheme);
    WriteTailwindProperties(css, light);
    css.Close();
    css.Open(colour::kTailwindThemeLayer);
    css.Open(colour::kTailwindRootSelectors);
    // Each scheme's P3 colours after its hex ones, the light ones before the
    // dark variant, so that dark hex wins over light P3.
    if (wide) {
        WriteTailwindP3Properties(css, wide->light);
    }
    css.Open(colour::kTailwindDarkVariant);
    WriteTailwindProperties(css, dark);
    if (wide) {
        WriteTailwindP3Properties(css, wide->dark);
    }
    css.Close();
    css.Close();
    css.Close();
    return css.Take();
}

} // namespace snippets
