#!/usr/bin/env bash
# The program's windows stay on the screen when the screen changes under
# them. On a 1920 x 1200 screen the main window and the help window are put
# near the bottom right and a META window near the top left; the screen then
# shrinks to 640 x 480 through RandR. The two that would be off it come back
# in, moved no further than needed, the fixed main window at its size, the
# resizable help window cut down to the screen; the META window, which fits,
# stays. The screen grows back and nothing moves. Last, the part of the screen
# windows may use shrinks (a panel on the left and one at the top, published
# as the window manager would, in _NET_WORKAREA), and every window is inside
# what is left.
#
# Runs on a 1920 x 1200 server of its own (PALLUX_X_SCREEN, set in CMake):
# RandR can make a screen smaller than the server started with, not larger.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
for tool in xrandr xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

LARGE=1920x1200
SMALL_WIDTH=640
SMALL_HEIGHT=480

OUTPUT=$(xrandr --query | awk '$2 == "connected" { print $1; exit }')
[ -n "$OUTPUT" ] || fail "the X server has no RandR output"
[ "$(xrandr --query | awk '/^Screen 0:/ { print $8 $9 $10 }' | tr -d ,)" = "$LARGE" ] ||
    fail "the X server's screen is not $LARGE: $(xrandr --query | head -n 1)"

# screen_size WIDTH HEIGHT: the one output, and the screen with it, switch to
# this size (a mode of that size is added the first time).
screen_size() {
    local mode=$1x$2
    if ! xrandr --query | grep -q "^ *$mode "; then
        # Any timings do: the virtual server shows no picture.
        xrandr --newmode "$mode" 25.175 "$1" $(($1 + 16)) $(($1 + 112)) $(($1 + 160)) \
            "$2" $(($2 + 10)) $(($2 + 12)) $(($2 + 45))
        xrandr --addmode "$OUTPUT" "$mode"
    fi
    xrandr --output "$OUTPUT" --mode "$mode" --fb "$mode"
}

# place_window ID X Y: moves the window there from outside, as a user would,
# and waits until the server has it there.
place_window() {
    local x y w h
    xdotool windowmove "$1" "$2" "$3"
    for _ in $(seq 100); do
        read -r x y w h <<<"$(window_place "$1")"
        [ "$x $y" = "$2 $3" ] && return 0
        sleep 0.1
    done
    fail "window $1 is at ($x, $y), not moved to ($2, $3)"
}

# window_at NAME ID X Y WIDTH HEIGHT: waits (up to some 10 s) until the window
# has exactly this place and size.
window_at() {
    local name=$1 id=$2 expected="$3 $4 $5 $6" got=
    for _ in $(seq 100); do
        got=$(window_place "$id")
        [ "${got% }" = "$expected" ] && { echo "  $name: $got"; return 0; }
        sleep 0.1
    done
    fail "$name is at (X Y W H) $got, expected $expected"
}

start_program "$1"
read -r _ _ main_w main_h <<<"$(window_place "$WINDOW")"

keys alt+m
KEYWORDS=$(window_titled "Meta Keywords")
read -r _ _ keywords_w keywords_h <<<"$(window_place "$KEYWORDS")"
place_window "$KEYWORDS" 20 20

focus_main_window
keys F1
HELP=$(window_titled "HTML Pallux Help - The main window")
read -r _ _ help_w help_h <<<"$(window_place "$HELP")"
# The help window is bigger than the small screen both ways, so it must be
# cut down there.
[ "$help_w" -gt "$SMALL_WIDTH" ] && [ "$help_h" -gt "$SMALL_HEIGHT" ] ||
    fail "the help window is only ${help_w}x${help_h}"
place_window "$HELP" $((1920 - help_w - 20)) $((1200 - help_h - 20))
place_window "$WINDOW" $((1920 - main_w - 32)) $((1200 - main_h - 28))

echo "Shrunk from $LARGE to ${SMALL_WIDTH}x$SMALL_HEIGHT:"
screen_size "$SMALL_WIDTH" "$SMALL_HEIGHT"
# Moved the least: the bottom-right corner of each window at the screen's.
# The main window keeps its size; the help window is as big as the screen
# (which its contents allow).
window_at "main window" "$WINDOW" $((SMALL_WIDTH - main_w)) $((SMALL_HEIGHT - main_h)) \
    "$main_w" "$main_h"
window_at "help window" "$HELP" 0 0 "$SMALL_WIDTH" "$SMALL_HEIGHT"
# Both were set right in one pass, which this window went through too.
window_at "keywords window" "$KEYWORDS" 20 20 "$keywords_w" "$keywords_h"

echo "Grown back to $LARGE, then a panel 200 wide on the left and 40 high at the top:"
screen_size 1920 1200
# Nothing moves as the screen grows; that is seen after the next change,
# which the program handles after this one: a window moved now (put back in
# the middle, or the help window grown again) would not end as below.
xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA 200,40,1720,1160
window_at "main window" "$WINDOW" 200 $((SMALL_HEIGHT - main_h)) "$main_w" "$main_h"
window_at "help window" "$HELP" 200 40 "$SMALL_WIDTH" "$SMALL_HEIGHT"
window_at "keywords window" "$KEYWORDS" 200 40 "$keywords_w" "$keywords_h"

still_running
focus_main_window
exit_program alt+x
echo "display_screen_changes: the windows stayed on the screen"
