#!/usr/bin/env bash
# Everyday colour work in the real program under X: a colour typed into Qt's
# colour dialog by keyboard alone, Ctrl+C giving its hex text, the eyedropper
# picking a pixel of known colour off the screen, and the note after a copy
# appearing and going away, read off the screen from outside.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
grab=$2
scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
grey='#404040'

# A private home, so Qt's saved custom colours are this run's alone.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
mkdir -p "$XDG_CONFIG_HOME"

# shot NAME X Y W H: the screen's pixels there, to a file.
shot() {
    "$grab" "$2" "$3" "$4" "$5" >"$scratch/$1.ppm"
}

# open_colour_entry: Alt+A, then E, and the keyboard in the dialog.
open_colour_entry() {
    open_menu alt+a
    keys e
    DIALOG=$(window_titled "Select Color")
    xdotool windowfocus --sync "$DIALOG"
}

start_program "$program"

# Typed: Alt+A, E, the digits, Return; then Alt+C copies the tag with it.
open_colour_entry
type_text 336699
keys Return
focus_main_window
keys alt+c
clipboard_is "<BODY BGCOLOR= \"#336699\" TEXT=\"$grey\" LINK=\"$grey\" VLINK=\"$grey\" ALINK=\"$grey\" >"

# Ctrl+C: the selected colour's text alone, no line break.
printf 'someone else' | xclip -selection clipboard
focus_main_window
keys ctrl+c
clipboard_is '#336699'

# With "#", for the text colour; Cancel (Escape) then changes nothing.
keys alt+a t
open_colour_entry
type_text '#0A80FF'
keys Return
focus_main_window
keys ctrl+c
clipboard_is '#0A80FF'
open_colour_entry
type_text 'ffffff'
keys Escape
focus_main_window
keys ctrl+c
clipboard_is '#0A80FF'

# The eyedropper: the link colour picked off the preview pane, whose
# background is #336699. The dialog moves below the window so the pane shows; the
# pixel is read from outside first, to be sure of what is there.
keys alt+a l
open_colour_entry
read -r wx wy ww wh <<<"$(window_place "$WINDOW")"
xdotool windowmove --sync "$DIALOG" "$wx" $((wy + wh + 40)) 2>/dev/null || true
# A spot of bare pane, below the labels: 392 px across, 113 px above the bottom.
px=$((wx + 392))
py=$((wy + wh - 113))
for _ in $(seq 50); do
    shot pixel "$px" "$py" 1 1
    [ "$(tail -c 3 "$scratch/pixel.ppm" | od -An -tx1 | tr -d ' \n')" == 336699 ] && break
    sleep 0.1
done
[ "$(tail -c 3 "$scratch/pixel.ppm" | od -An -tx1 | tr -d ' \n')" == 336699 ] ||
    fail "the preview pane is not #336699 at $px,$py"
# Once the pick runs, the dialog's colour follows the pointer: its swatch
# turning #336699 says that the next click picks.
xdotool mousemove --sync "$px" "$py"
xdotool windowfocus --sync "$DIALOG"
keys alt+p
read -r dx dy dw dh <<<"$(window_place "$DIALOG")"
picking=
for _ in $(seq 50); do
    shot dialog "$dx" "$dy" "$dw" "$dh"
    # grep reads to the end (no -q), so od never meets a closed pipe.
    if tail -c $((dw * dh * 3)) "$scratch/dialog.ppm" | od -An -v -tx1 -w3 | grep '^ 33 66 99$' >/dev/null; then
        picking=yes
        break
    fi
    sleep 0.1
done
[ -n "$picking" ] || fail "the dialog's colour did not follow the pointer"
xdotool click 1
keys Return
focus_main_window
keys ctrl+c
clipboard_is '#336699'
keys alt+c
clipboard_is "<BODY BGCOLOR= \"#336699\" TEXT=\"#0A80FF\" LINK=\"#336699\" VLINK=\"$grey\" ALINK=\"$grey\" >"

# Attributes > Pick from screen, by its shortcut, for the active link: the
# window takes the pointer and the keyboard, and the next click picks the
# pane's pixel. A click that comes before the grab lands on the pane and does
# nothing, and Ctrl+C during the grab is swallowed: click and copy until the
# copy gives the pixel's colour.
keys alt+a a
focus_main_window
keys ctrl+shift+p
picked=
for _ in $(seq 30); do
    xdotool mousemove --sync "$px" "$py" click 1
    keys ctrl+c
    for _ in $(seq 5); do
        [ "$(clipboard_text)" == '#336699' ] && picked=yes && break 2
        sleep 0.1
    done
done
[ -n "$picked" ] || fail "Pick from screen did not pick the pane's #336699"
keys alt+c
clipboard_is "<BODY BGCOLOR= \"#336699\" TEXT=\"#0A80FF\" LINK=\"#336699\" VLINK=\"$grey\" ALINK=\"#336699\" >"

# The note after a copy: the strip below the Copy button, on screen, differs
# while it shows and is as before once it has gone by itself.
# Only the main window shows once the last copy's note has gone.
for _ in $(seq 50); do
    [ "$(visible_windows)" -eq 1 ] && break
    sleep 0.1
done
[ "$(visible_windows)" -eq 1 ] || fail "the last note stayed"
read -r wx wy ww wh <<<"$(window_place "$WINDOW")"
region=("$wx" $((wy + wh - 30)) 300 70)
shot before "${region[@]}"
start=$(date +%s%N)
keys alt+c
for _ in $(seq 50); do
    shot during "${region[@]}"
    cmp -s "$scratch/before.ppm" "$scratch/during.ppm" || break
    sleep 0.05
done
cmp -s "$scratch/before.ppm" "$scratch/during.ppm" && fail "no note appeared after Copy"
for _ in $(seq 80); do
    shot after "${region[@]}"
    cmp -s "$scratch/before.ppm" "$scratch/after.ppm" && break
    sleep 0.05
done
cmp -s "$scratch/before.ppm" "$scratch/after.ppm" || fail "the note did not go away"
gone_ms=$((($(date +%s%N) - start) / 1000000))
[ "$gone_ms" -le 3000 ] || fail "the note stayed ${gone_ms} ms"
# The keyboard stayed in the main window: Ctrl+C still reaches it.
keys ctrl+c
clipboard_is '#336699'

# Qt keeps the custom colours it saves: one added, then kept at exit.
open_colour_entry
keys alt+a Escape
focus_main_window
exit_program alt+x
grep -q '^customColors' "$XDG_CONFIG_HOME/QtProject.conf" ||
    fail "no custom colours kept in $XDG_CONFIG_HOME/QtProject.conf"
echo "display_colour_entry: typed, picked and copied colours byte-exact; the note came and went (${gone_ms} ms)"
