// The second layer of the reader: a style sheet's tokens parsed into rules,
// as browsers parse them (CSS Syntax Level 3 with CSS Nesting). A rule keeps
// its prelude as a range of tokens; what the prelude means (a selector, a
// media query) is for the cascade to say.
//
// An at-rule the reader does not know, a rule that does not parse, or a
// stray `}` costs only itself, never the rest of the sheet. Blocks nest no
// deeper than kMostNestingDepth; deeper ones are passed over whole. Every
// block's end is found once, before parsing, so passing over one costs
// nothing and the whole parse stays linear in the text.
#pragma once

#include "core/read/Tokenizer.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reader {

inline constexpr std::size_t kMostNestingDepth = 32;

// Tokens [begin, end) of the sheet.
struct TokenRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    [[nodiscard]] bool empty() const { return begin >= end; }
};

struct Declaration {
    // Lower case, except a custom property's ("--Brand" and "--brand" differ).
    std::string name;
    TokenRange value; // without the white space around it and without !important
    bool important = false;
    std::size_t line = 1;
};

struct Rule {
    enum class Kind {
        Style,              // selector { ... }
        At,                 // @name prelude { ... } or @name prelude;
        NestedDeclarations, // declarations after a nested rule: they apply as the parent's own
    };
    Kind kind = Kind::Style;
    std::string name; // an at-rule's name, lower case, without the "@"
    TokenRange prelude;
    bool hasBlock = false;
    std::vector<Declaration> declarations;
    std::vector<Rule> rules; // nested, in order
    std::size_t line = 1;
};

struct StyleSheet {
    std::string_view text; // the text the tokens point into
    std::vector<Token> tokens;
    std::deque<std::string> unescaped; // what escapes made of values, which tokens point into
    bool commentLeftOpen = false;
    // For each "(", "[", "{" and function token, the index of the token that
    // closes it (tokens.size() when nothing does); for other tokens unused.
    std::vector<std::size_t> closer;
    std::vector<Rule> rules;
};

// The text must outlive the sheet.
StyleSheet ParseStyleSheet(std::string_view text);

// The declarations of a style="" attribute, as the one rule of a sheet,
// with an empty prelude.
StyleSheet ParseDeclarations(std::string_view text);

// The range with white space taken off both ends.
TokenRange Trimmed(const StyleSheet& sheet, TokenRange range);

// The source text of the range, from its first token's start to its last's end.
std::string_view SourceOf(const StyleSheet& sheet, TokenRange range);

} // namespace reader
