// What the readers of pasted style sheets share: CSS's white space, case
// folded for ASCII alone, and the style sheet found in a page with its
// comments taken out. Each runs in one pass over the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace colour::sheet {

// HTML's and CSS's white space, plus the vertical tab.
inline constexpr std::string_view kSpaces = " \t\n\r\f\v";

bool IsSpace(char c);

// ASCII only: bytes of other scripts stay as they are, and never reach <cctype>,
// where a negative char is undefined behaviour.
char LowerAscii(char c);

bool SameIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);

// Just past "<name" where a tag of that name opens, or npos.
std::size_t FindTagOpening(std::string_view text, std::string_view name, std::size_t from = 0);

// The content of the first <style> element, or the whole text when there is
// none; empty when that element never closes.
std::string_view StyleSheetIn(std::string_view text);

// The style sheet with each comment turned into a space; nullopt when a comment
// never closes.
std::optional<std::string> WithoutComments(std::string_view css);

} // namespace colour::sheet
