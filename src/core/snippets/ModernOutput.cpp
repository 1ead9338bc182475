#include "core/snippets/ModernOutput.h"

#include "core/colour/CssColours.h"
#include "core/markup/Markup.h"

#include <utility>

namespace snippets {

namespace {

using markup::Concat;

constexpr std::string_view kLineBreak = "\n";

// The style sheet: "selector { property: value; property: value; }" a line.
constexpr std::string_view kRuleOpening = " {";
constexpr std::string_view kDeclarationOpening = " ";
constexpr std::string_view kPropertyEnd = ": ";
constexpr std::string_view kDeclarationEnd = ";";
constexpr std::string_view kRuleClosing = " }";

// The page, in the order it is written.
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kDoctype = "<!DOCTYPE html>";
constexpr std::string_view kHtmlOpening = "<html lang=\"en\">";
constexpr std::string_view kHeadOpening = "<head>";
constexpr std::string_view kCharset = "<meta charset=\"utf-8\">";
constexpr std::string_view kViewport =
    R"(<meta name="viewport" content="width=device-width, initial-scale=1">)";
constexpr std::string_view kTitle = "<title>Page Title</title>";
constexpr std::string_view kStyleOpening = "<style>";
constexpr std::string_view kStyleClosing = "</style>";
constexpr std::string_view kHeadClosing = "</head>";
constexpr std::string_view kBodyOpening = "<body>";
constexpr std::string_view kCreatedOpening = "<!-- Created ";
constexpr std::string_view kCreatedClosing = " -->";
constexpr std::string_view kHeading = "<h1>First Heading</h1>";
constexpr std::string_view kParagraph = "<p>Add body here</p>";
constexpr std::string_view kBodyClosing = "</body>";
constexpr std::string_view kHtmlClosing = "</html>";

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Lines joined with LF, each indented to its depth; no break after the last.
class PageWriter {
public:
    void Line(int depth, std::string_view text) {
        if (!page_.empty()) {
            page_.append(kLineBreak);
        }
        // An empty line stays empty rather than holding only indentation.
        for (int i = 0; !text.empty() && i < depth; ++i) {
            page_.append(kIndent);
        }
        page_.append(text);
    }

    std::string Take() { return std::move(page_); }

private:
    std::string page_;
};

} // namespace

std::string ColoursAsCss(const colour::StoredColourTexts& storedColourTexts) {
    using colour::kCssColourPlaces;
    std::string css;
    for (std::size_t i = 0; i < kCssColourPlaces.size(); ++i) {
        const colour::CssColourPlace& place = kCssColourPlaces[i];
        // Places that share a selector share its line.
        if (i == 0 || place.selector != kCssColourPlaces[i - 1].selector) {
            if (i > 0) {
                css.append(Concat(kRuleClosing, kLineBreak));
            }
            css.append(Concat(place.selector, kRuleOpening));
        }
        css.append(Concat(kDeclarationOpening, place.property, kPropertyEnd,
                          LowerCase(storedColourTexts[i]), kDeclarationEnd));
    }
    css.append(kRuleClosing);
    return css;
}

std::string Html5Page(std::string_view css, std::string_view keywordsTag,
                      std::string_view descriptionTag, std::string_view isoMoment) {
    PageWriter page;
    page.Line(0, kDoctype);
    page.Line(0, kHtmlOpening);
    page.Line(0, kHeadOpening);
    page.Line(1, kCharset);
    page.Line(1, kViewport);
    for (std::string_view tag : {keywordsTag, descriptionTag}) {
        if (!tag.empty()) {
            page.Line(1, tag);
        }
    }
    page.Line(1, kTitle);
    // An empty <style> element is flagged by validators; with no CSS there is none.
    if (!css.empty()) {
        page.Line(1, kStyleOpening);
        while (!css.empty()) {
            const std::size_t end = css.find(kLineBreak);
            page.Line(2, css.substr(0, end));
            css.remove_prefix(end == std::string_view::npos ? css.size() : end + kLineBreak.size());
        }
        page.Line(1, kStyleClosing);
    }
    page.Line(0, kHeadClosing);
    page.Line(0, kBodyOpening);
    page.Line(1, Concat(kCreatedOpening, isoMoment, kCreatedClosing));
    page.Line(1, kHeading);
    page.Line(1, kParagraph);
    page.Line(0, kBodyClosing);
    page.Line(0, kHtmlClosing);
    return page.Take();
}

} // namespace snippets
