#include "core/snippets/InsertSnippets.h"
#include "core/snippets/SearchBoxes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Written out in full rather than assembled from the builders' literals: a
// missing space or a CR in the wrong place has to show up here.
struct SnippetRow {
    const char* name;
    std::string (*build)();
    std::string expected;
};

const SnippetRow kSnippetRows[] = {
    {"picture left", snippets::PictureLeft,
     R"(<IMG SRC=" YOURGIF.GIF" ALIGN=Left ALT=" [IMAGE]" >)"},
    {"picture right", snippets::PictureRight,
     R"(<IMG SRC=" YOURGIF.GIF" ALIGN=Right ALT=" [IMAGE]" >)"},
    {"picture centred", snippets::PictureCenter,
     R"(<IMG SRC=" YOURGIF.GIF" ALIGN=Center ALT=" [IMAGE]" >)"},
    {"picture linked to a page", snippets::PictureLinkPage,
     R"(<A HREF=" http://WWW.EXAMPLE.COM/YOUR_PAGE" ><IMG SRC=" YOURGIF.GIF" BORDER=" 0" )"
     R"(ALIGN=Center ALT=" [IMAGE]" ></A>)"},
    {"picture linked to a file", snippets::PictureLinkFile,
     R"(<A HREF=" http://WWW.EXAMPLE.COM/YOUR_FILE_NAME" ><IMG SRC=" YOURGIF.GIF" BORDER=" 0" )"
     R"(ALIGN=Center ALT=" [IMAGE]" ></A>)"},
    {"text linked to a page", snippets::TextLinkPage,
     R"(<A HREF=" http://www.example.net/~yourid/yourpage.html" >Your Page description</A>)"},
    {"text linked to a file", snippets::TextLinkFile,
     R"(<A HREF=" http://www.example.net/~yourid/filename.exe" >Your File description</A>)"},
    {"mail link", snippets::MailLink,
     "<ADDRESS>Send E-Mail To<BR><BR>\n\r"
     R"(<A HREF=" MAILTO:yourname@example.net" >YOURNAME@EXAMPLE.NET</A></ADDRESS>)"},
    {"update notifier", snippets::UpdateNotifier,
     R"(<form method=" GET" action=" http://www.example.org/cgi-bin/uncgi/url-mind" )"
     R"(><P ALIGN=center><b>Enter your e-mail address to receive e-mail when this page is )"
     R"(updated.</p></b><P ALIGN=center><b>Your Internet e-mail address: </b> <br>)"
     R"(<input type=text size=40 name=" required-email" )"
     R"(><br><input type=hidden value=" http://www.example.net/~yourid/yourpage.html" )"
     R"(name=url><BR><input type=submit value=" )"
     R"(Register to receive e-mail when this page is updated." ></form>)"},
    {"comments", snippets::Comments,
     "<!-------------------------------------------------->\n"
     "<!--------------Place your comments----------------->\n"
     "<!---------------------In Here---------------------->\n"
     "<!-------------------------------------------------->"},
    {"search AltaVista", snippets::SearchAltaVista,
     "AltaVista\n\r"
     R"(<FORM METHOD=GET ACTION=" http://www.altavista.com/cgi-bin/query" )"
     R"(><INPUT SIZE=30 NAME =pg=q&what=web&fmt=q><INPUT TYPE=submit Value=" Search AltaVista" )"
     R"(></FORM>)"},
    {"search Lycos", snippets::SearchLycos,
     "Lycos\n\r"
     R"(<FORM METHOD=GET ACTION=" http://www.lycos.com/cgi-bin/pursuit" )"
     R"(><INPUT SIZE=30 NAME =query><INPUT TYPE=submit Value=" Search Lycos" ></FORM>)"},
    {"search Yahoo", snippets::SearchYahoo,
     "YAHOO!\n\r"
     R"(<FORM METHOD=GET ACTION=" http://search.yahoo.com/bin/search" )"
     R"(><INPUT SIZE=30 NAME =p><INPUT TYPE=submit Value=" Search YAHOO!" ></FORM>)"},
};

TEST(Snippets, EachIsExactlyItsMarkup) {
    for (const SnippetRow& row : kSnippetRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.build(), row.expected);
    }
}

TEST(Snippets, UpdateNotifierPromptIs186Characters) {
    // The run from the end of the action value up to the e-mail field's quote.
    const std::string notifier = snippets::UpdateNotifier();
    const std::string afterAction = "url-mind\" ";
    const std::string beforeField = "\" required-email";
    const std::size_t start = notifier.find(afterAction);
    const std::size_t end = notifier.find(beforeField);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::string prompt =
        notifier.substr(start + afterAction.size(), end - start - afterAction.size());
    EXPECT_EQ(prompt.size(), 186u);
    EXPECT_EQ(prompt.substr(0, 18), "><P ALIGN=center><");
    EXPECT_EQ(prompt.substr(prompt.size() - 5), "name=");
}

TEST(Snippets, CommentBlockBreaksWithLfAloneIntoFour53CharacterLines) {
    const std::string comments = snippets::Comments();
    EXPECT_EQ(std::count(comments.begin(), comments.end(), '\n'), 3);
    EXPECT_EQ(comments.find('\r'), std::string::npos);
    std::size_t start = 0;
    for (int line = 0; line < 4; ++line) {
        const std::size_t end = std::min(comments.find('\n', start), comments.size());
        EXPECT_EQ(end - start, 53u) << "line " << line + 1;
        start = end + 1;
    }
}

} // namespace
