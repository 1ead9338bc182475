// What every layer of the reader shares about CSS text: names compared with
// ASCII letters folded and nothing else, and the tokens that open a block.
#pragma once

#include "core/read/Tokenizer.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace reader {

inline std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c | 0x20);
        }
    }
    return out;
}

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
        };
        return lower(x) == lower(y);
    });
}

// "(", "[", "{" and a function's name: each is closed by its own token.
inline bool OpensBlock(TokenType type) {
    return type == TokenType::OpenParen || type == TokenType::OpenSquare ||
           type == TokenType::OpenCurly || type == TokenType::Function;
}

// Whether a list of words parted by white space (a class attribute, a rel)
// holds the word.
inline bool ContainsWord(std::string_view list, std::string_view word, bool ignoreCase) {
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t start = list.find_first_not_of(" \t\n\r\f", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(list.find_first_of(" \t\n\r\f", start), list.size());
        const std::string_view piece = list.substr(start, end - start);
        if (ignoreCase ? SameIgnoringCase(piece, word) : piece == word) {
            return true;
        }
        at = end;
    }
    return false;
}

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace reader
