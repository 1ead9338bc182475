// What a screen reader says about the program's controls, where Qt's own
// reading falls short: the names and descriptions a caption does not give,
// read-outs that say what they show ("Red 51"), window roles, buttons whose
// access key belongs to a menu. One table,
// keyed by the windows' and controls' object names, applied in one place.
#pragma once

class QWidget;

// Gives the controls of `window` (found by its object name: the main window,
// a meta window, the contrast window, a help window, the colour dialog) the
// names and descriptions of the table. Call it once its controls exist;
// controls made later (a help window's panes) call it again.
void ApplyAccessibleTexts(QWidget* window);

// Installs the program's accessible interfaces; ApplyAccessibleTexts does it
// on first use.
void InstallAccessibleInterfaces();
