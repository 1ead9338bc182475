/*
 * Runs the file reader and the sheet loader against real files in a temporary folder that SetUp
 * makes and TearDown deletes. Write puts a file there and returns its path, which goes either
 * straight to ReadFileText or, as the page's path, to LocalSheetLoader. The loader that comes back
 * takes an address and the sheet holding it, empty for the page itself, and yields a path and text
 * or nothing. The last test hands such a loader to ReadPastedText, so the lookups are driven by a
 * parsed page.
 */
#include "core/files/FileText.h"

#include "NotRegularPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using files::FileText;

// A folder of its own for each test, removed after it.
class FileTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("pallux-files-" + std::to_string(std::random_device()()));
        // create_directory returns false for a folder that already exists, so a clash of random
        // names fails here, and GoogleTest skips the test body after a fatal failure in SetUp.
        ASSERT_TRUE(fs::create_directory(folder_)) << folder_;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) const {
        const fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        // Binary mode keeps a line feed as one byte on Windows, so sizes match the literal. The
        // temporary stream closes at the end of this statement, so the text is written out before
        // the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        // As the system writes paths: with backslashes on Windows.
        return fs::path(path).make_preferred().string();
    }

    fs::path folder_;
};

TEST_F(FileTextTest, WhatIsReadAndWhatIsRefused) {
    const std::string page = Write("page.css", "body { color: #333 }");
    const NotRegularPaths notRegular(folder_);
    // With no paths the loop below would add no rows, and the refusals would pass untested.
    ASSERT_FALSE(notRegular.Paths().empty());
    struct Row {
        const char* name;
        std::string path;
        std::size_t mostBytes;
        FileText::Outcome outcome;
        std::string text;
    };
    // The page text is 20 bytes long: a bound of 20 still reads it, while 19 gives TooBig with no
    // text at all rather than the first 19 bytes.
    std::vector<Row> rows = {
        {"regular file", page, 100, FileText::Outcome::Read, "body { color: #333 }"},
        {"exactly at the bound", page, 20, FileText::Outcome::Read, "body { color: #333 }"},
        {"one byte over", page, 19, FileText::Outcome::TooBig, ""},
        {"missing", (folder_ / "gone.css").string(), 100, FileText::Outcome::Missing, ""},
        {"folder", folder_.string(), 100, FileText::Outcome::NotRegular, ""},
    };
    // Opening a pipe with no writer must neither wait nor read it.
    for (const NotRegularPaths::Named& path : notRegular.Paths()) {
        rows.push_back({path.name, path.path, 100, FileText::Outcome::NotRegular, ""});
    }
    for (const Row& row : rows) {
        const FileText read = files::ReadFileText(row.path, row.mostBytes);
        EXPECT_EQ(read.outcome, row.outcome) << row.name;
        EXPECT_EQ(read.text, row.text) << row.name;
    }
}

TEST_F(FileTextTest, LinkedSheetsAreLocalAndRelative) {
    const std::string page = Write("site/page.html", "<link rel=stylesheet href=a.css>");
    Write("site/a.css", "A");
    Write("site/css/b.css", "B");
    Write("site/css/my sheet.css", "S");
    Write("site/theme.css", "T");
    Write("c.css", "C");
    // The file exists, so its row shows a refusal for being absolute, not for being missing.
    const std::string absolute = Write("d.css", "D");
    const reader::SheetLoader load = files::LocalSheetLoader(page);
    struct Row {
        const char* name;
        std::string address;
        std::string linkingSheet;
        std::optional<reader::LinkedSheet> sheet;
    };
    // Results are named relative to the page's folder: b.css linked from css/x.css comes back as
    // css/b.css. No css/x.css is written in this test, so the linking sheet matters just for its
    // folder. From there a.css means css/a.css, which does not exist, and the row expects nothing
    // although site/a.css is there.
    const Row rows[] = {
        {"beside the page", "a.css", "", reader::LinkedSheet{"a.css", "A"}},
        {"in a folder below", "css/b.css", "", reader::LinkedSheet{"css/b.css", "B"}},
        {"in the folder above", "../c.css", "", reader::LinkedSheet{"../c.css", "C"}},
        {"dot segments", "./css/../a.css", "", reader::LinkedSheet{"a.css", "A"}},
        {"query and fragment dropped", "a.css?v=3#x", "", reader::LinkedSheet{"a.css", "A"}},
        {"percent-encoded space", "css/my%20sheet.css", "",
         reader::LinkedSheet{"css/my sheet.css", "S"}},
        {"stray percent kept", "a%2.css", "", std::nullopt},
        {"beside the linking sheet", "b.css", "css/x.css", reader::LinkedSheet{"css/b.css", "B"}},
        {"above the linking sheet", "../theme.css", "css/x.css",
         reader::LinkedSheet{"theme.css", "T"}},
        {"not beside the page for a linked sheet", "a.css", "css/x.css", std::nullopt},
        {"encoded NUL", "a.css%00.txt", "", std::nullopt},
        {"missing", "gone.css", "", std::nullopt},
        {"folder", "css/", "", std::nullopt},
        {"absolute path", absolute, "", std::nullopt},
        {"https", "https://cdn.example/a.css", "", std::nullopt},
        {"host without a scheme", "//cdn.example/a.css", "", std::nullopt},
        {"file address", "file:a.css", "", std::nullopt},
        {"data address", "data:text/css,body{}", "", std::nullopt},
        {"empty", "", "", std::nullopt},
    };
    for (const Row& row : rows) {
        const std::optional<reader::LinkedSheet> sheet = load(row.address, row.linkingSheet);
        // Fatal, because the comparisons below dereference row.sheet after testing sheet alone.
        ASSERT_EQ(sheet.has_value(), row.sheet.has_value()) << row.name;
        if (sheet) {
            EXPECT_EQ(sheet->path, row.sheet->path) << row.name;
            EXPECT_EQ(sheet->text, row.sheet->text) << row.name;
        }
    }
}

// The whole route: a page, its linked sheet in a folder, and that sheet's
// own imports found beside it, a cycle among them read once.
TEST_F(FileTextTest, ImportsResolveBesideTheSheetThatHoldsThem) {
    const std::string html = "<link rel=stylesheet href=css/x.css><body>";
    const std::string page = Write("page.html", html);
    Write("css/x.css", "@import \"colours.css\";\nbody { background: #FFFFFF }");
    Write("css/colours.css", "@import url(x.css);\nbody { color: #123456 }");
    // What a wrong resolution would find, beside the page.
    Write("colours.css", "body { color: #FF0000 }");
    const reader::PageReading reading = reader::ReadPastedText(html, files::LocalSheetLoader(page));
    ASSERT_EQ(reading.kind, reader::TextKind::Page);
    const reader::PageColour& text =
        reading.schemes.at(0).page[colour::IndexOf(colour::Attribute::Text)];
    EXPECT_EQ(text.rgb, (colour::Rgb{0x12, 0x34, 0x56}));
    EXPECT_EQ(text.source.file, "css/colours.css");
    EXPECT_EQ(text.source.line, 2U);
    // In reading order, the importing sheet first. A sheet read twice through the cycle would add
    // a third note.
    const std::vector<reader::ReadNote> notes = {
        {reader::ReadNote::Kind::LinkedSheetRead, "css/x.css"},
        {reader::ReadNote::Kind::LinkedSheetRead, "css/colours.css"},
    };
    EXPECT_EQ(reading.notes, notes);
}

} // namespace
