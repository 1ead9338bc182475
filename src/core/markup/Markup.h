// The text conventions every tag and snippet builder shares.
//
// Everything here is plain C++: the builders that use it live in the core
// library, which links no toolkit.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace markup {

// The pieces the BODY tag is assembled from, in index order. Entry 1 doubles as
// the attribute quote of every snippet.
inline constexpr std::array<std::string_view, 7> kFragments = {
    "<BODY BGCOLOR= \"", // 0: a space after the equals sign, then the quote
    "\" ",               // 1: the attribute quote
    "TEXT=\"",           // 2
    "LINK=\"",           // 3
    "VLINK=\"",          // 4
    "ALINK=\"",          // 5
    ">",                 // 6
};

// A double quote and one space. Snippets put it on both sides of a value, so a
// value reads `=" value" ` and the next literal follows straight on.
inline constexpr std::string_view kAttributeQuote = kFragments[1];

// LF then CR, in that order: how every multi-line snippet breaks its lines.
inline constexpr std::string_view kLineBreak = "\n\r";

// Two HTML breaks: the gap the mail link and the minimal page leave after a line
// of text, so the rendered page shows an empty line there.
inline constexpr std::string_view kDoubleBreak = "<BR><BR>";

// The attribute quote, the value, the attribute quote.
std::string Quoted(std::string_view value);

// Joins texts end to end; a small helper so builders read as the concatenation
// they are.
template <typename... Parts> std::string Concat(const Parts&... parts) {
    std::string out;
    out.reserve((std::string_view(parts).size() + ... + 0));
    (out.append(std::string_view(parts)), ...);
    return out;
}

} // namespace markup
