// A core colour as Qt's colour type, for painting and palettes.
#pragma once

#include "core/colour/Rgb.h"

#include <QColor>

inline QColor ToQColor(colour::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}
