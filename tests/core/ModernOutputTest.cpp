#include "core/snippets/ModernOutput.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const colour::StoredColourTexts kModernStored = {"#C0C0C0", "#0A0B0C", "#0000FF", "#800080",
                                                 "#FF00AA"};

// Written out in full: a missing space or a stray line break has to show here.
const char* const kCss = "body { background-color: #c0c0c0; color: #0a0b0c; }\n"
                         "a:link { color: #0000ff; }\n"
                         "a:visited { color: #800080; }\n"
                         "a:active { color: #ff00aa; }";

TEST(ModernOutput, ColoursAsCss) {
    EXPECT_EQ(snippets::ColoursAsCss(kModernStored), kCss);
    EXPECT_EQ(snippets::ColoursAsCss({"#FFFFFF", "#000000", "#ABCDEF", "#ABCDEF", "#ABCDEF"}),
              "body { background-color: #ffffff; color: #000000; }\n"
              "a:link { color: #abcdef; }\n"
              "a:visited { color: #abcdef; }\n"
              "a:active { color: #abcdef; }");
}

TEST(ModernOutput, Html5Page) {
    struct Row {
        const char* name;
        const char* css;
        const char* keywordsTag;
        const char* descriptionTag;
        std::string expected;
    };
    const Row rows[] = {
        {"both tags", kCss, R"(<meta name="keywords" content="html,colours,,,,">)",
         R"(<meta name="description" content="Hand-made &quot;pages&quot;">)",
         "<!DOCTYPE html>\n"
         "<html lang=\"en\">\n"
         "<head>\n"
         "  <meta charset=\"utf-8\">\n"
         "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "  <meta name=\"keywords\" content=\"html,colours,,,,\">\n"
         "  <meta name=\"description\" content=\"Hand-made &quot;pages&quot;\">\n"
         "  <title>Page Title</title>\n"
         "  <style>\n"
         "    body { background-color: #c0c0c0; color: #0a0b0c; }\n"
         "    a:link { color: #0000ff; }\n"
         "    a:visited { color: #800080; }\n"
         "    a:active { color: #ff00aa; }\n"
         "  </style>\n"
         "</head>\n"
         "<body>\n"
         "  <!-- Created 2026-12-13T14:05:01+01:00 -->\n"
         "  <h1>First Heading</h1>\n"
         "  <p>Add body here</p>\n"
         "</body>\n"
         "</html>"},
        {"no tags: their lines left out", kCss, "", "",
         "<!DOCTYPE html>\n"
         "<html lang=\"en\">\n"
         "<head>\n"
         "  <meta charset=\"utf-8\">\n"
         "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "  <title>Page Title</title>\n"
         "  <style>\n"
         "    body { background-color: #c0c0c0; color: #0a0b0c; }\n"
         "    a:link { color: #0000ff; }\n"
         "    a:visited { color: #800080; }\n"
         "    a:active { color: #ff00aa; }\n"
         "  </style>\n"
         "</head>\n"
         "<body>\n"
         "  <!-- Created 2026-12-13T14:05:01+01:00 -->\n"
         "  <h1>First Heading</h1>\n"
         "  <p>Add body here</p>\n"
         "</body>\n"
         "</html>"},
        {"description alone; no CSS, no style element", "", "",
         R"(<meta name="description" content="x">)",
         "<!DOCTYPE html>\n"
         "<html lang=\"en\">\n"
         "<head>\n"
         "  <meta charset=\"utf-8\">\n"
         "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "  <meta name=\"description\" content=\"x\">\n"
         "  <title>Page Title</title>\n"
         "</head>\n"
         "<body>\n"
         "  <!-- Created 2026-12-13T14:05:01+01:00 -->\n"
         "  <h1>First Heading</h1>\n"
         "  <p>Add body here</p>\n"
         "</body>\n"
         "</html>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(snippets::Html5Page(row.css, row.keywordsTag, row.descriptionTag,
                                      "2026-12-13T14:05:01+01:00"),
                  row.expected);
    }
}

} // namespace
