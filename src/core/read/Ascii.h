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

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace reader
