"""Reads the contrast window through AT-SPI, as a screen reader does, and
checks that it is a table: its rows, its column headings, each cell with its
row and column headers. With "focused ROW COLUMN", checks that the keyboard
focus is on that cell of it. Exits 0 when so, 1 with the reason when not, 2
when the window (or the focus) is not there (yet)."""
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


def named(node):
    return node.name if node is not None else None


def grid_of(window):
    return find(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE)


def structure(window):
    problems = []
    if window.getRole() != pyatspi.ROLE_DIALOG:
        problems.append("the window's role is %s, not dialog" % window.getRoleName())
    # Said once: the window's name, not again by a part inside it.
    again = find(window, lambda n: n != window and n.name == window.name)
    if again is not None:
        problems.append("a %s inside repeats the window's name" % again.getRoleName())
    grid = grid_of(window)
    if grid is None:
        print("no table in the contrast window")
        return 1
    table = grid.queryTable()
    if (table.nRows, table.nColumns) != (7, 7):
        problems.append("table is %d x %d, not 7 x 7" % (table.nRows, table.nColumns))
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    expected = ["Sample", "Ratio", "AA (4.5:1)", "AA large (3:1)", "AAA (7:1)",
                "Apart from text (3:1)", "Focus ring (3:1)"]
    if headers != expected:
        problems.append("column headings %r, expected %r" % (headers, expected))
    rows = [table.getRowDescription(r) for r in range(table.nRows)]
    if rows[1] != "Link on background":
        problems.append("row headings %r" % rows)

    # Each cell with the row and column headers a screen reader reads with
    # it: found from the cell's own place in the table.
    for row in range(table.nRows):
        for column in range(table.nColumns):
            index = table.getAccessibleAt(row, column).getIndexInParent()
            at = (table.getRowAtIndex(index), table.getColumnAtIndex(index))
            heads = (named(table.getRowHeader(at[0])), named(table.getColumnHeader(at[1])))
            if heads != (rows[row], headers[column]):
                problems.append("cell (%d, %d) has headers %r" % (row, column, heads))
    # Each verdict read with the ratio it judges; the mark is not read.
    for row, column, pattern in [
        (0, 1, r"\d+\.\d\d:1"),
        (0, 2, r"(Pass|Fail), \d+\.\d\d:1"),
        (4, 5, r"(Pass|Fail), \d+\.\d\d:1"),
        (5, 6, r"(Pass|Fail), \d+\.\d\d:1"),
        (1, 0, r"link on background"),
        (4, 0, r"link and text side by side"),
        (6, 0, r"link and focus ring side by side"),
    ]:
        name = table.getAccessibleAt(row, column).name
        if not re.fullmatch(pattern, name):
            problems.append("cell (%d, %d) reads %r, expected %s" % (row, column, name, pattern))
    if problems:
        print("\n".join(problems))
        return 1
    print("contrast grid: a 7 x 7 table, each cell with its headers; %r" %
          table.getAccessibleAt(0, 2).name)
    return 0


def focused(window, row, column):
    """0 when the grid has the keyboard focus at (row, column), 2 when not."""
    grid = grid_of(window)
    if grid is None:
        return 2
    table = grid.queryTable()
    cell = table.getAccessibleAt(row, column)
    if not grid.getState().contains(pyatspi.STATE_FOCUSED):
        return 2
    if not cell.getState().contains(pyatspi.STATE_FOCUSED):
        return 2
    print("focus on (%d, %d): %s, %s, %r" % (
        row, column, named(table.getRowHeader(row)), named(table.getColumnHeader(column)),
        cell.name))
    return 0


def main():
    window = contrast_window()
    if window is None:
        return 2
    if len(sys.argv) == 4 and sys.argv[1] == "focused":
        return focused(window, int(sys.argv[2]), int(sys.argv[3]))
    return structure(window)


if __name__ == "__main__":
    sys.exit(main())
