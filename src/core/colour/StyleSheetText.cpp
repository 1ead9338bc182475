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

std::size_t FindTagOpening(std::string_view text, std::string_view name, std::size_t from) {
    for (std::size_t open = text.find('<', from); open != npos; open = text.find('<', open + 1)) {
        const std::size_t end = open + 1 + name.size();
        if (SameIgnoringCase(text.substr(open + 1, name.size()), name) &&
            (end == text.size() || IsSpace(text[end]) || text[end] == '>' || text[end] == '/')) {
            return end;
        }
    }
    return npos;
}

std::string_view StyleSheetIn(std::string_view text) {
    const std::size_t opening = FindTagOpening(text, kStyleTagName);
    if (opening == npos) {
        return text;
    }
    const std::size_t contentStart = text.find('>', opening);
    if (contentStart == npos) {
        return {};
    }
    const std::size_t closing = FindTagOpening(text, kStyleClosingName, contentStart + 1);
    if (closing == npos) {
        return {};
    }
    const std::size_t contentEnd = closing - kStyleClosingName.size() - 1;
    return text.substr(contentStart + 1, contentEnd - contentStart - 1);
}

std::optional<std::string> WithoutComments(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    while (!css.empty()) {
        const std::size_t opening = css.find(kCommentOpening);
        out.append(css.substr(0, opening));
        if (opening == npos) {
            break;
        }
        const std::size_t closing = css.find(kCommentClosing, opening + kCommentOpening.size());
        if (closing == npos) {
            return std::nullopt;
        }
        out.push_back(' ');
        css.remove_prefix(closing + kCommentClosing.size());
    }
    return out;
}

} // namespace colour::sheet
