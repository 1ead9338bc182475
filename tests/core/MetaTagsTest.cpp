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
        {"entities and brackets as typed",
         {"caf&eacute;", "<b>", "a&b", "&quot;", "", ""},
         R"(<meta name="keywords" content="caf&eacute;,<b>,a&b,&quot;,,">)"},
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
        {"entities and brackets as typed", "Caf&eacute; <i>&amp;</i> & more",
         R"(<meta name="description" content="Caf&eacute; <i>&amp;</i> & more">)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(meta::BuildDescriptionTag(row.description), row.expected);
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
