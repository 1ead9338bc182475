// The two META tags: keywords from six boxes, a description from one line.
//
// Plain text in, tag out; the windows that show the tags only call these.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace meta {

// The hidden texts the meta windows wrap around what the user typed.
inline constexpr std::string_view kKeywordsOpening = R"(<meta name="keywords" content=")";
inline constexpr std::string_view kKeywordsSeparator = ",";
inline constexpr std::string_view kDescriptionOpening = R"(<meta name="description" content=")";
inline constexpr std::string_view kContentClosing = "\">";

// A double quote typed by the user would end the content value early and break
// the tag, so it goes into the tag as this entity instead.
inline constexpr std::string_view kTypedQuote = "&quot;";

inline constexpr std::size_t kKeywordBoxCount = 6;

// <meta name="keywords" content="box0,box1,...,box5">, every box as typed
// (spaces and empty boxes included), only double quotes written as &quot;.
std::string BuildKeywordsTag(const std::array<std::string, kKeywordBoxCount>& boxes);

// <meta name="description" content="...">, the text as typed except that double
// quotes are written as &quot;.
std::string BuildDescriptionTag(const std::string& description);

} // namespace meta
