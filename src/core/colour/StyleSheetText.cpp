#include "core/colour/StyleSheetText.h"

#include <algorithm>

namespace colour::sheet {

namespace {

constexpr auto npos = std::string_view::npos;

constexpr std::string_view kStyleTagName = "style";
constexpr std::string_view kStyleClosingName = "/style";
constexpr std::string_view kCommentOpening = "/*";
constexpr std::string_view kCommentClosing = "*/";

} // namespace

bool IsSpace(char c) {
    return kSpaces.find(c) != npos;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

} // namespace colour::sheet
