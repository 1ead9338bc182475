#!/usr/bin/env bash
# Text dragged from another program onto a META box: 15 MB (about the most a
# toolkit's drag source sends in one piece) crosses over no further than the
# box can hold, and a source that never sends its text costs
# the paste's one timeout, with the window painting and SIGTERM served; so
# does a file dropped on the main window whose source never sends it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
drag_source=$2
scratch=$(mktemp -d)
source_pid=
trap 'cleanup; [ -z "$source_pid" ] || kill -KILL "$source_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

now_ms() { date +%s%3N; }
peak_kb() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$PROGRAM_PID/status"; }

# open_keywords: the Meta Keywords window, and the middle of its first box.
open_keywords() {
    keys alt+m
    focus_window "Meta Keywords"
    meta=$(window_titled "Meta Keywords")
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$meta")
    box_x=$(($(sed -n 's/^X=//p' <<<"$geometry") + 60))
    box_y=$(($(sed -n 's/^Y=//p' <<<"$geometry") + 56))
}

# drag_onto_box ARGS...: starts the drag source with these arguments and
# drags from it onto the first keyword box.
drag_onto_box() {
    drag_from_source "$box_x" "$box_y" "$@"
}

# 15 MB: the box takes its 4096 letters, the copy shows them, and the
# program's memory hardly grows (the whole text crossed over before, and
# was held twice over while it was turned into text).
start_program "$program"
open_keywords
before=$(peak_kb)
started=$(now_ms)
drag_onto_box big 15000000
focus_window "Meta Keywords"
keys alt+c
clipboard_is "<meta name=\"keywords\" content=\"$(head -c 4096 /dev/zero | tr '\0' a), , , , , \">"
waited=$(($(now_ms) - started))
grown=$(($(peak_kb) - before))
# The sanitizer build keeps freed memory aside for a while, so only the
# ordinary build's figure says what crossed over.
if ! readelf -d "$program" 2>/dev/null | grep -q libasan; then
    [ "$grown" -lt 20480 ] || fail "the program grew by $grown kB on a 15 MB drop"
fi
echo "15 MB drop: $waited ms to the copied tag, $grown kB more at the peak"
kill "$source_pid"
source_pid=
focus_main_window
exit_program alt+x

# A source that never sends its text: after the timeout the program says so
# in a tip under the box (while the hung source still holds the keyboard, as
# a drag does), and once the source is gone the box is as it was and takes
# keys again.
start_program "$program"
open_keywords
before=$(visible_window_ids)
drag_onto_box silent
started=$(now_ms)
for _ in $(seq 100); do
    grep -q asked "$scratch/source.out" && break
    sleep 0.05
done
grep -q asked "$scratch/source.out" || fail "the program never asked the source for its text"
told=
for _ in $(seq 200); do
    if [ -n "$(comm -13 <(printf '%s\n' "$before") <(visible_window_ids))" ]; then
        told=$(($(now_ms) - started))
        break
    fi
    sleep 0.05
done
[ -n "$told" ] || fail "no word of the silent source"
[ "$told" -lt 10000 ] || fail "the drop waited $told ms for a silent source"
[ "$told" -ge 2500 ] || fail "the tip came after $told ms, before the timeout"
kill -KILL "$source_pid"
source_pid=
focus_window "Meta Keywords"
type_text x
keys alt+c
clipboard_is '<meta name="keywords" content="x, , , , , ">'
focus_main_window
exit_program alt+x

start_program "$program"
open_keywords
drag_onto_box silent
for _ in $(seq 100); do
    grep -q asked "$scratch/source.out" && break
    sleep 0.05
done
kill -TERM "$PROGRAM_PID"
timeout 1 tail -s 0.05 --pid="$PROGRAM_PID" -f /dev/null ||
    fail "SIGTERM during the drop's wait took over a second"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# A file dragged from a source that never sends its address: the drop on
# the main window waits as a text's does, with SIGTERM served.
kill -KILL "$source_pid"
source_pid=
start_program "$program"
eval "$(xdotool getwindowgeometry --shell "$WINDOW" | sed 's/^/MAIN_/')"
drag_from_source $((MAIN_X + MAIN_WIDTH / 2)) $((MAIN_Y + MAIN_HEIGHT - 12)) silent-file
for _ in $(seq 100); do
    grep -q asked "$scratch/source.out" && break
    sleep 0.05
done
grep -q asked "$scratch/source.out" || fail "the program never asked the source for its file"
kill -TERM "$PROGRAM_PID"
timeout 1 tail -s 0.05 --pid="$PROGRAM_PID" -f /dev/null ||
    fail "SIGTERM during the file drop's wait took over a second"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

echo "display_drops: bounded, timed drops of text and files; SIGTERM served during the wait"
