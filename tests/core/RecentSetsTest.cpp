#include "core/colour/RecentSets.h"

#include "RgbPrint.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using colour::ColourSet;
using colour::KeptRecentSets;
using colour::RecentSets;
using colour::Rgb;
using Problem = KeptRecentSets::Problem;

// Set number n: a background of grey n, so sets tell apart at a glance.
ColourSet SetNumber(int n) {
    return {Rgb{n, n, n}, Rgb{255, 255, 255}, Rgb{0, 0, 255}, Rgb{128, 0, 128}, Rgb{255, 0, 0}};
}

// The list as the numbers of its sets, newest first: "3 1 2".
std::string Numbers(const RecentSets& recent) {
    std::string shown;
    for (const ColourSet& colours : recent.Sets()) {
        shown += (shown.empty() ? "" : " ") + std::to_string(colours[0].red);
    }
    return shown;
}

TEST(RecentSets, RecordKeepsTheNewestTenWithoutRepeats) {
    struct Row {
        const char* name;
        std::vector<int> copied; // in the order the user copied them
        const char* list;        // newest first
    };
    const Row rows[] = {
        {"nothing yet", {}, ""},
        {"newest first", {1, 2, 3}, "3 2 1"},
        {"a repeat moves to the top", {1, 2, 3, 1}, "1 3 2"},
        {"the top repeated stays alone", {1, 2, 2, 2}, "2 1"},
        {"ten fit", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "10 9 8 7 6 5 4 3 2 1"},
        {"the eleventh pushes the oldest out",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         "11 10 9 8 7 6 5 4 3 2"},
        {"a repeat of the oldest in a full list drops nothing",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1},
         "1 10 9 8 7 6 5 4 3 2"},
    };
    for (const Row& row : rows) {
        RecentSets recent;
        for (int n : row.copied) {
            recent.Record(SetNumber(n));
        }
        EXPECT_EQ(Numbers(recent), row.list) << row.name;
    }

    RecentSets full({SetNumber(1), SetNumber(2)});
    full.Clear();
    EXPECT_TRUE(full.Sets().empty());
}

TEST(RecentSets, TextOfASet) {
    const ColourSet set = {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{10, 128, 255}, Rgb{128, 0, 128},
                           Rgb{255, 0, 0}};
    const std::string text = "#000000 #FFFFFF #0A80FF #800080 #FF0000";
    EXPECT_EQ(colour::RecentSetText(set), text);
    EXPECT_EQ(colour::ParseRecentSetText(text), set);
    EXPECT_EQ(colour::ParseRecentSetText("#000000 #ffffff #0a80ff #800080 #ff0000"), set);

    const char* rejected[] = {
        "",
        "#000000 #FFFFFF #0A80FF #800080",                // four
        "#000000 #FFFFFF #0A80FF #800080 #FF0000 ",       // a space after
        " #000000 #FFFFFF #0A80FF #800080 #FF0000",       // a space before
        "#000000,#FFFFFF,#0A80FF,#800080,#FF0000",        // other separator
        "#000000 #FFFFFF #0A80FF #800080 #FF000G",        // not hex
        "#000000  #FFFFF #0A80FF #800080 #FF0000",        // right length, wrong places
        "#000000 #FFFFFF #0A80FF #800080 #FF0000 #000000" // six
    };
    for (const char* text : rejected) {
        EXPECT_EQ(colour::ParseRecentSetText(text), std::nullopt) << text;
    }
}

TEST(RecentSets, ReadingAKeptList) {
    const std::string one = colour::RecentSetText(SetNumber(1));
    const std::string two = colour::RecentSetText(SetNumber(2));
    std::vector<std::string> eleven;
    for (int n = 1; n <= 11; ++n) {
        eleven.push_back(colour::RecentSetText(SetNumber(n)));
    }
    struct Row {
        const char* name;
        std::optional<std::string> version;
        std::vector<std::string> entries;
        Problem problem;
        const char* list;
    };
    const Row rows[] = {
        {"nothing kept yet", std::nullopt, {}, Problem::None, ""},
        {"an empty list", "1", {}, Problem::None, ""},
        {"two sets, order kept", "1", {two, one}, Problem::None, "2 1"},
        {"a repeat is read once", "1", {two, one, two}, Problem::None, "2 1"},
        {"sets without a version", std::nullopt, {one}, Problem::Corrupt, ""},
        {"a version that is no number", "one", {one}, Problem::Corrupt, ""},
        {"a version with more after it", "1x", {one}, Problem::Corrupt, ""},
        {"version zero", "0", {one}, Problem::Corrupt, ""},
        {"a negative version", "-1", {one}, Problem::Corrupt, ""},
        {"a set that does not read", "1", {one, "#12345"}, Problem::Corrupt, ""},
        {"more sets than ever written", "1", eleven, Problem::Corrupt, ""},
        {"a newer program's list", "2", {one}, Problem::Newer, ""},
        {"a newer program's list of another shape", "7", {"anything"}, Problem::Newer, ""},
        {"a version too large for a number", "99999999999999999999", {one}, Problem::Corrupt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const KeptRecentSets kept = colour::ReadKeptRecentSets(row.version, row.entries);
        EXPECT_EQ(kept.problem, row.problem);
        EXPECT_EQ(Numbers(kept.sets), row.list);
    }
}

} // namespace
