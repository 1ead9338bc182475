#include "core/colour/Schemes.h"

#include "core/colour/ColourSpaces.h"
#include "core/colour/Contrast.h"
#include "core/colour/Nudge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace colour {

namespace {

static_assert(static_cast<std::size_t>(SchemeColour::ActiveLink) == IndexOf(Attribute::ActiveLink),
              "the first five scheme colours are the BODY tag's, in its order");

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr std::array kLinkAttributes = {Attribute::Link, Attribute::VisitedLink,
                                        Attribute::ActiveLink};

// What a pair of colours is measured by, and so what it needs.
enum class Measure { OnBackground, FromText, VisitedFromLink, Focus };

struct PairRule {
    SchemeColour colour;
    SchemeColour against;
    Measure measure;
};

// Every pair CheckScheme judges, in the order it reports them.
constexpr std::array kPairRules = {
    PairRule{SchemeColour::Text, SchemeColour::Background, Measure::OnBackground},
    PairRule{SchemeColour::Link, SchemeColour::Background, Measure::OnBackground},
    PairRule{SchemeColour::VisitedLink, SchemeColour::Background, Measure::OnBackground},
    PairRule{SchemeColour::ActiveLink, SchemeColour::Background, Measure::OnBackground},
    PairRule{SchemeColour::Link, SchemeColour::Text, Measure::FromText},
    PairRule{SchemeColour::VisitedLink, SchemeColour::Text, Measure::FromText},
    PairRule{SchemeColour::ActiveLink, SchemeColour::Text, Measure::FromText},
    PairRule{SchemeColour::VisitedLink, SchemeColour::Link, Measure::VisitedFromLink},
    PairRule{SchemeColour::Focus, SchemeColour::Background, Measure::Focus},
    PairRule{SchemeColour::Focus, SchemeColour::Link, Measure::Focus},
};

Rgb ColourOf(const SchemeColours& scheme, SchemeColour which) {
    return which == SchemeColour::Focus ? scheme.focus
                                        : scheme.page[static_cast<std::size_t>(which)];
}

double Needed(Measure measure, double textRatio) {
    switch (measure) {
    case Measure::OnBackground:
        return textRatio;
    case Measure::FromText:
        return kLinkFromText;
    case Measure::VisitedFromLink:
        return kVisitedFromLink;
    case Measure::Focus:
        return kFocusContrast;
    }
    return textRatio;
}

double Reached(Measure measure, Rgb colour, Rgb against,
               const std::function<double(Rgb, Rgb)>& ratio) {
    return measure == Measure::VisitedFromLink ? DeltaEOk(OklabOf(colour), OklabOf(against))
                                               : ratio(colour, against);
}

Rgb& BackgroundOf(ColourSet& page) {
    return page[IndexOf(Attribute::Background)];
}
Rgb& TextOf(ColourSet& page) {
    return page[IndexOf(Attribute::Text)];
}

// Black or white, whichever stands out more on the background: the end of
// every lightness line away from it.
Rgb FarEnd(Rgb background) {
    return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

// The ratio of two relative luminances, as ContrastRatio works it out for colours.
double LuminanceRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// --- Turning a light set over ---------------------------------------------

// Plain turning over (L -> 1 - L) makes a white page pure black and black
// text pure white: light text on pure black smears for many readers, and
// pure white glares. So the turned-over lightness is laid into the range dark
// pages use instead, from about #121212 for a white page to a soft white for
// black text. The mapping stays straight, so colours keep their order of
// lightness, and its ends are still about 15:1 apart.
constexpr double kDarkestTurnedOver = 0.18;
constexpr double kLightestTurnedOver = 0.93;

Rgb TurnedOver(Rgb colour) {
    Triple oklch = OklchOf(colour);
    oklch[0] = kDarkestTurnedOver + (1.0 - oklch[0]) * (kLightestTurnedOver - kDarkestTurnedOver);
    return AtMostChromaInSrgb(oklch);
}

// --- Link colours -----------------------------------------------------------

// A link must stand on the background and apart from the text around it.
// The solver also keeps it between the two in lightness: beyond the text
// there is room only when the text itself is dim, and a dim text with links
// brighter than it reads worse than a clear text with links in between.
struct LinkGoal {
    Rgb background;
    Rgb text;
    double onBackground = kAaNormalText;

    [[nodiscard]] bool Passes(Rgb colour) const {
        const double y = RelativeLuminance(colour);
        const double textY = RelativeLuminance(text);
        const bool between = RelativeLuminance(background) < textY ? y < textY : y > textY;
        return between && ContrastRatio(colour, background) >= onBackground &&
               ContrastRatio(colour, text) >= kLinkFromText;
    }
};

// A visited colour that has no hue of its own to keep takes the purple
// visited links have always had, strong enough to show next to the link.
constexpr Rgb kTraditionalVisited{0x80, 0x00, 0x80};
constexpr double kVisitedChroma = 0.12;
// Below this chroma a colour is grey to the eye: its hue is noise.
constexpr double kGreyChroma = 0.02;
// Hues tried for a visited colour, away from its own, nearest first.
constexpr std::array kVisitedHueTurns = {0.0, 30.0, -30.0, 60.0, -60.0, 90.0, -90.0, 180.0};

// The visited colour nearest to its own that passes as a link and is told
// apart from the link. When its own hue has no such lightness (the links'
// window between background and text can be too narrow for two lightnesses),
// neighbouring hues are tried at the link's lightness, where the window is;
// the first that works is taken, so the least turn wins.
std::optional<Rgb> PlaceVisited(Rgb visited, Rgb link, const LinkGoal& goal) {
    const Triple linkLab = OklabOf(link);
    const auto passes = [&](Rgb colour) {
        return goal.Passes(colour) && DeltaEOk(OklabOf(colour), linkLab) >= kVisitedFromLink;
    };
    if (auto placed = NudgeAlongLightness(visited, passes)) {
        return placed;
    }
    const Triple own = OklchOf(visited);
    const bool grey = own[1] < kGreyChroma;
    const double hue = grey ? OklchOf(kTraditionalVisited)[2] : own[2];
    const double chroma = std::max(own[1], kVisitedChroma);
    const double lightness = OklchOf(link)[0];
    for (const double turn : kVisitedHueTurns) {
        const Rgb start = AtMostChromaInSrgb({lightness, chroma, hue + turn});
        if (auto placed = NudgeAlongLightness(start, passes)) {
            return placed;
        }
    }
    return std::nullopt;
}

} // namespace

FittedLinks FitLinks(const ColourSet& page, double onBackground) {
    FittedLinks placed{page, true};
    const LinkGoal goal{page[IndexOf(Attribute::Background)], page[IndexOf(Attribute::Text)],
                        onBackground};
    const auto fallBack = [&](Rgb colour) {
        placed.complete = false;
        return NudgeToPass(colour, goal.background, onBackground).value_or(colour);
    };
    const auto place = [&](Attribute attribute) {
        const Rgb start = page[IndexOf(attribute)];
        const std::optional<Rgb> found =
            NudgeAlongLightness(start, [&](Rgb c) { return goal.Passes(c); });
        return found ? *found : fallBack(start);
    };
    Rgb& link = placed.page[IndexOf(Attribute::Link)];
    link = place(Attribute::Link);
    placed.page[IndexOf(Attribute::ActiveLink)] = place(Attribute::ActiveLink);
    const Rgb visited = page[IndexOf(Attribute::VisitedLink)];
    // Once the link or the active link has no place the attempt has failed
    // (the caller makes room and tries again, or reports the pair), and the
    // visited colour's search of other hues, the costliest part, would be
    // spent for nothing.
    const std::optional<Rgb> found =
        placed.complete ? PlaceVisited(visited, link, goal) : std::nullopt;
    placed.page[IndexOf(Attribute::VisitedLink)] = found ? *found : fallBack(visited);
    return placed;
}

namespace {

// A link sits between the background and the text in lightness, `onBackground`
// from the one and 3:1 from the other, so the text needs their product on the
// background before any link fits; a tenth more leaves the window wide enough
// for a visited colour beside the link. The text moves first, to the nearest
// colour of its hue that has this; when not even black or white has it on
// this background, the background moves away from them too.
constexpr double kRoomForLinks = 1.1;

void MakeRoomForLinks(ColourSet& page, double onBackground) {
    const double needed = kLinkFromText * onBackground * kRoomForLinks;
    Rgb& background = BackgroundOf(page);
    Rgb& text = TextOf(page);
    if (const auto moved = NudgeToPass(text, background, needed)) {
        text = *moved;
        return;
    }
    // Here the background is the colour that moves, on the far end's terms.
    const Rgb end = FarEnd(background);
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    if (const auto moved = NudgeToPass(background, end, needed)) {
        background = *moved;
    }
    text = NudgeToPass(text, background, needed).value_or(FarEnd(background));
}

// The highest contrast on the background that a colour 3:1 from the text can
// have, from luminance alone: the bound MoreContrast aims its links at. Walks
// luminance in steps finer than 8-bit colours make.
double BestLinkRatio(Rgb background, Rgb text) {
    constexpr int kSteps = 2000;
    const double backgroundY = RelativeLuminance(background);
    const double textY = RelativeLuminance(text);
    double best = 1.0;
    for (int step = 0; step <= kSteps; ++step) {
        const double y = static_cast<double>(step) / kSteps;
        if (LuminanceRatio(y, textY) >= kLinkFromText) {
            best = std::max(best, LuminanceRatio(y, backgroundY));
        }
    }
    return best;
}

// --- Focus ----------------------------------------------------------------

struct FocusGoal {
    Rgb background;
    Rgb link;

    [[nodiscard]] bool Passes(Rgb colour) const {
        return ContrastRatio(colour, background) >= kFocusContrast &&
               ContrastRatio(colour, link) >= kFocusContrast;
    }

    // Whether any colour at all can pass, from luminances alone: 3:1 from a
    // colour means a luminance at most a third of its (plus the 0.05 flare)
    // or at least three times it, and some luminance must be so for both.
    // The searches along hue lines are the costly part of choosing, and
    // where no luminance fits (a white page with pure blue links) they could
    // only fail.
    [[nodiscard]] bool AnyCanPass() const {
        constexpr double kFlare = 0.05;
        struct Span {
            double low, high;
        };
        const auto allowed = [](Rgb against) {
            const double flared = RelativeLuminance(against) + kFlare;
            return std::array<Span, 2>{Span{0.0, flared / kFocusContrast - kFlare},
                                       Span{flared * kFocusContrast - kFlare, 1.0}};
        };
        for (const Span& a : allowed(background)) {
            for (const Span& b : allowed(link)) {
                if (std::max(a.low, b.low) <= std::min(a.high, b.high)) {
                    return true;
                }
            }
        }
        return false;
    }
};

// The ring a page can have at best, where none passes: the luminance whose
// weaker ratio, to the background or to the link, is the highest, and that
// weaker pair. The ratio to one grows as the ratio to the other falls, so the
// best lies at black, at white, or where the two are equal (the luminance
// whose flared value is the geometric mean of theirs).
UnmetPair BestFocusRing(const FocusGoal& goal) {
    constexpr double kFlare = 0.05;
    const double backgroundY = RelativeLuminance(goal.background);
    const double linkY = RelativeLuminance(goal.link);
    const double between =
        std::clamp(std::sqrt((backgroundY + kFlare) * (linkY + kFlare)) - kFlare, 0.0, 1.0);
    UnmetPair best{SchemeColour::Focus, SchemeColour::Link, 0.0, kFocusContrast};
    for (const double y : {0.0, 1.0, between}) {
        const double fromBackground = LuminanceRatio(y, backgroundY);
        const double fromLink = LuminanceRatio(y, linkY);
        if (std::min(fromBackground, fromLink) > best.reached) {
            best.reached = std::min(fromBackground, fromLink);
            // Where the two meet they are equal but for rounding: the link
            // is named then, as the pair a ring exists for.
            constexpr double kRounding = 1e-9;
            best.against = fromBackground < fromLink - kRounding ? SchemeColour::Background
                                                                 : SchemeColour::Link;
        }
    }
    return best;
}

FocusGoal FocusGoalOf(const ColourSet& page) {
    return {page[IndexOf(Attribute::Background)], page[IndexOf(Attribute::Link)]};
}

// The scheme's own focus colour where it passes or a lightness of its hue
// does; otherwise a new one.
Rgb PlaceFocus(Rgb focus, const ColourSet& page) {
    const FocusGoal goal = FocusGoalOf(page);
    if (auto placed = NudgeAlongLightness(focus, [&](Rgb c) { return goal.Passes(c); })) {
        return *placed;
    }
    return ChooseFocusColour(page);
}

// The links 3:1 from a black or white text can stand out less on the
// background than the page's own links did (#0645AD on white, 8.53:1, would
// go to 6.99:1). A set asked for to get more contrast must lose none, so such
// a link keeps its own colour, moved only as far as a changed background
// needs to keep its ratio. The block that uses the set underlines links, so
// that they need not be told from the text by colour.
Rgb OwnLinkColour(Attribute link, const ColourSet& more, const ColourSet& normal) {
    const Rgb background = more[IndexOf(Attribute::Background)];
    const Rgb own = normal[IndexOf(link)];
    const double ratio = ContrastRatio(own, normal[IndexOf(Attribute::Background)]);
    return NudgeToPass(own, background, ratio).value_or(FarEnd(background));
}

void KeepOwnLinks(ColourSet& more, const ColourSet& normal) {
    for (const Attribute link : kLinkAttributes) {
        more[IndexOf(link)] = OwnLinkColour(link, more, normal);
    }
}

// Each link placed for the new set, or its own colour where that stood out
// more; all three own colours where a mix of the two would bring the visited
// link nearer the link than both kVisitedFromLink and the page itself had it.
void KeepLinksThatStoodOutMore(ColourSet& more, const ColourSet& normal) {
    const Rgb background = more[IndexOf(Attribute::Background)];
    ColourSet kept = more;
    for (const Attribute link : kLinkAttributes) {
        const Rgb own = OwnLinkColour(link, more, normal);
        if (ContrastRatio(more[IndexOf(link)], background) < ContrastRatio(own, background)) {
            kept[IndexOf(link)] = own;
        }
    }
    const auto apart = [](const ColourSet& page) {
        return DeltaEOk(OklabOf(page[IndexOf(Attribute::VisitedLink)]),
                        OklabOf(page[IndexOf(Attribute::Link)]));
    };
    if (apart(kept) < std::min(kVisitedFromLink, apart(normal))) {
        KeepOwnLinks(kept, normal);
    }
    more = kept;
}

// A ring for the new set that stands out no less against the background and
// the link than the page's own ring did: the nearest such lightness of the
// page's own ring, if there is one.
std::optional<Rgb> FocusLosingNothing(const SchemeColours& normal, const ColourSet& more) {
    const auto onBackground = [](Rgb focus, const ColourSet& page) {
        return ContrastRatio(focus, page[IndexOf(Attribute::Background)]);
    };
    const auto onLink = [](Rgb focus, const ColourSet& page) {
        return ContrastRatio(focus, page[IndexOf(Attribute::Link)]);
    };
    const double normalOnBackground = onBackground(normal.focus, normal.page);
    const double normalOnLink = onLink(normal.focus, normal.page);
    return NudgeAlongLightness(normal.focus, [&](Rgb focus) {
        return onBackground(focus, more) >= normalOnBackground &&
               onLink(focus, more) >= normalOnLink;
    });
}

} // namespace

Rgb ChooseFocusColour(const ColourSet& page) {
    // The link's hue at another lightness rings a link as part of the page;
    // the text's hue is the next closest; black or white fit any page.
    const FocusGoal goal = FocusGoalOf(page);
    const auto passes = [&](Rgb c) { return goal.Passes(c); };
    for (const Attribute related : {Attribute::Link, Attribute::Text}) {
        if (!goal.AnyCanPass()) {
            break; // nothing to find on any hue
        }
        if (auto found = NudgeAlongLightness(page[IndexOf(related)], passes)) {
            return *found;
        }
    }
    // Neither hue has a lightness 3:1 from both: the one of black and white
    // whose weaker ratio is the higher.
    const auto weaker = [&](Rgb c) {
        return std::min(ContrastRatio(c, goal.background), ContrastRatio(c, goal.link));
    };
    return weaker(kBlack) >= weaker(kWhite) ? kBlack : kWhite;
}

std::optional<UnmetPair> NoFocusRingFits(const ColourSet& page) {
    const FocusGoal goal = FocusGoalOf(page);
    if (goal.AnyCanPass()) {
        return std::nullopt;
    }
    return BestFocusRing(goal);
}

std::vector<UnmetPair> CheckScheme(const SchemeColours& scheme, double textRatio) {
    return CheckScheme(scheme, textRatio, ContrastRatio);
}

std::vector<UnmetPair> CheckScheme(const SchemeColours& scheme, double textRatio,
                                   const std::function<double(Rgb, Rgb)>& ratio) {
    std::vector<UnmetPair> unmet;
    for (const PairRule& rule : kPairRules) {
        const double reached = Reached(rule.measure, ColourOf(scheme, rule.colour),
                                       ColourOf(scheme, rule.against), ratio);
        const double needed = Needed(rule.measure, textRatio);
        if (reached < needed) {
            unmet.push_back({rule.colour, rule.against, reached, needed});
        }
    }
    return unmet;
}

DarkFromLight MakeDarkFromLight(const SchemeColours& light) {
    SchemeColours dark;
    std::transform(light.page.begin(), light.page.end(), dark.page.begin(), TurnedOver);
    ColourSet& page = dark.page;
    TextOf(page) = NudgeToPass(TextOf(page), BackgroundOf(page), kAaNormalText)
                       .value_or(FarEnd(BackgroundOf(page)));
    // Links between background and text need the text 3 x 4.5 = 13.5:1 on the
    // background; below that no link has a place, so room is made first
    // rather than after a search that cannot succeed.
    const bool noRoom =
        ContrastRatio(TextOf(page), BackgroundOf(page)) < kLinkFromText * kAaNormalText;
    if (noRoom) {
        MakeRoomForLinks(page, kAaNormalText);
    }
    FittedLinks placed = FitLinks(page, kAaNormalText);
    if (!placed.complete && !noRoom) {
        MakeRoomForLinks(page, kAaNormalText);
        placed = FitLinks(page, kAaNormalText);
    }
    page = placed.page;
    dark.focus = PlaceFocus(TurnedOver(light.focus), page);
    return {dark, CheckScheme(dark, kAaNormalText)};
}

SchemeColours MoreContrast(const SchemeColours& scheme) {
    SchemeColours more = scheme;
    ColourSet& page = more.page;
    const Rgb& background = BackgroundOf(page);
    // Links at 7:1 would need the text at 3 x 7 = 21:1, which only black and
    // white reach, and only on white and black: the text goes as far as its
    // hue line goes, to give the links the most room.
    TextOf(page) = NudgeToPass(TextOf(page), background, kLinkFromText * kAaaNormalText)
                       .value_or(FarEnd(background));
    // On a mid-grey background not even that leaves the links AA: then the
    // background moves as the dark set's does, only as far as that needs.
    if (BestLinkRatio(background, TextOf(page)) < kAaNormalText) {
        MakeRoomForLinks(page, kAaNormalText);
    }
    // The links aim at the bound, a little under it first so that 8-bit
    // colours fall inside the window, then lower; never lower than AA while
    // the text leaves room for it.
    const double best = std::min(kAaaNormalText, BestLinkRatio(background, TextOf(page)));
    constexpr std::array kShortOfBest = {0.995, 0.98, 0.95, 0.9};
    FittedLinks placed{page, false};
    for (const double share : kShortOfBest) {
        const double aim =
            best >= kAaNormalText ? std::max(best * share, kAaNormalText) : best * share;
        placed = FitLinks(page, aim);
        if (placed.complete) {
            break;
        }
    }
    page = placed.page;
    KeepLinksThatStoodOutMore(page, scheme.page);
    // Where no ring stands out as much as the page's own around these links,
    // the page's own links (and so its own ring) stay.
    std::optional<Rgb> focus = FocusLosingNothing(scheme, page);
    if (!focus) {
        KeepOwnLinks(page, scheme.page);
        focus = FocusLosingNothing(scheme, page);
    }
    more.focus = focus ? *focus : PlaceFocus(scheme.focus, page);
    return more;
}

} // namespace colour
