#!/usr/bin/env bash
# Copies on Wayland: the BODY tag reaches the clipboard, and a copy the
# compositor refuses is never announced as copied. The program's Copy key is
# already on its way when another program takes the clipboard; the program
# handles the key only afterwards, with an input serial older than the other
# program's, and weston keeps the other selection. The note then asks for a
# new copy, which works.
set -euo pipefail
source "$(dirname "$0")/wayland_lib.sh"
program=$1
export HOME=$(mktemp -d)
export XDG_CONFIG_HOME=$HOME/.config
trap 'wayland_cleanup; rm -rf "$HOME"' EXIT
grey='#404040'
body="<BODY BGCOLOR= \"#000000\" TEXT=\"$grey\" LINK=\"$grey\" VLINK=\"$grey\" ALINK=\"$grey\" >"

# note_widths: the width of every note the program has shown so far, one per
# line. The note that says "copied" is a short line; the one that says the
# desktop refused is a sentence several times as wide. A note is a popup; one
# that comes while the last is still up takes that popup over and gives it its
# own size, with no new popup (on a fast machine the refusal comes within the
# "copied" note's second and a half).
note_widths() {
    awk 'function surface(line) { sub(/.*-> xdg_surface@/, "", line); sub(/\..*/, "", line); return line }
         /-> xdg_positioner@[0-9]+\.set_size\(/ { s = $0; sub(/.*set_size\(/, "", s); sub(/,.*/, "", s); w = s }
         /-> xdg_surface@[0-9]+\.get_popup\(/ { popup[surface($0)] = w; print w }
         /-> xdg_surface@[0-9]+\.set_window_geometry\(/ {
             id = surface($0); g = $0; sub(/.*set_window_geometry\([-0-9]+, [-0-9]+, /, "", g); sub(/,.*/, "", g)
             if ((id in popup) && popup[id] != g) { popup[id] = g; print g } }
         /-> xdg_surface@[0-9]+\.destroy\(/ { delete popup[surface($0)] }' "$PROTOCOL"
}

# note_anchors: for every note shown as a popup of its own, the top of the
# place it was put beside (window coordinates), one per line. A popup stays
# where it was first put, so a note that belongs elsewhere needs a new one.
note_anchors() {
    awk '/-> xdg_positioner@[0-9]+\.set_anchor_rect\(/ { s = $0; sub(/.*set_anchor_rect\([-0-9]+, /, "", s); sub(/,.*/, "", s); y = s }
         /-> xdg_surface@[0-9]+\.get_popup\(/ { print y }' "$PROTOCOL"
}

start_weston
start_program "$program"
copy_with alt+c
clipboard_is "$body"
keyboard_in 'HTML Pallux'
copied_width=$(note_widths | tail -n 1)
[ -n "$copied_width" ] || fail "no note after the copy"
notes=$(note_widths | wc -l)

kill -STOP "$PROGRAM_PID"
keys alt+c
printf 'someone else' | wl-copy
clipboard_is 'someone else'
kill -CONT "$PROGRAM_PID"
more_notes_than() { [ "$(note_widths | wc -l)" -gt "$1" ]; }
wait_until 100 more_notes_than "$notes" || fail "no note after the refused copy"
refused_width=$(note_widths | tail -n 1)
[ "$refused_width" -gt $((copied_width * 2)) ] ||
    fail "the note after the refused copy is as short as 'copied' ($refused_width px, copied: $copied_width px)"
clipboard_is 'someone else'

# While that note is still up, a copy from the Attributes menu: its note goes
# beside the menu's title, at the top of the window, not below the Copy
# button where the note was.
keyboard_in 'HTML Pallux'
copy_anchor=$(note_anchors | tail -n 1)
copy_with ctrl+shift+c
oklch=
oklch_copied() { oklch=$(timeout 10 wl-paste --no-newline 2>/dev/null) && [[ $oklch == oklch\(* ]]; }
wait_until 50 oklch_copied || fail "Ctrl+Shift+C copied '$oklch', not an oklch() colour"
note_above() { [ "$(note_anchors | tail -n 1)" -lt "$1" ]; }
wait_until 50 note_above "$copy_anchor" ||
    fail "the note of the menu's copy is still below the Copy button (put beside y $(note_anchors | tail -n 1), as before)"
menu_anchor=$(note_anchors | tail -n 1)

# As the note asks: copy again, with a fresh key press.
keyboard_in 'HTML Pallux'
copy_with alt+c
clipboard_is "$body"
keyboard_in 'HTML Pallux'
terminate
echo "display_wayland_copy: copied, refused (note $refused_width px wide against $copied_width), copied from the menu (note beside y $menu_anchor, was $copy_anchor), copied again"
