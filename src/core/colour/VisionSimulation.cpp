#include "core/colour/VisionSimulation.h"

#include "core/colour/Contrast.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

// The paper's matrices for severities 0.0, 0.1 .. 1.0, from its supplementary
// page (www.inf.ufrgs.br/~oliveira/pubs_files/CVD_Simulation/
// CVD_Simulation.html). Severity 0 is the identity.
using SeveritySteps = std::array<VisionMatrix, 11>;

constexpr VisionMatrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

constexpr SeveritySteps kProtanomaly = {{
    kIdentity,
    {{{0.856167, 0.182038, -0.038205},
      {0.029342, 0.955115, 0.015544},
      {-0.002880, -0.001563, 1.004443}}},
    {{{0.734766, 0.334872, -0.069637},
      {0.051840, 0.919198, 0.028963},
      {-0.004928, -0.004209, 1.009137}}},
    {{{0.630323, 0.465641, -0.095964},
      {0.069181, 0.890046, 0.040773},
      {-0.006308, -0.007724, 1.014032}}},
    {{{0.539009, 0.579343, -0.118352},
      {0.082546, 0.866121, 0.051332},
      {-0.007136, -0.011959, 1.019095}}},
    {{{0.458064, 0.679578, -0.137642},
      {0.092785, 0.846313, 0.060902},
      {-0.007494, -0.016807, 1.024301}}},
    {{{0.385450, 0.769005, -0.154455},
      {0.100526, 0.829802, 0.069673},
      {-0.007442, -0.022190, 1.029632}}},
    {{{0.319627, 0.849633, -0.169261},
      {0.106241, 0.815969, 0.077790},
      {-0.007025, -0.028051, 1.035076}}},
    {{{0.259411, 0.923008, -0.182420},
      {0.110296, 0.804340, 0.085364},
      {-0.006276, -0.034346, 1.040622}}},
    {{{0.203876, 0.990338, -0.194214},
      {0.112975, 0.794542, 0.092483},
      {-0.005222, -0.041043, 1.046265}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
}};

constexpr SeveritySteps kDeuteranomaly = {{
    kIdentity,
    {{{0.866435, 0.177704, -0.044139},
      {0.049567, 0.939063, 0.011370},
      {-0.003453, 0.007233, 0.996220}}},
    {{{0.760729, 0.319078, -0.079807},
      {0.090568, 0.889315, 0.020117},
      {-0.006027, 0.013325, 0.992702}}},
    {{{0.675425, 0.433850, -0.109275},
      {0.125303, 0.847755, 0.026942},
      {-0.007950, 0.018572, 0.989378}}},
    {{{0.605511, 0.528560, -0.134071},
      {0.155318, 0.812366, 0.032316},
      {-0.009376, 0.023176, 0.986200}}},
    {{{0.547494, 0.607765, -0.155259},
      {0.181692, 0.781742, 0.036566},
      {-0.010410, 0.027275, 0.983136}}},
    {{{0.498864, 0.674741, -0.173604},
      {0.205199, 0.754872, 0.039929},
      {-0.011131, 0.030969, 0.980162}}},
    {{{0.457771, 0.731899, -0.189670},
      {0.226409, 0.731012, 0.042579},
      {-0.011595, 0.034333, 0.977261}}},
    {{{0.422823, 0.781057, -0.203881},
      {0.245752, 0.709602, 0.044646},
      {-0.011843, 0.037423, 0.974421}}},
    {{{0.392952, 0.823610, -0.216562},
      {0.263559, 0.690210, 0.046232},
      {-0.011910, 0.040281, 0.971630}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
}};

constexpr SeveritySteps kTritanomaly = {{
    kIdentity,
    {{{0.926670, 0.092514, -0.019184},
      {0.021191, 0.964503, 0.014306},
      {0.008437, 0.054813, 0.936750}}},
    {{{0.895720, 0.133330, -0.029050},
      {0.029997, 0.945400, 0.024603},
      {0.013027, 0.104707, 0.882266}}},
    {{{0.905871, 0.127791, -0.033662},
      {0.026856, 0.941251, 0.031893},
      {0.013410, 0.148296, 0.838294}}},
    {{{0.948035, 0.089490, -0.037526},
      {0.014364, 0.946792, 0.038844},
      {0.010853, 0.193991, 0.795156}}},
    {{{1.017277, 0.027029, -0.044306},
      {-0.006113, 0.958479, 0.047634},
      {0.006379, 0.248708, 0.744913}}},
    {{{1.104996, -0.046633, -0.058363},
      {-0.032137, 0.971635, 0.060503},
      {0.001336, 0.317922, 0.680742}}},
    {{{1.193214, -0.109812, -0.083402},
      {-0.058496, 0.979410, 0.079086},
      {-0.002346, 0.403492, 0.598854}}},
    {{{1.257728, -0.139648, -0.118081},
      {-0.078003, 0.975409, 0.102594},
      {-0.003316, 0.501214, 0.502102}}},
    {{{1.278864, -0.125333, -0.153531},
      {-0.084748, 0.957674, 0.127074},
      {-0.000989, 0.601151, 0.399838}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
}};

// Every channel out is the relative luminance.
constexpr std::array<double, 3> kLuminanceRow = {0.2126, 0.7152, 0.0722};
constexpr VisionMatrix kGrey = {{kLuminanceRow, kLuminanceRow, kLuminanceRow}};

VisionMatrix Mix(const VisionMatrix& from, const VisionMatrix& to, double weight) {
    VisionMatrix mixed{};
    for (std::size_t row = 0; row < mixed.size(); ++row) {
        for (std::size_t column = 0; column < mixed[row].size(); ++column) {
            mixed[row][column] = (1.0 - weight) * from[row][column] + weight * to[row][column];
        }
    }
    return mixed;
}

// The matrix at `severity`, between the two tenths around it.
VisionMatrix AtSeverity(const SeveritySteps& steps, double severity) {
    const double place = std::clamp(severity, 0.0, 1.0) * 10.0;
    const auto below = std::min(static_cast<std::size_t>(place), steps.size() - 2);
    return Mix(steps[below], steps[below + 1], place - static_cast<double>(below));
}

// Linear light 0..1 back to an 8-bit sRGB channel (the sRGB standard's curve).
int Encode(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255.0));
}

std::array<double, 3> Linear(Rgb colour) {
    return {LinearChannel(colour.red), LinearChannel(colour.green), LinearChannel(colour.blue)};
}

double Row(const std::array<double, 3>& m, const std::array<double, 3>& in) {
    return m[0] * in[0] + m[1] * in[1] + m[2] * in[2];
}

} // namespace

bool HasSeverity(Vision vision) {
    return vision == Vision::Protanomaly || vision == Vision::Deuteranomaly ||
           vision == Vision::Tritanomaly || vision == Vision::Achromatomaly;
}

VisionMatrix VisionMatrixFor(Vision vision, double severity) {
    switch (vision) {
    case Vision::Protanopia:
        return kProtanomaly.back();
    case Vision::Deuteranopia:
        return kDeuteranomaly.back();
    case Vision::Tritanopia:
        return kTritanomaly.back();
    case Vision::Achromatopsia:
        return kGrey;
    case Vision::Protanomaly:
        return AtSeverity(kProtanomaly, severity);
    case Vision::Deuteranomaly:
        return AtSeverity(kDeuteranomaly, severity);
    case Vision::Tritanomaly:
        return AtSeverity(kTritanomaly, severity);
    case Vision::Achromatomaly:
        return Mix(kIdentity, kGrey, std::clamp(severity, 0.0, 1.0));
    case Vision::Normal:
        break;
    }
    return kIdentity;
}

Rgb SimulateVision(Rgb colour, Vision vision, double severity) {
    if (vision == Vision::Normal || (HasSeverity(vision) && severity <= 0.0)) {
        return colour;
    }
    const VisionMatrix matrix = VisionMatrixFor(vision, severity);
    const std::array<double, 3> in = Linear(colour);
    return {Encode(Row(matrix[0], in)), Encode(Row(matrix[1], in)), Encode(Row(matrix[2], in))};
}

double SeenLuminance(Rgb colour, const VisionMatrix& matrix) {
    const std::array<double, 3> in = Linear(colour);
    std::array<double, 3> seen{};
    for (std::size_t row = 0; row < seen.size(); ++row) {
        seen[row] = std::clamp(Row(matrix[row], in), 0.0, 1.0);
    }
    return Row(kLuminanceRow, seen);
}

SimulatedContrast CheckSimulatedContrast(const ColourSet& colours, Vision vision, double severity) {
    ColourSet seen{};
    std::transform(colours.begin(), colours.end(), seen.begin(),
                   [&](Rgb colour) { return SimulateVision(colour, vision, severity); });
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
