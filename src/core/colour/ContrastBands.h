// Where along each channel slider a colour passes: for every one of a
// channel's 256 values, the colour with that channel set to it and the other
// two held, judged against a second colour by the WCAG ratio. The sliders
// paint the answer into their troughs, so an author sees where a colour starts
// to pass before moving there.
#pragma once

#include "core/colour/ChannelText.h"
#include "core/colour/Rgb.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace colour {

// The three thresholds the bands tell apart, from the lowest.
enum class ContrastBand : std::uint8_t {
    Fails,   // under 3:1
    AaLarge, // 3:1 or more: AA for large text
    Aa,      // 4.5:1 or more: AA for all text
    // Not a contrast band: where an OKLCH slider leaves sRGB. The colour
    // there is the edge of sRGB, so its band is that of the edge.
    OutsideSrgb,
    // Where one leaves Display P3 too, with wide gamut on; its colour is the
    // edge of P3. Painted in the OutsideSrgb shade, cross-hatched.
    OutsideP3,
};

inline constexpr std::size_t kChannelValues = kChannelMax - kChannelMin + 1;

using ChannelBands = std::array<ContrastBand, kChannelValues>;

ContrastBand BandOf(double ratio);

// The band of each value of `channel`: `colour` with that channel set to the
// value, against `against`. The ratio is the contrast check's own, so a value
// in the Aa band is one the contrast window passes as AA.
ChannelBands ContrastBandsAlong(Channel channel, Rgb colour, Rgb against);

// The same with the ratio of each colour along the channel taken by `ratio`
// (such as the worst under several colour visions).
ChannelBands BandsAlong(Channel channel, Rgb colour, const std::function<double(Rgb)>& ratio);

// One stretch of equal bands, first..last inclusive.
struct BandRun {
    int first = 0;
    int last = 0;
    ContrastBand band = ContrastBand::Fails;

    friend bool operator==(const BandRun&, const BandRun&) = default;
};

// The bands as stretches, from value 0 up: where a slider's trough changes shade.
std::vector<BandRun> BandRuns(const ChannelBands& bands);

// The greys a trough paints its bands in, beside a thumb whose colours run
// from `thumbDarker` to `thumbLighter` (the style shades it): each stands at
// least 3:1 from every colour of the thumb, on whichever side of it, lighter
// or darker, leaves more room. Lightness rises in ContrastBand order from
// the fail band to the AA band, and outside sRGB is the darkest of all, its
// stripes 3:1 from it: the AA shade where that is far enough, else black or
// white.
struct TroughShades {
    std::array<Rgb, 4> shades; // by ContrastBand
    Rgb stripes;
};
TroughShades TroughShadesBeside(Rgb thumbDarker, Rgb thumbLighter);

} // namespace colour
