#!/usr/bin/env bash
# Start-up with a session bus or a Wayland socket that does not answer, or
# with no session bus at all: the window still opens, within the 5 s each
# may take, nothing is left running after the program, and SIGTERM is served.
# Without XDG_RUNTIME_DIR: no warning, nothing left in the temporary folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1

# This shell is made the subreaper of everything it starts (the attribute
# outlives exec): a bus a program launches and leaves running is re-parented
# to it, not to PID 1, so that it is found among this shell's own children
# and no process of anyone else's is looked at.
if [ -z "${PALLUX_SUBREAPER:-}" ]; then
    PALLUX_SUBREAPER=1 exec "$python" -c 'import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1) != 0:
    sys.exit("FAIL: cannot become a subreaper: " + os.strerror(ctypes.get_errno()))
os.execvp("bash", ["bash", *sys.argv[1:]])' "$0" "$@"
fi

scratch=$(mktemp -d)
runtime=$scratch/runtime
mkdir -m 700 "$runtime"
listener=
trap 'cleanup; [ -z "$listener" ] || kill "$listener" 2>/dev/null; rm -rf "$scratch"' EXIT

# listen_silently PATH: a Unix socket there that takes connections and never
# answers, as a hung bus or compositor does.
listen_silently() {
    "$python" -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
time.sleep(600)' "$1" </dev/null >/dev/null 2>&1 &
    listener=$!
    for _ in $(seq 50); do
        [ -S "$1" ] && return 0
        sleep 0.1
    done
    fail "the silent listener did not start"
}

# run_with ENV...: starts the program with this environment (its stderr kept
# in $scratch/stderr) and waits for its main window.
run_with() {
    cat >"$scratch/start" <<SCRIPT
#!/bin/sh
exec env $* "$program" 2>"$scratch/stderr"
SCRIPT
    chmod 755 "$scratch/start"
    start_program "$scratch/start"
}

# bus_processes: the session bus processes among this shell's children now,
# one process id a line: those it started, and those it took over when
# their parent ended.
bus_processes() {
    ps -o pid=,comm= --ppid $$ | awk '$2 == "dbus-daemon" || $2 == "dbus-launch" { print $1 }' | sort
}

# No session bus at all: nothing is launched on the X display for it, and
# nothing outlives the program.
before=$(bus_processes)
run_with -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime"
sigterm_served
sleep 0.5
after=$(bus_processes)
new=$(comm -13 <(printf '%s\n' "$before") <(printf '%s\n' "$after"))
[ -z "$new" ] || fail "a session bus was launched and outlived the program: $(ps -o pid,args -p "$(echo $new | tr ' ' ,)")"

# A session bus that takes the connection and never answers.
listen_silently "$scratch/bus"
started=$(date +%s%N)
run_with DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus" XDG_RUNTIME_DIR="$runtime"
took=$((($(date +%s%N) - started) / 1000000))
[ "$took" -lt 15000 ] || fail "the window took $took ms with a silent session bus"
grep -q "session bus at \"unix:path=$scratch/bus\" does not answer" "$scratch/stderr" ||
    fail "no word of the silent bus: $(cat "$scratch/stderr")"
sigterm_served
kill "$listener"
listener=

# A Wayland socket that never answers, beside a working X display: the
# program says so and opens its window on X.
listen_silently "$runtime/wayland-silent"
run_with -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-silent XDG_RUNTIME_DIR="$runtime"
grep -q 'WAYLAND_DISPLAY="wayland-silent".*nothing replied within 5 seconds.*Using "xcb" instead' \
    "$scratch/stderr" || fail "no word of the silent compositor: $(cat "$scratch/stderr")"
sigterm_served

# No XDG_RUNTIME_DIR (started over su or ssh): no toolkit warning, and no
# folder left behind in the temporary folder.
mkdir "$scratch/tmp"
run_with -u XDG_RUNTIME_DIR TMPDIR="$scratch/tmp"
sigterm_served
! grep -q XDG_RUNTIME_DIR "$scratch/stderr" || fail "a warning: $(cat "$scratch/stderr")"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "left behind: $(ls -A "$scratch/tmp")"

echo "display_startup_buses: a silent or missing bus or compositor costs at most its 5 s"
