#include "core/meta/MetaTags.h"

namespace meta {

namespace {

// Copies the user's text over unchanged except for double quotes. Copies runs
// between quotes in one piece, so a megabyte of pasted text stays one pass.
void AppendTyped(std::string& out, std::string_view typed) {
    std::size_t start = 0;
    for (std::size_t quote = typed.find('"'); quote != std::string_view::npos;
         quote = typed.find('"', start)) {
        out.append(typed.substr(start, quote - start));
        out.append(kTypedQuote);
        start = quote + 1;
    }
    out.append(typed.substr(start));
}

} // namespace

std::string BuildKeywordsTag(const std::array<std::string, kKeywordBoxCount>& boxes) {
    std::size_t typedSize = 0;
    for (const std::string& box : boxes) {
        typedSize += box.size();
    }
    std::string tag;
    tag.reserve(kKeywordsOpening.size() + typedSize +
                (kKeywordBoxCount - 1) * kKeywordsSeparator.size() + kContentClosing.size());
    tag.append(kKeywordsOpening);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) {
            tag.append(kKeywordsSeparator);
        }
        AppendTyped(tag, boxes[i]);
    }
    tag.append(kContentClosing);
    return tag;
}

std::string BuildDescriptionTag(const std::string& description) {
    std::string tag;
    tag.reserve(kDescriptionOpening.size() + description.size() + kContentClosing.size());
    tag.append(kDescriptionOpening);
    AppendTyped(tag, description);
    tag.append(kContentClosing);
    return tag;
}

} // namespace meta
