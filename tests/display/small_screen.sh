#!/usr/bin/env bash
# Every window of the real program opens on-screen on a small, strongly scaled
# screen: an 800 x 600 X server at QT_SCALE_FACTOR=2 (400 x 300 to the
# program). Each window's top-left corner, where its title and menu bar
# start, lies on the screen; a resizable window fits on it; a window too big
# to fit starts at the screen's edge on the axis it does not fit.
#
# The test starts its own X server of that size; the one in $DISPLAY (if any)
# is left alone.
set -euo pipefail

SCREEN_WIDTH=800
SCREEN_HEIGHT=600

# Xvfb picks a free display itself and writes its number once it accepts
# connections. Its output goes nowhere, so no pipe keeps the runner waiting.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -noreset -nolisten tcp \
    3>"$number_file" </dev/null >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
done
[ -s "$number_file" ] || { echo "FAIL: the 800x600 X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$number_file")"
rm -f "$number_file"
export QT_SCALE_FACTOR=2

source "$(dirname "$0")/lib.sh"

stop_all() {
    cleanup
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
}
trap stop_all EXIT

# geometry ID: "X Y WIDTH HEIGHT" of the window on the screen, in pixels.
geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# axis_ok START LENGTH SCREEN MUST_FIT: the window starts on the screen, and
# either ends on it or (when it may be bigger) starts at its edge.
axis_ok() {
    local start=$1 length=$2 screen=$3 must_fit=$4
    [ "$start" -ge 0 ] && [ "$start" -lt "$screen" ] || return 1
    [ $((start + length)) -le "$screen" ] && return 0
    [ "$must_fit" = no ] && [ "$start" -eq 0 ]
}

# on_screen TITLE MUST_FIT: the visible window with this title is placed as
# above. The window may still be settling into its place right after it is
# mapped, so its geometry is polled until it holds.
on_screen() {
    local title=$1 must_fit=$2 id x y w h
    id=$(window_titled "$title")
    for _ in $(seq 50); do
        read -r x y w h < <(geometry "$id")
        if axis_ok "$x" "$w" "$SCREEN_WIDTH" "$must_fit" &&
            axis_ok "$y" "$h" "$SCREEN_HEIGHT" "$must_fit"; then
            echo "  $title: ${w}x${h} at ($x, $y)"
            return 0
        fi
        sleep 0.1
    done
    fail "'$title' is ${w}x${h} at ($x, $y) on a ${SCREEN_WIDTH}x${SCREEN_HEIGHT} screen"
}

# close_window TITLE KEYS...: sends the keys to the window and waits until it
# has gone.
close_window() {
    focus_window "$1"
    keys "${@:2}"
    for _ in $(seq 100); do
        [ -z "$(program_window_titled "$1")" ] && return 0
        sleep 0.1
    done
    fail "'$1' did not close"
}

start_program "$1"
echo "On ${SCREEN_WIDTH}x${SCREEN_HEIGHT} at QT_SCALE_FACTOR=$QT_SCALE_FACTOR:"

# The main window is bigger than the screen both ways: top-left, menu bar on it.
on_screen "HTML Pallux" no

# The two META windows fit, as designed, centred.
focus_main_window
keys alt+m
on_screen "Meta Keywords" yes
close_window "Meta Keywords" alt+d
focus_main_window
keys alt+e
on_screen "Meta description" yes
close_window "Meta description" alt+d

# Attributes > Contrast check: resizable, so it fits.
focus_main_window
open_menu alt+a
keys c
on_screen "Contrast check" yes
close_window "Contrast check" alt+o

# Attributes > Enter colour: Qt's colour dialog.
focus_main_window
keys ctrl+e
on_screen "Select Color" no
close_window "Select Color" Escape

# F1: the help window, resizable, fits.
focus_main_window
keys F1
on_screen "HTML Pallux Help - The main window" yes

# Help > About.
focus_main_window
open_menu alt+h
keys a
on_screen "About HTML Pallux" no
close_window "About HTML Pallux" Escape

focus_main_window
exit_program alt+x
echo "display_small_screen: every window opened on the screen"
