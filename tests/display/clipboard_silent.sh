#!/usr/bin/env bash
# Ctrl+V while the clipboard's owner never answers: the window keeps painting,
# the paste gives up after its one timeout (3 s) with its own message, nothing
# changes, and SIGTERM during the wait ends the program within a second. An
# owner that answers in pieces is read whole.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
silent_owner=$2
scratch=$(mktemp -d)
owner=
trap 'cleanup; [ -n "$owner" ] && kill "$owner" 2>/dev/null; rm -rf "$scratch"' EXIT

# take_clipboard [primary]: the silent owner holds the clipboard (or the
# selection a middle click pastes) when this returns.
take_clipboard() {
    [ -n "$owner" ] && kill "$owner" 2>/dev/null
    "$silent_owner" "$@" >"$scratch/owner.out" 2>&1 </dev/null &
    owner=$!
    for _ in $(seq 100); do
        grep -q ready "$scratch/owner.out" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "the silent owner did not take the clipboard"
}

now_ms() { date +%s%3N; }

body='<BODY BGCOLOR= "#000000" TEXT="#404040" LINK="#404040" VLINK="#404040" ALINK="#404040" >'

# The timeout, then the message; nothing changed.
start_program "$program"
take_clipboard
started=$(now_ms)
keys ctrl+v
# While it waits the window still paints: unmapped and mapped again, its
# grey comes back at once (a frozen one shows what was beneath it until the
# wait ends).
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
probe_x=$((X + 4)) probe_y=$((Y + HEIGHT - 4))
[ "$("$silent_owner" pixel "$probe_x" "$probe_y")" == C0C0C0 ] || fail "no grey to watch"
xdotool windowunmap --sync "$WINDOW"
[ "$("$silent_owner" pixel "$probe_x" "$probe_y")" != C0C0C0 ] || fail "the grey stayed unmapped"
xdotool windowmap --sync "$WINDOW"
painted=
for _ in $(seq 40); do
    xdotool search --onlyvisible --name '^Paste colours$' >/dev/null 2>&1 && break
    if [ "$("$silent_owner" pixel "$probe_x" "$probe_y")" == C0C0C0 ]; then
        painted=yes
        break
    fi
    sleep 0.05
done
[ -n "$painted" ] || fail "the window did not paint while the paste waited"
message=$(window_titled "Paste colours")
waited=$(($(now_ms) - started))
# 3 s, and time to show the message on a busy machine; the toolkit's own
# read took some 17 s here.
[ "$waited" -lt 10000 ] || fail "the paste waited $waited ms for a silent clipboard"
[ "$waited" -ge 2500 ] || fail "the message came after $waited ms, before the timeout"
xdotool windowfocus --sync "$message"
keys Return
kill "$owner"
owner=
focus_main_window
keys alt+c
clipboard_is "$body"
exit_program alt+x

# An owner that does answer, with a text too large for one reply: it sends
# it in pieces (INCR), and the paste reads them all. Two megabytes of other
# text, then the BODY tag at its very end.
start_program "$program"
{
    head -c 2097152 /dev/zero | tr '\0' ' '
    printf '%s' '<body bgcolor=#102030 text=#405060 link=#708090 vlink=#a0b0c0 alink=#d0e0f0>'
} >"$scratch/large"
set_clipboard_file "$scratch/large"
focus_main_window
keys ctrl+v alt+c
clipboard_is '<BODY BGCOLOR= "#102030" TEXT="#405060" LINK="#708090" VLINK="#A0B0C0" ALINK="#D0E0F0" >'
exit_program alt+x

# A META box's own ways to paste. Its context menu opens at once (the
# toolkit's menu asks the owner for its text first, and sat over 15 s on this
# one); its Paste and a middle click give up after the timeout, and what is
# typed meanwhile lands in the box once they have.
start_program "$program"
keys alt+m
focus_window "Meta Keywords"
meta=$(window_titled "Meta Keywords")
geometry=$(xdotool getwindowgeometry --shell "$meta") # not eval: it names WINDOW too
box_x=$(($(sed -n 's/^X=//p' <<<"$geometry") + 60))
box_y=$(($(sed -n 's/^Y=//p' <<<"$geometry") + 56)) # the first keyword box
take_clipboard
before=$(visible_window_ids)
started=$(now_ms)
xdotool mousemove "$box_x" "$box_y" click 3
opened=
for _ in $(seq 100); do
    if [ -n "$(comm -13 <(printf '%s\n' "$before") <(visible_window_ids))" ]; then
        opened=$(($(now_ms) - started))
        break
    fi
    sleep 0.05
done
[ -n "$opened" ] || fail "the box's context menu did not open"
[ "$opened" -lt 2000 ] || fail "the box's context menu took $opened ms to open"
keys p
type_text a
keys alt+c
clipboard_is '<meta name="keywords" content="a, , , , , ">'
take_clipboard primary
started=$(now_ms)
xdotool mousemove "$box_x" "$box_y" click 2
type_text b
keys alt+c
clipboard_is '<meta name="keywords" content="ab, , , , , ">'
waited=$(($(now_ms) - started))
# The timeout, and time for a busy machine; the toolkit's own read of the
# selection would wait some 15 s.
[ "$waited" -lt 10000 ] || fail "the middle click waited $waited ms for a silent owner"
kill "$owner"
owner=
focus_main_window
exit_program alt+x

# Qt's own line boxes: the colour dialog's HTML field gives up after the
# timeout too (the toolkit's read sat some 15 s there), and keys typed
# meanwhile are served once it has.
start_program "$program"
keys ctrl+e
dialog=$(window_titled "Select Color")
take_clipboard
started=$(now_ms)
xdotool windowfocus --sync "$dialog"
keys ctrl+v Escape
for _ in $(seq 200); do
    [ -n "$(program_window_titled "Select Color")" ] || break
    sleep 0.05
done
[ -z "$(program_window_titled "Select Color")" ] || fail "the colour dialog stayed"
waited=$(($(now_ms) - started))
[ "$waited" -lt 10000 ] || fail "the colour dialog's paste waited $waited ms for a silent owner"
kill "$owner"
owner=
focus_main_window
exit_program alt+x

# help_index_filter: the help window open at its Index tab, the filter box
# (at the top of the tab) clicked into.
help_index_filter() {
    keys F1
    help=$(window_titled "HTML Pallux Help - The main window")
    xdotool windowfocus --sync "$help"
    keys alt+n
    xdotool mousemove --window "$help" 130 45 click 1
}

# 50 MB offered to the help's Index filter: no more than the box can hold
# crosses over, so the program's memory hardly grows (reading it whole took
# some 150 MB).
start_program "$program"
head -c 52428800 /dev/zero | tr '\0' 'a' >"$scratch/huge"
set_clipboard_file "$scratch/huge"
rm "$scratch/huge"
help_index_filter
peak() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$PROGRAM_PID/status"; }
before=$(peak)
keys ctrl+v ctrl+a
type_text "About"
keys Return
# Those keys are served once the paste is done: the topic they pick shows.
for _ in $(seq 200); do
    title=$(xdotool getwindowname "$help" 2>/dev/null || true)
    [ "$title" != "HTML Pallux Help - The main window" ] && break
    sleep 0.05
done
[ "$title" != "HTML Pallux Help - The main window" ] || fail "the help filter did not take the keys after the paste"
still_running
grown=$(($(peak) - before))
# The sanitizer build keeps freed memory aside for a while, so only the
# ordinary build's figure says what crossed over.
if ! readelf -d "$program" 2>/dev/null | grep -q libasan; then
    [ "$grown" -lt 40960 ] || fail "the program grew by $grown kB on a 50 MB paste into the help filter"
fi
focus_main_window
exit_program alt+x

# SIGTERM during a wait: gone within a second, with status 0. From the main
# window's paste, and from the help filter's.
for where in main help; do
start_program "$program"
[ "$where" == help ] && help_index_filter
take_clipboard
keys ctrl+v
sleep 0.5 # into the wait (a fixed point in it, not a wait for a state)
kill -TERM "$PROGRAM_PID"
# The sanitizer build scans for leaks as it exits, well over a second on a
# busy machine; there the window must be gone within the second, and the
# process may take its scan.
exit_bound=1
if readelf -d "$program" 2>/dev/null | grep -q 'libasan'; then
    exit_bound=10
    signalled=$(now_ms)
    while xdotool search --onlyvisible --pid "$PROGRAM_PID" >/dev/null 2>&1; do
        [ $(($(now_ms) - signalled)) -lt 1000 ] ||
            fail "SIGTERM during the wait left the window up over a second"
        sleep 0.05
    done
fi
timeout "$exit_bound" tail -s 0.05 --pid="$PROGRAM_PID" -f /dev/null ||
    fail "SIGTERM during the wait took over $exit_bound s to end the program"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
kill "$owner"
owner=
done

echo "display_clipboard_silent: bounded wait, own message, window painting, SIGTERM served"
