// The kept list of recent colour sets, as read from its file: the first line
// is the version ("-" for none), each further line a set. What reads is
// written back the same, and a list read and written reads back to itself.
#include "FuzzCheck.h"
#include "core/colour/RecentSets.h"
#include "core/colour/StyleSheetText.h"

#include <optional>
#include <string>
#include <vector>

using colour::KeptRecentSets;
using colour::RecentSet;

namespace {

constexpr std::string_view kNoVersion = "-";

bool InRange(const RecentSet& set) {
    return fuzz::AllInRange(set.light) && (!set.lightFocus || fuzz::InRange(*set.lightFocus)) &&
           (!set.dark || (fuzz::AllInRange(set.dark->page) && fuzz::InRange(set.dark->focus)));
}

void CheckEntry(std::string_view entry) {
    const std::optional<RecentSet> set = colour::ParseRecentSetText(entry);
    if (!set) {
        return;
    }
    fuzz::Require(InRange(*set), "channels are 0..255");
    const std::string written = colour::RecentSetText(*set);
    // Only the hex digits' case may differ from what was read.
    fuzz::Require(colour::sheet::SameIgnoringCase(written, entry), "a set reads only as written");
    fuzz::Require(colour::ParseRecentSetText(written) == set, "a set written reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines = fuzz::Lines(fuzz::TextOf(data, size));
    std::optional<std::string> version;
    if (!lines.empty()) {
        if (lines.front() != kNoVersion) {
            version = lines.front();
        }
        lines.erase(lines.begin());
    }
    for (const std::string& entry : lines) {
        CheckEntry(entry);
    }

    const KeptRecentSets kept = colour::ReadKeptRecentSets(version, lines);
    const std::vector<RecentSet>& sets = kept.sets.Sets();
    fuzz::Require(kept.problem == KeptRecentSets::Problem::None || sets.empty(),
                  "a list with a problem is empty");
    fuzz::Require(sets.size() <= colour::kRecentSetLimit, "the list keeps at most its limit");

    std::vector<std::string> written;
    for (const RecentSet& set : sets) {
        fuzz::Require(InRange(set), "channels are 0..255");
        written.push_back(colour::RecentSetText(set));
    }
    const KeptRecentSets again =
        colour::ReadKeptRecentSets(std::to_string(colour::kRecentSetsVersion), written);
    fuzz::Require(again.problem == KeptRecentSets::Problem::None, "a list written reads back");
    fuzz::Require(again.sets.Sets() == sets, "a list written reads back to the same sets");
    return 0;
}
