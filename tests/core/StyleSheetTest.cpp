// Style sheets parsed into rules as browsers parse them: each row is a sheet
// and its rules written out, "prelude{name:value;...}" with at-rules as
// "@name prelude{...}" and declarations after a nested rule as "&&{...}".
#include "core/read/StyleSheet.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using reader::Rule;
using reader::StyleSheet;

// Rebuilds one rule as text and calls itself for the rules inside it. Preludes and values are
// looked up in the sheet through SourceOf, so the sheet passed in has to be the one the rule
// belongs to.
std::string Written(const StyleSheet& sheet, const Rule& rule) {
    std::string out;
    switch (rule.kind) {
    case Rule::Kind::Style:
        out = std::string(SourceOf(sheet, rule.prelude));
        break;
    case Rule::Kind::At:
        out = "@" + rule.name;
        if (!rule.prelude.empty()) {
            out += " " + std::string(SourceOf(sheet, rule.prelude));
        }
        break;
    case Rule::Kind::NestedDeclarations:
        out = "&&";
        break;
    }
    // Keeps an at-rule ended by a semicolon apart from one with an empty block: "@import
    // url(x.css) screen;" against "@frob x{}".
    if (!rule.hasBlock && rule.kind == Rule::Kind::At) {
        return out + ";";
    }
    out += "{";
    for (const auto& declaration : rule.declarations) {
        // The value comes without its priority, which is held in a flag: "color:red ! IMPORTANT"
        // is written "color:red!;". The closing semicolon is added even where the source leaves it
        // out.
        out += declaration.name + ":" + std::string(SourceOf(sheet, declaration.value)) +
               (declaration.important ? "!" : "") + ";";
    }
    // Child rules come after all declarations, whatever their order in the source. That is why z
    // in "a{x:1;p{y:2}z:3}" has to arrive as a child rule of its own, giving
    // "a{x:1;p{y:2;}&&{z:3;}}".
    for (const Rule& child : rule.rules) {
        out += Written(sheet, child);
    }
    return out + "}";
}

std::string Written(const StyleSheet& sheet) {
    std::string out;
    for (const Rule& rule : sheet.rules) {
        out += Written(sheet, rule);
    }
    return out;
}

TEST(StyleSheet, ParsesAsBrowsersDo) {
    struct Row {
        const char* name;
        const char* text;
        const char* rules;
    };
    // A stray brace becomes part of the next prelude, so "a{}} b{color:red;}" reads as the rule
    // "a{}" followed by a rule whose prelude is "} b".
    const Row rows[] = {
        {"link colour on a", "a {color:#06c}", "a{color:#06c;}"},
        {"comment in a value", "p{color: /* brand */ #06c}", "p{color:#06c;}"},
        {"brace in a string", "a{content:\"}\";color:red}b{color:blue}",
         "a{content:\"}\";color:red;}b{color:blue;}"},
        {"brace in a comment", "a{/* } */color:red}", "a{color:red;}"},
        {"important in any spelling", "a{color:red ! IMPORTANT;b:c!important}",
         "a{color:red!;b:c!;}"},
        {"names in lower case, custom ones as written", "a{COLOR:red;--Brand:Navy}",
         "a{color:red;--Brand:Navy;}"},
        {"unrelated media block", "@media (max-width:600px){body{margin:0}}a{color:red}",
         "@media (max-width:600px){body{margin:0;}}a{color:red;}"},
        {"nested supports", "@supports (color:red){@supports (x:y){a{color:red}}}",
         "@supports (color:red){@supports (x:y){a{color:red;}}}"},
        {"at-rule without a block", "@import url(x.css) screen;a{}",
         "@import url(x.css) screen;a{}"},
        {"unknown at-rule costs only itself", "@frob x{y z}a{color:red}", "@frob x{}a{color:red;}"},
        {"nesting with &", "a{color:red;&:hover{color:blue}b{c:d}}",
         "a{color:red;&:hover{color:blue;}b{c:d;}}"},
        {"nested rule that starts like a declaration", "a{b:hover{c:d}}", "a{b:hover{c:d;}}"},
        {"declarations after a nested rule", "a{x:1;p{y:2}z:3}", "a{x:1;p{y:2;}&&{z:3;}}"},
        {"media inside a rule", "a{@media print{color:red}}", "a{@media print{color:red;}}"},
        {"bad declaration skipped, the next kept", "a{color red;color:blue}", "a{color:blue;}"},
        {"stray } costs the next rule only", "a{} } b{color:red} p{color:blue}",
         "a{}} b{color:red;}p{color:blue;}"},
        {"rule that never closes", "a{color:red", "a{color:red;}"},
        {"prelude without a block", "a{}b", "a{}"},
        {"custom property looking like a rule", "--x:{a} p{}", "p{}"},
        {"custom property with a block", "a{--x:{b:c}}", "a{--x:{b:c};}"},
        {"HTML comment markers around a sheet", "<!-- a{color:red} -->", "a{color:red;}"},
        {"empty declarations", "a{;;color:red;;}", "a{color:red;}"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Written(reader::ParseStyleSheet(row.text)), row.rules) << row.name;
    }
}

TEST(StyleSheet, StopsInterpretingPastTheDepthBound) {
    std::string text;
    // Opens two blocks more than the bound: the outermost rule, which the count below leaves out,
    // then as many levels as the bound allows, then one block past it.
    for (std::size_t i = 0; i < reader::kMostNestingDepth + 2; ++i) {
        text += "a{";
    }
    text += "color:red";
    // The single closing brace ends only the innermost block, so b still lies inside the blocks
    // left open. It must not become a rule there either, or the walk below would count one level
    // too many.
    const StyleSheet sheet = reader::ParseStyleSheet(text + "}b{color:blue}");
    // Every level but the deepest is a rule; the last block is passed over.
    std::size_t levels = 0;
    // Points into the sheet, which therefore has to be a named object that outlives the walk.
    const Rule* rule = &sheet.rules.front();
    while (!rule->rules.empty()) {
        rule = &rule->rules.front();
        ++levels;
    }
    EXPECT_EQ(levels, reader::kMostNestingDepth);
    // The color:red of the block past the bound must not move up into the deepest rule kept.
    EXPECT_TRUE(rule->declarations.empty());
}

TEST(StyleSheet, DeclarationsOfAStyleAttribute) {
    const StyleSheet sheet = reader::ParseDeclarations("color: red; background:blue !important");
    // The declarations come back as one style rule with an empty prelude, so nothing is written
    // before the brace.
    EXPECT_EQ(Written(sheet), "{color:red;background:blue!;}");
}

TEST(StyleSheet, RulesKnowTheirLines) {
    const StyleSheet sheet = reader::ParseStyleSheet("a{}\n/*\n*/\nb{\nc:d}");
    // Stops the test here if a rule is missing, since the lines below index the second one.
    ASSERT_EQ(sheet.rules.size(), 2U);
    EXPECT_EQ(sheet.rules[1].line, 4U);
    EXPECT_EQ(sheet.rules[1].declarations.at(0).line, 5U);
}

} // namespace
