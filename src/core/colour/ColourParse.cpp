#include "core/colour/ColourParse.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/CssColour.h"
#include "core/colour/CssColours.h"
#include "core/colour/StyleSheetText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory_resource>
#include <string>
#include <unordered_map>

namespace colour {

namespace {

using sheet::FindTagOpening;
using sheet::IsSpace;
using sheet::kSpaces;
using sheet::LowerAscii;
using sheet::SameIgnoringCase;
using sheet::StyleSheetIn;
using sheet::Trim;
using sheet::WithoutComments;

constexpr auto npos = std::string_view::npos;

// How colours are spelled.
constexpr char kHashSign = '#';

// How the five colours are found in a page.
constexpr std::string_view kBodyTagName = "body";
constexpr std::array<std::string_view, kAttributeCount> kBodyAttributeNames = {
    "bgcolor", "text", "link", "vlink", "alink"};
constexpr std::string_view kImportant = "important";

bool EndsIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           SameIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// The text before the first separator; the rest (after it) stays in `text`.
// With no separator left, all of it, and `text` becomes empty.
std::string_view TakePart(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    text.remove_prefix(at == npos ? text.size() : at + 1);
    return part;
}

// A piece of the text, short enough for a message.
std::string Shortened(std::string_view text) {
    if (text.size() <= kMostOffendingLength) {
        return std::string(text);
    }
    // Cut before a byte that continues a UTF-8 character, never inside one.
    std::size_t cut = kMostOffendingLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "...";
}

ColourReading Refused(ColourReadOutcome outcome, std::string_view offending) {
    return {outcome, {}, Shortened(offending)};
}

// Old pages often leave the "#" out of BODY colours.
ColourReading ReadAttributeColour(std::string_view value) {
    ColourReading reading = ReadSingleColour(value);
    const std::string_view digits = Trim(value);
    if (reading.outcome == ColourReadOutcome::NotUnderstood &&
        (digits.size() == 3 || digits.size() == 6)) {
        if (ColourReading hex = ReadSingleColour(kHashSign + std::string(digits));
            hex.outcome == ColourReadOutcome::Ok) {
            return hex;
        }
    }
    return reading;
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

// What a text gives for each of the five places, and how the reading went.
struct Found {
    std::array<std::optional<Rgb>, kAttributeCount> colours;
    bool mapped = false;
    // The first colour refused, if any: why, and its text.
    std::optional<ColourReading> refused;

    // A place set anew; a colour that does not read takes the place back out,
    // as CSS drops the declaration.
    void Set(std::size_t place, const ColourReading& reading) {
        const bool read = reading.outcome == ColourReadOutcome::Ok ||
                          reading.outcome == ColourReadOutcome::Mapped;
        colours[place] = read ? std::optional<Rgb>(reading.colour) : std::nullopt;
        mapped = mapped || reading.outcome == ColourReadOutcome::Mapped;
        if (!read && !refused) {
            refused = reading;
        }
    }
};

Found ColoursFromAttributes(const AttributeValues& values) {
    Found found;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        if (values[i]) {
            found.Set(i, ReadAttributeColour(*values[i]));
        }
    }
    return found;
}

// All five, or nothing.
std::optional<ColourSet> CompleteSet(const Found& found) {
    ColourSet colours;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        if (!found.colours[i]) {
            return std::nullopt;
        }
        colours[i] = *found.colours[i];
    }
    return colours;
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

// Custom properties ("--name: value") from every rule of a style sheet, the
// later one winning; gathered only when a colour asks for one.
class CustomProperties {
public:
    explicit CustomProperties(std::string_view css) : css_(css) {}

    std::optional<std::string_view> Find(std::string_view name) {
        if (!gathered_) {
            Gather();
        }
        const auto found = values_.find(name);
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    void Gather();

    std::string_view css_;
    bool gathered_ = false;
    // A sheet may set a million of them: their entries are taken from one
    // growing arena and let go together.
    std::pmr::monotonic_buffer_resource arena_;
    std::pmr::unordered_map<std::string_view, std::string_view> values_{&arena_};
};

// Calls onRule(selectors, declarations) for each rule in turn; false when
// braces do not pair up or blocks nest.
template <typename OnRule> bool ForEachRule(std::string_view css, OnRule onRule) {
    for (std::size_t at = css.find_first_not_of(kSpaces); at != npos;
         at = css.find_first_not_of(kSpaces, at)) {
        const std::size_t open = css.find('{', at);
        const std::size_t close = open == npos ? npos : css.find('}', open + 1);
        if (close == npos) {
            return false;
        }
        const std::string_view selectors = css.substr(at, open - at);
        const std::string_view declarations = css.substr(open + 1, close - open - 1);
        // Nested blocks (@media and the like) are not read: nothing is guessed.
        if (selectors.find('}') != npos || declarations.find('{') != npos) {
            return false;
        }
        onRule(selectors, declarations);
        at = close + 1;
    }
    return true;
}

// Calls onDeclaration(property, value) for each declaration of a block, white
// space and "!important" taken off.
template <typename OnDeclaration>
void ForEachDeclaration(std::string_view declarations, OnDeclaration onDeclaration) {
    while (!declarations.empty()) {
        const std::string_view declaration = TakePart(declarations, ';');
        const std::size_t colon = declaration.find(':');
        if (colon == npos) {
            continue; // empty, or not a declaration: CSS drops it too
        }
        onDeclaration(Trim(declaration.substr(0, colon)),
                      WithoutImportant(Trim(declaration.substr(colon + 1))));
    }
}

constexpr std::string_view kCustomPropertyPrefix = "--";
// About the fewest bytes a custom property takes in a sheet that sets a great
// many ("--a1:0;"): the table is made that large from the start, so that it is
// not built again as it grows.
constexpr std::size_t kBytesPerCustomProperty = 8;

void CustomProperties::Gather() {
    gathered_ = true;
    values_.reserve(css_.size() / kBytesPerCustomProperty);
    ForEachRule(css_, [this](std::string_view, std::string_view declarations) {
        ForEachDeclaration(declarations, [this](std::string_view property, std::string_view value) {
            if (property.starts_with(kCustomPropertyPrefix)) {
                values_[property] = value;
            }
        });
    });
}

constexpr std::string_view kVarOpening = "var(";
// A custom property may use another, and a fallback may be a var() too; this
// far and no further, and no longer than a colour needs, so that properties
// that use each other cannot make the text grow without end.
constexpr int kMostVarNesting = 4;
constexpr std::size_t kMostSubstitutedLength = 4096;

// What var() substitution may still cost in one reading of a pasted text.
// Each substitution spends one plus the length of the value it puts in (what
// reading that value costs), so that however the properties use each other,
// a reading costs at most a fixed multiple of the text's length. Once it is
// spent, every later var() fails: the declaration is invalid at computed-value
// time, as in a browser that gives up on a substitution.
class VarBudget {
public:
    explicit VarBudget(std::size_t textLength) : left_(kPerTextByte * textLength + kFloor) {}

    bool Spend(std::size_t cost) {
        if (cost > left_) {
            left_ = 0;
            return false;
        }
        left_ -= cost;
        return true;
    }

private:
    // A style sheet written by hand spends a small part of this; the floor
    // leaves a short text as much room as a sheet of a megabyte.
    static constexpr std::size_t kPerTextByte = 4;
    static constexpr std::size_t kFloor = std::size_t{1} << 20;

    std::size_t left_;
};

std::size_t FindIgnoringCase(std::string_view text, std::string_view piece) {
    const auto* const found =
        std::search(text.begin(), text.end(), piece.begin(), piece.end(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    return found == text.end() ? npos : static_cast<std::size_t>(found - text.begin());
}

// The value with each var() replaced by its custom property's value, or by its
// fallback when the property is not set; nullopt when neither is there, or
// when the budget is spent.
std::optional<std::string> WithVarsReplaced(std::string_view value, CustomProperties& properties,
                                            VarBudget& budget, int nesting = 0) {
    std::string out;
    for (std::size_t at = FindIgnoringCase(value, kVarOpening); at != npos;
         at = FindIgnoringCase(value, kVarOpening)) {
        if (nesting >= kMostVarNesting) {
            return std::nullopt;
        }
        out.append(value.substr(0, at));
        std::size_t end = at + kVarOpening.size();
        for (int open = 1; open > 0; ++end) {
            if (end == value.size()) {
                return std::nullopt;
            }
            open += value[end] == '(' ? 1 : value[end] == ')' ? -1 : 0;
        }
        const std::string_view inside =
            value.substr(at + kVarOpening.size(), end - 1 - at - kVarOpening.size());
        const std::size_t comma = inside.find(',');
        const std::string_view name = Trim(inside.substr(0, comma));
        std::optional<std::string_view> chosen;
        if (name.starts_with(kCustomPropertyPrefix)) {
            chosen = properties.Find(name);
        }
        if (!chosen && comma != npos) {
            chosen = Trim(inside.substr(comma + 1));
        }
        if (!chosen || chosen->size() > kMostSubstitutedLength ||
            !budget.Spend(chosen->size() + 1)) {
            return std::nullopt;
        }
        const std::optional<std::string> replaced =
            WithVarsReplaced(*chosen, properties, budget, nesting + 1);
        if (!replaced) {
            return std::nullopt;
        }
        out.append(*replaced);
        if (out.size() > kMostSubstitutedLength) {
            return std::nullopt;
        }
        value.remove_prefix(end);
    }
    out.append(value);
    return out;
}

// A colour in a declaration, var() included.
ColourReading ReadDeclaredColour(std::string_view value, CustomProperties& properties,
                                 VarBudget& budget) {
    if (FindIgnoringCase(value, kVarOpening) == npos) {
        return ReadSingleColour(value);
    }
    const std::optional<std::string> replaced = WithVarsReplaced(value, properties, budget);
    if (!replaced) {
        return Refused(ColourReadOutcome::NotUnderstood, value);
    }
    ColourReading reading = ReadSingleColour(*replaced);
    if (!reading.offending.empty()) {
        reading.offending = Shortened(value); // as the user wrote it
    }
    return reading;
}

constexpr std::string_view kBackgroundShorthand = "background";

// One rule: which of the colour places its selectors name, then its
// declarations in order.
void ReadRule(std::string_view selectors, std::string_view declarations, Found& found,
              CustomProperties& properties, VarBudget& budget) {
    std::array<bool, kAttributeCount> named{};
    while (!selectors.empty()) {
        const std::string_view selector = Trim(TakePart(selectors, ','));
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            named[i] = named[i] || SameIgnoringCase(selector, kCssColourPlaces[i].selector);
        }
    }
    if (std::none_of(named.begin(), named.end(), [](bool n) { return n; })) {
        return;
    }
    ForEachDeclaration(declarations, [&](std::string_view property, std::string_view value) {
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            const bool longhand = SameIgnoringCase(property, kCssColourPlaces[i].property);
            const bool shorthand = i == static_cast<std::size_t>(Attribute::Background) &&
                                   SameIgnoringCase(property, kBackgroundShorthand);
            if (!named[i] || (!longhand && !shorthand)) {
                continue;
            }
            const ColourReading reading = ReadDeclaredColour(value, properties, budget);
            // A shorthand with pictures and positions in it is passed over.
            if (shorthand && reading.outcome == ColourReadOutcome::NotUnderstood) {
                continue;
            }
            found.Set(i, reading);
        }
    });
}

// What the text gives, read as ParseColourSet describes; nullopt when it
// cannot be read at all.
std::optional<Found> ReadColours(std::string_view text) {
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
    CustomProperties properties(*css);
    VarBudget budget(css->size());
    Found found;
    const bool paired =
        ForEachRule(*css, [&](std::string_view selectors, std::string_view declarations) {
            ReadRule(selectors, declarations, found, properties, budget);
        });
    if (!paired) {
        return std::nullopt;
    }
    return found;
}

// A number with a fixed count of decimals, in the C locale whatever the
// program's.
std::string Fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// A colour read from `text` as a page takes it: opaque, and inside sRGB.
ColourReading AsPageColour(const CssColour& read, std::string_view text) {
    // Opaque means an alpha of 1; rounding in calc() may leave a hair less.
    constexpr double kOpaque = 1.0 - 1e-9;
    if (read.alpha < kOpaque) {
        return Refused(ColourReadOutcome::Transparent, text);
    }
    const Fitted fitted = FitIntoSrgb(read.linear);
    return {fitted.mapped ? ColourReadOutcome::Mapped : ColourReadOutcome::Ok, fitted.colour, {}};
}

std::optional<Rgb> Taken(const ColourReading& reading) {
    if (reading.outcome == ColourReadOutcome::Ok || reading.outcome == ColourReadOutcome::Mapped) {
        return reading.colour;
    }
    return std::nullopt;
}

} // namespace

ColourReading ReadSingleColour(std::string_view text) {
    text = Trim(text);
    std::size_t failedAt = 0;
    const std::optional<CssColour> read = ReadCssColour(text, &failedAt);
    if (!read) {
        // A long text is named from where reading stopped.
        const std::string_view named =
            text.size() <= kMostOffendingLength ? text : text.substr(failedAt);
        return Refused(ColourReadOutcome::NotUnderstood, named);
    }
    return AsPageColour(*read, text);
}

std::optional<Rgb> ParseSingleColour(std::string_view text) {
    return Taken(ReadSingleColour(text));
}

std::optional<std::pair<Rgb, Rgb>> ParseLightDarkColours(std::string_view text) {
    text = Trim(text);
    const std::optional<LightAndDark> read = ReadLightDarkColours(text);
    if (!read) {
        return std::nullopt;
    }
    const std::optional<Rgb> light = Taken(AsPageColour(read->light, text));
    const std::optional<Rgb> dark = Taken(AsPageColour(read->dark, text));
    return light && dark ? std::optional(std::pair(*light, *dark)) : std::nullopt;
}

ColourSetReading ReadColourSet(std::string_view text) {
    ColourSetReading reading;
    const std::optional<Found> found = ReadColours(text);
    if (!found) {
        return reading;
    }
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        reading.found[i] = found->colours[i].has_value();
    }
    if (found->refused) {
        reading.outcome = found->refused->outcome;
        reading.offending = found->refused->offending;
        return reading;
    }
    reading.colours = CompleteSet(*found);
    if (reading.colours) {
        reading.outcome = found->mapped ? ColourReadOutcome::Mapped : ColourReadOutcome::Ok;
    }
    return reading;
}

std::optional<ColourSet> ParseColourSet(std::string_view text) {
    return ReadColourSet(text).colours;
}

FoundPlaces FindColourPlaces(std::string_view text) {
    return ReadColourSet(text).found;
}

std::optional<double> StepsOffCentre(std::string_view text, Rgb colour) {
    const std::optional<CssColour> read = ReadCssColour(text);
    if (!read) {
        return std::nullopt;
    }
    const Triple encoded = FromLinearSrgb(Space::Srgb, read->linear);
    const std::array<int, 3> channels = {colour.red, colour.green, colour.blue};
    double most = 0.0;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Beyond 0 or 255 a browser clamps, so no edge lies there.
        const double steps = std::clamp(encoded[i] * 255.0, 0.0, 255.0);
        most = std::max(most, std::abs(steps - channels[i]));
    }
    return most;
}

std::string OklchText(Rgb colour) {
    const Triple oklch = OklchOf(colour);
    // Enough decimals for any 8-bit colour, and then some.
    constexpr int kMostLightnessDecimals = 3;
    constexpr int kMostChromaDecimals = 6;
    constexpr int kMostHueDecimals = 3;
    const auto text = [&](int lightness, int chroma, int hue) {
        const std::string chromaText = Fixed(oklch[1], chroma);
        // Hues wrap: 359.96 to no decimals is 0, not 360.
        const double scale = std::pow(10.0, hue);
        double roundedHue = std::round(oklch[2] * scale) / scale;
        roundedHue = roundedHue >= 360.0 ? roundedHue - 360.0 : roundedHue;
        const bool grey = std::stod(chromaText) == 0.0;
        return "oklch(" + Fixed(oklch[0] * 100.0, lightness) + "% " +
               (grey ? std::string("0") : chromaText) + " " +
               (grey ? std::string("0") : Fixed(roundedHue, hue)) + ")";
    };
    // Browsers convert with arithmetic of their own: a channel within a hair
    // of a rounding edge can land on the other side there (#3F79E2 as
    // oklch(59.2% 0.171 261) has a red of 62.517, which Chromium paints as
    // 62). So a text counts only when each channel lies well inside its step.
    const auto readsBack = [&](const std::string& candidate) {
        const ColourReading reading = ReadSingleColour(candidate);
        if (reading.outcome != ColourReadOutcome::Ok || reading.colour != colour) {
            return false;
        }
        const std::optional<double> offCentre = StepsOffCentre(candidate, colour);
        return offCentre && *offCentre <= kOklchTextMostOffCentre;
    };
    for (int total = 0; total <= kMostLightnessDecimals + kMostChromaDecimals + kMostHueDecimals;
         ++total) {
        for (int lightness = 0; lightness <= std::min(total, kMostLightnessDecimals); ++lightness) {
            for (int chroma = 0; chroma <= std::min(total - lightness, kMostChromaDecimals);
                 ++chroma) {
                const int hue = total - lightness - chroma;
                if (hue > kMostHueDecimals) {
                    continue;
                }
                std::string candidate = text(lightness, chroma, hue);
                if (readsBack(candidate)) {
                    return candidate;
                }
            }
        }
    }
    return text(kMostLightnessDecimals, kMostChromaDecimals, kMostHueDecimals);
}

} // namespace colour
