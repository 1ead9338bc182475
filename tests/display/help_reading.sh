#!/usr/bin/env bash
# The help as a screen reader reads it, through AT-SPI (pyatspi): the topic a
# read-only document read line by line, and the contents and index items
# told as the focus reaches them.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"
source "$(dirname "$0")/atspi_lib.sh"

accessibility_on
start_program "$1"
keys F1
focus_window "HTML Pallux Help - The main window"

# reading COMMAND...: help_reading.py's COMMAND, asked again while the help
# window is not on the bus yet.
reading() {
    local status=2 output=
    for _ in $(seq 100); do
        status=0
        output=$("$python" "$(dirname "$0")/help_reading.py" "$PROGRAM_PID" "$@" 2>&1) || status=$?
        [ "$status" -eq 2 ] || break
        sleep 0.1
    done
    [ "$status" -eq 0 ] || fail "${output:-the help window never showed through AT-SPI}"
    echo "display_help_reading: $*: $output"
}

reading lines
# From the tab bar into the contents: the topic the focus lands on is told.
reading focus Tab
# The index tab (the focus goes to its filter), then its list.
reading focus ctrl+Tab Tab
