#include "core/colour/RecentSets.h"

#include "RgbPrint.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using colour::ColourSet;
using colour::KeptRecentSets;
using colour::RecentSet;
using colour::RecentSets;
using colour::Rgb;
using colour::SchemeColours;
using Problem = KeptRecentSets::Problem;

// Set number n: a background of grey n, so sets tell apart at a glance.
RecentSet SetNumber(int n) {
    return {{Rgb{n, n, n}, Rgb{255, 255, 255}, Rgb{0, 0, 255}, Rgb{128, 0, 128}, Rgb{255, 0, 0}}};
}

// The list as the numbers of its sets, newest first: "3 1 2".
std::string Numbers(const RecentSets& recent) {
    std::string shown;
    for (const RecentSet& set : recent.Sets()) {
        shown += (shown.empty() ? "" : " ") + std::to_string(set.light[0].red);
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

// Two instances share the file: what one recorded since its last save goes
// above what the file holds now.
TEST(RecentSets, MergeWithTheKeptList) {
    struct Row {
        const char* name;
        std::vector<int> unsaved; // this run's, newest first
        std::vector<int> kept;    // the file's now, newest first
        const char* merged;
    };
    const Row rows[] = {
        {"nothing either side", {}, {}, ""},
        {"nothing kept yet", {2, 1}, {}, "2 1"},
        {"nothing new: the file's list as it is", {}, {7, 8}, "7 8"},
        {"this run's above the other's", {2, 1}, {7, 8}, "2 1 7 8"},
        {"a set in both stands where this run put it", {8, 1}, {7, 8, 9}, "8 1 7 9"},
        {"the same sets in another order: this run's order", {1, 2}, {2, 1}, "1 2"},
        {"ten at most, the file's oldest fall off",
         {1, 2, 3},
         {11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         "1 2 3 11 12 13 14 15 16 17"},
        {"ten new push every kept one out",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {11, 12},
         "1 2 3 4 5 6 7 8 9 10"},
    };
    for (const Row& row : rows) {
        std::vector<RecentSet> unsaved;
        std::vector<RecentSet> kept;
        for (int n : row.unsaved) {
            unsaved.push_back(SetNumber(n));
        }
        for (int n : row.kept) {
            kept.push_back(SetNumber(n));
        }
        EXPECT_EQ(Numbers(colour::MergeRecentSets(RecentSets(unsaved), RecentSets(kept))),
                  row.merged)
            << row.name;
    }
}

TEST(RecentSets, TextOfASet) {
    const ColourSet set = {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{10, 128, 255}, Rgb{128, 0, 128},
                           Rgb{255, 0, 0}};
    const std::string text = "#000000 #FFFFFF #0A80FF #800080 #FF0000";
    EXPECT_EQ(colour::RecentSetText(RecentSet{set}), text);
    EXPECT_EQ(colour::ParseRecentSetText(text), RecentSet{set});
    EXPECT_EQ(colour::ParseRecentSetText("#000000 #ffffff #0a80ff #800080 #ff0000"),
              RecentSet{set});

    const char* rejected[] = {
        "",
        "#000000 #FFFFFF #0A80FF #800080",                         // four
        "#000000 #FFFFFF #0A80FF #800080 #FF0000 ",                // a space after
        " #000000 #FFFFFF #0A80FF #800080 #FF0000",                // a space before
        "#000000,#FFFFFF,#0A80FF,#800080,#FF0000",                 // other separator
        "#000000 #FFFFFF #0A80FF #800080 #FF000G",                 // not hex
        "#000000  #FFFFF #0A80FF #800080 #FF0000",                 // right length, wrong places
        "#000000 #FFFFFF #0A80FF #800080 #FF0000 #000000 #000000", // seven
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
        {"a newer program's list", "3", {one}, Problem::Newer, ""},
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

TEST(RecentSets, TextOfASetWithItsFocusAndDarkSet) {
    const ColourSet light = {Rgb{255, 255, 255}, Rgb{0, 0, 0}, Rgb{0, 0, 255}, Rgb{128, 0, 128},
                             Rgb{255, 0, 0}};
    const SchemeColours dark = {{Rgb{18, 18, 18}, Rgb{232, 232, 232}, Rgb{138, 180, 248},
                                 Rgb{197, 138, 249}, Rgb{255, 138, 128}},
                                Rgb{253, 214, 99}};
    const Rgb focus{26, 115, 232};
    const struct {
        const char* name;
        RecentSet set;
        const char* text;
    } rows[] = {
        {"focus", {light, focus, std::nullopt}, "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8"},
        {"focus and dark set",
         {light, focus, dark},
         "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8 / "
         "#121212 #E8E8E8 #8AB4F8 #C58AF9 #FF8A80 #FDD663"},
        {"dark set, light focus unknown",
         {light, std::nullopt, dark},
         "#FFFFFF #000000 #0000FF #800080 #FF0000 / #121212 #E8E8E8 #8AB4F8 #C58AF9 #FF8A80 "
         "#FDD663"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(colour::RecentSetText(row.set), row.text) << row.name;
        EXPECT_EQ(colour::ParseRecentSetText(row.text), row.set) << row.name;
    }
    EXPECT_EQ(colour::RecentSetOf({{light, focus}, dark}), (RecentSet{light, focus, dark}));
    EXPECT_EQ(colour::RecentSetOf({{light, focus}, std::nullopt}),
              (RecentSet{light, focus, std::nullopt}));

    const char* rejected[] = {
        // the dark set without its focus colour
        "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8 / #121212 #E8E8E8 #8AB4F8 #C58AF9 #FF8A80",
        // a separator without a dark set
        "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8 / ",
        // the separator without its spaces
        "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8/#121212 #E8E8E8 #8AB4F8 #C58AF9 "
        "#FF8A80 #FDD663",
        // two dark sets
        "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8 / #121212 #E8E8E8 #8AB4F8 #C58AF9 "
        "#FF8A80 #FDD663 / #121212 #E8E8E8 #8AB4F8 #C58AF9 #FF8A80 #FDD663",
        // a dark colour that is no colour
        "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8 / #121212 #E8E8E8 #8AB4F8 #C58AF9 "
        "#FF8A80 #FDD66G",
    };
    for (const char* text : rejected) {
        EXPECT_EQ(colour::ParseRecentSetText(text), std::nullopt) << text;
    }
}

TEST(RecentSets, SetsThatDifferInFocusOrDarkSetAreKeptApart) {
    RecentSet withFocus = SetNumber(1);
    withFocus.lightFocus = Rgb{1, 2, 3};
    RecentSet withDark = withFocus;
    withDark.dark = SchemeColours{SetNumber(9).light, Rgb{4, 5, 6}};
    RecentSets recent;
    for (const RecentSet& set : {SetNumber(1), withFocus, withDark, withFocus}) {
        recent.Record(set);
    }
    ASSERT_EQ(recent.Sets().size(), 3U);
    EXPECT_EQ(recent.Sets()[0], withFocus);
    EXPECT_EQ(recent.Sets()[1], withDark);
    EXPECT_EQ(recent.Sets()[2], SetNumber(1));
}

TEST(RecentSets, ReadingAKeptListOfBothVersions) {
    const std::string five = colour::RecentSetText(SetNumber(1));
    RecentSet both = SetNumber(2);
    both.lightFocus = Rgb{1, 2, 3};
    both.dark = SchemeColours{SetNumber(3).light, Rgb{4, 5, 6}};
    const std::string full = colour::RecentSetText(both);
    struct Row {
        const char* name;
        const char* version;
        std::vector<std::string> entries;
        Problem problem;
        std::vector<RecentSet> sets;
    };
    const Row rows[] = {
        {"version 1: the five colours", "1", {five}, Problem::None, {SetNumber(1)}},
        {"version 1 never wrote a focus or a dark set", "1", {five, full}, Problem::Corrupt, {}},
        {"version 2: both forms", "2", {full, five}, Problem::None, {both, SetNumber(1)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const KeptRecentSets kept = colour::ReadKeptRecentSets(row.version, row.entries);
        EXPECT_EQ(kept.problem, row.problem);
        EXPECT_EQ(kept.sets.Sets(), row.sets);
    }
}

} // namespace
