// Colours as people with a colour-vision deficiency see them, for the preview
// pane and the contrast checks under each deficiency.
//
// The red, green and blue deficiencies follow Machado, Oliveira and
// Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE Transactions on Visualization and Computer Graphics 15(6),
// 2009, pp. 1291-1298: their published simulation matrices, applied to linear
// RGB. The anomalous trichromacies (protanomaly, deuteranomaly, tritanomaly)
// take the matrix of their severity; the paper gives one for every tenth, and
// a severity between two of them takes the straight mix of the two. The
// dichromacies (protanopia, deuteranopia, tritanopia) are the matrices at
// severity 1.0.
//
// The model has no matrix for achromatopsia (no working cones at all); that
// is shown as the colour's relative luminance, the grey of the same
// lightness, with the WCAG coefficients 0.2126, 0.7152, 0.0722.
// Achromatomaly (cones that work, but weakly) has no matrix in the model
// either. It is taken here as the mix, in linear light, of the colour and
// that grey, the grey weighing as much as the severity: the same straight
// mix the model makes between its own steps, from normal vision at severity
// 0 to achromatopsia at 1.
#pragma once

#include "core/colour/Rgb.h"

#include <array>

namespace colour {

// The order of the first five is the order the preview's menu grew in;
// kDeficiencies gives the order the program lists them in.
enum class Vision {
    Normal,
    Protanopia,
    Deuteranopia,
    Tritanopia,
    Achromatopsia,
    Protanomaly,
    Deuteranomaly,
    Tritanomaly,
    Achromatomaly,
};

// Every deficiency the program simulates, as it lists them.
inline constexpr std::array kDeficiencies = {
    Vision::Protanopia,    Vision::Deuteranopia, Vision::Tritanopia,    Vision::Protanomaly,
    Vision::Deuteranomaly, Vision::Tritanomaly,  Vision::Achromatopsia, Vision::Achromatomaly,
};

// Whether the severity changes how `vision` sees: true for the four
// anomalous ones, false for normal vision and the full deficiencies.
bool HasSeverity(Vision vision);

// Rows red, green, blue out; columns red, green, blue in; linear light.
using VisionMatrix = std::array<std::array<double, 3>, 3>;

// The matrix that simulates `vision` at `severity` (0..1, clamped; only the
// anomalous ones heed it). Normal vision, and severity 0, give the identity.
VisionMatrix VisionMatrixFor(Vision vision, double severity);

// The colour as seen with the deficiency: linearised, multiplied by the
// matrix, clamped to 0..1, encoded back to sRGB and rounded. Normal vision,
// and severity 0, give the colour back unchanged.
Rgb SimulateVision(Rgb colour, Vision vision, double severity = 1.0);

// The relative luminance of the colour as `matrix` shows it, from the
// simulated linear channels (clamped to 0..1) before any rounding back to
// 8 bits, so that ratios under a deficiency are as exact as normal ones.
double SeenLuminance(Rgb colour, const VisionMatrix& matrix);

// The contrast check's line for a deficiency, from all five colours simulated:
// the lowest ratio of the text and the three link colours on the background,
// and the link against the text.
struct SimulatedContrast {
    double lowestOnBackground = 1.0;
    double linkFromText = 1.0;
};

SimulatedContrast CheckSimulatedContrast(const ColourSet& colours, Vision vision,
                                         double severity = 1.0);

} // namespace colour
