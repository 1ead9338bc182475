// What a pasted or dropped HTML page gives the reader: its style sheets in
// document order (<style> elements and <link rel=stylesheet>), and the html
// and body tags with their attributes (style="", the legacy BODY colours).
//
// A small tokenizer of HTML tags, not a string search: comments, doctype and
// processing instructions are passed over, attribute values are read quoted
// or not, and the text of <style>, <script>, <textarea> and <title> is
// skipped whole, so that a "<body" inside a script or a comment is no tag.
// One pass, linear in the text.
#pragma once

#include "core/read/StyleSheet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reader {

struct HtmlTag {
    // Attribute names in lower case; where one comes twice the first stays.
    std::vector<std::pair<std::string, std::string>> attributes;
    // Whether the tag ends within the text (a ">" closes it).
    bool closed = true;
    [[nodiscard]] const std::string* Attribute(std::string_view name) const;
};

struct HtmlSheet {
    enum class Kind { StyleElement, Link };
    Kind kind = Kind::StyleElement;
    std::string_view text;     // the <style> element's content
    std::size_t firstLine = 1; // its line in the page
    std::string address;       // the <link>'s href
};

struct HtmlParts {
    bool isPage = false; // any tag that only a page has: html, head, body, style, link, doctype
    std::vector<HtmlSheet> sheets;
    std::optional<HtmlTag> html; // the first of each
    std::optional<HtmlTag> body;
};

HtmlParts ReadHtml(std::string_view text);

// Whether the text, cut into CSS tokens, holds what can only be a tag: "<"
// right before a name, "/" or "!". A style sheet may name tags in its
// comments and strings, never elsewhere.
bool HoldsTags(const StyleSheet& sheet);

} // namespace reader
