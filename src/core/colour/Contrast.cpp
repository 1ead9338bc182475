#include "core/colour/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace colour {

namespace {

constexpr std::string_view kRatioEnding = ":1";

// sRGB to linear light, with the 0.03928 knee that WCAG 2 publishes (the sRGB
// standard's 0.04045 gives the same result for every 8-bit value).
double Linearise(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double LinearChannel(int value) {
    static const std::array<double, 256> kTable = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = Linearise(static_cast<int>(i));
        }
        return table;
    }();
    return kTable[static_cast<std::size_t>(std::clamp(value, 0, 255))];
}

double RelativeLuminance(Rgb colour) {
    return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
           0.0722 * LinearChannel(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// Hundredths of the ratio, rounded, with the ratio clamped to 1..21.
long RoundedHundredths(double ratio) {
    // NaN fails both comparisons of clamp's bounds; treat it as the lowest ratio.
    const double shown = std::isnan(ratio) ? 1.0 : std::clamp(ratio, 1.0, 21.0);
    return std::lround(shown * 100.0);
}

} // namespace

std::string FormatRatio(double ratio) {
    const long hundredths = RoundedHundredths(ratio);
    std::string text = std::to_string(hundredths / 100);
    const long fraction = hundredths % 100;
    text.push_back('.');
    text.push_back(static_cast<char>('0' + fraction / 10));
    text.push_back(static_cast<char>('0' + fraction % 10));
    text.append(kRatioEnding);
    return text;
}

std::string FormatThreshold(double ratio) {
    const long hundredths = RoundedHundredths(ratio);
    std::string text = std::to_string(hundredths / 100);
    const long fraction = hundredths % 100;
    if (fraction != 0) {
        text.push_back('.');
        text.push_back(static_cast<char>('0' + fraction / 10));
        if (fraction % 10 != 0) {
            text.push_back(static_cast<char>('0' + fraction % 10));
        }
    }
    text.append(kRatioEnding);
    return text;
}

ContrastVerdict JudgeContrast(double ratio) {
    return {ratio, ratio >= kAaNormalText, ratio >= kAaLargeText, ratio >= kAaaNormalText};
}

bool IsLinkDistinguishable(double linkFromText) {
    return linkFromText >= kLinkFromText;
}

ContrastGrid CheckContrast(const ColourSet& colours) {
    const Rgb background = colours[IndexOf(Attribute::Background)];
    const Rgb text = colours[IndexOf(Attribute::Text)];
    const Rgb link = colours[IndexOf(Attribute::Link)];
    const auto against = [&](Attribute attribute) {
        return JudgeContrast(ContrastRatio(colours[IndexOf(attribute)], background));
    };
    ContrastGrid grid;
    grid.text = against(Attribute::Text);
    grid.link = against(Attribute::Link);
    grid.visited = against(Attribute::VisitedLink);
    grid.active = against(Attribute::ActiveLink);
    grid.linkFromText = ContrastRatio(link, text);
    grid.linkDistinguishable = IsLinkDistinguishable(grid.linkFromText);
    return grid;
}

} // namespace colour
