// What a screen reader says about the program's controls, where Qt's own
// reading falls short: the names and descriptions a caption does not give,
// read-outs that say what they show ("Red 51"), window roles, buttons whose
// access key belongs to a menu, a grid of labels read as a table. One table,
// keyed by the windows' and controls' object names, applied in one place.
#pragma once

class QWidget;

// Gives the controls of `window` (found by its object name: the main window,
// a meta window, the contrast window, a help window, the colour dialog) the
// names and descriptions of the table. Call it once its controls exist;
// controls made later (a help window's panes) call it again.
void ApplyAccessibleTexts(QWidget* window);

// Makes `grid` (a widget whose layout is a QGridLayout, the first row holding
// the column headings and the first column the row headings) a table to
// assistive technology. Each cell is read with its column heading: "AA
// (4.5:1): Fail", or, for a cell whose own accessible name is set, "Sample:
// link on background".
void MakeAccessibleTable(QWidget* grid);

// Installs the program's accessible interfaces; ApplyAccessibleTexts and
// MakeAccessibleTable do it on first use.
void InstallAccessibleInterfaces();
