#!/usr/bin/env bash
# The contrast window's grid, read through AT-SPI by an outside client
# (pyatspi), is a table with rows and column headings; the window a dialog.
# The grid takes the keyboard focus, and the arrow keys move it cell by cell.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"
source "$(dirname "$0")/atspi_lib.sh"

accessibility_on
start_program "$1"
open_menu alt+a
keys c
window_titled "Contrast check" >/dev/null

# The program joins the bus as it starts; the window shows on it a moment
# after it maps.
status=2
for _ in $(seq 100); do
    status=0
    output=$("$python" "$(dirname "$0")/contrast_table.py" 2>&1) || status=$?
    [ "$status" -eq 2 ] || break
    sleep 0.1
done
[ "$status" -eq 0 ] || fail "${output:-the contrast window never showed through AT-SPI}"
echo "display_contrast_table: $output"

# focus_at ROW COLUMN: waits until the focus is on that cell.
focus_at() {
    local status=2 output=
    for _ in $(seq 100); do
        status=0
        output=$("$python" "$(dirname "$0")/contrast_table.py" focused "$1" "$2" 2>&1) || status=$?
        [ "$status" -eq 2 ] || break
        sleep 0.1
    done
    [ "$status" -eq 0 ] || fail "${output:-the focus never reached cell ($1, $2) of the grid}"
    echo "display_contrast_table: $output"
}

# Round the window's Tab stops: the grid, Nudge to pass, Close, the grid.
focus_window "Contrast check"
focus_at 0 0
keys Tab Tab Tab
focus_at 0 0
keys Right Right Down
focus_at 1 2
keys End Down
focus_at 2 6
