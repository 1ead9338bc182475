/*
 * Builds a tree of rules from CSS text in three passes: the text becomes tokens, a stack pairs
 * opening tokens with their closers, and a recursive descent turns the tokens into rules and
 * declarations. The parser moves one cursor, i_, and uses the closers to step over a block in one
 * move. Inside a block it tries a declaration first and goes back to try a nested rule when that
 * fails. The results are token ranges, so they mean something only together with the sheet that
 * holds the tokens.
 */
#include "core/read/StyleSheet.h"

#include "core/read/Ascii.h"

#include <algorithm>
#include <utility>

namespace reader {

namespace {

// Meant for types that OpensBlock accepts: "(" and function tokens share the default, as both end
// at ")".
TokenType CloserOf(TokenType type) {
    switch (type) {
    case TokenType::OpenSquare:
        return TokenType::CloseSquare;
    case TokenType::OpenCurly:
        return TokenType::CloseCurly;
    default:
        return TokenType::CloseParen;
    }
}

// A block ends only at its own closing token: a "}" inside "(...)" is an
// ordinary token, as in the syntax's simple blocks.
std::vector<std::size_t> FindClosers(const std::vector<Token>& tokens) {
    // In "a{(})}" the tokens are numbered 0 to 5: "{" at 1 gets 5 and "(" at 2 gets 4, while the
    // "}" at 3 matches nothing. Blocks left open keep tokens.size(), and a block left open leaves
    // those around it open too, because only the top of the stack can close.
    std::vector<std::size_t> closer(tokens.size(), tokens.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TokenType type = tokens[i].type;
        if (OpensBlock(type)) {
            open.push_back(i);
        } else if (!open.empty() && type == CloserOf(tokens[open.back()].type)) {
            closer[open.back()] = i;
            open.pop_back();
        }
    }
    return closer;
}

bool IsCustomName(std::string_view name) {
    return name.size() >= 2 && name[0] == '-' && name[1] == '-';
}

class Parser {
public:
    explicit Parser(StyleSheet& sheet) : sheet_(sheet) {}

    void ParseRuleList() {
        const std::size_t end = sheet_.tokens.size();
        while (i_ < end) {
            const TokenType type = Type(i_);
            if (type == TokenType::Whitespace || type == TokenType::Cdo || type == TokenType::Cdc) {
                ++i_;
                continue;
            }
            Rule rule;
            const bool parsed = type == TokenType::AtKeyword
                                    ? ParseAtRule(rule, end, 0)
                                    : ParseQualifiedRule(rule, false, end, 0);
            if (parsed) {
                sheet_.rules.push_back(std::move(rule));
            }
        }
    }

    void ParseBlockContents(Rule& rule, std::size_t end, std::size_t depth) {
        // Once a nested rule or at-rule is stored, later declarations must not join
        // rule.declarations, or their place after that rule would be lost. In "color:red; b{}
        // top:0; left:0" color goes to the rule itself, and top and left share one
        // NestedDeclarations child after b.
        bool afterRule = false;
        while (i_ < end) {
            const TokenType type = Type(i_);
            if (type == TokenType::Whitespace || type == TokenType::Semicolon) {
                ++i_;
                continue;
            }
            if (type == TokenType::AtKeyword) {
                Rule child;
                ParseAtRule(child, end, depth);
                rule.rules.push_back(std::move(child));
                afterRule = true;
                continue;
            }
            const std::size_t start = i_;
            Declaration declaration;
            if (ParseDeclaration(declaration, end)) {
                if (!afterRule) {
                    rule.declarations.push_back(std::move(declaration));
                    continue;
                }
                // back() needs a stored child, and afterRule is set only right after one is
                // pushed.
                if (rule.rules.back().kind != Rule::Kind::NestedDeclarations) {
                    Rule nested;
                    nested.kind = Rule::Kind::NestedDeclarations;
                    nested.line = declaration.line;
                    rule.rules.push_back(std::move(nested));
                }
                rule.rules.back().declarations.push_back(std::move(declaration));
                continue;
            }
            // ParseDeclaration may have moved past the name and colon before it failed, so
            // "a:hover {...}" has to be read again from the "a".
            i_ = start;
            Rule child;
            if (ParseQualifiedRule(child, true, end, depth)) {
                rule.rules.push_back(std::move(child));
                afterRule = true;
            }
        }
    }

private:
    [[nodiscard]] TokenType Type(std::size_t at) const {
        // The token list holds no End token, so a look past its last token is answered with one
        // here.
        return at < sheet_.tokens.size() ? sheet_.tokens[at].type : TokenType::End;
    }

    // Just past the component value that starts at `at`: a whole block or
    // function when it opens one.
    [[nodiscard]] std::size_t After(std::size_t at) const {
        if (OpensBlock(Type(at))) {
            return std::min(sheet_.closer[at] + 1, sheet_.tokens.size());
        }
        return at + 1;
    }

    void SkipWhitespace(std::size_t end) {
        while (i_ < end && Type(i_) == TokenType::Whitespace) {
            ++i_;
        }
    }

    // At a "{": its contents, unless nested too deep, then past its "}".
    void ParseBlock(Rule& rule, std::size_t depth) {
        // depth counts the blocks around this one. Blocks at depths 0 to 31 are parsed; one at
        // depth 32 is kept as a rule with hasBlock set but no contents, which bounds the
        // recursion.
        const std::size_t blockEnd = sheet_.closer[i_];
        ++i_;
        if (depth < kMostNestingDepth) {
            ParseBlockContents(rule, blockEnd, depth + 1);
        }
        i_ = std::min(blockEnd + 1, sheet_.tokens.size());
        rule.hasBlock = true;
    }

    bool ParseAtRule(Rule& rule, std::size_t end, std::size_t depth) {
        rule.kind = Rule::Kind::At;
        rule.name = LowerAscii(sheet_.tokens[i_].value);
        rule.line = sheet_.tokens[i_].line;
        const std::size_t start = ++i_;
        // Ends at a ";", at a "{" block or at `end`, whichever comes first, and succeeds in each
        // case. Stepping with After keeps a ";" inside parentheses from ending the prelude.
        while (i_ < end) {
            const TokenType type = Type(i_);
            if (type == TokenType::Semicolon) {
                rule.prelude = Trimmed(sheet_, {start, i_});
                ++i_;
                return true;
            }
            if (type == TokenType::OpenCurly) {
                rule.prelude = Trimmed(sheet_, {start, i_});
                ParseBlock(rule, depth);
                return true;
            }
            i_ = After(i_);
        }
        rule.prelude = Trimmed(sheet_, {start, i_});
        return true;
    }

    // A prelude that reads "--name:" is a custom property gone wrong, never
    // a selector.
    [[nodiscard]] bool LooksLikeCustomProperty(TokenRange prelude) const {
        if (prelude.empty() || Type(prelude.begin) != TokenType::Ident ||
            !IsCustomName(sheet_.tokens[prelude.begin].value)) {
            return false;
        }
        std::size_t at = prelude.begin + 1;
        while (at < prelude.end && Type(at) == TokenType::Whitespace) {
            ++at;
        }
        return at < prelude.end && Type(at) == TokenType::Colon;
    }

    bool ParseQualifiedRule(Rule& rule, bool nested, std::size_t end, std::size_t depth) {
        rule.kind = Rule::Kind::Style;
        rule.line = sheet_.tokens[i_].line;
        const std::size_t start = i_;
        while (i_ < end) {
            const TokenType type = Type(i_);
            // Inside a block a ";" ends the bad text, so "4px; top:0" loses only the "4px". At the
            // top level a ";" is just part of the prelude.
            if (nested && type == TokenType::Semicolon) {
                ++i_;
                return false;
            }
            if (type == TokenType::OpenCurly) {
                rule.prelude = Trimmed(sheet_, {start, i_});
                if (LooksLikeCustomProperty(rule.prelude)) {
                    i_ = After(i_);
                    return false;
                }
                ParseBlock(rule, depth);
                return true;
            }
            i_ = After(i_);
        }
        return false;
    }

    // Fails early, as soon as the value holds a "{...}" beside anything else:
    // that is a nested rule, which the caller then parses from the start.
    bool ParseDeclaration(Declaration& declaration, std::size_t end) {
        if (Type(i_) != TokenType::Ident) {
            return false;
        }
        const Token& name = sheet_.tokens[i_];
        const bool custom = IsCustomName(name.value);
        ++i_;
        SkipWhitespace(end);
        if (i_ >= end || Type(i_) != TokenType::Colon) {
            return false;
        }
        ++i_;
        const std::size_t start = i_;
        bool sawBlock = false;
        bool sawOther = false;
        while (i_ < end && Type(i_) != TokenType::Semicolon) {
            const TokenType type = Type(i_);
            // "a:hover {" fails at the "{" because `hover` came before it, and "a:{} b" fails at
            // `b`. A block alone is accepted as a value, and a custom property takes any mix.
            if (type == TokenType::OpenCurly) {
                if (sawOther && !custom) {
                    return false;
                }
                sawBlock = true;
            } else if (type != TokenType::Whitespace) {
                if (sawBlock && !custom) {
                    return false;
                }
                sawOther = true;
            }
            i_ = After(i_);
        }
        TokenRange value = Trimmed(sheet_, {start, std::min(i_, end)});
        if (i_ < end) {
            ++i_; // the ";"
        }
        declaration.name = custom ? name.value : LowerAscii(name.value);
        declaration.line = name.line;
        declaration.important = TakeImportant(value);
        declaration.value = value;
        return true;
    }

    // "! important" at the end, in any case, with white space anywhere.
    bool TakeImportant(TokenRange& value) const {
        if (value.empty()) {
            return false;
        }
        // With "red ! important" as tokens 4 to 8, `value` is [4, 9): the part before the last
        // word trims to [4, 7), whose last token is the "!", and dropping that and the space
        // leaves [4, 5). When false is returned, `value` is unchanged.
        const Token& last = sheet_.tokens[value.end - 1];
        if (last.type != TokenType::Ident || LowerAscii(last.value) != "important") {
            return false;
        }
        const TokenRange before = Trimmed(sheet_, {value.begin, value.end - 1});
        if (before.empty() || Type(before.end - 1) != TokenType::Delim ||
            sheet_.tokens[before.end - 1].delim != '!') {
            return false;
        }
        value = Trimmed(sheet_, {value.begin, before.end - 1});
        return true;
    }

    StyleSheet& sheet_;
    std::size_t i_ = 0;
};

StyleSheet Tokenized(std::string_view text) {
    StyleSheet sheet;
    sheet.text = text;
    Tokens tokens = Tokenize(text);
    sheet.tokens = std::move(tokens.list);
    // Token values may point into these strings. Moving a deque leaves its elements where they
    // are, so the pointers hold.
    sheet.unescaped = std::move(tokens.unescaped);
    sheet.commentLeftOpen = tokens.commentLeftOpen;
    sheet.closer = FindClosers(sheet.tokens);
    return sheet;
}

} // namespace

StyleSheet ParseStyleSheet(std::string_view text) {
    StyleSheet sheet = Tokenized(text);
    Parser(sheet).ParseRuleList();
    return sheet;
}

StyleSheet ParseDeclarations(std::string_view text) {
    StyleSheet sheet = Tokenized(text);
    Rule rule;
    // The whole token list is read as one block's contents, at depth 0. Rules nested in the text
    // are kept too, in rule.rules.
    rule.hasBlock = true;
    Parser(sheet).ParseBlockContents(rule, sheet.tokens.size(), 0);
    sheet.rules.push_back(std::move(rule));
    return sheet;
}

TokenRange Trimmed(const StyleSheet& sheet, TokenRange range) {
    while (range.begin < range.end && sheet.tokens[range.begin].type == TokenType::Whitespace) {
        ++range.begin;
    }
    while (range.end > range.begin && sheet.tokens[range.end - 1].type == TokenType::Whitespace) {
        --range.end;
    }
    return range;
}

std::string_view SourceOf(const StyleSheet& sheet, TokenRange range) {
    // An empty range has no last token, and end - 1 would wrap when end is 0.
    if (range.empty()) {
        return {};
    }
    const Token& first = sheet.tokens[range.begin];
    const Token& last = sheet.tokens[range.end - 1];
    // A first token at offset 10 and a last one at 14 of length 3 give substr(10, 7); comments and
    // spaces between them come along.
    return sheet.text.substr(first.offset, last.offset + last.length - first.offset);
}

} // namespace reader
