#pragma once

// Every menu bar builds a hidden "more menus" arrow button in its constructor,
// and the platform style reads that arrow's images at once. The first image
// read makes the toolkit load and probe all of its image-format plug-ins,
// which costs as much as building half of the main window, before the first
// paint, for a button that shows only when the menu titles do not fit.
//
// This installs, as the application's style, the platform style itself with
// one difference: those arrow icons are read when first drawn or measured.
// Call it after the QApplication exists and before the first window is built.
void InstallDeferredIconStyle();
