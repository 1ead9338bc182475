#include "core/colour/PageColours.h"

#include "core/markup/Markup.h"

namespace colour {

std::string BuildBodyTag(const StoredColourTexts& texts) {
    using markup::kFragments;
    const auto quote = kFragments[1];
    // Fragment 0 opens the background, fragments 2..5 the other four; the
    // attribute quote closes each value and fragment 6 ends the tag.
    return markup::Concat(kFragments[0], texts[0], quote, kFragments[2], texts[1], quote,
                          kFragments[3], texts[2], quote, kFragments[4], texts[3], quote,
                          kFragments[5], texts[4], quote, kFragments[6]);
}

void PageColours::Choose(Rgb colour) {
    chosen_ = colour;
    chosenWide_ = P3Of(colour);
}

void PageColours::ChooseWide(P3Colour colour) {
    chosenWide_ = colour;
    chosen_ = SrgbFallbackOf(colour);
}

void PageColours::ApplyChosen() {
    colours_[IndexOf(selected_)] = chosen_;
    wide_[IndexOf(selected_)] = chosenWide_;
}

void PageColours::SetAll(const ColourSet& colours) {
    colours_ = colours;
    wide_ = P3Of(colours);
    chosen_ = colours_[IndexOf(selected_)];
    chosenWide_ = wide_[IndexOf(selected_)];
}

void PageColours::SetAll(const ColourSet& colours, const P3Set& wide) {
    colours_ = colours;
    wide_ = wide;
    chosen_ = colours_[IndexOf(selected_)];
    chosenWide_ = wide_[IndexOf(selected_)];
}

std::string PageColours::Stored(Attribute attribute) const {
    return ColourText(Colour(attribute));
}

StoredColourTexts StoredTextsOf(const ColourSet& colours) {
    StoredColourTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = ColourText(colours[i]);
    }
    return texts;
}

StoredColourTexts PageColours::AllStored() const {
    return StoredTextsOf(colours_);
}

} // namespace colour
