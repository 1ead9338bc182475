// Colours as people with a colour-vision deficiency see them, for the preview
// pane and the contrast check's simulated line.
//
// Protanopia, deuteranopia and tritanopia follow Machado, Oliveira and
// Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE Transactions on Visualization and Computer Graphics 15(6),
// 2009, pp. 1291-1298: their published simulation matrices at severity 1.0,
// applied to linear RGB. The model has no matrix for achromatopsia (no working
// cones at all); that is shown as the colour's relative luminance, the grey of
// the same lightness, with the WCAG coefficients 0.2126, 0.7152, 0.0722.
#pragma once

#include "core/colour/Rgb.h"

namespace colour {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// The colour as seen with the deficiency: linearised, multiplied by the
// model's matrix, clamped to 0..1, encoded back to sRGB and rounded.
// Normal vision gives the colour back unchanged.
Rgb SimulateVision(Rgb colour, Vision vision);

// The contrast check's line for a deficiency, from all five colours simulated:
// the lowest ratio of the text and the three link colours on the background,
// and the link against the text.
struct SimulatedContrast {
    double lowestOnBackground = 1.0;
    double linkFromText = 1.0;
};

SimulatedContrast CheckSimulatedContrast(const ColourSet& colours, Vision vision);

} // namespace colour
