// The page's colours for the reader's light and dark preference: two sets of
// the five BODY tag colours, each with the colour of the ring drawn around a
// focused link, and what a dark set made from a light one must reach.
#pragma once

#include "core/colour/Rgb.h"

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

// A pair of a scheme's colours below what it needs: `colour` against
// `against`, with the ratio reached and the ratio needed.
struct UnmetPair {
    SchemeColour colour = SchemeColour::Text;
    SchemeColour against = SchemeColour::Background;
    double reached = 1.0;
    double needed = 1.0;

    friend bool operator==(const UnmetPair&, const UnmetPair&) = default;
};

// The first focus colour for a set: at least 3:1 against the background and
// against the link colour, so that the ring shows on the page and around a link.
Rgb ChooseFocusColour(const ColourSet& page);

// Every pair of the scheme that falls short: text and the three link colours
// at least `textRatio` on the background, links at least 3:1 from the text,
// visited links told apart from links, and the focus colour 3:1 against the
// background and the link. Empty when the scheme passes.
std::vector<UnmetPair> CheckScheme(const SchemeColours& scheme, double textRatio);

// A dark set made from a light one: lightness turned over in OKLCH, hue and
// (where sRGB has room) chroma kept, then each colour nudged until the set
// passes CheckScheme at AA. `unmet` names the pairs no colour of that hue
// could make pass; the set is then the nearest the solver came.
struct DarkFromLight {
    SchemeColours dark;
    std::vector<UnmetPair> unmet;
};
DarkFromLight MakeDarkFromLight(const SchemeColours& light);

// The set for readers who ask for more contrast: text and the link colours
// nudged to 7:1 on the background, links still 3:1 from the text, black or
// white where 7:1 cannot be reached.
SchemeColours MoreContrast(const SchemeColours& scheme);

} // namespace colour
