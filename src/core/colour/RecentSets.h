// The colour sets the user copied last, newest first, and how they are kept
// between runs: one line of text per set, under a format version.
#pragma once

#include "core/colour/Rgb.h"
#include "core/colour/Schemes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace colour {

// How many sets the list keeps.
inline constexpr std::size_t kRecentSetLimit = 10;

// The version of the kept list this program writes. A list written under a
// higher one comes from a newer program, whose entries this one may misread.
// Version 1 kept the five colours of each set alone; version 2 adds the focus
// colour and the dark set where there are any.
inline constexpr int kRecentSetsVersion = 2;

// One kept set: the five colours of the page, and what the both-scheme
// outputs add to them, the focus ring's colour and a dark set, when the set
// had them. A set kept under version 1, or recorded from the five colours
// alone, has no focus colour (nullopt) rather than a made-up one; whoever
// needs the whole pair chooses it then (ChooseFocusColour).
struct RecentSet {
    ColourSet light{};
    std::optional<Rgb> lightFocus = std::nullopt;
    std::optional<SchemeColours> dark = std::nullopt;

    friend bool operator==(const RecentSet&, const RecentSet&) = default;
};

// The set for a pair of schemes, focus colour included.
RecentSet RecentSetOf(const SchemePair& pair);

class RecentSets {
public:
    RecentSets() = default;
    // Newest first; repeats after the first and sets beyond the limit are dropped.
    explicit RecentSets(const std::vector<RecentSet>& newestFirst);

    // The set goes to the top; when it is in the list already it moves there,
    // and the oldest beyond the limit falls off. Sets that differ only in
    // their focus colour or dark set are different sets.
    void Record(const RecentSet& set);
    void Clear() { sets_.clear(); }

    [[nodiscard]] const std::vector<RecentSet>& Sets() const { return sets_; }

private:
    std::vector<RecentSet> sets_;
};

// The list to keep when other instances of the program share the file: the
// sets this run recorded and has not kept yet, newest first, above those the
// file holds now; a set in both stands where this run put it, and the oldest
// beyond the limit fall off.
RecentSets MergeRecentSets(const RecentSets& unsaved, const RecentSets& kept);

// One set as kept: the five colour texts in BODY tag order, one space apart,
// e.g. "#000000 #FFFFFF #0000FF #800080 #FF0000"; then the focus colour when
// there is one; then, when there is a dark set, " / " and its five colours
// and focus colour:
//   "#FFFFFF #000000 #0000FF #800080 #FF0000 #1A73E8 / #121212 ... #FDD663"
// The first form is the whole of version 1's.
std::string RecentSetText(const RecentSet& set);
// Exactly one of those forms (lower-case digits read too); nullopt for
// anything else.
std::optional<RecentSet> ParseRecentSetText(std::string_view text);

// What a kept list gives when read back.
struct KeptRecentSets {
    enum class Problem {
        None,    // read, or there was nothing kept
        Corrupt, // no readable version, a set that does not read, too many sets
        Newer,   // written under a version this program does not know
    };
    RecentSets sets;
    Problem problem = Problem::None;
};

// Reads a kept list from its version text and its set texts. Whenever the
// answer names a problem, its list is empty: a half-read list would hide
// what the user kept. `version` is nullopt when the store has none. Under
// version 1 only the five-colour form reads.
KeptRecentSets ReadKeptRecentSets(const std::optional<std::string>& version,
                                  const std::vector<std::string>& entries);

} // namespace colour
