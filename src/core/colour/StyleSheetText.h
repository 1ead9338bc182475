// What the colour readers share: CSS's white space and case folded for
// ASCII alone.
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

} // namespace colour::sheet
