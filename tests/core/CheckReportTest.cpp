/*
 * Checks how the readings of pages and style sheets turn into contrast verdicts, an exit status, a
 * status and message for a file, and the JSON and table output. Small builders assemble a
 * SchemeReading by hand and wrap it in a FileCheck, so no file has to exist; the tests pass these
 * to the functions in check and compare what comes back. The pair order pinned by the first test
 * is the one the JSON and table tests count on, and those share one scheme whose colours come from
 * different sources. Tables are compared as whole strings, so a change of wording or spacing shows
 * up here.
 */
#include "core/check/CheckReport.h"

#include "RgbPrint.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using check::FileCheck;
using check::FileStatus;
using colour::kBlack;
using colour::kWhite;
using colour::Rgb;
using colour::SchemeColour;
using reader::ColourNote;
using reader::ColourSource;
using reader::PageColour;
using reader::SchemeReading;

// 12.63:1 on white, yet navy against it reaches just 1.27:1: a link can pass on the page and still
// not stand out from the text around it.
constexpr Rgb kDarkGrey{0x33, 0x33, 0x33};
// 4.48:1 on white: just short of AA.
constexpr Rgb kShortGrey{0x77, 0x77, 0x77};
// 4.54:1 on white: just over.
constexpr Rgb kEnoughGrey{0x76, 0x76, 0x76};
constexpr Rgb kNavy{0x00, 0x00, 0x80};

// The empty source stands for a colour that no rule or attribute set; the output tests expect it
// to be shown as the browser's default.
PageColour Default(Rgb rgb) {
    return {rgb, {}, ColourNote::None};
}

PageColour ByRule(Rgb rgb, const char* selector, std::size_t line, const char* file = "") {
    return {rgb, {ColourSource::Kind::Rule, selector, line, file}, ColourNote::None};
}

// The five arguments share one type, so a swapped pair still compiles: keep to the order of page.
// Focus stays unset, which gives five pairs to judge instead of seven.
SchemeReading Scheme(Rgb background, Rgb text, Rgb link, Rgb visited, Rgb active) {
    SchemeReading scheme;
    scheme.page = {Default(background), Default(text), Default(link), Default(visited),
                   Default(active)};
    return scheme;
}

// The empty braces are the message. A file whose colours were read has Ok here even if its
// contrast fails, since the verdicts are worked out from the schemes.
FileCheck OkFile(const char* name, std::vector<SchemeReading> schemes) {
    return {name, FileStatus::Ok, {}, std::move(schemes)};
}

// A scheme gives five pairs, and two more once a focus colour is set. The ring must stand out from
// both the background and the link.
TEST(CheckReport, PairsOfTheContrastWindow) {
    struct Row {
        const char* name;
        SchemeReading scheme;
        std::vector<bool> aa; // text, link, visited, active, link/text[, focus/bg, focus/link]
    };
    SchemeReading withRing = Scheme(kWhite, kBlack, kEnoughGrey, kNavy, kNavy);
    // The ring needs 3:1, so 4.48:1 on white is enough here, though it would not be for text.
    // Against the nearly equal link grey it comes to about 1.01:1 and fails.
    withRing.focus = Default(kShortGrey);
    SchemeReading faintRing = withRing;
    // The opposite case: about 1.16:1 on white fails, while about 3.9:1 against the link grey
    // passes.
    faintRing.focus = Default(Rgb{0xEE, 0xEE, 0xEE});
    const Row rows[] = {
        {"all pass", Scheme(kWhite, kBlack, kEnoughGrey, kNavy, kNavy), {1, 1, 1, 1, 1}},
        {"a link just short", Scheme(kWhite, kBlack, kShortGrey, kNavy, kNavy), {1, 0, 1, 1, 1}},
        {"link too close to text", Scheme(kWhite, kDarkGrey, kNavy, kNavy, kNavy), {1, 1, 1, 1, 0}},
        {"ring judged where set", withRing, {1, 1, 1, 1, 1, 1, 0}},
        {"faint ring", faintRing, {1, 1, 1, 1, 1, 0, 1}},
    };
    // Index i means the same pair in this list, in needed and in a row's aa, so a new pair has to
    // go into all three at the same place.
    const std::vector<std::pair<SchemeColour, SchemeColour>> order = {
        {SchemeColour::Text, SchemeColour::Background},
        {SchemeColour::Link, SchemeColour::Background},
        {SchemeColour::VisitedLink, SchemeColour::Background},
        {SchemeColour::ActiveLink, SchemeColour::Background},
        {SchemeColour::Link, SchemeColour::Text},
        {SchemeColour::Focus, SchemeColour::Background},
        {SchemeColour::Focus, SchemeColour::Link},
    };
    // Text on the background needs 4.5:1. Telling a link from its surrounding text, or seeing the
    // ring, needs 3:1. Both numbers are exact in binary, so comparing them with EXPECT_EQ is
    // sound.
    const std::vector<double> needed = {4.5, 4.5, 4.5, 4.5, 3.0, 3.0, 3.0};
    for (const Row& row : rows) {
        const std::vector<check::PairVerdict> pairs = check::JudgePairs(row.scheme);
        // Has to be an ASSERT: the loop below indexes row.aa by the number of pairs, and a longer
        // result would read past its end.
        ASSERT_EQ(pairs.size(), row.aa.size()) << row.name;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(pairs[i].colour, order[i].first) << row.name << " " << i;
            EXPECT_EQ(pairs[i].against, order[i].second) << row.name << " " << i;
            EXPECT_EQ(pairs[i].needed, needed[i]) << row.name << " " << i;
            EXPECT_EQ(pairs[i].aa, row.aa[i]) << row.name << " " << i;
            // Ties the verdict to the ratio given beside it; a ratio exactly at the limit passes.
            EXPECT_EQ(pairs[i].aa, pairs[i].ratio >= pairs[i].needed) << row.name << " " << i;
        }
    }
}

// 0 means that the pairs pass, 1 that a pair fails in some scheme of some file, and 2 that a file
// gave no colours to judge. The last row mixes both troubles: 2 wins over 1, because the check was
// incomplete.
TEST(CheckReport, ExitStatus) {
    const SchemeReading good = Scheme(kWhite, kBlack, kEnoughGrey, kNavy, kNavy);
    const SchemeReading bad = Scheme(kWhite, kBlack, kShortGrey, kNavy, kNavy);
    const FileCheck unreadable{"gone.css", FileStatus::Unreadable, "missing", {}};
    const FileCheck empty{"empty.css", FileStatus::NoColours, "none", {}};
    struct Row {
        const char* name;
        std::vector<FileCheck> files;
        int status;
    };
    const Row rows[] = {
        {"every pair passes", {OkFile("a", {good}), OkFile("b", {good, good})}, 0},
        {"the dark scheme fails", {OkFile("a", {good, bad})}, 1},
        {"the second file fails", {OkFile("a", {good}), OkFile("b", {bad})}, 1},
        {"unreadable", {unreadable}, 2},
        {"no colours", {empty}, 2},
        {"unreadable beats a failure", {OkFile("a", {bad}), unreadable}, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(check::CheckExitStatus(row.files), row.status) << row.name;
    }
}

// The status says whether colours could be read, not whether they are good. The scheme used below
// has navy links in black text, about 1.31:1 and so short of 3:1, and the file still counts as Ok.
TEST(CheckReport, StatusFromWhatWasRead) {
    struct Row {
        const char* name;
        reader::TextKind kind;
        bool withScheme;
        FileStatus status;
    };
    const Row rows[] = {
        {"page", reader::TextKind::Page, true, FileStatus::Ok},
        {"BODY tag", reader::TextKind::BodyTag, true, FileStatus::Ok},
        {"own output", reader::TextKind::ProgramOutput, true, FileStatus::Ok},
        {"nothing", reader::TextKind::Nothing, false, FileStatus::NoColours},
        {"one colour", reader::TextKind::SingleColour, false, FileStatus::NoColours},
        {"partial BODY tag", reader::TextKind::PartialBodyTag, false, FileStatus::NoColours},
    };
    for (const Row& row : rows) {
        reader::PageReading reading;
        reading.kind = row.kind;
        if (row.withScheme) {
            reading.schemes.push_back(Scheme(kWhite, kBlack, kNavy, kNavy, kNavy));
        }
        const FileCheck checked = check::CheckedFile("f.css", reading);
        EXPECT_EQ(checked.status, row.status) << row.name;
        EXPECT_EQ(checked.schemes.size(), row.withScheme ? 1U : 0U) << row.name;
        // Holds for these readings because they carry no notes. A reading with notes has a message
        // even when its status is Ok, as the next test shows.
        EXPECT_EQ(checked.message.empty(), row.status == FileStatus::Ok) << row.name;
    }
}

TEST(CheckReport, NotesAndRefusalsInTheMessage) {
    reader::PageReading linked;
    linked.kind = reader::TextKind::Page;
    linked.schemes.push_back(Scheme(kWhite, kBlack, kNavy, kNavy, kNavy));
    // Notes keep their order and are joined by "; ", each one opening with words for its kind.
    linked.notes = {{reader::ReadNote::Kind::RemoteNotFetched, "https://cdn.example/x.css"},
                    {reader::ReadNote::Kind::LinkedSheetRead, "theme.css"}};
    EXPECT_EQ(check::CheckedFile("p.html", linked).message,
              "remote, not fetched: https://cdn.example/x.css; linked sheet read: theme.css");

    // No scheme is added, so this becomes a refusal, and its message must name the colour that
    // stood in the way and say why.
    reader::PageReading transparent;
    transparent.offending = "#0000";
    transparent.offendingTransparent = true;
    const std::string message = check::CheckedFile("p.css", transparent).message;
    // Looks for fragments, which leaves the rest of the sentence free to change.
    EXPECT_NE(message.find("looked for"), std::string::npos) << message;
    EXPECT_NE(message.find("has transparency: #0000"), std::string::npos) << message;
}

// Gives each of the five places a different origin: a rule in the file, a composited style
// attribute, a rule from a linked sheet, a BODY attribute and the browser's default. The line is 0
// for the attributes, and the table prints no line number for them.
SchemeReading SourcedScheme() {
    SchemeReading scheme;
    scheme.page = {
        ByRule(kWhite, "body", 3),
        PageColour{
            kDarkGrey, {ColourSource::Kind::StyleAttribute, "body", 0, ""}, ColourNote::Composited},
        ByRule(kNavy, "a:link, a", 7, "theme.css"),
        PageColour{kNavy, {ColourSource::Kind::BodyAttribute, "VLINK", 0, ""}, ColourNote::None},
        Default(kNavy)};
    return scheme;
}

TEST(CheckReport, JsonShape) {
    SchemeReading dark = Scheme(kBlack, kWhite, kEnoughGrey, kEnoughGrey, kEnoughGrey);
    dark.switchUsed = "[data-theme=dark]";
    dark.focus = PageColour{
        kWhite, {ColourSource::Kind::Rule, "a:focus-visible", 9, ""}, ColourNote::Mapped};
    const std::vector<FileCheck> files = {
        OkFile("site/p.html", {SourcedScheme(), dark}),
        {"-", FileStatus::NoColours, "nothing", {}},
        {"gone.css", FileStatus::Unreadable, "missing", {}},
    };
    // Parsing first means that malformed output throws and fails the test, while key order and
    // white space in the text do not matter.
    const nlohmann::json json = nlohmann::json::parse(check::CheckJson(files));
    // json is const, and its operator[] requires the key to exist; at() throws on a missing one.
    // The size is asserted before the entries are indexed.
    ASSERT_EQ(json.at("files").size(), 3U);
    const nlohmann::json& page = json["files"][0];
    EXPECT_EQ(page["file"], "site/p.html");
    EXPECT_EQ(page["status"], "ok");
    EXPECT_EQ(page["message"], "");
    ASSERT_EQ(page["schemes"].size(), 2U);
    const nlohmann::json& light = page["schemes"][0];
    EXPECT_EQ(light["scheme"], "light");
    EXPECT_EQ(light["switch"], "");
    // Compares the whole object, so an added or missing key fails too. The empty file is written
    // out rather than left away.
    EXPECT_EQ(light["colours"]["background"],
              (nlohmann::json{
                  {"hex", "#FFFFFF"},
                  {"source", {{"kind", "rule"}, {"selector", "body"}, {"line", 3}, {"file", ""}}},
                  {"note", "none"}}));
    EXPECT_EQ(light["colours"]["text"]["source"]["kind"], "style-attribute");
    EXPECT_EQ(light["colours"]["text"]["note"], "composited");
    EXPECT_EQ(light["colours"]["link"]["source"]["file"], "theme.css");
    EXPECT_EQ(light["colours"]["link"]["source"]["selector"], "a:link, a");
    EXPECT_EQ(light["colours"]["visited"]["source"]["kind"], "body-attribute");
    EXPECT_EQ(light["colours"]["active"]["source"]["kind"], "browser-default");
    // A focus colour that is not set appears as null under its key, and the two focus pairs are
    // then missing from the list: five pairs, with link against text at index 4.
    EXPECT_TRUE(light["colours"]["focus"].is_null());
    ASSERT_EQ(light["pairs"].size(), 5U);
    EXPECT_EQ(light["pairs"][4]["colour"], "link");
    EXPECT_EQ(light["pairs"][4]["against"], "text");
    EXPECT_EQ(light["pairs"][4]["needed"], 3.0);
    EXPECT_TRUE(light["pairs"][0]["aa"].is_boolean());
    // The second scheme is reported as dark and names the switch that selected it. Its focus
    // colour brings the count to seven pairs.
    const nlohmann::json& darkJson = page["schemes"][1];
    EXPECT_EQ(darkJson["scheme"], "dark");
    EXPECT_EQ(darkJson["switch"], "[data-theme=dark]");
    EXPECT_EQ(darkJson["colours"]["focus"]["note"], "mapped");
    ASSERT_EQ(darkJson["pairs"].size(), 7U);
    // White on black is the largest ratio there is: 1.05 / 0.05 = 21.
    EXPECT_EQ(darkJson["pairs"][0]["ratio"], 21.0);
    EXPECT_EQ(darkJson["pairs"][6]["colour"], "focus");
    EXPECT_EQ(darkJson["pairs"][6]["against"], "link");
    EXPECT_EQ(json["files"][1]["status"], "no-colours");
    EXPECT_EQ(json["files"][2]["status"], "unreadable");
    EXPECT_EQ(json["files"][2]["message"], "missing");
    EXPECT_TRUE(json["files"][2]["schemes"].empty());
}

TEST(CheckReport, Table) {
    const std::vector<FileCheck> files = {
        OkFile("p.html", {SourcedScheme()}),
        {"gone.css", FileStatus::Unreadable, "missing", {}},
    };
    // The name column is as wide as "background" and the pair column as wide as "visited against
    // background", with two spaces after each. The heading says ok although the last pair fails,
    // since it reports the reading alone.
    EXPECT_EQ(check::CheckTable(files),
              "p.html: ok\n"
              "  light scheme\n"
              "    background  #FFFFFF  body, line 3\n"
              "    text        #333333  style=\"\" on body; composited over the background\n"
              "    link        #000080  a:link, a, line 7 (theme.css)\n"
              "    visited     #000080  VLINK on BODY\n"
              "    active      #000080  browser default\n"
              "    focus       not set\n"
              "    text against background     12.63:1  needs 4.5:1  pass\n"
              "    link against background     16.01:1  needs 4.5:1  pass\n"
              "    visited against background  16.01:1  needs 4.5:1  pass\n"
              "    active against background   16.01:1  needs 4.5:1  pass\n"
              "    link against text           1.27:1   needs 3:1    FAIL\n"
              "gone.css: unreadable (missing)\n");
}

// Every fixed text goes through the translation, its arguments are put in
// the translation's order, and the columns stay apart however long a
// translation is, counted in letters rather than bytes.
TEST(CheckReport, TableInTheReadersLanguage) {
    // The keys are the untranslated texts with their placeholders. Several translations swap %1
    // and %2, so filling in the arguments by position in the sentence would give "ligne body : 3".
    // Texts left out here, such as "active", must come through unchanged.
    const std::map<std::string, std::string> words = {
        {"light scheme", "thème clair"},
        {"background", "arrière-plan"},
        {"visited", "besuchter Link"},
        {"%1, line %2", "ligne %2 : %1"},
        {"%1 on BODY", "%1 an BODY"},
        {"composited over the background", "über den Hintergrund gelegt"},
        {"%1 against %2", "%2 / %1"},
        {"needs %1", "≥ %1"},
        {"pass", "ja"},
        {"FAIL", "nein"},
        {"ok", "gut"},
        {"not set", "—"},
    };
    const check::Translate translate = [&](const char* text) {
        const auto found = words.find(text);
        return found == words.end() ? std::string(text) : found->second;
    };
    // The pair column keeps its 26 letters and two spaces: "arrière-plan / text" has 19 letters
    // and gets nine spaces, where counting the two bytes of "è" would give eight. "arrière-plan /
    // besuchter Link" has 29, so it pushes its own row to the right and keeps the two spaces.
    EXPECT_EQ(check::CheckTable({OkFile("p.html", {SourcedScheme()})}, translate),
              "p.html: gut\n"
              "  thème clair\n"
              "    arrière-plan  #FFFFFF  ligne 3 : body\n"
              "    text        #333333  style=\"\" on body; über den Hintergrund gelegt\n"
              "    link        #000080  ligne 7 : a:link, a (theme.css)\n"
              "    besuchter Link  #000080  VLINK an BODY\n"
              "    active      #000080  browser default\n"
              "    focus       —\n"
              "    arrière-plan / text         12.63:1  ≥ 4.5:1      ja\n"
              "    arrière-plan / link         16.01:1  ≥ 4.5:1      ja\n"
              "    arrière-plan / besuchter Link  16.01:1  ≥ 4.5:1      ja\n"
              "    arrière-plan / active       16.01:1  ≥ 4.5:1      ja\n"
              "    text / link                 1.27:1   ≥ 3:1        nein\n");
}

} // namespace
