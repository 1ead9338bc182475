#include "core/snippets/MinimalPage.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const char* const kBodyTag = R"(<BODY BGCOLOR= "#C0C0C0" TEXT="#404040" LINK="#404040" )"
                             R"(VLINK="#404040" ALINK="#404040" >)";

TEST(MinimalPage, WholePage) {
    struct Row {
        const char* name;
        const char* keywordsTag;
        const char* descriptionTag;
        const char* dateText;
        std::string expected;
    };
    const Row rows[] = {
        {"meta windows never opened", "", "", "07/04/1996 10:30:00",
         "<HTML>\n\r"
         "<BODY BGCOLOR= \"#C0C0C0\" TEXT=\"#404040\" LINK=\"#404040\" VLINK=\"#404040\" "
         "ALINK=\"#404040\" >\n\r"
         "<HEAD>\n\r"
         "<!--This page was created 07/04/1996 10:30:00-->\n\r"
         "<TITLE>Page Title</TITLE>\n\r"
         "\n\r"
         "\n\r"
         "</HEAD>\n\r"
         "<BODY>\n\r"
         "<H1>First Heading</H1><BR><BR>\n\r"
         "Add body here<BR><BR>\n\r"
         "<HR>\n\r"
         "<ADDRESS>Send E-Mail To<BR><BR>\n\r"
         "<A HREF=\" MAILTO:yourname@example.net\" >YOURNAME@EXAMPLE.NET</A></ADDRESS>\n\r"
         "This Home Page was created by YourNameHere the WebMeister, Sunday April 28th "
         "1996<BR><BR>\n\r"
         "Most recent revision Sunday, April 7th, 1996\n\r"
         "</BODY>\n\r"
         "</HTML>"},
        {"both tags, placed as shown",
         R"(<meta name="keywords" content="html, &quot;x&quot;,,,,">)",
         R"(<meta name="description" content="Hand-made pages">)", "28.04.1996 09:05:07",
         "<HTML>\n\r"
         "<BODY BGCOLOR= \"#C0C0C0\" TEXT=\"#404040\" LINK=\"#404040\" VLINK=\"#404040\" "
         "ALINK=\"#404040\" >\n\r"
         "<HEAD>\n\r"
         "<!--This page was created 28.04.1996 09:05:07-->\n\r"
         "<TITLE>Page Title</TITLE>\n\r"
         "<meta name=\"keywords\" content=\"html, &quot;x&quot;,,,,\">\n\r"
         "<meta name=\"description\" content=\"Hand-made pages\">\n\r"
         "</HEAD>\n\r"
         "<BODY>\n\r"
         "<H1>First Heading</H1><BR><BR>\n\r"
         "Add body here<BR><BR>\n\r"
         "<HR>\n\r"
         "<ADDRESS>Send E-Mail To<BR><BR>\n\r"
         "<A HREF=\" MAILTO:yourname@example.net\" >YOURNAME@EXAMPLE.NET</A></ADDRESS>\n\r"
         "This Home Page was created by YourNameHere the WebMeister, Sunday April 28th "
         "1996<BR><BR>\n\r"
         "Most recent revision Sunday, April 7th, 1996\n\r"
         "</BODY>\n\r"
         "</HTML>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string page =
            snippets::MinimalPage(kBodyTag, row.keywordsTag, row.descriptionTag, row.dateText);
        EXPECT_EQ(page, row.expected);
    }
}

} // namespace
