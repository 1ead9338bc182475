#include "core/colour/ContrastBands.h"

#include "core/colour/Contrast.h"

namespace colour {

ContrastBand BandOf(double ratio) {
    const ContrastVerdict verdict = JudgeContrast(ratio);
    if (verdict.aaNormal) {
        return ContrastBand::Aa;
    }
    return verdict.aaLarge ? ContrastBand::AaLarge : ContrastBand::Fails;
}

ChannelBands ContrastBandsAlong(Channel channel, Rgb colour, Rgb against) {
    int Rgb::*const moving = channel == Channel::Red     ? &Rgb::red
                             : channel == Channel::Green ? &Rgb::green
                                                         : &Rgb::blue;
    ChannelBands bands{};
    for (std::size_t value = 0; value < bands.size(); ++value) {
        colour.*moving = kChannelMin + static_cast<int>(value);
        bands[value] = BandOf(ContrastRatio(colour, against));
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
