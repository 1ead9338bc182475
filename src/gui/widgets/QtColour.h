// A core colour as Qt's colour type, for painting and palettes, and back.
#pragma once

#include "core/colour/Rgb.h"

#include <QColor>

inline QColor ToQColor(colour::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

inline colour::Rgb ToRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}
