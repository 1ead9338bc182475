/*
 * Scans a page's text in one forward pass and gathers what its style reading starts from: the
 * first html and body tags with their attributes, and the linked and inline sheets in document
 * order. ReadHtml gives the text to an HtmlReader, whose methods share one position that only
 * moves forward. Read jumps to the next "<", ReadMarkup decides what begins there, ReadAttributes
 * runs to the tag's end, and TakeTag files the tag or steps over its raw text. HoldsTags works
 * instead on a sheet already split into tokens, and tells whether markup shows up among them.
 */
#include "core/read/Html.h"

#include "core/read/Ascii.h"

#include <algorithm>

namespace reader {

namespace {

bool IsHtmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where `</name` starts, at or after `from`, ASCII case folded; npos if never.
std::size_t FindEndTag(std::string_view text, std::string_view name, std::size_t from) {
    for (std::size_t at = text.find("</", from); at != std::string_view::npos;
         at = text.find("</", at + 2)) {
        // Near the end of the text substr gives a shorter piece, which cannot equal the name.
        const std::string_view after = text.substr(at + 2, name.size());
        const std::size_t past = at + 2 + name.size();
        // The name has to end here too, so "</styles" does not close a style element.
        if (SameIgnoringCase(after, name) && (past >= text.size() || IsHtmlSpace(text[past]) ||
                                              text[past] == '>' || text[past] == '/')) {
            return at;
        }
    }
    return std::string_view::npos;
}

class HtmlReader {
public:
    explicit HtmlReader(std::string_view text) : text_(text) {}

    // Every call to ReadMarkup moves at_ on by at least one character, which is what ends this
    // loop. The result is moved out, so a reader serves for one call.
    HtmlParts Read() {
        while (at_ < text_.size()) {
            const std::size_t open = text_.find('<', at_);
            if (open == std::string_view::npos) {
                break;
            }
            at_ = open;
            ReadMarkup();
        }
        return std::move(parts_);
    }

private:
    // Expects at_ to stand on a "<".
    void ReadMarkup() {
        const std::string_view rest = text_.substr(at_);
        if (rest.starts_with("<!--")) {
            const std::size_t close = text_.find("-->", at_ + 4);
            // A comment that never closes takes the rest of the text with it.
            at_ = close == std::string_view::npos ? text_.size() : close + 3;
            return;
        }
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
            // 9 is the two opening characters plus the seven letters of "doctype".
            if (rest.size() >= 9 && SameIgnoringCase(rest.substr(2, 7), "doctype")) {
                parts_.isPage = true;
            }
            const std::size_t close = text_.find('>', at_);
            at_ = close == std::string_view::npos ? text_.size() : close + 1;
            return;
        }
        const bool closing = rest.size() > 1 && rest[1] == '/';
        const std::size_t nameStart = at_ + (closing ? 2 : 1);
        // A "<" with no letter after it, as in "a < b", is plain text; one step past it lets the
        // search go on.
        if (nameStart >= text_.size() || !IsLetter(text_[nameStart])) {
            ++at_;
            return;
        }
        std::size_t nameEnd = nameStart;
        while (nameEnd < text_.size() && !IsHtmlSpace(text_[nameEnd]) && text_[nameEnd] != '/' &&
               text_[nameEnd] != '>') {
            ++nameEnd;
        }
        const std::string name = LowerAscii(text_.substr(nameStart, nameEnd - nameStart));
        at_ = nameEnd;
        // An end tag's attributes are read as well, then dropped, so that a ">" inside a quoted
        // value does not end it early.
        HtmlTag tag = ReadAttributes();
        if (closing) {
            return;
        }
        TakeTag(name, std::move(tag));
    }

    // Starts just after the tag's name and leaves at_ past the ">", or at the end of the text with
    // `closed` false if the tag never finishes.
    HtmlTag ReadAttributes() {
        HtmlTag tag;
        const auto skip = [&](auto&& skipped) {
            while (at_ < text_.size() && skipped(text_[at_])) {
                ++at_;
            }
        };
        for (;;) {
            // A slash between attributes only separates them: "a/b=c" gives a with an empty value,
            // then b with "c".
            skip([](char c) { return IsHtmlSpace(c) || c == '/'; });
            if (at_ >= text_.size()) {
                tag.closed = false;
                return tag;
            }
            if (text_[at_] == '>') {
                ++at_;
                return tag;
            }
            // The first character always belongs to the name, even a stray "=".
            const std::size_t nameStart = at_++;
            skip([](char c) { return !IsHtmlSpace(c) && c != '/' && c != '>' && c != '='; });
            std::string name = LowerAscii(text_.substr(nameStart, at_ - nameStart));
            skip(IsHtmlSpace);
            std::string value;
            if (at_ < text_.size() && text_[at_] == '=') {
                ++at_;
                skip(IsHtmlSpace);
                if (at_ >= text_.size()) {
                    tag.closed = false;
                    return tag;
                }
                const char quote = text_[at_];
                if (quote == '"' || quote == '\'') {
                    const std::size_t close = text_.find(quote, at_ + 1);
                    if (close == std::string_view::npos) {
                        at_ = text_.size();
                        tag.closed = false;
                        return tag;
                    }
                    // Kept as written, with character references left undecoded.
                    value = std::string(text_.substr(at_ + 1, close - at_ - 1));
                    at_ = close + 1;
                } else {
                    const std::size_t start = at_;
                    // Here a slash belongs to the value, so href=a/b/ keeps its last one.
                    skip([](char c) { return !IsHtmlSpace(c) && c != '>'; });
                    value = std::string(text_.substr(start, at_ - start));
                }
            }
            // The first of two equal names wins; both are in lower case by now, so BGCOLOR and
            // bgcolor are equal.
            if (tag.Attribute(name) == nullptr) {
                tag.attributes.emplace_back(std::move(name), std::move(value));
            }
        }
    }

    void TakeTag(const std::string& name, HtmlTag tag) {
        if (name == "html" || name == "head" || name == "body" || name == "style" ||
            name == "link") {
            parts_.isPage = true;
        }
        if (name == "html" && !parts_.html) {
            parts_.html = std::move(tag);
        } else if (name == "body" && !parts_.body) {
            parts_.body = std::move(tag);
        } else if (name == "link") {
            const std::string* rel = tag.Attribute("rel");
            const std::string* href = tag.Attribute("href");
            if (rel != nullptr && href != nullptr && ContainsWord(*rel, "stylesheet", true)) {
                HtmlSheet sheet;
                sheet.kind = HtmlSheet::Kind::Link;
                sheet.address = *href;
                parts_.sheets.push_back(std::move(sheet));
            }
        } else if (name == "style" || name == "script" || name == "textarea" || name == "title") {
            // Raw text: nothing inside is a tag.
            const std::size_t end = FindEndTag(text_, name, at_);
            // Without an end tag the content runs to the end of the text.
            const std::size_t contentEnd = end == std::string_view::npos ? text_.size() : end;
            if (name == "style" && tag.closed) {
                HtmlSheet sheet;
                sheet.text = text_.substr(at_, contentEnd - at_);
                // Asked before at_ moves on, since LineAt needs places that never go backwards.
                sheet.firstLine = LineAt(at_);
                parts_.sheets.push_back(sheet);
            }
            // Stops at the end tag, not after it; ReadMarkup then reads and drops it like any
            // other.
            at_ = contentEnd;
        }
    }

    // The line of a place in the text, counted on from the last one asked,
    // so that all the counting together is one pass.
    std::size_t LineAt(std::size_t place) {
        // With content starting after two newlines the first answer is 3; a place five newlines
        // further adds only those five and gives 8.
        line_ += static_cast<std::size_t>(
            std::count(text_.begin() + static_cast<std::ptrdiff_t>(countedTo_),
                       text_.begin() + static_cast<std::ptrdiff_t>(place), '\n'));
        countedTo_ = place;
        return line_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    // Moves together with line_, which is the line of this place.
    std::size_t countedTo_ = 0;
    std::size_t line_ = 1;
    HtmlParts parts_;
};

} // namespace

// Compares exactly, so the name must be given in lower case. The pointer leads into `attributes`
// and lasts only while that list is unchanged.
const std::string* HtmlTag::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

HtmlParts ReadHtml(std::string_view text) {
    return HtmlReader(text).Read();
}

bool HoldsTags(const StyleSheet& sheet) {
    const auto& tokens = sheet.tokens;
    // Written as at + 1 < size because size - 1 would wrap round on an empty sheet.
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
        const Token& next = tokens[at + 1];
        if (tokens[at].type == TokenType::Delim && tokens[at].delim == '<' &&
            (next.type == TokenType::Ident || next.type == TokenType::Function ||
             (next.type == TokenType::Delim && (next.delim == '/' || next.delim == '!')))) {
            return true;
        }
    }
    return false;
}

} // namespace reader
