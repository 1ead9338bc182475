#include "core/snippets/MinimalPage.h"

#include "core/markup/Markup.h"
#include "core/snippets/InsertSnippets.h"

#include <initializer_list>

namespace snippets {

namespace {

using markup::Concat;
using markup::kDoubleBreak;

constexpr std::string_view kHtmlOpening = "<HTML>";
constexpr std::string_view kHeadOpening = "<HEAD>";
constexpr std::string_view kCreatedOpening = "<!--This page was created ";
constexpr std::string_view kCreatedClosing = "-->";
constexpr std::string_view kTitle = "<TITLE>Page Title</TITLE>";
constexpr std::string_view kHeadClosing = "</HEAD>";
constexpr std::string_view kBodyOpening = "<BODY>";
constexpr std::string_view kHeading = "<H1>First Heading</H1>";
constexpr std::string_view kBodyPlaceholder = "Add body here";
constexpr std::string_view kRule = "<HR>";
constexpr std::string_view kAuthor =
    "This Home Page was created by YourNameHere the WebMeister, Sunday April 28th 1996";
constexpr std::string_view kRevision = "Most recent revision Sunday, April 7th, 1996";
constexpr std::string_view kBodyClosing = "</BODY>";
constexpr std::string_view kHtmlClosing = "</HTML>";

// Puts the line-break pair between consecutive lines, none after the last.
std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::size_t size = 0;
    for (std::string_view line : lines) {
        size += line.size() + markup::kLineBreak.size();
    }
    std::string text;
    text.reserve(size);
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) {
            text.append(markup::kLineBreak);
        }
        text.append(line);
        first = false;
    }
    return text;
}

} // namespace

std::string MinimalPage(std::string_view bodyTag, std::string_view keywordsTag,
                        std::string_view descriptionTag, std::string_view dateText) {
    const std::string created = Concat(kCreatedOpening, dateText, kCreatedClosing);
    const std::string heading = Concat(kHeading, kDoubleBreak);
    const std::string body = Concat(kBodyPlaceholder, kDoubleBreak);
    const std::string author = Concat(kAuthor, kDoubleBreak);
    // The page signs off with the same two lines as the mail link snippet: the
    // ADDRESS opening, then the MAILTO anchor.
    const std::string mailLink = MailLink();
    return JoinLines({kHtmlOpening, bodyTag, kHeadOpening, created, kTitle, keywordsTag,
                      descriptionTag, kHeadClosing, kBodyOpening, heading, body, kRule, mailLink,
                      author, kRevision, kBodyClosing, kHtmlClosing});
}

} // namespace snippets
