#!/usr/bin/env bash
# Ending the program from every state it can be in: all windows close, nothing
# is asked, and the process ends with status 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1

# open_meta_windows: both META windows open, then back to the main window
# (each takes the focus when it opens, so wait for that before moving on).
open_meta_windows() {
    keys alt+m
    focus_window "Meta Keywords"
    focus_main_window
    keys alt+e
    focus_window "Meta description"
    focus_main_window
}

# Both META windows and the help window open, then Exit from the main window.
start_program "$program"
open_meta_windows
keys F1
window_titled "HTML Pallux Help - The main window" >/dev/null
focus_main_window
exit_program alt+x

# A menu open: its own Exit entry.
start_program "$program"
open_menu alt+f
exit_program x

# A menu open when the session ends the program.
start_program "$program"
open_menu alt+i
kill -TERM "$PROGRAM_PID"
wait_for_exit

# The About box up (Tab to the About button, Space) when the session ends it.
start_program "$program"
keys Tab Tab Tab Tab Tab Tab Tab space
window_titled "About HTML Pallux" >/dev/null
kill -TERM "$PROGRAM_PID"
wait_for_exit

# Everything at once, ended by the session.
start_program "$program"
open_meta_windows
keys alt+h h
window_titled "HTML Style Guide" >/dev/null
focus_main_window
open_menu alt+a
kill -HUP "$PROGRAM_PID"
wait_for_exit

echo "display_exit_states: every state ended cleanly with status 0"
