#!/usr/bin/env bash
# Makes docs/screenshot.png: the main window under a virtual X server, with a
# few colours picked, as the README shows it. Needs imagemagick's `import`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi
command -v import >/dev/null || { echo "imagemagick's import is needed: apt-get install imagemagick" >&2; exit 1; }
"$root/build/bin/htmlpallux" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^HTML Pallux$' | head -n 1)
xdotool windowfocus --sync "$window"
# A pale page with dark text and blue links.
xdotool key --delay 30 End alt+g End alt+b End Next
xdotool key --delay 30 alt+a t alt+r Home alt+g Home alt+b Home
xdotool windowfocus --sync "$window"
xdotool key --delay 30 alt+a l alt+r Home alt+g Home alt+b End
xdotool windowfocus --sync "$window"
xdotool key --delay 30 alt+a v alt+r End Prior Prior Prior Prior Prior Prior alt+b End Prior Prior Prior Prior Prior Prior
xdotool windowfocus --sync "$window"
sleep 0.5
# Ctrl+C copies the visited-link colour; the note that names it shows below
# the Attributes menu for a moment. The shot is taken while it is up.
xdotool key ctrl+c
for _ in $(seq 20); do
    [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -ge 2 ] && break
    sleep 0.05
done
sleep 0.2 # mapped; give it its first paint
# From the screen, not the window alone: the note is a window of its own.
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
