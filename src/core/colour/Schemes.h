// The page's colours for the reader's light and dark preference: two sets of
// the five BODY tag colours, each with the colour of the ring drawn around a
// focused link, and what a dark set made from a light one must reach.
#pragma once

#include "core/colour/Rgb.h"

#include <functional>
#include <optional>
#include <vector>

namespace colour {

enum class Scheme { Light, Dark };

// One scheme's colours: the five of the BODY tag, in its order, and the focus
// ring's. The BODY tag has no place for the focus colour; only the style
// sheet outputs carry it.
struct SchemeColours {
    ColourSet page{};
    Rgb focus{};

    friend bool operator==(const SchemeColours&, const SchemeColours&) = default;
};

// Both schemes as the outputs write them and read them back. There is no dark
// set until the user makes or edits one.
struct SchemePair {
    SchemeColours light;
    std::optional<SchemeColours> dark;

    friend bool operator==(const SchemePair&, const SchemePair&) = default;
};

// The six colours of a scheme by name, for naming a pair that does not pass.
enum class SchemeColour { Background, Text, Link, VisitedLink, ActiveLink, Focus };

// How far the focus ring must stand from the background and from the link it
// surrounds: the contrast asked of any part of a page that must be seen.
inline constexpr double kFocusContrast = 3.0;

// How far a visited link's colour must lie from the link colour, as OKLab
// distance: five times the least difference a person notices (0.02), so the
// two are told apart at a glance. Distance rather than a contrast ratio,
// because visited links differ from links by hue: the purple and blue
// browsers have always used are 1.09:1 apart, yet nobody confuses them.
inline constexpr double kVisitedFromLink = 0.1;

// A pair of a scheme's colours below what it needs: `colour` against
// `against`, with the contrast ratio reached and the ratio needed. For the
// visited link against the link both are OKLab distances (kVisitedFromLink),
// not ratios.
struct UnmetPair {
    SchemeColour colour = SchemeColour::Text;
    SchemeColour against = SchemeColour::Background;
    double reached = 1.0;
    double needed = 1.0;

    friend bool operator==(const UnmetPair&, const UnmetPair&) = default;
};

// The first focus colour for a set: at least 3:1 against the background and
// against the link colour, so that the ring shows on the page and around a link.
// The link's hue at the nearest lightness that does it, else the text's,
// else black or white (whichever comes nearer to 3:1 from both, where no
// colour reaches it, as on white with a #0000FF link).
Rgb ChooseFocusColour(const ColourSet& page);

// Nothing when some ring colour stands kFocusContrast from both the page's
// background and its link; otherwise the best any ring can do: the pair it
// falls short on (the focus against the link or the background) and the
// ratio it reaches there, from luminances alone. ChooseFocusColour's answer
// for such a page falls short too, by as much or more.
std::optional<UnmetPair> NoFocusRingFits(const ColourSet& page);

// The three link colours of `page` nudged, each along its own OKLCH lightness
// line, to `onBackground` on the page's background and 3:1 from its text,
// kept between the two in lightness, the visited link told apart from the
// link (taking a neighbouring hue where its own has no room); background and
// text stay as they are. `complete` is false when a link colour has no such
// place; it then passes on the background alone where it can.
struct FittedLinks {
    ColourSet page{};
    bool complete = true;
};
FittedLinks FitLinks(const ColourSet& page, double onBackground);

// Every pair of the scheme that falls short: text and the three link colours
// at least `textRatio` on the background, links at least 3:1 from the text,
// visited links told apart from links (kVisitedFromLink), and the focus
// colour 3:1 against the background and the link. Empty when the scheme
// passes; otherwise in that order.
std::vector<UnmetPair> CheckScheme(const SchemeColours& scheme, double textRatio);
// The same, with each contrast ratio taken by `ratio` (such as the worst
// under several colour visions); the visited link's distance from the link
// is OKLab distance still.
std::vector<UnmetPair> CheckScheme(const SchemeColours& scheme, double textRatio,
                                   const std::function<double(Rgb, Rgb)>& ratio);

// A dark set made from a light one: lightness turned over in OKLCH (into the
// range of dark-page greys, not onto pure black and white), hue and (where
// sRGB has room) chroma kept, then each colour nudged until the set passes
// CheckScheme at AA. Where the text leaves the links no room, the text and
// then the background move apart until it does; a visited colour that cannot
// be told apart from the link at its own hue takes a neighbouring hue.
// `unmet` names the pairs no colour could make pass; the set is then the
// nearest the solver came.
struct DarkFromLight {
    SchemeColours dark;
    std::vector<UnmetPair> unmet;
};
DarkFromLight MakeDarkFromLight(const SchemeColours& light);

// The set for readers who ask for more contrast. A link cannot be 7:1 on the
// background and 3:1 from a text that is itself 7:1 there: it would need the
// text at 21:1 and the link at exactly 7:1. So the text goes as far from the
// background as its hue line goes (black or white), and each link takes the
// highest contrast on the background, up to 7:1, that keeps it 3:1 from the
// text; on black or white that is just under 7:1. The background stays,
// unless even black or white text would leave the links under AA (as on mid
// grey); it then moves as the dark set's does. Visited links stay told
// apart, and the focus colour 3:1 against the background and the link.
// No colour stands out less on the background than in `scheme`, nor the ring
// less from the link: a link so placed that would keeps its own colour (the
// style sheet underlines links in that block, so that they are told from the
// text without 3:1 between them), all three do where a mix would bring the
// visited link nearer the link, and where no ring stands out as much as the
// scheme's own around the new links, the scheme's own links and ring stay.
SchemeColours MoreContrast(const SchemeColours& scheme);

} // namespace colour
