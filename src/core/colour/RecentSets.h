// The colour sets the user copied last, newest first, and how they are kept
// between runs: one line of text per set, under a format version.
#pragma once

#include "core/colour/Rgb.h"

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
inline constexpr int kRecentSetsVersion = 1;

class RecentSets {
public:
    RecentSets() = default;
    // Newest first; repeats after the first and sets beyond the limit are dropped.
    explicit RecentSets(const std::vector<ColourSet>& newestFirst);

    // The set goes to the top; when it is in the list already it moves there,
    // and the oldest beyond the limit falls off.
    void Record(const ColourSet& colours);
    void Clear() { sets_.clear(); }

    [[nodiscard]] const std::vector<ColourSet>& Sets() const { return sets_; }

private:
    std::vector<ColourSet> sets_;
};

// One set as kept and shown: the five colour texts in BODY tag order, one
// space apart, e.g. "#000000 #FFFFFF #0000FF #800080 #FF0000".
std::string RecentSetText(const ColourSet& colours);
// Exactly that form (lower-case digits read too); nullopt for anything else.
std::optional<ColourSet> ParseRecentSetText(std::string_view text);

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
// what the user kept. `version` is nullopt when the store has none.
KeptRecentSets ReadKeptRecentSets(const std::optional<std::string>& version,
                                  const std::vector<std::string>& entries);

} // namespace colour
