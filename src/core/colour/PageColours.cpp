#include "core/colour/PageColours.h"

#include "core/markup/Markup.h"

#include <utility>

namespace colour {

namespace {

std::size_t IndexOf(Attribute attribute) {
    return static_cast<std::size_t>(attribute);
}

} // namespace

std::string BuildBodyTag(const StoredColourTexts& texts) {
    using markup::kFragments;
    const auto quote = kFragments[1];
    // Fragment 0 opens the background, fragments 2..5 the other four; the
    // attribute quote closes each value and fragment 6 ends the tag.
    return markup::Concat(kFragments[0], texts[0], quote, kFragments[2], texts[1], quote,
                          kFragments[3], texts[2], quote, kFragments[4], texts[3], quote,
                          kFragments[5], texts[4], quote, kFragments[6]);
}

PageColours::PageColours()
    : stored_{kInitialBackgroundText, kInitialForegroundText, kInitialForegroundText,
              kInitialForegroundText, kInitialForegroundText} {}

void PageColours::ApplyToSelected(std::string colourText) {
    stored_[IndexOf(selected_)] = std::move(colourText);
}

const std::string& PageColours::Stored(Attribute attribute) const {
    return stored_[IndexOf(attribute)];
}

} // namespace colour
