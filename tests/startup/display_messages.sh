#!/usr/bin/env bash
# When no window can be opened the program says what failed and how to run it
# under a virtual X server, and ends with status 1: never Qt's abort (status
# 134, "Reinstalling the application may fix this problem"), never a hang.
set -uo pipefail
program=$1
failures=0
# Debian's interpreter, as in the display tests: pyenv's shim, if it comes
# first on the PATH, takes half a second of CPU time each call.
python=/usr/bin/python3

# A display number with no server behind it.
free_display=
for n in $(seq 4700 4799); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        free_display=:$n
        break
    fi
done
[ -n "$free_display" ] || { echo "FAIL: no free display number" >&2; exit 1; }

# case NAME PATTERN ENV...: runs the program with this environment (DISPLAY,
# WAYLAND_DISPLAY and QT_QPA_PLATFORM cleared first) and expects status 1
# within 15 s and a message matching PATTERN (several lines read as one).
case_() {
    local name=$1 pattern=$2 status=0 output
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout -s KILL 15 "$program" 2>&1 </dev/null) || status=$?
    if [ "$status" -ne 1 ] || ! tr '\n' ' ' <<<"$output" | grep -Eq "$pattern" ||
        grep -q "Reinstalling" <<<"$output"; then
        echo "FAIL: $name: status $status, output:" >&2
        printf '%s\n' "$output" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

case_ "nothing set" "no display to open a window on"
case_ "DISPLAY with no server" \
    "display \"$free_display\" does not answer" DISPLAY=$free_display
case_ "DISPLAY with no server, xcb chosen" \
    "display \"$free_display\" does not answer" DISPLAY=$free_display QT_QPA_PLATFORM=xcb
case_ "DISPLAY that cannot be parsed" "does not answer" DISPLAY=not-a-display
# A server that takes the connection and never replies (as a host that drops
# the packets, or a hung server): the program waits its 5 s, not for good.
# It listens in the abstract namespace, which the X library tries first, so
# nothing is made in /tmp/.X11-unix.
"$python" -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind("\0/tmp/.X11-unix/X" + sys.argv[1])
s.listen(8)
print("listening", flush=True)
time.sleep(60)' "${free_display#:}" >"${TMPDIR:-/tmp}/silent-display.$$" &
listener=$!
for _ in $(seq 50); do
    grep -q listening "${TMPDIR:-/tmp}/silent-display.$$" 2>/dev/null && break
    sleep 0.1
done
case_ "a display that never replies" \
    "display \"$free_display\" does not answer: nothing replied within 5 seconds" DISPLAY=$free_display
kill "$listener"
wait "$listener" 2>/dev/null
rm -f "${TMPDIR:-/tmp}/silent-display.$$"
# Wayland: a socket that is not there, and one that never answers, each named
# with what went wrong, beside what DISPLAY says.
runtime=$(mktemp -d)
case_ "WAYLAND_DISPLAY with no compositor" \
    "WAYLAND_DISPLAY=\"wayland-nosuch\" \($runtime/wayland-nosuch\): no Wayland compositor listens there.*DISPLAY is not set" \
    WAYLAND_DISPLAY=wayland-nosuch XDG_RUNTIME_DIR="$runtime"
"$python" -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
time.sleep(60)' "$runtime/wayland-silent" &
listener=$!
for _ in $(seq 50); do
    [ -S "$runtime/wayland-silent" ] && break
    sleep 0.1
done
case_ "a compositor that never replies, Wayland asked for" \
    "WAYLAND_DISPLAY=\"wayland-silent\".*nothing replied within 5 seconds.*QT_QPA_PLATFORM=\"wayland\" asks for these" \
    WAYLAND_DISPLAY=wayland-silent XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland
case_ "a compositor that never replies, and no X server" \
    "WAYLAND_DISPLAY=\"wayland-silent\".*nothing replied within 5 seconds.*display \"$free_display\" does not answer" \
    WAYLAND_DISPLAY=wayland-silent XDG_RUNTIME_DIR="$runtime" DISPLAY=$free_display
kill "$listener"
wait "$listener" 2>/dev/null
rm -rf "$runtime"
case_ "a platform plugin that is not installed" \
    "window system could not be started.*QT_QPA_PLATFORM=\"nosuchplatform\"" \
    QT_QPA_PLATFORM=nosuchplatform
# Every message names the way out.
case_ "the way out is named" "xvfb-run -a htmlpallux" DISPLAY=$free_display

[ "$failures" -eq 0 ] || exit 1
echo "startup_display_messages: the program's own message and status 1 each time"
