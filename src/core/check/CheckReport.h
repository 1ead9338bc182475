// What `htmlpallux --check` says about each file: its page colours in each
// scheme, where each came from, and the WCAG 2 verdict of every pair the
// contrast window rates, as a table for people or as JSON for scripts.
#pragma once

#include "core/colour/Schemes.h"
#include "core/read/PageRead.h"

#include <functional>
#include <string>
#include <vector>

namespace check {

// A fixed text of the table in the reader's language; `text` is the English
// the sources give, in the translators' context kTableContext. None keeps
// the English.
using Translate = std::function<std::string(const char* text)>;
inline constexpr const char* kTableContext = "CheckTable";

enum class FileStatus { Ok, Unreadable, NoColours };

// One file's outcome. `message` says why a file was not read or held no
// page colours, and otherwise what the reader noted (links not followed).
struct FileCheck {
    std::string file;
    FileStatus status = FileStatus::Ok;
    std::string message;
    std::vector<reader::SchemeReading> schemes;
};

// The file's outcome from what the reader found: a BODY tag, a page or one
// of the program's outputs has page colours; anything else has none. The
// message is in the language `translate` gives: English for the JSON.
FileCheck CheckedFile(std::string file, const reader::PageReading& reading,
                      const Translate& translate = {});

// One rated pair: `colour` against `against`, and whether it reaches AA.
struct PairVerdict {
    colour::SchemeColour colour = colour::SchemeColour::Text;
    colour::SchemeColour against = colour::SchemeColour::Background;
    double ratio = 1.0;
    double needed = 1.0;
    bool aa = false;
};

// The contrast window's pairs: text and each link colour on the background,
// the link against the text, and the focus ring on the background and
// against the link where the page sets a ring.
std::vector<PairVerdict> JudgePairs(const reader::SchemeReading& scheme);

// The table for people, its fixed texts through `translate`; the JSON's keys
// and values are fixed.
std::string CheckTable(const std::vector<FileCheck>& files, const Translate& translate = {});
std::string CheckJson(const std::vector<FileCheck>& files);

// 0 when every pair of every file passes AA, 1 when one fails, 2 when a file
// could not be read or holds no page colours.
int CheckExitStatus(const std::vector<FileCheck>& files);

} // namespace check
