/*
 * Answers media query lists and @supports conditions against fixed window values. Both run over
 * tokens already cut by the style sheet parser: a reader keeps the top-level items of a range, and
 * ReadCondition joins them with not, and, or, calling the reader's ReadInParens, which opens a
 * nested reader for each "( ... )". Three-valued truth and a separate nullopt for broken grammar
 * travel up through these calls, and only a plain True becomes a match at the public functions.
 * The readers hold references to the sheet and to the context or callbacks, so those must outlive
 * them.
 */
#include "core/read/Media.h"

#include "core/read/Ascii.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace reader {

namespace {

// Three-valued, as media queries are: a feature the reader does not know is
// neither true nor false, and "not" leaves it so.
enum class Truth { False, True, Unknown };

Truth Not(Truth truth) {
    switch (truth) {
    case Truth::True:
        return Truth::False;
    case Truth::False:
        return Truth::True;
    default:
        return Truth::Unknown;
    }
}

Truth FromBool(bool value) {
    return value ? Truth::True : Truth::False;
}

// One False decides, even beside an Unknown; True needs both sides True. Unknown and False give
// False, Unknown and True stay Unknown.
Truth And(Truth a, Truth b) {
    if (a == Truth::False || b == Truth::False) {
        return Truth::False;
    }
    return a == Truth::True && b == Truth::True ? Truth::True : Truth::Unknown;
}

// Built from And by De Morgan's law, so that the two treat Unknown alike. Or(Unknown, True) is
// Not(And(Unknown, False)), which is Not(False), so True.
Truth Or(Truth a, Truth b) {
    return Not(And(Not(a), Not(b)));
}

// The font size media queries' em and rem are relative to.
constexpr double kFontSize = 16;

// A length in CSS pixels, or nullopt for a unit a window size is not given in.
std::optional<double> Pixels(const Token& token) {
    // Zero is the one length that may come without a unit. Without this, "(min-width: 0)" would be
    // Unknown and never match.
    if (token.type == TokenType::Number && token.number == 0) {
        return 0.0;
    }
    if (token.type != TokenType::Dimension) {
        return std::nullopt;
    }
    const std::string unit = LowerAscii(token.value);
    struct Unit {
        std::string_view name;
        double pixels;
    };
    // Names are in lower case because the unit is lowered before the search. Each factor turns one
    // unit into pixels: 12pt is 12 * 96 / 72 = 16, and 50vw is 50 * 12.8 = 640. vmin takes the
    // height and vmax the width because the window is wider than tall; a change of the window
    // constants that turns this round must swap them.
    static constexpr auto kUnits = std::to_array<Unit>({
        {"px", 1},
        {"em", kFontSize},
        {"rem", kFontSize},
        {"ex", kFontSize / 2},
        {"ch", kFontSize / 2},
        {"in", 96},
        {"cm", 96 / 2.54},
        {"mm", 96 / 25.4},
        {"q", 96 / 101.6},
        {"pt", 96.0 / 72},
        {"pc", 16},
        {"vw", kWindowWidth / 100},
        {"vh", kWindowHeight / 100},
        {"vmin", kWindowHeight / 100},
        {"vmax", kWindowWidth / 100},
    });
    for (const Unit& known : kUnits) {
        if (unit == known.name) {
            return token.number * known.pixels;
        }
    }
    return std::nullopt;
}

// Device pixels per CSS pixel.
std::optional<double> Resolution(const Token& token) {
    // A bare number is refused here, zero too, unlike in Pixels. 144dpi gives 144 / 96 = 1.5.
    if (token.type != TokenType::Dimension) {
        return std::nullopt;
    }
    const std::string unit = LowerAscii(token.value);
    if (unit == "dppx" || unit == "x") {
        return token.number;
    }
    if (unit == "dpi") {
        return token.number / 96;
    }
    if (unit == "dpcm") {
        return token.number * 2.54 / 96;
    }
    return std::nullopt;
}

// Base of both readers: a cursor over the items of one token range. A block or function counts as
// one item, held as the index of its opening token, so "(a) and (b)" is three items and what is
// inside a block is read only by a nested reader.
class ConditionReader {
public:
    ConditionReader(const StyleSheet& sheet, TokenRange range) : sheet_(sheet), range_(range) {
        // Next may step past the end of the range when a block is not closed within it; the loop
        // then simply ends.
        for (std::size_t at = range.begin; at < range.end; at = Next(at)) {
            if (sheet_.tokens[at].type != TokenType::Whitespace) {
                items_.push_back(at);
            }
        }
    }

    // What ReadCondition asks of a reader, beside its ReadInParens().
    bool TakeWord(std::string_view word) {
        if (PeekWord(word)) {
            ++next_;
            return true;
        }
        return false;
    }
    // Gives the next word in lower case and steps over it. When the next item is no word, or there
    // is none, it returns an empty string and leaves the cursor where it is, which callers take as
    // a grammar error.
    std::string TakeAnyWord() {
        if (AtEnd() || Peek().type != TokenType::Ident) {
            return {};
        }
        return LowerAscii(sheet_.tokens[items_[next_++]].value);
    }
    [[nodiscard]] bool Done() const { return AtEnd(); }

protected:
    // Steps over a whole block at once. An unclosed block has a closer at or past the last token,
    // so the result is held to the token count.
    [[nodiscard]] std::size_t Next(std::size_t at) const {
        const TokenType type = sheet_.tokens[at].type;
        if (type == TokenType::Function || type == TokenType::OpenParen ||
            type == TokenType::OpenSquare || type == TokenType::OpenCurly) {
            return std::min(sheet_.closer[at] + 1, sheet_.tokens.size());
        }
        return at + 1;
    }
    [[nodiscard]] bool AtEnd() const { return next_ >= items_.size(); }
    // Must not be called at the end; callers test AtEnd first.
    [[nodiscard]] const Token& Peek() const { return sheet_.tokens[items_[next_]]; }
    [[nodiscard]] bool PeekWord(std::string_view word) const {
        return !AtEnd() && Peek().type == TokenType::Ident && LowerAscii(Peek().value) == word;
    }
    // The tokens between the opening one and its closer, both left out; for an unclosed block, all
    // up to the end of the sheet.
    [[nodiscard]] TokenRange Inside(std::size_t open) const {
        return {open + 1, std::min(sheet_.closer[open], sheet_.tokens.size())};
    }
    [[nodiscard]] bool Closed(std::size_t open) const {
        return sheet_.closer[open] < sheet_.tokens.size();
    }

    const StyleSheet& sheet_;
    TokenRange range_;
    // Indices into sheet_.tokens, not positions in the range. Two items whose indices differ by
    // one stood side by side in the text, which Range relies on.
    std::vector<std::size_t> items_; // top-level component values, no white space
    std::size_t next_ = 0;
};

// not A | A [and B]* | A [or B]*, where each is "( ... )" or a function.
template <typename Reader> std::optional<Truth> ReadCondition(Reader& reader) {
    // ReadInParens returns nullopt where the grammar is broken and Unknown where a part is well
    // formed but not understood. The first ends the reading at once; the second goes on through
    // Not, And and Or.
    if (reader.TakeWord("not")) {
        const std::optional<Truth> inner = reader.ReadInParens();
        return inner ? std::optional(Not(*inner)) : std::nullopt;
    }
    std::optional<Truth> truth = reader.ReadInParens();
    if (!truth) {
        return std::nullopt;
    }
    std::string joiner;
    while (!reader.Done()) {
        std::string word = reader.TakeAnyWord();
        // The first joiner fixes the kind for the whole level: "(a) and (b) or (c)" is invalid at
        // "or", and needs inner parentheses to mix the two. An empty word, from an item that is no
        // word, fails here too.
        if ((word != "and" && word != "or") || (!joiner.empty() && word != joiner)) {
            return std::nullopt;
        }
        joiner = word;
        // The next part is read even when the truth is already settled, so that broken grammar
        // later in the condition still makes it invalid.
        const std::optional<Truth> next = reader.ReadInParens();
        if (!next) {
            return std::nullopt;
        }
        truth = word == "and" ? And(*truth, *next) : Or(*truth, *next);
    }
    return truth;
}

// Reads one query of a media list. Matches picks between the form that starts with a media type
// and the form made of conditions alone; ReadInParens serves both.
class MediaQueryReader : public ConditionReader {
public:
    MediaQueryReader(const StyleSheet& sheet, TokenRange range, const MediaContext& context)
        : ConditionReader(sheet, range), context_(context) {}

    // One query of the list; an invalid one matches nothing.
    bool Matches() {
        if (AtEnd()) {
            return false;
        }
        if (Peek().type == TokenType::Ident && !PeekWord("not")) {
            return MatchesTypeQuery();
        }
        // "not" begins both forms, so the item after it decides: "not print" names a type, "not
        // (hover)" is a condition.
        if (PeekWord("not") && next_ + 1 < items_.size() &&
            sheet_.tokens[items_[next_ + 1]].type == TokenType::Ident) {
            return MatchesTypeQuery();
        }
        const std::optional<Truth> truth = ReadCondition(*this);
        // Neither nullopt nor Unknown equals True, so an invalid query and one that cannot be
        // answered both fail to match.
        return truth == Truth::True;
    }

    std::optional<Truth> ReadInParens() {
        if (AtEnd()) {
            return std::nullopt;
        }
        const std::size_t at = items_[next_++];
        const Token& token = sheet_.tokens[at];
        // A function in place of a parenthesis is valid grammar with no known meaning. As Unknown,
        // it does not match under "not" either.
        if (token.type == TokenType::Function) {
            return Truth::Unknown;
        }
        if (token.type != TokenType::OpenParen || !Closed(at)) {
            return std::nullopt;
        }
        MediaQueryReader inner(sheet_, Inside(at), context_);
        // An opening parenthesis, "not" or a function at the start means a nested condition;
        // whatever else is there is read as a feature.
        if (!inner.AtEnd() && (inner.Peek().type == TokenType::OpenParen || inner.PeekWord("not") ||
                               inner.Peek().type == TokenType::Function)) {
            const std::optional<Truth> truth = ReadCondition(inner);
            // A broken nested condition becomes Unknown, not nullopt, so the outer one can still
            // be decided: in "((color) x) or (hover)" the left part is Unknown, the right True,
            // and the whole True.
            return truth ? truth : std::optional(Truth::Unknown);
        }
        return inner.ReadFeature();
    }

private:
    bool MatchesTypeQuery() {
        const bool negated = TakeWord("not");
        if (!negated) {
            TakeWord("only");
        }
        const std::string type = TakeAnyWord();
        // The joining words cannot be media types. An empty type comes from input such as "only
        // (color)", where no word follows.
        if (type.empty() || type == "and" || type == "or" || type == "not" || type == "only") {
            return false;
        }
        // Another type, such as print, is False and not an error, so "not print" matches.
        Truth truth = FromBool(type == "all" || type == "screen");
        if (!AtEnd()) {
            if (!TakeWord("and")) {
                return false;
            }
            // After a type only "and" may join conditions.
            std::optional<Truth> rest = ReadInParens();
            while (rest && !AtEnd()) {
                if (!TakeWord("and")) {
                    return false;
                }
                const std::optional<Truth> next = ReadInParens();
                if (!next) {
                    return false;
                }
                rest = And(*rest, *next);
            }
            if (!rest) {
                return false;
            }
            truth = And(truth, *rest);
        }
        // "not" turns round the type and its conditions together. For "not screen and (min-width:
        // 2000px)", True and False give False, and so the query matches. Invalid queries have
        // returned before this, so negation cannot make them match.
        if (negated) {
            truth = Not(truth);
        }
        return truth == Truth::True;
    }

    // Inside "( ... )": "name", "name: value", or a range.
    std::optional<Truth> ReadFeature() {
        // Empty parentheses are a grammar error, which makes the whole query fail.
        if (AtEnd()) {
            return std::nullopt;
        }
        // Takes all the items, whatever the cursor says; the nested reader has consumed nothing
        // when it gets here.
        std::vector<std::size_t> parts(items_.begin(), items_.end());
        // "name" alone.
        if (parts.size() == 1 && Peek().type == TokenType::Ident) {
            return Boolean(LowerAscii(Peek().value));
        }
        // "name: value".
        if (parts.size() >= 3 && Peek().type == TokenType::Ident &&
            sheet_.tokens[parts[1]].type == TokenType::Colon) {
            return Plain(LowerAscii(Peek().value), {parts.begin() + 2, parts.end()});
        }
        return Range(parts);
    }

    // A feature named without a value asks whether it has one other than zero or none. The names
    // answered False are known and absent here, so "not (monochrome)" matches, while an unlisted
    // name is Unknown and matches neither way.
    [[nodiscard]] Truth Boolean(const std::string& name) const {
        if (name == "prefers-contrast") {
            return FromBool(context_.moreContrast);
        }
        if (name == "color" || name == "hover" || name == "any-hover" || name == "pointer" ||
            name == "any-pointer" || name == "width" || name == "height" ||
            name == "prefers-color-scheme" || name == "orientation" || name == "resolution" ||
            name == "scripting" || name == "update" || name == "display-mode" ||
            name == "color-gamut" || name == "dynamic-range") {
            return Truth::True;
        }
        if (name == "monochrome" || name == "grid" || name == "forced-colors" ||
            name == "inverted-colors" || name == "prefers-reduced-motion" ||
            name == "prefers-reduced-transparency" || name == "prefers-reduced-data" ||
            name == "color-index") {
            return Truth::False;
        }
        return Truth::Unknown;
    }

    // A number, a length in pixels, a ratio or a resolution, as the feature takes.
    struct Quantity {
        double value = 0;
        // False when the value is missing or of the wrong kind; callers then answer Unknown and do
        // not read value.
        bool known = false;
    };

    [[nodiscard]] static bool IsSizeFeature(const std::string& name) {
        return name == "width" || name == "height" || name == "device-width" ||
               name == "device-height";
    }

    // The window's side of each comparison, in the same measure as ValueOf gives: pixels, a ratio
    // (1280 / 800 = 1.6) or a plain number. The device is taken to be as large as the window.
    // Callers check IsNumericFeature first, since a name not handled here gets 0.
    [[nodiscard]] static double WindowValue(const std::string& name) {
        if (name == "width" || name == "device-width") {
            return kWindowWidth;
        }
        if (name == "height" || name == "device-height") {
            return kWindowHeight;
        }
        if (name == "aspect-ratio" || name == "device-aspect-ratio") {
            return kWindowWidth / kWindowHeight;
        }
        if (name == "color") {
            return 8;
        }
        if (name == "resolution" || name == "-webkit-device-pixel-ratio") {
            return 1;
        }
        return 0; // monochrome, color-index, grid
    }

    // Guards WindowValue: without it, "(min-foo: 0)" would compare 0 with 0 and match. A feature
    // added here needs its value there, unless that is 0.
    [[nodiscard]] static bool IsNumericFeature(const std::string& name) {
        return IsSizeFeature(name) || name == "aspect-ratio" || name == "device-aspect-ratio" ||
               name == "color" || name == "monochrome" || name == "color-index" ||
               name == "resolution" || name == "-webkit-device-pixel-ratio" || name == "grid";
    }

    // The value parts as the feature's kind of quantity.
    [[nodiscard]] Quantity ValueOf(const std::string& name,
                                   const std::vector<std::size_t>& parts) const {
        Quantity quantity;
        if (parts.empty()) {
            return quantity;
        }
        const Token& first = sheet_.tokens[parts[0]];
        if (name == "aspect-ratio" || name == "device-aspect-ratio") {
            if (first.type != TokenType::Number) {
                return quantity;
            }
            double ratio = first.number;
            // A ratio is one number or number, slash, number: 16/9 gives about 1.78, so
            // "(min-aspect-ratio: 16/9)" is False at 1.6. A zero after the slash fails this test
            // and, with three parts, ends as not known, so there is no division by zero.
            if (parts.size() == 3 && sheet_.tokens[parts[1]].type == TokenType::Delim &&
                sheet_.tokens[parts[1]].delim == '/' &&
                sheet_.tokens[parts[2]].type == TokenType::Number &&
                sheet_.tokens[parts[2]].number != 0) {
                ratio /= sheet_.tokens[parts[2]].number;
            } else if (parts.size() != 1) {
                return quantity;
            }
            return {ratio, true};
        }
        // Beyond ratios, each value is a single item. A calc() is one item as well, but a function
        // token is no number or dimension and stays not known.
        if (parts.size() != 1) {
            return quantity;
        }
        if (IsSizeFeature(name)) {
            if (const auto pixels = Pixels(first)) {
                return {*pixels, true};
            }
            return quantity;
        }
        if (name == "resolution") {
            if (const auto resolution = Resolution(first)) {
                return {*resolution, true};
            }
            return quantity;
        }
        if (first.type == TokenType::Number) {
            return {first.number, true};
        }
        return quantity;
    }

    // Answers "name: value". The name is a copy because the prefix is cut from it below.
    [[nodiscard]] Truth Plain(std::string name, const std::vector<std::size_t>& parts) const {
        // A single word as value is looked up as it stands, before any prefix is cut; so "(width:
        // auto)" goes to Discrete and ends as Unknown.
        if (parts.size() == 1 && sheet_.tokens[parts[0]].type == TokenType::Ident) {
            const std::string value = LowerAscii(sheet_.tokens[parts[0]].value);
            return Discrete(name, value);
        }
        int bound = 0; // -1: max-, +1: min-
        for (const auto& [prefix, sign] : {std::pair<std::string_view, int>{"min-", 1},
                                           {"max-", -1},
                                           {"-webkit-min-", 1},
                                           {"-webkit-max-", -1}}) {
            if (name.starts_with(prefix)) {
                // Only the min or max part goes: "min-width" becomes "width", and
                // "-webkit-min-device-pixel-ratio" becomes "-webkit-device-pixel-ratio", the
                // spelling the numeric features use.
                name =
                    (prefix.starts_with("-webkit-") ? "-webkit-" : "") + name.substr(prefix.size());
                bound = sign;
                break;
            }
        }
        if (!IsNumericFeature(name)) {
            return Truth::Unknown;
        }
        const Quantity quantity = ValueOf(name, parts);
        if (!quantity.known) {
            return Truth::Unknown;
        }
        const double actual = WindowValue(name);
        // Both bounds include their own value: at 1280 wide, "(min-width: 1280px)" and
        // "(max-width: 1280px)" both hold.
        if (bound > 0) {
            return FromBool(actual >= quantity.value);
        }
        if (bound < 0) {
            return FromBool(actual <= quantity.value);
        }
        // Values converted from other units or divided as ratios may carry rounding errors, so
        // equality allows a tiny difference.
        return FromBool(std::abs(actual - quantity.value) < 1e-9);
    }

    [[nodiscard]] Truth Discrete(const std::string& name, const std::string& value) const {
        struct Answer {
            std::string_view feature;
            std::string_view value;
        };
        // The one value each feature has in this window, beside the
        // preference the context sets.
        static constexpr auto kAnswers = std::to_array<Answer>({
            {"hover", "hover"},
            {"any-hover", "hover"},
            {"pointer", "fine"},
            {"any-pointer", "fine"},
            {"orientation", "landscape"},
            {"prefers-reduced-motion", "no-preference"},
            {"prefers-reduced-transparency", "no-preference"},
            {"prefers-reduced-data", "no-preference"},
            {"forced-colors", "none"},
            {"inverted-colors", "none"},
            {"scripting", "enabled"},
            {"update", "fast"},
            {"display-mode", "browser"},
            {"color-gamut", "srgb"},
            {"dynamic-range", "standard"},
            {"video-dynamic-range", "standard"},
            {"overflow-block", "scroll"},
            {"overflow-inline", "scroll"},
        });
        // The answer follows the context, so the same sheet can give other rules when it is read
        // once for light and once for dark.
        if (name == "prefers-color-scheme") {
            return FromBool(value == (context_.dark ? "dark" : "light"));
        }
        if (name == "prefers-contrast") {
            return FromBool(value == (context_.moreContrast ? "more" : "no-preference"));
        }
        for (const Answer& answer : kAnswers) {
            if (name == answer.feature) {
                // For a listed feature, any other value is False, so "not (hover: none)" matches.
                // A feature missing from the table stays Unknown and does not match under "not".
                return FromBool(value == answer.value);
            }
        }
        return Truth::Unknown;
    }

    // "width >= 600px", "600px < width", "400px <= width <= 700px".
    [[nodiscard]] Truth Range(const std::vector<std::size_t>& parts) const {
        // Split at the comparison operators: '<', '>', '=', each perhaps with '='.
        std::vector<std::vector<std::size_t>> operands(1);
        std::vector<std::string> operators;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Token& token = sheet_.tokens[parts[i]];
            if (token.type == TokenType::Delim &&
                (token.delim == '<' || token.delim == '>' || token.delim == '=')) {
                std::string op(1, token.delim);
                // White space is gone from the parts, so the token indices tell whether "="
                // directly follows. In "width > = 600px" it does not: the "=" becomes a second
                // operator with an empty operand between, and the range ends as Unknown.
                if (token.delim != '=' && i + 1 < parts.size() &&
                    sheet_.tokens[parts[i + 1]].type == TokenType::Delim &&
                    sheet_.tokens[parts[i + 1]].delim == '=' && parts[i + 1] == parts[i] + 1) {
                    op += '=';
                    ++i;
                }
                operators.push_back(op);
                operands.emplace_back();
            } else {
                operands.back().push_back(parts[i]);
            }
        }
        if (operators.empty() || operators.size() > 2 || operands.size() != operators.size() + 1) {
            return Truth::Unknown;
        }
        // Which operand is the feature's name.
        std::size_t nameAt = operands.size();
        for (std::size_t i = 0; i < operands.size(); ++i) {
            if (operands[i].size() == 1 && sheet_.tokens[operands[i][0]].type == TokenType::Ident) {
                nameAt = i;
            }
        }
        // Some operand must be a single word. With two operators it has to be the middle one, as
        // in "400px <= width <= 700px".
        if (nameAt == operands.size() || (operators.size() == 2 && nameAt != 1)) {
            return Truth::Unknown;
        }
        const std::string name = LowerAscii(sheet_.tokens[operands[nameAt][0]].value);
        if (!IsNumericFeature(name)) {
            return Truth::Unknown;
        }
        const double actual = WindowValue(name);
        Truth truth = Truth::True;
        for (std::size_t i = 0; i < operators.size(); ++i) {
            // operands[i] op operands[i + 1]
            const bool leftIsName = i == nameAt;
            // Each operator compares the feature with the operand on its other side. For "400px <=
            // width <= 700px" the first round tests 400 <= 1280, which holds, the second 1280 <=
            // 700, which does not, so the range is False.
            const Quantity other = ValueOf(name, operands[leftIsName ? i + 1 : i]);
            if (!other.known) {
                return Truth::Unknown;
            }
            const double left = leftIsName ? actual : other.value;
            const double right = leftIsName ? other.value : actual;
            const std::string& op = operators[i];
            const bool holds = op == "<"    ? left < right
                               : op == "<=" ? left <= right
                               : op == ">"  ? left > right
                               : op == ">=" ? left >= right
                                            : std::abs(left - right) < 1e-9;
            // The loop goes on after a failed comparison, because a later operand that is not
            // understood must still make the answer Unknown.
            if (!holds) {
                truth = Truth::False;
            }
        }
        return truth;
    }

    // Nested readers share this same context, so every level of a query is answered for the same
    // preferences.
    const MediaContext& context_;

    template <typename Reader> friend std::optional<Truth> ReadCondition(Reader& reader);
};

// Reads an @supports condition with the same grammar, but hands declarations and selectors to the
// callbacks. What it does not know inside parentheses or as a function is False, not Unknown, so
// "not" before it gives True.
class SupportsReader : public ConditionReader {
public:
    SupportsReader(const StyleSheet& sheet, TokenRange range, const Supports& supports)
        : ConditionReader(sheet, range), supports_(supports) {}

    std::optional<Truth> ReadInParens() {
        if (AtEnd()) {
            return std::nullopt;
        }
        const std::size_t at = items_[next_++];
        const Token& token = sheet_.tokens[at];
        if (!Closed(at)) {
            return std::nullopt;
        }
        if (token.type == TokenType::Function) {
            const std::string name = LowerAscii(token.value);
            if (name == "selector") {
                // An unset callback counts as no support; calling an empty std::function would
                // throw.
                return FromBool(supports_.selector && supports_.selector(Inside(at)));
            }
            // font-tech(), font-format() and what is yet to come: not known.
            return Truth::False;
        }
        if (token.type != TokenType::OpenParen) {
            return std::nullopt;
        }
        SupportsReader inner(sheet_, Inside(at), supports_);
        // A word followed by a colon is a declaration, as in "(display: grid)"; anything else is
        // tried as a nested condition.
        if (!inner.AtEnd() && inner.Peek().type == TokenType::Ident && inner.items_.size() >= 2 &&
            sheet_.tokens[inner.items_[1]].type == TokenType::Colon) {
            // The value is cut by token index, not from items_, so the white space between its
            // tokens stays in the range the callback gets.
            const TokenRange value = Trimmed(sheet_, {inner.items_[1] + 1, Inside(at).end});
            return FromBool(supports_.declaration &&
                            supports_.declaration(LowerAscii(inner.Peek().value), value));
        }
        const std::optional<Truth> truth = ReadCondition(inner);
        // A nested condition that cannot be read is False and not an error, so "not (foo)" is True
        // and the rest of the condition still counts.
        return truth.value_or(Truth::False);
    }

private:
    const Supports& supports_;
};

} // namespace

bool MatchMediaList(const StyleSheet& sheet, TokenRange queries, const MediaContext& context) {
    queries = Trimmed(sheet, queries);
    // Only a list with nothing in it matches by default. An empty query between two commas matches
    // nothing.
    if (queries.empty()) {
        return true;
    }
    std::size_t start = queries.begin;
    // Runs one step past the last token: the end of the list closes the last query as a comma
    // closes the others. In "print, (min-width: 600px)" the comma ends a query that fails, the end
    // one that matches.
    for (std::size_t at = queries.begin;; ++at) {
        if (at < queries.end && sheet.tokens[at].type != TokenType::Comma) {
            const TokenType type = sheet.tokens[at].type;
            if (type == TokenType::Function || type == TokenType::OpenParen ||
                type == TokenType::OpenSquare || type == TokenType::OpenCurly) {
                // Commas inside a block do not split the list, so the scan jumps to its closer.
                // Holding that to the last token of the list lets the loop's own step land on
                // queries.end and not beyond it.
                at = std::min(sheet.closer[at], queries.end - 1);
            }
            continue;
        }
        MediaQueryReader reader(sheet, {start, at}, context);
        // One matching query is enough, and an invalid one does not spoil its neighbours.
        if (reader.Matches()) {
            return true;
        }
        if (at >= queries.end) {
            return false;
        }
        start = at + 1;
    }
}

// Looks at each token, nested ones included, for the name alone. It does not evaluate anything, so
// it is true for a light, a dark or a negated query alike.
bool AsksColourScheme(const StyleSheet& sheet, TokenRange queries) {
    for (std::size_t at = queries.begin; at < queries.end; ++at) {
        const Token& token = sheet.tokens[at];
        if (token.type == TokenType::Ident && LowerAscii(token.value) == "prefers-color-scheme") {
            return true;
        }
    }
    return false;
}

// An empty condition is broken grammar and gives false, unlike an empty media list.
bool MatchSupports(const StyleSheet& sheet, TokenRange condition, const Supports& supports) {
    SupportsReader reader(sheet, Trimmed(sheet, condition), supports);
    const std::optional<Truth> truth = ReadCondition(reader);
    return truth == Truth::True;
}

} // namespace reader
