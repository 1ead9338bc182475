#!/usr/bin/env bash
# Help on Wayland: Escape closes it, and while it is open, or a meta window
# or the contrast window, the main window takes the keyboard when the user
# switches to it, and its keys work there. A window that weston took for a
# dependent of the main window got the keyboard back each time the main
# window was chosen.
set -euo pipefail
source "$(dirname "$0")/wayland_lib.sh"
program=$1
export HOME=$(mktemp -d)
export XDG_CONFIG_HOME=$HOME/.config
trap 'wayland_cleanup; rm -rf "$HOME"' EXIT
grey='#404040'
body="<BODY BGCOLOR= \"#000000\" TEXT=\"$grey\" LINK=\"$grey\" VLINK=\"$grey\" ALINK=\"$grey\" >"

# help_closed: every help window the program made is gone from the display.
help_closed() {
    awk 'match($0, /-> xdg_toplevel@[0-9]+\.set_title\("HTML Pallux Help/) {
             s = substr($0, RSTART, RLENGTH); sub(/^-> xdg_toplevel@/, "", s); sub(/\..*/, "", s); open[s] = 1 }
         /-> xdg_toplevel@[0-9]+\.destroy\(\)/ {
             s = $0; sub(/.*xdg_toplevel@/, "", s); sub(/\..*/, "", s); delete open[s] }
         END { n = 0; for (s in open) n++; exit n > 0 }' "$PROTOCOL"
}

start_weston
start_program "$program"

keys F1
keyboard_in_window_like 'HTML Pallux Help.*' >/dev/null
keys Escape
wait_until 100 help_closed || fail "Escape did not close the help window"
keyboard_in 'HTML Pallux'

# back_to_main: weston's own window switch to the main window, which keeps
# the keyboard for a copy.
back_to_main() {
    keys super+Tab
    keyboard_in 'HTML Pallux'
    copy_with alt+c
    clipboard_is "$body"
    keyboard_in 'HTML Pallux'
}

# Help open again, then back to the main window; then each other window of it.
keys F1
keyboard_in_window_like 'HTML Pallux Help.*' >/dev/null
back_to_main
keys alt+m
keyboard_in 'Meta Keywords'
back_to_main
keys alt+e
keyboard_in 'Meta description'
back_to_main
keys alt+a c
keyboard_in 'Contrast check'
back_to_main
echo "display_wayland_help: Escape closed help; with help, each meta window and the contrast window open, the main window took the keyboard and copied"
