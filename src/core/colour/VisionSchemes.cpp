#include "core/colour/VisionSchemes.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/Nudge.h"

#include <array>

namespace colour {

namespace {

Rgb ColourIn(const SchemeColours& scheme, SchemeColour which) {
    return which == SchemeColour::Focus ? scheme.focus
                                        : scheme.page[static_cast<std::size_t>(which)];
}

// `colour` where it passes, else the nearest of its line that does, else
// `fallback` of it.
template <typename Passes, typename Fallback>
Rgb Placed(Rgb colour, Passes passes, Fallback fallback) {
    if (passes(colour)) {
        return colour;
    }
    if (const auto placed = NudgeAlongLightness(colour, passes)) {
        return *placed;
    }
    return fallback(colour);
}

constexpr std::array kLinks = {Attribute::Link, Attribute::VisitedLink, Attribute::ActiveLink};

// Black or white, whichever stands farther from `other` under every vision.
Rgb FarEnd(Rgb other, const VisionCheck& check) {
    constexpr Rgb kBlack{0, 0, 0};
    constexpr Rgb kWhite{255, 255, 255};
    return check.Worst(kBlack, other).ratio >= check.Worst(kWhite, other).ratio ? kBlack : kWhite;
}

} // namespace

std::vector<SeenUnmetPair> CheckSchemeForAll(const SchemeColours& scheme, double textRatio,
                                             const VisionCheck& check) {
    std::vector<SeenUnmetPair> unmet;
    const auto worst = [&check](Rgb a, Rgb b) { return check.Worst(a, b).ratio; };
    for (const UnmetPair& pair : CheckScheme(scheme, textRatio, worst)) {
        const bool apartByHue =
            pair.colour == SchemeColour::VisitedLink && pair.against == SchemeColour::Link;
        const Vision vision =
            apartByHue
                ? Vision::Normal
                : check.Worst(ColourIn(scheme, pair.colour), ColourIn(scheme, pair.against)).vision;
        unmet.push_back({pair, vision});
    }
    return unmet;
}

DarkFromLightForAll MakeDarkFromLightForAll(const SchemeColours& light, const VisionCheck& check) {
    SchemeColours dark = MakeDarkFromLight(light).dark;
    ColourSet& page = dark.page;
    Rgb& background = page[IndexOf(Attribute::Background)];
    const auto onBackground = [&](Rgb colour) {
        return check.Reaches(colour, background, kAaNormalText);
    };
    const auto backgroundAlone = [&](Rgb colour) {
        return NudgeToPassForAll(colour, background, check).colour.value_or(colour);
    };
    Rgb& text = page[IndexOf(Attribute::Text)];
    text = Placed(text, onBackground, [](Rgb colour) { return colour; });
    const auto placeLinks = [&] {
        bool complete = true;
        for (const Attribute link : kLinks) {
            const Rgb linkColour = page[IndexOf(Attribute::Link)];
            const auto passes = [&](Rgb colour) {
                const bool apart =
                    link != Attribute::VisitedLink ||
                    DeltaEOk(OklabOf(colour), OklabOf(linkColour)) >= kVisitedFromLink;
                return apart && onBackground(colour) && check.Reaches(colour, text, kLinkFromText);
            };
            Rgb& placed = page[IndexOf(link)];
            placed = Placed(placed, passes, [&](Rgb colour) {
                complete = false;
                return backgroundAlone(colour);
            });
        }
        return complete;
    };
    const ColourSet before = page;
    if (!placeLinks()) {
        // As the normal solver does: to leave the links room, the text
        // moves as far from the background as it goes (black or white), then
        // the background the other way; the links are placed again from
        // where they were after each step.
        page = before;
        text = FarEnd(background, check);
        if (!placeLinks()) {
            page = before;
            text = FarEnd(background, check);
            background = FarEnd(text, check);
            placeLinks();
        }
    }
    const Rgb link = page[IndexOf(Attribute::Link)];
    dark.focus = Placed(
        dark.focus,
        [&](Rgb colour) {
            return check.Reaches(colour, background, kFocusContrast) &&
                   check.Reaches(colour, link, kFocusContrast);
        },
        [](Rgb colour) { return colour; });
    return {dark, CheckSchemeForAll(dark, kAaNormalText, check)};
}

} // namespace colour
