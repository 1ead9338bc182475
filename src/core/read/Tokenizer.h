// The first layer of the reader: CSS text cut into tokens, as browsers cut
// it (CSS Syntax Level 3). Comments are dropped, escapes resolved, strings
// and url() read whole, numbers read with their units. Every token knows
// where it starts (byte offset and line) so that later layers can say where
// a colour came from.
//
// The tokenizer walks the text once, never backs up more than three bytes
// and has no recursion: its cost is linear in the text, whatever the text.
// Bytes from 0x80 up count as name characters, which is how UTF-8 letters of
// any script behave in CSS; they are never decoded.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace reader {

enum class TokenType {
    Ident,
    Function,  // `value` is the name, without the "("
    AtKeyword, // `value` is the name, without the "@"
    Hash,      // `value` is the name, without the "#"; `hashIsId` as the syntax says
    String,    // `value` without its quotes
    BadString, // a string cut by a new line
    Url,       // unquoted url(...): `value` is the address
    BadUrl,
    Delim, // `delim` is the character
    Number,
    Percentage, // `number` is the figure before the "%"
    Dimension,  // `number` and `value` (the unit)
    Whitespace,
    Cdo, // <!--
    Cdc, // -->
    Colon,
    Semicolon,
    Comma,
    OpenSquare,
    CloseSquare,
    OpenParen,
    CloseParen,
    OpenCurly,
    CloseCurly,
    End,
};

// A value points into the text, or, where escapes changed it, into the
// tokenizer's own store of such values.
struct Token {
    std::string_view value;
    double number = 0;
    std::size_t offset = 0; // where the token starts in the text
    std::size_t length = 0; // how many bytes of the text it spans
    std::size_t line = 1;   // 1-based
    TokenType type = TokenType::End;
    char delim = 0;
    bool isInteger = false; // for Number and Dimension: written without "." or "e"
    bool hashIsId = false;
};

// Cuts the text into tokens one at a time; after the last, End forever.
// Token values stay valid as long as the text and the tokenizer (or the
// values it hands over) do.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}
    Token Next();
    // The values escapes changed, which the tokens so far point into.
    std::deque<std::string> TakeUnescaped() { return std::move(unescaped_); }
    // Whether a comment ran to the end of the text unclosed.
    [[nodiscard]] bool CommentLeftOpen() const { return commentLeftOpen_; }

private:
    // The byte `ahead` bytes on, or kEnd past the text.
    static constexpr int kEnd = -1;
    [[nodiscard]] int At(std::size_t ahead) const;
    void Advance(std::size_t count);
    void SkipComments();
    [[nodiscard]] bool StartsEscape(std::size_t ahead) const;
    [[nodiscard]] bool StartsIdentifier(std::size_t ahead) const;
    [[nodiscard]] bool StartsNumber(std::size_t ahead) const;
    void ConsumeEscape(std::string& out);
    std::string_view ConsumeName();
    // The value just built, as a view into the text where it reads as
    // written there, else kept in the store.
    std::string_view Kept(std::size_t start, std::size_t end);
    void ConsumeNumber(Token& token);
    void ConsumeNumeric(Token& token);
    void ConsumeIdentLike(Token& token);
    void ConsumeString(Token& token, char quote);
    void ConsumeUrl(Token& token);
    void ConsumeBadUrlRemnants();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::string scratch_;
    std::deque<std::string> unescaped_;
    bool commentLeftOpen_ = false;
};

// All the tokens of the text, End not included, and the values escapes
// changed, which they point into.
struct Tokens {
    std::vector<Token> list;
    std::deque<std::string> unescaped;
    bool commentLeftOpen = false;
};
Tokens Tokenize(std::string_view text);

// The token's text as written in the source.
inline std::string_view SourceOf(std::string_view text, const Token& token) {
    return text.substr(token.offset, token.length);
}

} // namespace reader
