#include "core/colour/RecentSets.h"

#include <algorithm>
#include <charconv>

namespace colour {

namespace {

constexpr char kSetSeparator = ' ';
constexpr std::size_t kColourTextLength = 7; // "#RRGGBB"

} // namespace

RecentSets::RecentSets(const std::vector<ColourSet>& newestFirst) {
    for (const ColourSet& colours : newestFirst) {
        if (sets_.size() == kRecentSetLimit) {
            break;
        }
        if (std::find(sets_.begin(), sets_.end(), colours) == sets_.end()) {
            sets_.push_back(colours);
        }
    }
}

void RecentSets::Record(const ColourSet& colours) {
    const auto found = std::find(sets_.begin(), sets_.end(), colours);
    if (found != sets_.end()) {
        std::rotate(sets_.begin(), found, found + 1);
        return;
    }
    sets_.insert(sets_.begin(), colours);
    if (sets_.size() > kRecentSetLimit) {
        sets_.resize(kRecentSetLimit);
    }
}

std::string RecentSetText(const ColourSet& colours) {
    std::string text;
    for (const Rgb& colour : colours) {
        if (!text.empty()) {
            text.push_back(kSetSeparator);
        }
        text += ColourText(colour);
    }
    return text;
}

std::optional<ColourSet> ParseRecentSetText(std::string_view text) {
    constexpr std::size_t kLength = kAttributeCount * (kColourTextLength + 1) - 1;
    if (text.size() != kLength) {
        return std::nullopt;
    }
    ColourSet colours;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        const std::size_t at = i * (kColourTextLength + 1);
        if (i > 0 && text[at - 1] != kSetSeparator) {
            return std::nullopt;
        }
        const std::optional<Rgb> colour = ParseColourText(text.substr(at, kColourTextLength));
        if (!colour) {
            return std::nullopt;
        }
        colours[i] = *colour;
    }
    return colours;
}

KeptRecentSets ReadKeptRecentSets(const std::optional<std::string>& version,
                                  const std::vector<std::string>& entries) {
    using Problem = KeptRecentSets::Problem;
    if (!version) {
        // Nothing kept yet is no problem; sets without a version are.
        return {{}, entries.empty() ? Problem::None : Problem::Corrupt};
    }
    int number = 0;
    const char* end = version->data() + version->size();
    const auto [stop, error] = std::from_chars(version->data(), end, number);
    if (error != std::errc() || stop != end || number < 1) {
        return {{}, Problem::Corrupt};
    }
    if (number > kRecentSetsVersion) {
        return {{}, Problem::Newer};
    }
    if (entries.size() > kRecentSetLimit) {
        return {{}, Problem::Corrupt};
    }
    std::vector<ColourSet> sets;
    for (const std::string& entry : entries) {
        const std::optional<ColourSet> colours = ParseRecentSetText(entry);
        if (!colours) {
            return {{}, Problem::Corrupt};
        }
        sets.push_back(*colours);
    }
    return {RecentSets(sets), Problem::None};
}

} // namespace colour
