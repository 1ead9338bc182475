#include "core/colour/RecentSets.h"

#include "core/colour/CssColours.h"

#include <algorithm>
#include <charconv>

namespace colour {

namespace {

constexpr char kSetSeparator = ' ';
constexpr std::string_view kDarkSeparator = " / ";
constexpr std::size_t kColourTextLength = 7; // "#RRGGBB"
constexpr int kFiveColoursVersion = 1;

// "#RRGGBB #RRGGBB ...", the colours one space apart.
template <typename Colours> std::string ColoursText(const Colours& colours) {
    std::string text;
    for (const Rgb& colour : colours) {
        if (!text.empty()) {
            text.push_back(kSetSeparator);
        }
        text += ColourText(colour);
    }
    return text;
}

// Exactly `count` colour texts one space apart; nullopt for anything else.
std::optional<std::vector<Rgb>> ParseColours(std::string_view text, std::size_t count) {
    if (text.size() != count * (kColourTextLength + 1) - 1) {
        return std::nullopt;
    }
    std::vector<Rgb> colours;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * (kColourTextLength + 1);
        if (i > 0 && text[at - 1] != kSetSeparator) {
            return std::nullopt;
        }
        const std::optional<Rgb> colour = ParseColourText(text.substr(at, kColourTextLength));
        if (!colour) {
            return std::nullopt;
        }
        colours.push_back(*colour);
    }
    return colours;
}

ColourSet FirstFive(const std::vector<Rgb>& colours) {
    ColourSet set;
    std::copy_n(colours.begin(), kAttributeCount, set.begin());
    return set;
}

} // namespace

RecentSet RecentSetOf(const SchemePair& pair) {
    return {pair.light.page, pair.light.focus, pair.dark};
}

RecentSets::RecentSets(const std::vector<RecentSet>& newestFirst) {
    for (const RecentSet& set : newestFirst) {
        if (sets_.size() == kRecentSetLimit) {
            break;
        }
        if (std::find(sets_.begin(), sets_.end(), set) == sets_.end()) {
            sets_.push_back(set);
        }
    }
}

void RecentSets::Record(const RecentSet& set) {
    const auto found = std::find(sets_.begin(), sets_.end(), set);
    if (found != sets_.end()) {
        std::rotate(sets_.begin(), found, found + 1);
        return;
    }
    sets_.insert(sets_.begin(), set);
    if (sets_.size() > kRecentSetLimit) {
        sets_.resize(kRecentSetLimit);
    }
}

RecentSets MergeRecentSets(const RecentSets& unsaved, const RecentSets& kept) {
    std::vector<RecentSet> newestFirst = unsaved.Sets();
    newestFirst.insert(newestFirst.end(), kept.Sets().begin(), kept.Sets().end());
    return RecentSets(newestFirst);
}

std::string RecentSetText(const RecentSet& set) {
    std::string text = ColoursText(set.light);
    if (set.lightFocus) {
        text += kSetSeparator + ColourText(*set.lightFocus);
    }
    if (set.dark) {
        text += kDarkSeparator;
        text += ColoursText(set.dark->page);
        text += kSetSeparator + ColourText(set.dark->focus);
    }
    return text;
}

std::optional<RecentSet> ParseRecentSetText(std::string_view text) {
    const std::size_t separator = text.find(kDarkSeparator);
    const std::string_view lightText = text.substr(0, separator);
    RecentSet set;
    if (const auto five = ParseColours(lightText, kAttributeCount)) {
        set.light = FirstFive(*five);
    } else if (const auto six = ParseColours(lightText, kSchemeColourCount)) {
        set.light = FirstFive(*six);
        set.lightFocus = (*six)[kAttributeCount];
    } else {
        return std::nullopt;
    }
    if (separator != std::string_view::npos) {
        const auto dark =
            ParseColours(text.substr(separator + kDarkSeparator.size()), kSchemeColourCount);
        if (!dark) {
            return std::nullopt;
        }
        set.dark = SchemeColours{FirstFive(*dark), (*dark)[kAttributeCount]};
    }
    return set;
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
    std::vector<RecentSet> sets;
    for (const std::string& entry : entries) {
        const std::optional<RecentSet> set = ParseRecentSetText(entry);
        // Version 1 wrote the five colours alone; more is not its writing.
        if (!set || (number == kFiveColoursVersion && (set->lightFocus || set->dark))) {
            return {{}, Problem::Corrupt};
        }
        sets.push_back(*set);
    }
    return {RecentSets(sets), Problem::None};
}

} // namespace colour
