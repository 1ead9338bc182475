#include "core/colour/ContrastBands.h"

#include "core/colour/Contrast.h"

#include <algorithm>
#include <cmath>

namespace colour {

ContrastBand BandOf(double ratio) {
    const ContrastVerdict verdict = JudgeContrast(ratio);
    if (verdict.aaNormal) {
        return ContrastBand::Aa;
    }
    return verdict.aaLarge ? ContrastBand::AaLarge : ContrastBand::Fails;
}

ChannelBands ContrastBandsAlong(Channel channel, Rgb colour, Rgb against) {
    return BandsAlong(channel, colour, [against](Rgb at) { return ContrastRatio(at, against); });
}

ChannelBands BandsAlong(Channel channel, Rgb colour, const std::function<double(Rgb)>& ratio) {
    int Rgb::*const moving = channel == Channel::Red     ? &Rgb::red
                             : channel == Channel::Green ? &Rgb::green
                                                         : &Rgb::blue;
    ChannelBands bands{};
    for (std::size_t value = 0; value < bands.size(); ++value) {
        colour.*moving = kChannelMin + static_cast<int>(value);
        bands[value] = BandOf(ratio(colour));
    }
    return bands;
}

std::vector<BandRun> BandRuns(const ChannelBands& bands) {
    std::vector<BandRun> runs;
    for (std::size_t value = 0; value < bands.size(); ++value) {
        const int at = kChannelMin + static_cast<int>(value);
        if (runs.empty() || runs.back().band != bands[value]) {
            runs.push_back({at, at, bands[value]});
        } else {
            runs.back().last = at;
        }
    }
    return runs;
}

} // namespace colour

namespace colour {

namespace {

// The least a part of a control needs against what lies beside it.
constexpr double kMarkContrast = 3.0;
// WCAG's flare: ratios are of luminance plus this.
constexpr double kFlare = 0.05;

// The grey whose luminance is nearest `luminance`, on the side `lighter`
// (at least it) or not (at most it).
Rgb GreyAt(double luminance, bool lighter) {
    int value = lighter ? kChannelMax : kChannelMin;
    for (int v = kChannelMin; v <= kChannelMax; ++v) {
        const double at = LinearChannel(v);
        if (lighter && at >= luminance) {
            value = v;
            break;
        }
        if (!lighter && at <= luminance) {
            value = v;
        }
    }
    return {value, value, value};
}

} // namespace

TroughShades TroughShadesBeside(Rgb thumbDarker, Rgb thumbLighter) {
    const double darker = std::min(RelativeLuminance(thumbDarker), RelativeLuminance(thumbLighter));
    const double lighter =
        std::max(RelativeLuminance(thumbDarker), RelativeLuminance(thumbLighter));
    // The room on each side, as the ratio from its nearest allowed grey to
    // its far end (white or black).
    const double lightFrom = kMarkContrast * (lighter + kFlare) - kFlare;
    const double darkTo = (darker + kFlare) / kMarkContrast - kFlare;
    const double lightRoom = lightFrom <= 1.0 ? (1.0 + kFlare) / (lightFrom + kFlare) : 0.0;
    const double darkRoom = darkTo >= 0.0 ? (darkTo + kFlare) / kFlare : 0.0;
    const bool onLightSide = lightRoom >= darkRoom;
    const double low = onLightSide ? lightFrom : 0.0;
    const double high = onLightSide ? 1.0 : darkTo;
    // Four steps of equal ratio from the low end to the high one: outside
    // sRGB, fails, AA large, AA.
    constexpr std::array<ContrastBand, 4> kRising = {ContrastBand::OutsideSrgb, ContrastBand::Fails,
                                                     ContrastBand::AaLarge, ContrastBand::Aa};
    const double step = std::cbrt((high + kFlare) / (low + kFlare));
    TroughShades trough{};
    double at = low + kFlare;
    for (const ContrastBand band : kRising) {
        // Rounded to a grey away from the thumb, so none comes closer to it.
        trough.shades.at(static_cast<std::size_t>(band)) =
            GreyAt(std::clamp(at - kFlare, 0.0, 1.0), onLightSide);
        at *= step;
    }
    const Rgb outside = trough.shades[static_cast<std::size_t>(ContrastBand::OutsideSrgb)];
    const Rgb aa = trough.shades[static_cast<std::size_t>(ContrastBand::Aa)];
    if (ContrastRatio(aa, outside) >= kMarkContrast) {
        trough.stripes = aa;
    } else {
        const Rgb black{kChannelMin, kChannelMin, kChannelMin};
        const Rgb white{kChannelMax, kChannelMax, kChannelMax};
        trough.stripes =
            ContrastRatio(black, outside) > ContrastRatio(white, outside) ? black : white;
    }
    return trough;
}

} // namespace colour
