// Selectors as they apply to a plain page: html > body > p, with a link in
// a paragraph, the link in one state at a time. The page has no class, id or
// attribute of its own but the link's href, the attributes its html and body
// tags carry, and the one root switch ([data-bs-theme=dark], .dark...) a
// scheme may set on html; a selector needing any other does not match.
//
// A selector list is parsed once from a rule's prelude; a list the syntax
// refuses (an unknown pseudo-class, a stray token) makes the whole rule
// invalid, as in browsers, except inside :is() and :where(), which forgive.
#pragma once

#include "core/read/StyleSheet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace reader {

// The first paragraph holds the text; the link sits in the second.
enum class Element { Html, Head, Body, Paragraph, LinkParagraph, Link };

enum class LinkState { Unvisited, Visited, Active, Focused };

// The page a scheme's colours are read on: the html tag's and the body
// tag's attributes, names in lower case; the root switch is among html's.
struct PlainPage {
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    Attributes htmlAttributes;
    Attributes bodyAttributes;
};

// Specificity as one number: ids, then classes, then types, 10 bits each.
using Specificity = std::uint32_t;

struct SelectorList;

struct SimpleSelector {
    enum class Kind {
        Type, // `name` in lower case
        Universal,
        Class, // `name`
        Id,
        Attribute,     // `name` lower case, `op` ('\0' for presence, '=', '~', '|', '^', '$', '*')
        PseudoClass,   // `name` lower case; `arguments` for :is() and the like
        PseudoElement, // never the page's elements
        Nesting,       // & : the parent rule's selectors
    };
    Kind kind = Kind::Universal;
    std::string name;
    std::string value;
    char op = 0;
    bool ignoreCase = false;
    std::shared_ptr<SelectorList> arguments;
};

struct ComplexSelector {
    // Right to left: compounds[0] is the subject; combinators[i] joins
    // compounds[i] to compounds[i + 1] (' ', '>', '+', '~').
    std::vector<std::vector<SimpleSelector>> compounds;
    std::vector<char> combinators;
    Specificity specificity = 0;
};

struct SelectorList {
    std::vector<ComplexSelector> selectors;
};

// The rule's prelude as a selector list; nullopt when invalid. A nested
// rule's relative selectors ("> p", "p") are taken as starting with "&",
// and "&" counts as `nestingSpecificity`, its parent's highest.
std::optional<SelectorList> ParseSelectorList(const StyleSheet& sheet, TokenRange prelude,
                                              bool nested, Specificity nestingSpecificity = 0);

// The highest specificity of the list's selectors.
Specificity HighestSpecificity(const SelectorList& list);

// What a selector is matched against: the element, the link's state (for
// the link alone) and the page.
struct MatchTarget {
    Element element = Element::Html;
    LinkState state = LinkState::Unvisited;
    const PlainPage* page = nullptr;
};

// What "&" stands for: the enclosing rule's selectors, themselves perhaps
// nested. Null at the top level, where "&" is :root.
struct ParentSelectors {
    const SelectorList* list = nullptr;
    const ParentSelectors* outer = nullptr;
};
// Whether a selector of the list matches, and the highest specificity among
// those that do.
std::optional<Specificity> MatchSelectorList(const SelectorList& list, const MatchTarget& target,
                                             const ParentSelectors* parent);

} // namespace reader
