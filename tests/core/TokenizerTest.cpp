// CSS text cut into tokens as browsers cut it: each row is a text and its
// tokens written out one by one, so a failure shows where the cut differs.
#include "core/read/Tokenizer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using reader::Token;
using reader::TokenType;

std::string Figure(double number) {
    char text[32];
    // Six significant digits without trailing zeros, so 1.5e2 gives "150" and an overflowed number
    // gives "inf". The longest such text, with sign and exponent, fits the buffer easily.
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

// One token as "kind", "kind:value" or "kind:number:unit".
std::string Written(const Token& token) {
    switch (token.type) {
    case TokenType::Ident:
        return "ident:" + token.value;
    case TokenType::Function:
        return "fn:" + token.value;
    case TokenType::AtKeyword:
        return "at:" + token.value;
    case TokenType::Hash:
        // The flag tells whether the name could be an identifier: "#-a" is written "id:-a", but
        // "#123" is "hash:123".
        return (token.hashIsId ? "id:" : "hash:") + token.value;
    case TokenType::String:
        return "str:" + token.value;
    case TokenType::BadString:
        return "badstr";
    case TokenType::Url:
        return "url:" + token.value;
    case TokenType::BadUrl:
        return "badurl";
    case TokenType::Delim:
        // The std::string is needed: adding a char to a bare literal would move the pointer
        // instead of appending.
        return std::string("delim:") + token.delim;
    case TokenType::Number:
        // The flag follows the spelling, not the value: "1.5e2" is 150 and still written
        // "num:150".
        return (token.isInteger ? "int:" : "num:") + Figure(token.number);
    case TokenType::Percentage:
        return "pct:" + Figure(token.number);
    case TokenType::Dimension:
        return (token.isInteger ? "int:" : "num:") + Figure(token.number) + ":" + token.value;
    case TokenType::Whitespace:
        return "_";
    case TokenType::Cdo:
        return "<!--";
    case TokenType::Cdc:
        return "-->";
    case TokenType::Colon:
        return ":";
    case TokenType::Semicolon:
        return ";";
    case TokenType::Comma:
        return ",";
    case TokenType::OpenSquare:
        return "[";
    case TokenType::CloseSquare:
        return "]";
    case TokenType::OpenParen:
        return "(";
    case TokenType::CloseParen:
        return ")";
    case TokenType::OpenCurly:
        return "{";
    case TokenType::CloseCurly:
        return "}";
    // No row expects "end", so a list from Tokenize that held such a token would fail the
    // comparison. Empty text has to give no tokens at all.
    case TokenType::End:
        return "end";
    }
    // Reached only by a value outside the cases above, as each of them returns.
    return {};
}

// Joins the written tokens with single spaces. White space in the source shows as "_", so a space
// in the result is normally just the separator, apart from one held in a token's own value.
std::string AllWritten(std::string_view text) {
    std::string out;
    for (const Token& token : reader::Tokenize(text)) {
        out += (out.empty() ? "" : " ") + Written(token);
    }
    return out;
}

TEST(Tokenizer, CutsAsBrowsersDo) {
    struct Row {
        const char* name;
        // A view rather than a char pointer, because the row with a null byte passes its length of
        // 3. A pointer would end the text at that byte.
        std::string_view text;
        const char* tokens;
    };
    const Row rows[] = {
        {"declaration", "a{color:#06c}", "ident:a { ident:color : hash:06c }"},
        {"hash that is no identifier", "#123 #-a #--", "hash:123 _ id:-a _ id:--"},
        {"comment inside a value", "color: /* brand */ #06c", "ident:color : _ _ hash:06c"},
        {"comment left open", "a /* b", "ident:a _"},
        {"comments back to back", "a/**//**/b", "ident:a ident:b"},
        {"brace inside a string", "content:\"}\"", "ident:content : str:}"},
        {"single quotes and escaped quote", R"('it\'s')", "str:it's"},
        {"string cut by a new line", "\"abc\ndef", "badstr _ ident:def"},
        {"string left open", "'abc", "str:abc"},
        {"escaped new line inside a string", "'a\\\nb'", "str:ab"},
        {"hex escape and its white space", "\\31 23", "ident:123"},
        {"escape of a null", "\\0 x", "ident:\xEF\xBF\xBDx"},
        {"escape of a surrogate", "\\D800", "ident:\xEF\xBF\xBD"},
        {"escape at the end", "a\\", "ident:a\xEF\xBF\xBD"},
        {"backslash before a new line", "\\\n", "delim:\\ _"},
        {"letters of other scripts", "\xC3\xA9t\xC3\xA9", "ident:\xC3\xA9t\xC3\xA9"},
        {"custom property", "--brand-1:red", "ident:--brand-1 : ident:red"},
        {"at-keyword", "@media screen", "at:media _ ident:screen"},
        {"lone at", "@ 1", "delim:@ _ int:1"},
        {"function", "rgb(1 2 3)", "fn:rgb int:1 _ int:2 _ int:3 )"},
        {"unquoted url", "url( a.png )", "url:a.png"},
        {"quoted url is a function", "url( \"a.png\")", "fn:url _ str:a.png )"},
        {"url with a quote inside", "url(a\"b) x", "badurl _ ident:x"},
        {"url with white space inside", "url(a b) x", "badurl _ ident:x"},
        {"url with an escape", "url(a\\)b)", "url:a)b"},
        {"URL in capitals", "URL(x)", "url:x"},
        {"numbers", "1 +2 -3 .5 -.5 1.5e2 1e-1 1E+2",
         "int:1 _ int:2 _ int:-3 _ num:0.5 _ num:-0.5 _ num:150 _ num:0.1 _ num:100"},
        {"dimension and percentage", "10px 50% 1.5em 2e3x",
         "int:10:px _ pct:50 _ num:1.5:em _ num:2000:x"},
        {"e that is a unit", "1e 1e+ 1ex", "int:1:e _ int:1:e delim:+ _ int:1:ex"},
        {"dot without digits", "1. 2", "int:1 delim:. _ int:2"},
        {"number past a double", "1e999 -1e999 1e-999", "num:inf _ num:-inf _ num:0"},
        {"dash that starts nothing", "- 1", "delim:- _ int:1"},
        {"minus before an identifier", "-webkit-x", "ident:-webkit-x"},
        {"CDO and CDC", "<!-- a -->", "<!-- _ ident:a _ -->"},
        {"less than", "<a", "delim:< ident:a"},
        {"selector punctuation", "a:is(p,[x]) > b",
         "ident:a : fn:is ident:p , [ ident:x ] ) _ delim:> _ ident:b"},
        {"important", "red!important", "ident:red delim:! ident:important"},
        {"nesting ampersand", "&:hover{}", "delim:& : ident:hover { }"},
        {"carriage return and form feed", "a\r\n\fb", "ident:a _ ident:b"},
        {"null byte in a name", std::string_view("a\0b", 3),
         "ident:a\xEF\xBF\xBD"
         "b"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        // Compares contents, since one side is a std::string, and carries on after a mismatch so
        // that one run shows every row that differs.
        EXPECT_EQ(AllWritten(row.text), row.tokens) << row.name;
    }
}

// Where each token starts, for the message that names a rule's line.
TEST(Tokenizer, KnowsWhereEachTokenStarts) {
    struct Row {
        const char* name;
        std::string_view text;
        // Counts white space tokens too, but not comments, which give none.
        std::size_t index; // which token
        // Counted in bytes from 0, while lines count from 1.
        std::size_t offset;
        std::size_t line;
        std::size_t length;
    };
    const Row rows[] = {
        {"first", "body{}", 0, 0, 1, 4},
        {"after a comment", "/* x */a", 0, 7, 1, 1},
        {"after new lines of each kind", "a\nb\r\nc\rd\fe", 8, 9, 5, 1},
        {"after a comment over lines", "/*\n\n*/ p", 1, 7, 3, 1},
        {"after a string over an escaped line", "'a\\\nb' c", 2, 7, 2, 1},
        {"a string spans its quotes", "x 'ab'", 2, 2, 1, 4},
    };
    for (const Row& row : rows) {
        const auto tokens = reader::Tokenize(row.text);
        // An index past the end would make the access below invalid, so this ends the whole test
        // instead of going on to the next row.
        ASSERT_LT(row.index, tokens.size()) << row.name;
        const Token& token = tokens[row.index];
        EXPECT_EQ(token.offset, row.offset) << row.name;
        EXPECT_EQ(token.line, row.line) << row.name;
        // Length measures the source, not the value: 'ab' has a length of 4 with its quotes,
        // though its value has two characters.
        EXPECT_EQ(token.length, row.length) << row.name;
    }
}

} // namespace
