/*
 * Parses CSS selector lists from a sheet's tokens and matches them against a small fixed page:
 * html, head, body, paragraphs and one link. SelectorParser works from list to complex selector to
 * compound to simple selector, sums the specificity, then stores each complex selector right to
 * left, subject first. Matching starts at that subject and walks to parents and earlier siblings
 * through functions over Element, so no document tree is built. Matching relies on what parsing
 * settled: lowercased type and attribute names, filled argument lists and one combinator fewer
 * than compounds.
 */
#include "core/read/Selectors.h"

#include "core/read/Ascii.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace reader {

namespace {

// The three counts share one integer, ten bits apart, so a plain comparison ranks ids over classes
// over types. "#a .b p" gives 1048576 + 1024 + 1 = 1049601. A count of 1024 would carry into the
// next field.
constexpr Specificity kId = 1U << 20;
constexpr Specificity kClass = 1U << 10;
constexpr Specificity kType = 1U;

// Selector lists inside :is(), :not()... nest no deeper than this; deeper is
// invalid, so that matching stays bounded.
constexpr std::size_t kMostArgumentDepth = 16;

// The pseudo-classes browsers know, without arguments; any other makes a
// selector invalid.
constexpr auto kPseudoClasses = std::to_array<std::string_view>({
    "active",
    "any-link",
    "autofill",
    "checked",
    "closed",
    "default",
    "defined",
    "disabled",
    "empty",
    "enabled",
    "first",
    "first-child",
    "first-of-type",
    "focus",
    "focus-visible",
    "focus-within",
    "fullscreen",
    "future",
    "host",
    "hover",
    "in-range",
    "indeterminate",
    "invalid",
    "last-child",
    "last-of-type",
    "left",
    "link",
    "modal",
    "only-child",
    "only-of-type",
    "open",
    "optional",
    "out-of-range",
    "past",
    "paused",
    "picture-in-picture",
    "placeholder-shown",
    "playing",
    "popover-open",
    "read-only",
    "read-write",
    "required",
    "right",
    "root",
    "scope",
    "target",
    "target-within",
    "user-invalid",
    "user-valid",
    "valid",
    "visited",
    "-webkit-any-link",
    "-webkit-autofill",
    "-webkit-full-screen",
    "-webkit-full-page-media",
    "-internal-autofill-selected",
    "-webkit-drag",
    "-webkit-full-screen-document",
    "-webkit-full-screen-ancestor",
    "xr-overlay",
    "window-inactive",
    "horizontal",
    "vertical",
    "decrement",
    "increment",
    "start",
    "end",
    "double-button",
    "single-button",
    "no-button",
    "corner-present",
    "-webkit-autofill-strong-password",
    "-webkit-autofill-and-obscured",
});

// Being listed makes a selector valid, not matching. :nth-child() and :lang(), for instance, parse
// with their arguments unread, and MatchPseudoClass then answers false for them, so the other
// selectors of the same list still count.
constexpr auto kPseudoFunctions = std::to_array<std::string_view>({
    "is",
    "where",
    "not",
    "has",
    "-webkit-any",
    "nth-child",
    "nth-last-child",
    "nth-of-type",
    "nth-last-of-type",
    "lang",
    "dir",
    "host",
    "host-context",
    "state",
    "active-view-transition-type",
});

// Legacy pseudo-elements written with one colon.
constexpr auto kOneColonElements =
    std::to_array<std::string_view>({"before", "after", "first-line", "first-letter"});

// Pseudo-elements written without arguments. "cue" and "scroll-button" also stand in the list
// below, since both are accepted with and without brackets.
constexpr auto kPseudoElements = std::to_array<std::string_view>({
    "after",
    "backdrop",
    "before",
    "cue",
    "file-selector-button",
    "first-letter",
    "first-line",
    "grammar-error",
    "marker",
    "placeholder",
    "selection",
    "spelling-error",
    "target-text",
    "view-transition",
    "details-content",
    "search-text",
    "scroll-marker",
    "scroll-marker-group",
    "scroll-button",
    "column",
    "checkmark",
    "picker-icon",
});

constexpr auto kPseudoElementFunctions = std::to_array<std::string_view>({
    "part",
    "slotted",
    "highlight",
    "cue",
    "view-transition-group",
    "view-transition-image-pair",
    "view-transition-old",
    "view-transition-new",
    "picker",
    "scroll-button",
});

// Decides validity alone: an unknown name fails the whole selector, while a known one parses and
// then matches no element in MatchCompound.
bool KnownPseudoElement(std::string_view name, bool function) {
    // Blink takes any -webkit- pseudo-element, known or not.
    if (name.starts_with("-webkit-")) {
        return true;
    }
    return function ? Among(kPseudoElementFunctions, name) : Among(kPseudoElements, name);
}

// The "&" that a nested selector leaves out; ParseComplex puts it in front.
SimpleSelector NestingSelector() {
    SimpleSelector nesting;
    nesting.kind = SimpleSelector::Kind::Nesting;
    return nesting;
}

class SelectorParser {
public:
    // `nesting` is the specificity each "&" adds; `depth` is the number of argument lists already
    // open around this parser, 0 for a rule's own prelude.
    SelectorParser(const StyleSheet& sheet, Specificity nesting, std::size_t depth)
        : sheet_(sheet), nesting_(nesting), depth_(depth) {}

    // A comma-separated list; a forgiving one drops the selectors that do
    // not parse instead of failing.
    std::optional<SelectorList> ParseList(TokenRange range, bool nested, bool forgiving) {
        SelectorList list;
        std::size_t start = range.begin;
        // Runs up to and including range.end, which acts as a last comma and closes the final
        // selector. Next() jumps over bracketed parts, so the comma in ":is(a, b)" does not split
        // the outer list.
        for (std::size_t at = range.begin; at <= range.end; at = Next(at)) {
            if (at < range.end && Type(at) != TokenType::Comma) {
                continue;
            }
            // An empty piece does not parse, so "a," or an empty prelude fails a strict list. A
            // forgiving list just drops it, and ":is()" ends up as an empty list that matches
            // nothing.
            std::optional<ComplexSelector> complex = ParseComplex({start, at}, nested);
            if (complex) {
                list.selectors.push_back(std::move(*complex));
            } else if (!forgiving) {
                return std::nullopt;
            }
            start = at + 1;
            if (at == range.end) {
                break;
            }
        }
        return list;
    }

private:
    // Reads past the last token give End, so the code can look one or two tokens ahead without a
    // bounds check. At() has no such guard and needs an index whose type was tested first.
    [[nodiscard]] TokenType Type(std::size_t at) const {
        return at < sheet_.tokens.size() ? sheet_.tokens[at].type : TokenType::End;
    }
    [[nodiscard]] const Token& At(std::size_t at) const { return sheet_.tokens[at]; }
    [[nodiscard]] bool IsDelim(std::size_t at, char c) const {
        return Type(at) == TokenType::Delim && At(at).delim == c;
    }
    // Steps over one token, or over a whole bracketed block to just after its closing bracket. The
    // clamp keeps the result within the token count when a block has no closer.
    [[nodiscard]] std::size_t Next(std::size_t at) const {
        const TokenType type = Type(at);
        if (type == TokenType::Function || type == TokenType::OpenParen ||
            type == TokenType::OpenSquare || type == TokenType::OpenCurly) {
            return std::min(sheet_.closer[at] + 1, sheet_.tokens.size());
        }
        return at + 1;
    }

    // Compounds and combinators are gathered left to right, completed with "&" where nested, and
    // reversed at the end.
    std::optional<ComplexSelector> ParseComplex(TokenRange range, bool nested) {
        range = Trimmed(sheet_, range);
        if (range.empty()) {
            return std::nullopt;
        }
        ComplexSelector complex;
        std::vector<std::vector<SimpleSelector>> compounds; // left to right
        std::vector<char> combinators;
        std::size_t at = range.begin;
        const auto combinatorAt = [&](std::size_t i) -> char {
            for (const char c : {'>', '+', '~'}) {
                if (IsDelim(i, c)) {
                    return c;
                }
            }
            return 0;
        };
        bool sawNesting = false;
        // A leading combinator has meaning only in a nested rule: "> p" is read as "& > p". The
        // "&" is added here, and sawNesting keeps the step after the loop from adding a second
        // one.
        if (const char leading = combinatorAt(at)) {
            if (!nested) {
                return std::nullopt;
            }
            compounds.push_back({NestingSelector()});
            combinators.push_back(leading);
            sawNesting = true;
            ++at;
            while (at < range.end && Type(at) == TokenType::Whitespace) {
                ++at;
            }
        }
        for (;;) {
            std::vector<SimpleSelector> compound;
            if (!ParseCompound(at, range.end, compound)) {
                return std::nullopt;
            }
            for (const SimpleSelector& simple : compound) {
                sawNesting = sawNesting || simple.kind == SimpleSelector::Kind::Nesting;
                // A "&" adds 0 here; its share is added after the loop, when the implied ones are
                // in place too.
                complex.specificity += SpecificityOf(simple);
            }
            compounds.push_back(std::move(compound));
            if (at >= range.end) {
                break;
            }
            // White space alone means descendant. It may also just surround a written combinator,
            // so "a > b" and "a>b" both give '>'.
            char combinator = ' ';
            while (at < range.end && Type(at) == TokenType::Whitespace) {
                ++at;
            }
            if (const char c = combinatorAt(at)) {
                combinator = c;
                ++at;
                while (at < range.end && Type(at) == TokenType::Whitespace) {
                    ++at;
                }
            }
            // The range was trimmed, so running out here means a combinator with nothing after it,
            // as in "a >", which is invalid.
            if (at >= range.end) {
                return std::nullopt;
            }
            combinators.push_back(combinator);
        }
        // A nested selector without "&" in its own compounds is relative to the parent rule: ".a >
        // p" becomes "& .a > p".
        if (nested && !sawNesting) {
            compounds.insert(compounds.begin(), {NestingSelector()});
            combinators.insert(combinators.begin(), ' ');
        }
        // Must run after the implied "&" is inserted, since written and implied ones each add the
        // parent's specificity. With a parent worth 1024, "& p" comes to 1024 + 1 = 1025.
        for (const auto& compound : compounds) {
            for (const SimpleSelector& simple : compound) {
                if (simple.kind == SimpleSelector::Kind::Nesting) {
                    complex.specificity += nesting_;
                }
            }
        }
        // After reversing, compounds[0] is the subject and combinators[i] joins compounds[i] to
        // compounds[i + 1]. "& .a > p" is stored as p, .a, & with '>' and ' '. MatchComplexAt
        // depends on this order.
        std::reverse(compounds.begin(), compounds.end());
        std::reverse(combinators.begin(), combinators.end());
        complex.compounds = std::move(compounds);
        complex.combinators = std::move(combinators);
        return complex;
    }

    static Specificity SpecificityOf(const SimpleSelector& simple) {
        using Kind = SimpleSelector::Kind;
        switch (simple.kind) {
        case Kind::Id:
            return kId;
        case Kind::Class:
        case Kind::Attribute:
            return kClass;
        case Kind::Type:
        case Kind::PseudoElement:
            return kType;
        case Kind::PseudoClass:
            // :where() adds nothing, while :is(), :not() and the like weigh as much as their
            // heaviest argument, whichever one matches: ":is(#a, .b)" counts as an id even on an
            // element that has only class b.
            if (simple.name == "where") {
                return 0;
            }
            if (simple.arguments && (simple.name == "is" || simple.name == "not" ||
                                     simple.name == "has" || simple.name == "-webkit-any")) {
                return HighestSpecificity(*simple.arguments);
            }
            return kClass;
        case Kind::Universal:
        case Kind::Nesting:
            return 0;
        }
        return 0;
    }

    // One compound (no white space inside); `at` moves past it.
    bool ParseCompound(std::size_t& at, std::size_t end, std::vector<SimpleSelector>& out) {
        using Kind = SimpleSelector::Kind;
        const std::size_t start = at;
        // A type or "*" first, with a namespace perhaps ("svg|a", "*|*").
        if (Type(at) == TokenType::Ident || IsDelim(at, '*') || IsDelim(at, '|')) {
            SimpleSelector simple;
            // "svg|a" and "*|*" skip two tokens, and "|a" skips one. Either way a type or "*" must
            // follow, so "svg|.x" fails.
            if (IsDelim(at + 1, '|') && !IsDelim(at, '|')) {
                at += 2; // a namespace: any is taken as the page's own
            } else if (IsDelim(at, '|')) {
                ++at;
            }
            if (Type(at) == TokenType::Ident) {
                simple.kind = Kind::Type;
                simple.name = LowerAscii(At(at).value);
            } else if (IsDelim(at, '*')) {
                simple.kind = Kind::Universal;
            } else {
                return false;
            }
            ++at;
            out.push_back(std::move(simple));
        }
        while (at < end) {
            const TokenType type = Type(at);
            SimpleSelector simple;
            // A hash whose text is not a valid identifier is no id selector. It ends the loop, and
            // the check at the end then rejects the compound.
            if (type == TokenType::Hash && At(at).hashIsId) {
                simple.kind = Kind::Id;
                // Ids and class names keep their case, unlike type and attribute names, which are
                // lowercased.
                simple.name = At(at).value;
                ++at;
            } else if (IsDelim(at, '.') && Type(at + 1) == TokenType::Ident) {
                simple.kind = Kind::Class;
                simple.name = At(at + 1).value;
                at += 2;
            } else if (IsDelim(at, '&')) {
                simple.kind = Kind::Nesting;
                ++at;
            } else if (type == TokenType::OpenSquare) {
                if (!ParseAttribute(at, simple)) {
                    return false;
                }
                // ParseAttribute works on its own copy of the position, so the step past "]" is
                // taken here.
                at = Next(at);
            } else if (type == TokenType::Colon) {
                if (!ParsePseudo(at, simple)) {
                    return false;
                }
            } else {
                break;
            }
            out.push_back(std::move(simple));
        }
        // At least one simple selector must have been read, and the compound must stop at the end,
        // at white space or at a combinator. This refuses what the loop could not take, such as
        // the "*" in ".a*".
        return at > start && (at >= end || Type(at) == TokenType::Whitespace || IsDelim(at, '>') ||
                              IsDelim(at, '+') || IsDelim(at, '~'));
    }

    // Reads "[name]", "[name op value]" or "[name op value flag]" from the opening bracket at
    // `open`; anything left over before the closing bracket makes it invalid.
    bool ParseAttribute(std::size_t open, SimpleSelector& simple) {
        simple.kind = SimpleSelector::Kind::Attribute;
        const std::size_t close = sheet_.closer[open];
        std::size_t at = open + 1;
        const auto skipSpace = [&] {
            while (at < close && Type(at) == TokenType::Whitespace) {
                ++at;
            }
        };
        skipSpace();
        // Skips a namespace prefix, as in "[|href]" or "[svg|href]". The test for '=' two tokens
        // on keeps "[lang|=en]" from being taken as one: there the '|' belongs to the operator.
        if (IsDelim(at, '|')) {
            ++at;
        } else if (IsDelim(at + 1, '|') && !IsDelim(at + 2, '=') &&
                   (Type(at) == TokenType::Ident || IsDelim(at, '*'))) {
            at += 2;
        }
        if (Type(at) != TokenType::Ident) {
            return false;
        }
        simple.name = LowerAscii(At(at).value);
        ++at;
        skipSpace();
        // A bare "[name]" leaves op alone, and AttributeMatches takes op 0 as a test for presence.
        // A closer at or past the token count means the bracket was never closed, which is
        // invalid.
        if (at >= close) {
            return close < sheet_.tokens.size();
        }
        if (IsDelim(at, '=')) {
            simple.op = '=';
            // Operators such as "^=" arrive as two delimiter tokens, so both are checked and
            // skipped together.
            ++at;
        } else if (Type(at) == TokenType::Delim && IsDelim(at + 1, '=') &&
                   std::string_view("~|^$*").find(At(at).delim) != std::string_view::npos) {
            simple.op = At(at).delim;
            at += 2;
        } else {
            return false;
        }
        skipSpace();
        // An unquoted value must be an identifier: [tabindex="1"] parses, [tabindex=1] does not.
        if (Type(at) != TokenType::Ident && Type(at) != TokenType::String) {
            return false;
        }
        simple.value = At(at).value;
        ++at;
        skipSpace();
        if (at < close && Type(at) == TokenType::Ident) {
            const std::string flag = LowerAscii(At(at).value);
            if (flag != "i" && flag != "s") {
                return false;
            }
            simple.ignoreCase = flag == "i";
            ++at;
            skipSpace();
        }
        return at == close && close < sheet_.tokens.size();
    }

    // At a ":": a pseudo-class, or after "::" a pseudo-element.
    bool ParsePseudo(std::size_t& at, SimpleSelector& simple) {
        using Kind = SimpleSelector::Kind;
        const bool element = Type(at + 1) == TokenType::Colon;
        at += element ? 2 : 1;
        const TokenType type = Type(at);
        if (type != TokenType::Ident && type != TokenType::Function) {
            return false;
        }
        const bool function = type == TokenType::Function;
        simple.name = LowerAscii(At(at).value);
        // The function's own index is kept because Next() moves `at` beyond the whole argument
        // block, while the arguments are still to be read.
        const std::size_t open = at;
        at = Next(at);
        if (element || (!function && Among(kOneColonElements, simple.name))) {
            simple.kind = Kind::PseudoElement;
            return KnownPseudoElement(simple.name, function);
        }
        simple.kind = Kind::PseudoClass;
        if (!function) {
            return Among(kPseudoClasses, simple.name);
        }
        // An unknown function or one whose bracket is never closed is invalid. The second test
        // also ensures that `inside` below ends at a real closing bracket.
        if (!Among(kPseudoFunctions, simple.name) || sheet_.closer[open] >= sheet_.tokens.size()) {
            return false;
        }
        const TokenRange inside{open + 1, sheet_.closer[open]};
        const std::string& name = simple.name;
        if (name == "is" || name == "where" || name == "not" || name == "has" ||
            name == "-webkit-any") {
            // Depth starts at 0 and grows by one per list, so sixteen nested lists parse and a
            // seventeenth is refused. If a forgiving list encloses the refused one, only that
            // selector is dropped.
            if (depth_ >= kMostArgumentDepth) {
                return false;
            }
            // The inner parser gets the same nesting value, so "&" inside :is() weighs as it does
            // outside. Its list is parsed as not nested: no "&" is implied there, and a leading
            // combinator is invalid.
            SelectorParser inner(sheet_, nesting_, depth_ + 1);
            // :has() takes relative selectors ("> img"), which are kept but
            // never match: the page has nothing a :has() could look for.
            const bool forgiving = name == "is" || name == "where";
            std::optional<SelectorList> arguments =
                name == "has" ? SelectorList{} : inner.ParseList(inside, false, forgiving);
            if (!arguments) {
                return false;
            }
            // Copies of a simple selector share this one list. MatchPseudoClass and SpecificityOf
            // only read it.
            simple.arguments = std::make_shared<SelectorList>(std::move(*arguments));
        }
        return true;
    }

    // Held by reference, so the sheet must outlive the parser; parsers here live only for the
    // length of one call.
    const StyleSheet& sheet_;
    Specificity nesting_;
    std::size_t depth_;
};

// --- Matching -------------------------------------------------------------

std::string_view TypeName(Element element) {
    switch (element) {
    case Element::Html:
        return "html";
    case Element::Head:
        return "head";
    case Element::Body:
        return "body";
    case Element::Paragraph:
    case Element::LinkParagraph:
        return "p";
    case Element::Link:
        return "a";
    }
    return {};
}

// Together with PreviousSiblingOf and PositionOf this is the page's whole structure. The three
// must agree: a new Element needs its place in each of them and a name in TypeName.
std::optional<Element> ParentOf(Element element) {
    switch (element) {
    case Element::Html:
        return std::nullopt;
    case Element::Head:
    case Element::Body:
        return Element::Html;
    case Element::Paragraph:
    case Element::LinkParagraph:
        return Element::Body;
    case Element::Link:
        return Element::LinkParagraph;
    }
    return std::nullopt;
}

// The element just before, among its parent's children.
std::optional<Element> PreviousSiblingOf(Element element) {
    switch (element) {
    case Element::Body:
        return Element::Head;
    case Element::LinkParagraph:
        return Element::Paragraph;
    default:
        return std::nullopt;
    }
}

// The plain page's link: <a href="https://example.invalid/never-visited">.
constexpr std::string_view kLinkAddress = "https://example.invalid/never-visited";

// Only html and body take attributes from the page, and the link has just its href, so a class or
// id selector cannot match a paragraph or the link. The comparison is exact and the first of
// duplicate keys wins. The view returned for html or body must not outlive the page's attributes.
std::optional<std::string_view> AttributeOf(const MatchTarget& target, Element element,
                                            std::string_view name) {
    if (element == Element::Link && name == "href") {
        return kLinkAddress;
    }
    if (target.page == nullptr || (element != Element::Html && element != Element::Body)) {
        return std::nullopt;
    }
    const auto& attributes =
        element == Element::Html ? target.page->htmlAttributes : target.page->bodyAttributes;
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool AttributeMatches(const SimpleSelector& simple, std::string_view actual) {
    std::string have(actual);
    std::string want = simple.value;
    if (simple.ignoreCase) {
        have = LowerAscii(have);
        want = LowerAscii(want);
    }
    switch (simple.op) {
    case 0:
        return true;
    case '=':
        return have == want;
    case '~':
        // An empty value matches nothing for '~', '^', '$' and '*'. Without the guard,
        // starts_with, ends_with and find would accept an empty text everywhere.
        return !want.empty() && ContainsWord(have, want, false);
    case '|':
        // Matches the whole value or a prefix ending at a hyphen: "en" takes "en" and "en-GB" but
        // not "english".
        return have == want || have.starts_with(want + "-");
    case '^':
        return !want.empty() && have.starts_with(want);
    case '$':
        return !want.empty() && have.ends_with(want);
    case '*':
        return !want.empty() && have.find(want) != std::string::npos;
    default:
        return false;
    }
}

struct Position {
    bool firstChild;
    bool lastChild;
    bool firstOfType;
    bool lastOfType;
};

// Where each element stands among its parent's children: head, body under
// html; three paragraphs in body; the link alone in its paragraph.
Position PositionOf(Element element) {
    switch (element) {
    case Element::Html:
    case Element::Link:
        return {true, true, true, true};
    case Element::Head:
        return {true, false, true, true};
    case Element::Body:
        return {false, true, true, true};
    case Element::Paragraph:
        return {true, false, true, false};
    case Element::LinkParagraph:
        // This is the middle one of the three paragraphs, hence neither first nor last.
        return {false, false, false, false};
    }
    return {};
}

bool MatchComplexAt(const ComplexSelector& complex, std::size_t index, Element element,
                    const MatchTarget& target, const ParentSelectors* parent);

// True when one selector of the list has `element` as its subject; an empty list gives false. Used
// for argument lists and for "&", where only the match counts and not the specificity.
bool MatchesList(const SelectorList& list, Element element, const MatchTarget& target,
                 const ParentSelectors* parent) {
    return std::any_of(list.selectors.begin(), list.selectors.end(), [&](const auto& complex) {
        return MatchComplexAt(complex, 0, element, target, parent);
    });
}

bool MatchPseudoClass(const SimpleSelector& simple, Element element, const MatchTarget& target,
                      const ParentSelectors* parent) {
    const std::string& name = simple.name;
    const bool link = element == Element::Link;
    const LinkState state = target.state;
    if (name == "is" || name == "where" || name == "-webkit-any") {
        // The pointer is set: ParsePseudo fills `arguments` for these names and for "not", and
        // refuses them when written without brackets.
        return MatchesList(*simple.arguments, element, target, parent);
    }
    if (name == "not") {
        return !MatchesList(*simple.arguments, element, target, parent);
    }
    if (name == "root" || name == "scope") {
        return element == Element::Html;
    }
    if (name == "link") {
        // The link has one state at a time, and all but Visited count as unvisited. So :link also
        // matches while the link is active or focused, and :visited does not.
        return link && state != LinkState::Visited;
    }
    if (name == "visited") {
        return link && state == LinkState::Visited;
    }
    if (name == "any-link" || name == "-webkit-any-link") {
        return link;
    }
    if (name == "active") {
        return link && state == LinkState::Active;
    }
    if (name == "focus" || name == "focus-visible") {
        return link && state == LinkState::Focused;
    }
    if (name == "defined") {
        return true;
    }
    if (name == "dir") {
        return true; // the page is left to right throughout
    }
    const Position position = PositionOf(element);
    if (name == "first-child") {
        return position.firstChild;
    }
    if (name == "last-child") {
        return position.lastChild;
    }
    if (name == "only-child") {
        return position.firstChild && position.lastChild;
    }
    if (name == "first-of-type") {
        return position.firstOfType;
    }
    if (name == "last-of-type") {
        return position.lastOfType;
    }
    if (name == "only-of-type") {
        return position.firstOfType && position.lastOfType;
    }
    // Known but unmodelled pseudo-classes such as :hover, :has() and :nth-child() end here. Inside
    // :not() the answer turns round, so ":not(:hover)" matches.
    return false;
}

bool MatchCompound(const std::vector<SimpleSelector>& compound, Element element,
                   const MatchTarget& target, const ParentSelectors* parent) {
    using Kind = SimpleSelector::Kind;
    for (const SimpleSelector& simple : compound) {
        bool matches = false;
        switch (simple.kind) {
        case Kind::Type:
            matches = simple.name == TypeName(element);
            break;
        case Kind::Universal:
            matches = true;
            break;
        case Kind::Class: {
            const auto classes = AttributeOf(target, element, "class");
            matches = classes && ContainsWord(*classes, simple.name, false);
            break;
        }
        case Kind::Id: {
            const auto id = AttributeOf(target, element, "id");
            matches = id && *id == simple.name;
            break;
        }
        case Kind::Attribute: {
            const auto value = AttributeOf(target, element, simple.name);
            matches = value && AttributeMatches(simple, *value);
            break;
        }
        case Kind::PseudoClass:
            matches = MatchPseudoClass(simple, element, target, parent);
            break;
        case Kind::PseudoElement:
            // A rule for "p::before" styles a generated box and not the paragraph, so its colours
            // must not reach the element.
            matches = false;
            break;
        case Kind::Nesting:
            // At the top level "&" stands for the root element. Otherwise the element is tried
            // against the parent rule's list, and parent->outer goes along so that a "&" within
            // that list means the rule one level further out.
            matches = parent == nullptr
                          ? element == Element::Html
                          : MatchesList(*parent->list, element, target, parent->outer);
            break;
        }
        if (!matches) {
            return false;
        }
    }
    return true;
}

// The page has five levels at most, so trying each ancestor in turn stays
// within a small fixed number of steps.
bool MatchComplexAt(const ComplexSelector& complex, std::size_t index, Element element,
                    const MatchTarget& target, const ParentSelectors* parent) {
    if (!MatchCompound(complex.compounds[index], element, target, parent)) {
        return false;
    }
    if (index + 1 == complex.compounds.size()) {
        return true;
    }
    switch (complex.combinators[index]) {
    case '>': {
        const auto up = ParentOf(element);
        return up && MatchComplexAt(complex, index + 1, *up, target, parent);
    }
    case '+': {
        const auto before = PreviousSiblingOf(element);
        return before && MatchComplexAt(complex, index + 1, *before, target, parent);
    }
    case '~':
        for (auto before = PreviousSiblingOf(element); before;
             before = PreviousSiblingOf(*before)) {
            if (MatchComplexAt(complex, index + 1, *before, target, parent)) {
                return true;
            }
        }
        return false;
    default:
        // A nearer ancestor may fit this compound and still fail further left, so the search goes
        // on. For "html > * a" the link's paragraph fits "*", but its parent is body; the next
        // try, body itself, has html as parent and matches.
        for (auto up = ParentOf(element); up; up = ParentOf(*up)) {
            if (MatchComplexAt(complex, index + 1, *up, target, parent)) {
                return true;
            }
        }
        return false;
    }
}

} // namespace

// Strict at the top level, as CSS requires: one invalid selector gives nullopt for the whole list.
// `nestingSpecificity` is added for each "&", which in CSS weighs as much as the parent list's
// HighestSpecificity.
std::optional<SelectorList> ParseSelectorList(const StyleSheet& sheet, TokenRange prelude,
                                              bool nested, Specificity nestingSpecificity) {
    return SelectorParser(sheet, nestingSpecificity, 0).ParseList(prelude, nested, false);
}

// Gives 0 for an empty list, such as a forgiving :is() whose selectors were all dropped.
Specificity HighestSpecificity(const SelectorList& list) {
    Specificity most = 0;
    for (const ComplexSelector& complex : list.selectors) {
        most = std::max(most, complex.specificity);
    }
    return most;
}

// The highest specificity among the selectors that matched, not of the whole list: "body, .x" on a
// body without that class gives 1, not 1024. No match is nullopt, which differs from 0, the result
// when "*" or ":where(p)" matches.
std::optional<Specificity> MatchSelectorList(const SelectorList& list, const MatchTarget& target,
                                             const ParentSelectors* parent) {
    std::optional<Specificity> best;
    for (const ComplexSelector& complex : list.selectors) {
        if (MatchComplexAt(complex, 0, target.element, target, parent)) {
            best = std::max(best.value_or(0), complex.specificity);
        }
    }
    return best;
}

} // namespace reader
