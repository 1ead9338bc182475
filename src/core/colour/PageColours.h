// The five colours of a page's BODY tag as values: which one the sliders set
// now, the colour being chosen on them, and the colour texts and the tag made
// from the five when asked.
//
// Each colour is held twice: as its Display P3 colour and as the 8-bit sRGB
// colour it falls back to. A colour given in sRGB is its own fallback; one
// given in P3 falls back to SrgbFallbackOf it. The BODY tag and every sRGB
// view take the fallbacks.
#pragma once

#include "core/colour/Attribute.h"
#include "core/colour/Rgb.h"
#include "core/colour/WideGamut.h"

#include <array>
#include <string>

namespace colour {

// Before the first colour reaches them, the colours agree with what the
// preview shows: a light grey pane and dark grey labels.
inline constexpr Rgb kInitialBackground{192, 192, 192};
inline constexpr Rgb kInitialForeground{64, 64, 64};

using StoredColourTexts = std::array<std::string, kAttributeCount>;

// The BODY tag from five colour texts, each between its key and the attribute
// quote, e.g. <BODY BGCOLOR= "#000000" TEXT="#FFFFFF" ... ALINK="#FF0000" >
std::string BuildBodyTag(const StoredColourTexts& texts);

// The colour texts of five colours, in BODY tag order.
StoredColourTexts StoredTextsOf(const ColourSet& colours);

class PageColours {
public:
    void Select(Attribute attribute) { selected_ = attribute; }
    [[nodiscard]] Attribute Selected() const { return selected_; }

    // The colour being chosen: what the sliders stand at. Selecting another
    // attribute keeps it; the next colour update gives it to that attribute.
    void Choose(Rgb colour);
    // A colour chosen in P3; its fallback becomes Chosen().
    void ChooseWide(P3Colour colour);
    [[nodiscard]] Rgb Chosen() const { return chosen_; }
    [[nodiscard]] P3Colour ChosenWide() const { return chosenWide_; }

    // The colour update: the selected attribute takes the chosen colour; the
    // others keep theirs.
    void ApplyChosen();

    // Replaces all five colours at once (a pasted or recent colour set); the
    // chosen colour becomes the selected attribute's new one.
    void SetAll(const ColourSet& colours);
    // The same with their P3 forms, of which `colours` are the fallbacks
    // (SrgbFallbacksOf), as another PageColours holds them.
    void SetAll(const ColourSet& colours, const P3Set& wide);

    [[nodiscard]] Rgb Colour(Attribute attribute) const { return colours_[IndexOf(attribute)]; }
    [[nodiscard]] const ColourSet& All() const { return colours_; }
    [[nodiscard]] const P3Set& AllWide() const { return wide_; }

    // The colour texts ("#0A80FF") and the BODY tag, made from the colours.
    [[nodiscard]] std::string Stored(Attribute attribute) const;
    [[nodiscard]] StoredColourTexts AllStored() const;
    [[nodiscard]] std::string BodyTag() const { return BuildBodyTag(AllStored()); }

private:
    Attribute selected_ = Attribute::Background;
    Rgb chosen_;
    P3Colour chosenWide_ = P3Of(Rgb{});
    ColourSet colours_ = {kInitialBackground, kInitialForeground, kInitialForeground,
                          kInitialForeground, kInitialForeground};
    P3Set wide_ = P3Of(colours_);
};

} // namespace colour
