#include "core/meta/MetaTags.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using Boxes = std::array<std::string, 6>;

TEST(MetaTags, KeywordsTag) {
    struct Row {
        const char* name;
        Boxes boxes;
        std::string expected;
    };
    const Row rows[] = {
        {"first word, other boxes as they open",
         {"html", " ", " ", " ", " ", " "},
         R"(<meta name="keywords" content="html, , , , , ">)"},
        {"one word after clearing",
         {"", "", "", "web", "", ""},
         R"(<meta name="keywords" content=",,,web,,">)"},
        {"all empty", {"", "", "", "", "", ""}, R"(<meta name="keywords" content=",,,,,">)"},
        {"all six",
         {"a", "b", "c", "d", "e", "f"},
         R"(<meta name="keywords" content="a,b,c,d,e,f">)"},
        {"spaces kept as typed",
         {"  hand made ", "", "", "", "", "pages "},
         R"(<meta name="keywords" content="  hand made ,,,,,pages ">)"},
        {"quotes become entities",
         {R"("quoted")", "", R"(a"b)", "", "", R"(")"},
         R"(<meta name="keywords" content="&quot;quoted&quot;,,a&quot;b,,,&quot;">)"},
        {"ampersands become entities, brackets stay",
         {"caf&eacute;", "<b>", "a&b", "&quot;", "", ""},
         R"(<meta name="keywords" content="caf&amp;eacute;,<b>,a&amp;b,&amp;quot;,,">)"},
        {"an override closes within its own box",
         {"\u202Eabc", "def", "", "", "", ""},
         "<meta name=\"keywords\" content=\"\u202Eabc\u202C,def,,,,\">"},
        {"line breaks and tabs in a box",
         {"one\r\ntwo", "\tthree", "", "", "", ""},
         R"(<meta name="keywords" content="one two, three,,,,">)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(meta::BuildKeywordsTag(row.boxes), row.expected);
    }
}

TEST(MetaTags, DescriptionTag) {
    struct Row {
        const char* name;
        std::string description;
        std::string expected;
    };
    const Row rows[] = {
        {"words", "Hand-made pages", R"(<meta name="description" content="Hand-made pages">)"},
        {"empty", "", R"(<meta name="description" content="">)"},
        {"spaces kept", "  two  spaces ", R"(<meta name="description" content="  two  spaces ">)"},
        {"quotes become entities", R"(The "best" pages")",
         R"(<meta name="description" content="The &quot;best&quot; pages&quot;">)"},
        {"only quotes", R"("")", R"(<meta name="description" content="&quot;&quot;">)"},
        {"ampersands become entities, brackets stay", "Caf&eacute; <i>&amp;</i> & more",
         R"(<meta name="description" content="Caf&amp;eacute; <i>&amp;amp;</i> &amp; more">)"},
        {"typed entity reads back as typed", "&lt;b&gt;",
         R"(<meta name="description" content="&amp;lt;b&amp;gt;">)"},
        {"controls, quote and ampersand together", "a\n\"b\"\t&\r\nc",
         R"(<meta name="description" content="a &quot;b&quot; &amp; c">)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(meta::BuildDescriptionTag(row.description), row.expected);
    }
}

TEST(MetaTags, ContentText) {
    // What the page reads back from the content value; the tag builders only
    // add the two entities to it.
    struct Row {
        const char* name;
        std::string typed;
        std::string content;
    };
    using namespace std::string_literals;
    const Row rows[] = {
        {"plain words", "Hand-made pages", "Hand-made pages"},
        {"empty", "", ""},
        {"spaces kept", "  two  spaces ", "  two  spaces "},
        {"specials left to the tag", R"(a&b "c" <d>)", R"(a&b "c" <d>)"},
        {"accents, CJK and emoji", "caf\u00E9 \u65E5\u672C \U0001F600\U0001F1EC\U0001F1E7",
         "caf\u00E9 \u65E5\u672C \U0001F600\U0001F1EC\U0001F1E7"},
        {"combining marks and joiners", "e\u0301 \U0001F469\u200D\U0001F4BB a\u200Eb",
         "e\u0301 \U0001F469\u200D\U0001F4BB a\u200Eb"},
        {"right-to-left letters", "\u05E9\u05DC\u05D5\u05DD", "\u05E9\u05DC\u05D5\u05DD"},
        {"line feed", "one\ntwo", "one two"},
        {"carriage return and line feed as one", "one\r\ntwo", "one two"},
        {"tab", "a\tb", "a b"},
        {"NUL", "a\0b"s, "a b"},
        {"a run of mixed controls is one space", "a\x01\x1F\x7F\x1B\r\nb", "a b"},
        {"spaces beside a control stay", "a \n b", "a   b"},
        {"controls at both ends", "\n\tx\r", " x "},
        {"only controls", "\r\n\r\n", " "},
        {"DEL",
         "a\x7F"
         "b",
         "a b"},
        {"C1 controls", "a\u0085b\u009Fc", "a b c"},
        {"text beside the C1 block unchanged", "\u00A0\u00C2\u0080", "\u00A0\u00C2 "},
        {"unclosed override closed", "\u202Eevil", "\u202Eevil\u202C"},
        {"each open embedding closed, innermost first", "\u202Aa\u202Bb\u202Dc",
         "\u202Aa\u202Bb\u202Dc\u202C\u202C\u202C"},
        {"closed override unchanged", "\u202Eabc\u202C def", "\u202Eabc\u202C def"},
        {"unmatched PDF dropped", "abc\u202C def", "abc def"},
        {"unclosed isolates closed", "\u2066a\u2067b\u2068c",
         "\u2066a\u2067b\u2068c\u2069\u2069\u2069"},
        {"closed isolate unchanged", "\u2067\u05D0\u2069 b", "\u2067\u05D0\u2069 b"},
        {"unmatched PDI dropped", "a\u2069b", "ab"},
        {"isolate then embedding: both closed in order", "\u2067a\u202Eb",
         "\u2067a\u202Eb\u202C\u2069"},
        {"PDI ends the embeddings inside it, explicitly", "\u2066a\u202Eb\u2069c",
         "\u2066a\u202Eb\u202C\u2069c"},
        {"PDF cannot close an embedding outside an open isolate", "\u202Ea\u2066b\u202Cc",
         "\u202Ea\u2066bc\u2069\u202C"},
        {"PDI with only embeddings open dropped", "\u202Aa\u2069b", "\u202Aab\u202C"},
        {"PDI after its isolate closed dropped", "\u2066a\u2069\u2069b", "\u2066a\u2069b"},
        {"each PDI closes the innermost isolate and the embeddings in it",
         "\u2066\u202A\u2067\u202Bx\u2069\u2069\u2069",
         "\u2066\u202A\u2067\u202Bx\u202C\u2069\u202C\u2069"},
        {"dropped mark inside a control run", "a\n\u202C\nb", "a b"},
        {"controls inside an override", "\u202Ea\nb", "\u202Ea b\u202C"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(meta::ContentText(row.typed), row.content);
    }
}

TEST(MetaTags, ContentLength) {
    // Characters of the content as read back, not bytes and not entity text.
    struct Row {
        const char* name;
        std::string typed;
        std::size_t length;
    };
    const Row rows[] = {
        {"empty", "", 0},
        {"ascii", "abc", 3},
        {"entities count once", R"(a&"b)", 4},
        {"a control run counts as its one space", "a\r\n\tb", 3},
        {"two-byte letters", "caf\u00E9", 4},
        {"emoji outside the BMP", "\U0001F600!", 2},
        {"combining mark is a character of its own", "e\u0301", 2},
        {"closing mark added for an open override counts", "\u202Eab", 4},
        {"dropped mark does not count", "ab\u2069", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(meta::ContentLength(row.typed), row.length);
    }
}

TEST(MetaTags, MegabyteOfPastedText) {
    // A megabyte with a quote every 1000 characters: every other character
    // arrives unchanged and in order, every quote as the entity.
    std::string pasted(1 << 20, 'x');
    for (std::size_t i = 999; i < pasted.size(); i += 1000) {
        pasted[i] = '"';
    }
    const std::size_t quotes = pasted.size() / 1000;
    const std::string opening = R"(<meta name="description" content=")";
    const std::string tag = meta::BuildDescriptionTag(pasted);

    ASSERT_EQ(tag.size(), opening.size() + pasted.size() + quotes * 5 + 2);
    EXPECT_EQ(tag.compare(0, opening.size(), opening), 0);
    EXPECT_EQ(tag.compare(tag.size() - 2, 2, "\">"), 0);
    const std::string content = tag.substr(opening.size(), tag.size() - opening.size() - 2);
    EXPECT_EQ(content.find('"'), std::string::npos);
    const std::string block = std::string(999, 'x') + "&quot;";
    for (std::size_t i = 0; i < quotes; ++i) {
        ASSERT_EQ(content.compare(i * block.size(), block.size(), block), 0) << "block " << i;
    }
    EXPECT_EQ(content.substr(quotes * block.size()), std::string(pasted.size() % 1000, 'x'));

    const std::string keywords = meta::BuildKeywordsTag({pasted, "", "", "", "", pasted});
    EXPECT_EQ(keywords.size(), 31 + 2 * content.size() + 5 + 2);
}

} // namespace
