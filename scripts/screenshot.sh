#!/usr/bin/env bash
# Takes the screenshots in docs/ that the README and the AppStream file show,
# from the real program (build/bin/htmlpallux) under a virtual X server:
#
#   screenshot.png           the main window with a page's colours picked
#   screenshot-contrast.png  the contrast check below the sliders' bands
#   screenshot-colour.png    the colour dialog, a colour typed in as hex
#   screenshot-help.png      context help on F1
#
# Needs xvfb, xdotool, xsetroot and imagemagick (`import`, `convert`). The program runs
# with a settings folder of its own, so that neither the user's settings nor
# the recent colour sets change what it shows, or are changed by it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/bin/htmlpallux
docs=$root/docs
if [ -z "${PALLUX_SCREENSHOT_X:-}" ]; then
    # A private server: the windows sit on an empty screen, nothing of the
    # user's desktop gets into the pictures.
    PALLUX_SCREENSHOT_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
for tool in xdotool xsetroot import convert; do
    command -v "$tool" >/dev/null || {
        echo "$tool is needed: apt-get install --no-install-recommends xdotool x11-xserver-utils imagemagick" >&2
        exit 1
    }
done
[ -x "$program" ] || { echo "build the program first: scripts/build.sh" >&2; exit 1; }

scratch=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$scratch/config
# Where two windows leave a corner of the screen free, it shows a plain light
# grey rather than the server's black.
xsetroot -solid '#e4e4e4'

# window_titled TITLE: the program's visible window with exactly this title,
# once it is mapped.
window_titled() {
    timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^$1\$" | head -n 1
}

# region WINDOW...: "WIDTHxHEIGHT+X+Y" of the smallest rectangle around the
# windows.
region() {
    local left=100000 top=100000 right=0 bottom=0 window X Y WIDTH HEIGHT
    for window in "$@"; do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        left=$((X < left ? X : left)) top=$((Y < top ? Y : top))
        right=$((X + WIDTH > right ? X + WIDTH : right))
        bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
    done
    echo "$((right - left))x$((bottom - top))+$left+$top"
}

# shot NAME WINDOW...: the screen around the windows, once it has stopped
# changing (a window is mapped before its first paint, may grow to its
# contents after it, and a text box fills in later), written to docs/NAME
# without a time stamp, so that a picture that shows the same is the same
# file.
shot() {
    local name=$1 area before='' after
    shift
    for _ in $(seq 100); do
        area=$(region "$@")
        import -window root -crop "$area" +repage "ppm:$scratch/grab.ppm"
        after="$area $(md5sum <"$scratch/grab.ppm")"
        if [ "$after" == "$before" ]; then
            convert "$scratch/grab.ppm" -strip -define png:exclude-chunks=date,time "$docs/$name"
            echo "wrote docs/$name (${area%%+*})"
            return 0
        fi
        before=$after
        sleep 0.2
    done
    echo "the screen did not settle for docs/$name" >&2
    return 1
}

keys() {
    xdotool key --delay 30 "$@"
}

"$program" &
pid=$!
main=$(window_titled "HTML Pallux")
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
xdotool windowmove --sync "$main" 40 40
xdotool windowfocus --sync "$main"

# A pale page with dark text, blue links and purple visited links.
keys End alt+g End alt+b End Next
keys alt+a t alt+r Home alt+g Home alt+b Home
xdotool windowfocus --sync "$main"
keys alt+a l alt+r Home alt+g Home alt+b End
xdotool windowfocus --sync "$main"
keys alt+a v alt+r End Prior Prior Prior Prior Prior Prior alt+b End Prior Prior Prior Prior Prior Prior
xdotool windowfocus --sync "$main"
shot screenshot.png "$main"

# The contrast check below the main window, Text colour chosen, so that the
# sliders' troughs show where the text would fail or pass on this page.
xdotool windowfocus --sync "$main"
keys alt+a t alt+a c
contrast=$(window_titled "Contrast check")
[ -n "$contrast" ] || { echo "the contrast window did not appear" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool windowmove --sync "$contrast" "$X" $((Y + HEIGHT + 12))
# It opens smaller than its table (then the table scrolls): widened as a
# user would drag it, so that the picture shows every column.
xdotool windowsize --sync "$contrast" 760 230
shot screenshot-contrast.png "$main" "$contrast"
xdotool windowfocus --sync "$contrast"
keys alt+o
xdotool windowfocus --sync "$main"

# Enter colour: the dialog at the chosen colour, another one typed as hex.
keys ctrl+e
dialog=$(window_titled "Select Color")
[ -n "$dialog" ] || { echo "the colour dialog did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$dialog"
keys ctrl+a
xdotool type --delay 30 "2E5E8C"
shot screenshot-colour.png "$dialog"
keys Escape
xdotool windowfocus --sync "$main"

# F1 on the focused red slider: help on the main window.
keys alt+r F1
help=$(window_titled "HTML Pallux Help - The main window")
[ -n "$help" ] || { echo "the help window did not appear" >&2; exit 1; }
xdotool windowmove --sync "$help" 40 40
shot screenshot-help.png "$help"
