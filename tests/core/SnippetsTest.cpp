#include "core/snippets/InsertSnippets.h"
#include "core/snippets/SearchBoxes.h"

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

} // namespace
