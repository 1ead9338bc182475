"""Reads the contrast window through AT-SPI, as a screen reader does, and
checks that it is a table: its rows, its column headings, each cell named
with its column. Exits 0 when it is, 1 with the reason when not, 2 when the
window is not there (yet)."""
import re
import sys

import pyatspi


def find(node, test, depth=0):
    if node is None or depth > 25:
        return None
    try:
        if test(node):
            return node
        for child in node:
            found = find(child, test, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went while we walked
        return None
    return None


def contrast_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "Contrast check":
                return window
    return None


def main():
    window = contrast_window()
    if window is None:
        return 2
    problems = []
    if window.getRole() != pyatspi.ROLE_DIALOG:
        problems.append("the window's role is %s, not dialog" % window.getRoleName())
    grid = find(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    if grid is None:
        print("no table in the contrast window")
        return 1
    table = grid.queryTable()
    if (table.nRows, table.nColumns) != (7, 8):
        problems.append("table is %d x %d, not 7 x 8" % (table.nRows, table.nColumns))
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    expected = ["", "Sample", "Ratio", "AA (4.5:1)", "AA large (3:1)", "AAA (7:1)",
                "Apart from text (3:1)", "Focus ring (3:1)"]
    if headers != expected:
        problems.append("column headings %r, expected %r" % (headers, expected))
    header_cell = table.getColumnHeader(3)
    if header_cell is None or header_cell.name != "AA (4.5:1)":
        problems.append("column 3's header object is %r" % (header_cell and header_cell.name))
    elif header_cell.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER:
        problems.append("the header's role is %s" % header_cell.getRoleName())
    rows = [table.getRowDescription(r) for r in range(table.nRows)]
    if rows[1] != "Link on background":
        problems.append("row headings %r" % rows)

    def cell(row, column):
        return table.getAccessibleAt(row, column)

    # Each verdict with its column; the mark is not read.
    for row, column, pattern in [
        (0, 3, r"AA \(4\.5:1\): (Pass|Fail)"),
        (0, 4, r"AA large \(3:1\): (Pass|Fail)"),
        (0, 5, r"AAA \(7:1\): (Pass|Fail)"),
        (4, 6, r"Apart from text \(3:1\): (Pass|Fail)"),
        (0, 2, r"Ratio: \d+\.\d\d:1"),
        (1, 1, r"Sample: link on background"),
        (4, 1, r"Sample: link and text side by side"),
        (5, 7, r"Focus ring \(3:1\): (Pass|Fail)"),
        (6, 1, r"Sample: link and focus ring side by side"),
    ]:
        name = cell(row, column).name
        if not re.fullmatch(pattern, name):
            problems.append("cell (%d, %d) reads %r, expected %s" % (row, column, name, pattern))
    if problems:
        print("\n".join(problems))
        return 1
    print("contrast grid: a 7 x 8 table with headings; %r" % cell(0, 3).name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
