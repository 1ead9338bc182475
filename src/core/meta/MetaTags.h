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
// An ampersand typed by the user would start an entity in the page ("&lt;"
// would read as "<"), so it goes in as this one: the page reads what was typed.
inline constexpr std::string_view kTypedAmpersand = "&amp;";

inline constexpr std::size_t kKeywordBoxCount = 6;

// A box's text as the page should read it back from the content value. Each
// run of control characters (line breaks, tabs, NUL, DEL and the C1 block)
// becomes one space, as a line break inside an attribute is nothing a reader
// meant. Direction controls stay balanced: an embedding, override or isolate
// left open is closed at the end of the text, and a closing mark with nothing
// open to close is dropped, so neither can act on the page around the tag.
// Everything else passes unchanged. UTF-8 in and out.
std::string ContentText(std::string_view typed);

// How many characters (code points) ContentText(typed) has: what a reader of
// the page, or a search engine, counts in the content value.
std::size_t ContentLength(std::string_view typed);

// <meta name="keywords" content="box0,box1,...,box5">, each box's ContentText
// (spaces and empty boxes kept) with & and " written as entities.
std::string BuildKeywordsTag(const std::array<std::string, kKeywordBoxCount>& boxes);

// <meta name="description" content="...">, the ContentText of the description
// with & and " written as entities.
std::string BuildDescriptionTag(const std::string& description);

} // namespace meta
