#!/usr/bin/env bash
# The program as a native Wayland client on weston: every window the user
# can open survives the compositor's maximise (weston's Super+Shift+M), text typed before it is still
# there after it, a copy reaches the clipboard, and SIGTERM ends it cleanly.
set -euo pipefail
source "$(dirname "$0")/wayland_lib.sh"
program=$1
export HOME=$(mktemp -d)
export XDG_CONFIG_HOME=$HOME/.config
trap 'wayland_cleanup; rm -rf "$HOME"' EXIT

start_weston
start_program "$program"

# Meta Keywords: typed, maximised, typed on.
keys alt+m
keyboard_in 'Meta Keywords'
type_text 'maps atlas'
maximise 'Meta Keywords'
type_text ' globe'
keys alt+d
keyboard_in 'HTML Pallux'

# Meta description: the same.
keys alt+e
keyboard_in 'Meta description'
type_text 'Old maps'
maximise 'Meta description'
type_text ' of the world'
keys alt+d
keyboard_in 'HTML Pallux'

# Qt's colour dialog, maximised with a colour typed; OK takes it.
keys ctrl+e
keyboard_in 'Select Color'
type_text 336699
maximise 'Select Color'
keys Return
keyboard_in 'HTML Pallux'

# A message box (Paste colours with no colour on the clipboard) and the
# About box.
printf 'no colour here' | wl-copy
keyboard_in 'HTML Pallux'
keys ctrl+v
keyboard_in 'Paste colours'
maximise 'Paste colours'
keys Return
keyboard_in 'HTML Pallux'
keys alt+h a
keyboard_in 'About HTML Pallux'
maximise 'About HTML Pallux'
keys Return
keyboard_in 'HTML Pallux'

# The contrast window, resizable from the start.
keys alt+a c
keyboard_in 'Contrast check'
maximise 'Contrast check'
keys alt+o
keyboard_in 'HTML Pallux'

# The minimal page carries both META tags and the BODY tag: what was typed
# on either side of each maximise, and the colour typed in the dialog.
copy_with alt+f c
page=$(timeout 10 wl-paste --no-newline) || fail "wl-paste read nothing"
for expected in 'content="maps atlas globe' 'content="Old maps of the world"' 'BGCOLOR= "#336699"'; do
    [[ $page == *"$expected"* ]] || fail "the copied page lacks $expected: $page"
done

# The help window, last: it keeps the keyboard.
keyboard_in 'HTML Pallux'
keys F1
help=$(keyboard_in_window_like 'HTML Pallux Help.*')
maximise "$help"

terminate
echo "display_wayland_windows: meta windows, colour dialog, message and About boxes, contrast and help windows maximised on weston; typed text and colour kept"
