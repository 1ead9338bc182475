// A dark scheme made from a light one that passes for every reader: as
// MakeDarkFromLight makes it, then each colour moved along its own OKLCH
// lightness line until its pairs pass under every colour vision checked.
#pragma once

#include "core/colour/Schemes.h"
#include "core/colour/VisionContrast.h"

#include <vector>

namespace colour {

// A pair of a scheme's colours below what it needs, and the vision that sees
// it so (Normal for the visited link against the link, told apart by OKLab
// distance, and wherever normal vision is the worst).
struct SeenUnmetPair {
    UnmetPair pair;
    Vision vision = Vision::Normal;

    friend bool operator==(const SeenUnmetPair&, const SeenUnmetPair&) = default;
};

// CheckScheme with every ratio the worst under the visions of `check`.
std::vector<SeenUnmetPair> CheckSchemeForAll(const SchemeColours& scheme, double textRatio,
                                             const VisionCheck& check);

struct DarkFromLightForAll {
    SchemeColours dark;
    std::vector<SeenUnmetPair> unmet;
};
// MakeDarkFromLight, then: the text nudged to AA on the background under
// every vision, each link to AA there and 3:1 from the text (the visited one
// kept apart from the link), the focus ring to 3:1 from the background and
// the link. A colour with no such place keeps the best it can: AA on the
// background alone where that exists, else where it was. `unmet` names what
// still falls short, with the vision.
DarkFromLightForAll MakeDarkFromLightForAll(const SchemeColours& light, const VisionCheck& check);

} // namespace colour
