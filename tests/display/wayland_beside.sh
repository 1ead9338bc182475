#!/usr/bin/env bash
# On Wayland, with a meta window or the contrast window open, the main window
# takes the keyboard when the user switches to it, and its keys work there.
# A window that weston took for a dependent of the main window got the
# keyboard back each time the main window was chosen.
set -euo pipefail
source "$(dirname "$0")/wayland_lib.sh"
program=$1
export HOME=$(mktemp -d)
export XDG_CONFIG_HOME=$HOME/.config
trap 'wayland_cleanup; rm -rf "$HOME"' EXIT
grey='#404040'
body="<BODY BGCOLOR= \"#000000\" TEXT=\"$grey\" LINK=\"$grey\" VLINK=\"$grey\" ALINK=\"$grey\" >"

start_weston
start_program "$program"

# back_to_main: weston's own window switch to the main window, which keeps
# the keyboard for a copy.
back_to_main() {
    keys super+Tab
    keyboard_in 'HTML Pallux'
    copy_with alt+c
    clipboard_is "$body"
    keyboard_in 'HTML Pallux'
}

keys alt+m
keyboard_in 'Meta Keywords'
back_to_main
keys alt+e
keyboard_in 'Meta description'
back_to_main
keys alt+a c
keyboard_in 'Contrast check'
back_to_main
echo "display_wayland_beside: with each meta window and the contrast window open, the main window took the keyboard and copied"
