#include "core/help/HelpTopics.h"

#include <algorithm>

namespace help {

std::string TopicIdentifier(int topic) {
    return "context." + std::to_string(topic);
}

std::string CollectionFileFor(std::string_view bareName) {
    constexpr std::string_view kExtension = ".hlp";
    if (bareName.size() <= kExtension.size() || !bareName.ends_with(kExtension)) {
        return {};
    }
    const std::string_view stem = bareName.substr(0, bareName.size() - kExtension.size());
    // A bare name only: nothing that could reach another folder.
    const bool plain = std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
    return plain ? std::string(stem) + ".qhc" : std::string();
}

} // namespace help
