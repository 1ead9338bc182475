// Typed or pasted text made into META content: no control characters, the
// direction controls balanced, UTF-8 kept, and in the tags only & and " as
// entities, so that the page reads back exactly the content text.
//
// The description is the whole input; the six keyword boxes are its lines.
#include "FuzzCheck.h"
#include "core/meta/MetaTags.h"

#include <iconv.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// The code points of valid UTF-8, as glibc's converter decodes it; nullopt
// for anything else.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
    const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): iconv's own failure value
    fuzz::Require(converter != reinterpret_cast<iconv_t>(-1), "glibc converts UTF-8");
    std::string in(text);
    // One more than it can need: glibc takes no empty buffer.
    std::vector<char32_t> points(text.size() + 1);
    char* inAt = in.data();
    std::size_t inLeft = in.size();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): iconv writes bytes
    char* outAt = reinterpret_cast<char*>(points.data());
    std::size_t outLeft = points.size() * sizeof(char32_t);
    const bool converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == 0;
    iconv_close(converter);
    if (!converted) {
        return std::nullopt;
    }
    points.resize(points.size() - outLeft / sizeof(char32_t));
    return points;
}

bool IsControl(char32_t point) {
    return point < kFirstPrintable || (point >= kDelete && point <= 0x9F);
}

// Every embedding or override (U+202A, B, D, E) is closed by a PDF (U+202C)
// and every isolate (U+2066..8) by a PDI (U+2069), innermost first, each
// closing mark closing something.
bool Balanced(const std::vector<char32_t>& points) {
    std::vector<char32_t> open; // the closing mark each open control awaits
    for (const char32_t point : points) {
        if (point == 0x202A || point == 0x202B || point == 0x202D || point == 0x202E) {
            open.push_back(0x202C);
        } else if (point >= 0x2066 && point <= 0x2068) {
            open.push_back(0x2069);
        } else if (point == 0x202C || point == 0x2069) {
            if (open.empty() || open.back() != point) {
                return false;
            }
            open.pop_back();
        }
    }
    return open.empty();
}

// The content as the page reads it back out of the double-quoted value: no
// quote inside, and each & the start of one of the two entities written.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string content;
    std::size_t at = 0;
    while (at < value.size()) {
        if (value[at] == '"') {
            return std::nullopt;
        }
        if (value[at] != '&') {
            content.push_back(value[at++]);
        } else if (value.substr(at).starts_with(meta::kTypedAmpersand)) {
            content.push_back('&');
            at += meta::kTypedAmpersand.size();
        } else if (value.substr(at).starts_with(meta::kTypedQuote)) {
            content.push_back('"');
            at += meta::kTypedQuote.size();
        } else {
            return std::nullopt;
        }
    }
    return content;
}

// The value between a tag's opening and its closing; nullopt when the tag
// is not shaped so.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening) || !tag.ends_with(meta::kContentClosing) ||
        tag.size() < opening.size() + meta::kContentClosing.size()) {
        return std::nullopt;
    }
    return tag.substr(opening.size(), tag.size() - opening.size() - meta::kContentClosing.size());
}

void CheckContent(std::string_view typed) {
    const std::string content = meta::ContentText(typed);
    for (const char byte : content) {
        const auto value = static_cast<unsigned char>(byte);
        fuzz::Require(value >= kFirstPrintable && value != kDelete,
                      "content has no C0 control or DEL");
    }
    // The other promises hold for text that is UTF-8 to begin with, as all
    // text from the windows is. (In bytes that are not, a dropped mark can
    // join the bytes around it into a new one.)
    if (!CodePoints(typed)) {
        return;
    }
    fuzz::Require(meta::ContentText(content) == content, "content text is made only once");
    const std::optional<std::vector<char32_t>> points = CodePoints(content);
    fuzz::Require(points.has_value(), "UTF-8 in, UTF-8 out");
    fuzz::Require(meta::ContentLength(typed) == points->size(),
                  "the length counts the content's code points");
    for (const char32_t point : *points) {
        fuzz::Require(!IsControl(point), "content has no control character");
    }
    fuzz::Require(Balanced(*points), "direction controls are balanced");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string description(fuzz::TextOf(data, size));
    CheckContent(description);
    const std::string descriptionTag = meta::BuildDescriptionTag(description);
    const std::optional<std::string_view> value =
        ValueOf(descriptionTag, meta::kDescriptionOpening);
    fuzz::Require(value.has_value(), "the description tag is shaped as written");
    fuzz::Require(Unescaped(*value) == meta::ContentText(description),
                  "the page reads the description's content text back");

    std::array<std::string, meta::kKeywordBoxCount> boxes;
    std::string contents;
    const std::vector<std::string> lines = fuzz::Lines(description);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i < lines.size()) {
            boxes[i] = lines[i];
            CheckContent(boxes[i]);
        }
        contents +=
            (i > 0 ? std::string(meta::kKeywordsSeparator) : "") + meta::ContentText(boxes[i]);
    }
    const std::string keywordsTag = meta::BuildKeywordsTag(boxes);
    const std::optional<std::string_view> keywords = ValueOf(keywordsTag, meta::kKeywordsOpening);
    fuzz::Require(keywords.has_value(), "the keywords tag is shaped as written");
    fuzz::Require(Unescaped(*keywords) == contents,
                  "the page reads the keywords' content texts back");
    return 0;
}
