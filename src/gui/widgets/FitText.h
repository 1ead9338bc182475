// Translated captions in fixed places. A German or French
// caption may be longer than the English one the place was drawn for: where
// it cannot fit, it wraps when its place has room for more lines, and is
// otherwise shortened with an ellipsis, the whole text then in its tooltip
// and accessible name. A caption that fits is left exactly as it is.
#pragma once

class QWidget;

// Fits the captions of the labels, buttons and frames that `window` places
// itself (those not in a layout, which grows with its contents).
void FitTextsToPlaces(QWidget* window);
