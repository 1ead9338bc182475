// Design places are in twips; the toolkit wants pixels. At 96 dpi one pixel is
// 15 twips, and Qt scales logical pixels on high-dpi screens itself.
#pragma once

#include "core/placement/Placement.h"

#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>

inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / placement::kTwipsPerPixel));
}

inline double PixelsToTwips(int pixels) {
    return pixels * placement::kTwipsPerPixel;
}

inline QSize TwipSizeToPixels(placement::TwipSize size) {
    return {TwipsToPixels(size.width), TwipsToPixels(size.height)};
}

// One row of a window's control table: where a control goes, in twips. A width
// of 0 lets the control take its natural size (labels without a fixed box).
struct TwipPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline void PlaceInTwips(QWidget* widget, TwipPlace place) {
    if (place.width > 0 && place.height > 0) {
        widget->setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top),
                            TwipsToPixels(place.width), TwipsToPixels(place.height));
    } else {
        widget->adjustSize();
        widget->move(TwipsToPixels(place.left), TwipsToPixels(place.top));
    }
}
