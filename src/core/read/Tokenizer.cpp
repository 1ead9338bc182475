/*
 * Splits CSS text into tokens as CSS Syntax Level 3 describes. Tokenize calls Next until it
 * returns End; Next skips comments, then picks a Consume method by the first byte, sometimes after
 * looking further ahead with the Starts tests, which move nothing. The Consume methods share the
 * cursor pos_ and leave it just past what they took, while Advance keeps the line count. Names,
 * strings and addresses are views of the text where it already reads as it should; otherwise they
 * are built in scratch_ and stored in unescaped_, which has to be handed over with the tokens.
 */
#include "core/read/Tokenizer.h"

#include "core/read/Ascii.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace reader {

namespace {

// A NUL, a surrogate or a code point past Unicode reads as this.
constexpr char32_t kReplacement = 0xFFFD;

bool IsNewline(int c) {
    return c == '\n' || c == '\r' || c == '\f';
}

bool IsWhitespace(int c) {
    return c == ' ' || c == '\t' || IsNewline(c);
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(int c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(int c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    // Only for hex digits: setting bit 0x20 folds capitals, so 'A' (0x41) becomes 0x61 and gives
    // 10.
    return (c | 0x20) - 'a' + 10;
}

bool IsNameStart(int c) {
    // Bytes from 0x80 up belong to UTF-8 sequences and count as name characters, so a name does
    // not break inside a multi-byte character. NUL counts because it reads as the replacement.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80 || c == 0;
}

bool IsNameChar(int c) {
    return IsNameStart(c) || IsDigit(c) || c == '-';
}

bool IsNonPrintable(int c) {
    return (c >= 0 && c <= 8) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

void AppendUtf8(std::string& out, char32_t code) {
    // 0xFFFD takes the three-byte branch: 0xF, 0x3F and 0x3D give EF BF BD. Surrogates and codes
    // past Unicode are not tested here; ConsumeEscape replaces them beforehand.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A byte of a name or string as it reads: NUL becomes the replacement.
void AppendByte(std::string& out, int c) {
    if (c == 0) {
        AppendUtf8(out, kReplacement);
    } else {
        out += static_cast<char>(c);
    }
}

// The value of a number as written ("+1.5e3", "-.5"): from_chars takes no
// "+", and says nothing but "out of range" for figures past a double, so
// which way it overflowed is worked out from the digits.
double NumberValue(std::string_view written) {
    bool negative = false;
    if (!written.empty() && (written.front() == '+' || written.front() == '-')) {
        negative = written.front() == '-';
        written.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(written.data(), written.data() + written.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The decimal exponent of the leading digit decides: above zero the
        // figure is too large, below it too small.
        long long magnitude = 0;
        // "1e400" counts 1 for its digit and adds 400, giving 401 and so infinity. "0.001e-400"
        // counts -2 for the two zeros after the point and ends at -402, which gives 0. Zeros that
        // lead the whole part add nothing.
        bool seenDigit = false;
        std::size_t i = 0;
        for (; i < written.size() && IsDigit(written[i]); ++i) {
            seenDigit = seenDigit || written[i] != '0';
            magnitude += seenDigit ? 1 : 0;
        }
        if (i < written.size() && written[i] == '.') {
            for (++i; i < written.size() && IsDigit(written[i]); ++i) {
                if (seenDigit) {
                    continue;
                }
                seenDigit = written[i] != '0';
                magnitude -= seenDigit ? 0 : 1;
            }
        }
        if (i < written.size() && (written[i] == 'e' || written[i] == 'E')) {
            long long exponent = 0;
            std::from_chars(written.data() + i + 1 + (written[i + 1] == '+' ? 1 : 0),
                            written.data() + written.size(), exponent);
            magnitude += exponent;
        }
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

int Tokenizer::At(std::size_t ahead) const {
    const std::size_t at = pos_ + ahead;
    // Going through unsigned char keeps bytes from 0x80 up positive, which the tests for name
    // characters rely on. Past the text this gives kEnd, so callers can look ahead without a bound
    // of their own.
    return at < text_.size() ? static_cast<unsigned char>(text_[at]) : kEnd;
}

void Tokenizer::Advance(std::size_t count) {
    // Stops at the end of the text, so a caller may advance when nothing is left. Anything that
    // may hold a new line has to move pos_ through here, or line_ falls behind.
    for (std::size_t i = 0; i < count && pos_ < text_.size(); ++i, ++pos_) {
        const char c = text_[pos_];
        // "\r\n" is one new line: it counts at its "\n".
        if (c == '\n' || c == '\f' || (c == '\r' && At(1) != '\n')) {
            ++line_;
        }
    }
}

void Tokenizer::SkipComments() {
    while (At(0) == '/' && At(1) == '*') {
        const std::size_t close = text_.find("*/", pos_ + 2);
        commentLeftOpen_ = close == std::string_view::npos;
        const std::size_t end = commentLeftOpen_ ? text_.size() : close + 2;
        Advance(end - pos_);
    }
}

bool Tokenizer::StartsEscape(std::size_t ahead) const {
    return At(ahead) == '\\' && !IsNewline(At(ahead + 1));
}

bool Tokenizer::StartsIdentifier(std::size_t ahead) const {
    const int first = At(ahead);
    if (first == '-') {
        const int second = At(ahead + 1);
        // A "-" needs more to follow: "-a" and "--" begin a name, "-5" and a lone "-" do not.
        return (second != kEnd && IsNameStart(second)) || second == '-' || StartsEscape(ahead + 1);
    }
    if (first != kEnd && IsNameStart(first)) {
        return true;
    }
    return StartsEscape(ahead);
}

bool Tokenizer::StartsNumber(std::size_t ahead) const {
    int first = At(ahead);
    if (first == '+' || first == '-') {
        ++ahead;
        first = At(ahead);
    }
    if (IsDigit(first)) {
        return true;
    }
    return first == '.' && IsDigit(At(ahead + 1));
}

// Just past the backslash of an escape that StartsEscape took.
void Tokenizer::ConsumeEscape(std::string& out) {
    const int first = At(0);
    if (first == kEnd) {
        AppendUtf8(out, kReplacement);
        return;
    }
    if (!IsHexDigit(first)) {
        AppendByte(out, first);
        Advance(1);
        return;
    }
    char32_t code = 0;
    // "\41 B" reads two digits, 4 * 16 + 1 = 65, and gives "AB", because one white space after the
    // digits belongs to the escape. The limit of six digits keeps the code within 0xFFFFFF; a
    // seventh is an ordinary character.
    for (int digits = 0; digits < 6 && IsHexDigit(At(0)); ++digits) {
        code = code * 16 + static_cast<char32_t>(HexValue(At(0)));
        Advance(1);
    }
    if (At(0) == '\r' && At(1) == '\n') {
        Advance(2);
    } else if (IsWhitespace(At(0))) {
        Advance(1);
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        code = kReplacement;
    }
    AppendUtf8(out, code);
}

std::string_view Tokenizer::ConsumeName() {
    const std::size_t start = pos_;
    // Most names hold no escape and no NUL: they are the text itself, and
    // none of their bytes is a new line.
    std::size_t end = pos_;
    while (end < text_.size()) {
        const int c = static_cast<unsigned char>(text_[end]);
        if (c == 0 || c == '\\' || !IsNameChar(c)) {
            break;
        }
        ++end;
    }
    if (end >= text_.size() || (text_[end] != '\\' && text_[end] != '\0')) {
        pos_ = end;
        return text_.substr(start, end - start);
    }
    // The first scan moved only `end`, so this path starts again at the name's beginning and
    // copies all of it. A backslash before a new line is no escape and ends the name.
    scratch_.clear();
    for (;;) {
        const int c = At(0);
        if (c != kEnd && IsNameChar(c)) {
            AppendByte(scratch_, c);
            Advance(1);
        } else if (StartsEscape(0)) {
            Advance(1);
            ConsumeEscape(scratch_);
        } else {
            return Kept(start, pos_);
        }
    }
}

std::string_view Tokenizer::Kept(std::size_t start, std::size_t end) {
    const std::string_view written = text_.substr(start, end - start);
    // Text that turned out to need no change costs no copy. Otherwise a new string is stored, and
    // views handed out earlier stay good, because adding at the end of a deque moves no element.
    if (written == scratch_) {
        return written;
    }
    return unescaped_.emplace_back(scratch_);
}

void Tokenizer::ConsumeNumber(Token& token) {
    const std::size_t start = pos_;
    // isInteger tells how the number is written, not what it is worth: "1e3" and "1.0" both clear
    // it.
    token.isInteger = true;
    if (At(0) == '+' || At(0) == '-') {
        Advance(1);
    }
    while (IsDigit(At(0))) {
        Advance(1);
    }
    if (At(0) == '.' && IsDigit(At(1))) {
        token.isInteger = false;
        Advance(1);
        while (IsDigit(At(0))) {
            Advance(1);
        }
    }
    // An "e" belongs to the number only with a digit after it, perhaps behind a sign: "5em" stops
    // at 5 and leaves "em" for the unit.
    if ((At(0) == 'e' || At(0) == 'E') &&
        (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
        token.isInteger = false;
        Advance(IsDigit(At(1)) ? 1 : 2);
        while (IsDigit(At(0))) {
            Advance(1);
        }
    }
    token.number = NumberValue(text_.substr(start, pos_ - start));
}

void Tokenizer::ConsumeNumeric(Token& token) {
    ConsumeNumber(token);
    if (StartsIdentifier(0)) {
        token.type = TokenType::Dimension;
        token.value = ConsumeName();
    } else if (At(0) == '%') {
        Advance(1);
        token.type = TokenType::Percentage;
    } else {
        token.type = TokenType::Number;
    }
}

void Tokenizer::ConsumeIdentLike(Token& token) {
    token.value = ConsumeName();
    if (At(0) != '(') {
        token.type = TokenType::Ident;
        return;
    }
    Advance(1);
    // The name is compared after its escapes are read, so "u\72l(" is url( as well. A Url token
    // takes in its own ")", while a Function leaves it to be a separate token.
    if (!SameIgnoringCase(token.value, "url")) {
        token.type = TokenType::Function;
        return;
    }
    // A quoted address makes url( an ordinary function; one white space
    // before the quote is left for the next token, as the syntax has it.
    while (IsWhitespace(At(0)) && IsWhitespace(At(1))) {
        Advance(1);
    }
    const auto isQuote = [](int c) { return c == '"' || c == '\''; };
    if (isQuote(At(0)) || (IsWhitespace(At(0)) && isQuote(At(1)))) {
        token.type = TokenType::Function;
        return;
    }
    ConsumeUrl(token);
}

void Tokenizer::ConsumeString(Token& token, char quote) {
    Advance(1);
    token.type = TokenType::String;
    const std::size_t start = pos_;
    scratch_.clear();
    for (;;) {
        const int c = At(0);
        if (c == kEnd) {
            token.value = Kept(start, pos_);
            return;
        }
        if (c == quote) {
            token.value = Kept(start, pos_);
            Advance(1);
            return;
        }
        if (IsNewline(c)) {
            // The new line is not consumed, so it becomes the next white space token and the text
            // after it is read afresh.
            token.type = TokenType::BadString;
            return;
        }
        if (c == '\\') {
            Advance(1);
            // A backslash before a new line joins the lines and adds nothing to the value. "\r\n"
            // has to go as one, or the "\n" left over would make the string bad.
            if (At(0) == '\r' && At(1) == '\n') {
                Advance(2);
            } else if (IsNewline(At(0))) {
                Advance(1);
            } else if (At(0) != kEnd) {
                ConsumeEscape(scratch_);
            }
            continue;
        }
        AppendByte(scratch_, c);
        Advance(1);
    }
}

void Tokenizer::ConsumeUrl(Token& token) {
    token.type = TokenType::Url;
    while (IsWhitespace(At(0))) {
        Advance(1);
    }
    const std::size_t start = pos_;
    scratch_.clear();
    for (;;) {
        const int c = At(0);
        if (c == kEnd) {
            token.value = Kept(start, pos_);
            return;
        }
        if (c == ')') {
            token.value = Kept(start, pos_);
            Advance(1);
            return;
        }
        if (IsWhitespace(c)) {
            // White space may only end the address: "a )" keeps `end` before the space, while "a
            // b)" falls through to the bad branch below.
            const std::size_t end = pos_;
            while (IsWhitespace(At(0))) {
                Advance(1);
            }
            if (At(0) == ')' || At(0) == kEnd) {
                token.value = Kept(start, end);
                Advance(1);
                return;
            }
        } else if (c == '\\' && StartsEscape(0)) {
            Advance(1);
            ConsumeEscape(scratch_);
            continue;
        } else if (c != '"' && c != '\'' && c != '(' && c != '\\' && !IsNonPrintable(c)) {
            AppendByte(scratch_, c);
            Advance(1);
            continue;
        }
        ConsumeBadUrlRemnants();
        token.type = TokenType::BadUrl;
        token.value = {};
        return;
    }
}

void Tokenizer::ConsumeBadUrlRemnants() {
    std::string ignored;
    for (;;) {
        const int c = At(0);
        if (c == kEnd) {
            return;
        }
        if (c == ')') {
            Advance(1);
            return;
        }
        // An escaped ")" does not end the address, so the escape is taken whole; `ignored` is only
        // there to receive it.
        if (StartsEscape(0)) {
            Advance(1);
            ConsumeEscape(ignored);
            ignored.clear();
        } else {
            Advance(1);
        }
    }
}

Token Tokenizer::Next() {
    SkipComments();
    Token token;
    token.offset = pos_;
    token.line = line_;
    const int c = At(0);
    const auto single = [&](TokenType type) {
        token.type = type;
        Advance(1);
    };
    const auto delim = [&] {
        token.type = TokenType::Delim;
        token.delim = static_cast<char>(c);
        Advance(1);
    };
    switch (c) {
    case kEnd:
        token.type = TokenType::End;
        break;
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\f':
        token.type = TokenType::Whitespace;
        while (IsWhitespace(At(0))) {
            Advance(1);
        }
        break;
    case '"':
    case '\'':
        ConsumeString(token, static_cast<char>(c));
        break;
    case '#':
        if ((At(1) != kEnd && IsNameChar(At(1))) || StartsEscape(1)) {
            token.type = TokenType::Hash;
            // Asked while the cursor is still on the "#", hence the 1. "#1a" is a Hash with this
            // flag false, as a name cannot begin with a digit.
            token.hashIsId = StartsIdentifier(1);
            Advance(1);
            token.value = ConsumeName();
        } else {
            delim();
        }
        break;
    case '(':
        single(TokenType::OpenParen);
        break;
    case ')':
        single(TokenType::CloseParen);
        break;
    case '[':
        single(TokenType::OpenSquare);
        break;
    case ']':
        single(TokenType::CloseSquare);
        break;
    case '{':
        single(TokenType::OpenCurly);
        break;
    case '}':
        single(TokenType::CloseCurly);
        break;
    case ',':
        single(TokenType::Comma);
        break;
    case ':':
        single(TokenType::Colon);
        break;
    case ';':
        single(TokenType::Semicolon);
        break;
    case '+':
    case '.':
        if (StartsNumber(0)) {
            ConsumeNumeric(token);
        } else {
            delim();
        }
        break;
    case '-':
        // The order matters: "-->" has to be tested before the identifier, because "--" alone
        // already begins one and the "-->" would be read as a name and a ">".
        if (StartsNumber(0)) {
            ConsumeNumeric(token);
        } else if (At(1) == '-' && At(2) == '>') {
            token.type = TokenType::Cdc;
            Advance(3);
        } else if (StartsIdentifier(0)) {
            ConsumeIdentLike(token);
        } else {
            delim();
        }
        break;
    case '<':
        if (At(1) == '!' && At(2) == '-' && At(3) == '-') {
            token.type = TokenType::Cdo;
            Advance(4);
        } else {
            delim();
        }
        break;
    case '@':
        if (StartsIdentifier(1)) {
            token.type = TokenType::AtKeyword;
            Advance(1);
            token.value = ConsumeName();
        } else {
            delim();
        }
        break;
    case '\\':
        if (StartsEscape(0)) {
            ConsumeIdentLike(token);
        } else {
            delim();
        }
        break;
    default:
        if (IsDigit(c)) {
            ConsumeNumeric(token);
        } else if (IsNameStart(c)) {
            ConsumeIdentLike(token);
        } else {
            delim();
        }
        break;
    }
    token.length = pos_ - token.offset;
    return token;
}

Tokens Tokenize(std::string_view text) {
    Tokens tokens;
    // Style sheets run to about a token in four bytes.
    tokens.list.reserve(text.size() / 4 + 1);
    Tokenizer tokenizer(text);
    // The End token is not stored, so whoever reads the list has to treat its size as the end of
    // the text.
    for (Token token = tokenizer.Next(); token.type != TokenType::End; token = tokenizer.Next()) {
        tokens.list.push_back(token);
    }
    tokens.unescaped = tokenizer.TakeUnescaped();
    tokens.commentLeftOpen = tokenizer.CommentLeftOpen();
    return tokens;
}

} // namespace reader
