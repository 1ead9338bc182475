#include "core/colour/VisionSimulation.h"

#include "core/colour/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace colour {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes 2009, severity 1.0 (rows: red, green, blue out).
constexpr Matrix kProtanopia = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeuteranopia = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritanopia = {{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};
// Every channel out is the relative luminance.
constexpr std::array<double, 3> kLuminanceRow = {0.2126, 0.7152, 0.0722};
constexpr Matrix kAchromatopsia = {{kLuminanceRow, kLuminanceRow, kLuminanceRow}};

const Matrix* MatrixFor(Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return &kProtanopia;
    case Vision::Deuteranopia:
        return &kDeuteranopia;
    case Vision::Tritanopia:
        return &kTritanopia;
    case Vision::Achromatopsia:
        return &kAchromatopsia;
    case Vision::Normal:
        break;
    }
    return nullptr;
}

// Linear light 0..1 back to an 8-bit sRGB channel (the sRGB standard's curve).
int Encode(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255.0));
}

} // namespace

Rgb SimulateVision(Rgb colour, Vision vision) {
    const Matrix* matrix = MatrixFor(vision);
    if (matrix == nullptr) {
        return colour;
    }
    const std::array<double, 3> in = {LinearChannel(colour.red), LinearChannel(colour.green),
                                      LinearChannel(colour.blue)};
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < out.size(); ++row) {
        const auto& m = (*matrix)[row];
        out[row] = Encode(m[0] * in[0] + m[1] * in[1] + m[2] * in[2]);
    }
    return {out[0], out[1], out[2]};
}

SimulatedContrast CheckSimulatedContrast(const ColourSet& colours, Vision vision) {
    ColourSet seen{};
    std::transform(colours.begin(), colours.end(), seen.begin(),
                   [vision](Rgb colour) { return SimulateVision(colour, vision); });
    const Rgb background = seen[IndexOf(Attribute::Background)];
    SimulatedContrast result;
    result.lowestOnBackground = ContrastRatio(seen[IndexOf(Attribute::Text)], background);
    for (const Attribute link : {Attribute::Link, Attribute::VisitedLink, Attribute::ActiveLink}) {
        result.lowestOnBackground =
            std::min(result.lowestOnBackground, ContrastRatio(seen[IndexOf(link)], background));
    }
    result.linkFromText =
        ContrastRatio(seen[IndexOf(Attribute::Link)], seen[IndexOf(Attribute::Text)]);
    return result;
}

} // namespace colour
