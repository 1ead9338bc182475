#!/usr/bin/env bash
# Help in the real program under X: each route opens the right document at the
# right topic. The help window's title names both ("HTML Pallux Help - Copy
# button"), so it is read from outside like any window title.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program "$1"

# help_shows TITLE: a visible help window with exactly this title appears.
help_shows() {
    timeout 10 xdotool search --sync --all --onlyvisible --pid "$PROGRAM_PID" --name "^$1\$" >/dev/null ||
        fail "no help window titled '$1' (visible windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
}

# F1 on the focused red slider: the main window's topic.
keys F1
help_shows "HTML Pallux Help - The main window"

# F1 on the Copy button, reached by Tab from the sliders.
focus_main_window
keys Tab Tab Tab Tab F1
help_shows "HTML Pallux Help - Copy button"

# F1 with a menu open: that menu's topic.
focus_main_window
keys alt+f F1
help_shows "HTML Pallux Help - File menu"

# Help > Obtaining Technical Support, and Help > HTML Style Guide.
focus_main_window
keys alt+h t
help_shows "HTML Pallux Help - Obtaining technical support"
focus_main_window
keys alt+h h
help_shows "HTML Style Guide"

# The keywords window's Help button (Alt+H there).
focus_main_window
keys alt+m
focus_window "Meta Keywords"
keys alt+h
help_shows "HTML Pallux Help - The Meta Keywords window"

# Every window goes with the main one.
focus_main_window
exit_program alt+x
echo "display_help: every route opened its topic"
