#!/usr/bin/env bash
# own_x_server.sh COMMAND...: runs the command with a virtual X server of its
# own in DISPLAY, a session bus of its own, and a home and runtime folder of
# its own, and ends the server and the bus after it. Its screen is 1280 x
# 1024, or PALLUX_X_SCREEN (e.g. 1920x1200), which is also the largest size
# RandR can switch it to later. A test on its own server has the clipboard,
# the keyboard focus and the accessibility bus's address (a
# property of the root window) to itself, so display tests can run side by
# side; and none touches the desktop of whoever runs it: not the user's
# display, session bus, screen reader or home. What the test's programs
# would keep in a home goes in the private one, and none of them, finding
# no bus, launches one.
set -uo pipefail
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
command -v dbus-daemon >/dev/null || { echo "FAIL: dbus-daemon is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
scratch=$(mktemp -d)
chmod 700 "$scratch"
server=
bus=
trap '[ -z "$bus" ] || kill "$bus" 2>/dev/null; [ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# The settings folder ctest names for the test stays; the rest is private.
mkdir -m 700 "$scratch/home" "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$HOME/.config} XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache

# -displayfd: the server takes the first free display number (no race with a
# server starting beside it) and writes it once it accepts connections.
# -noreset: by default the server resets whenever its last client leaves, and
# drops a client that connects in that moment; the tests start and end the
# program many times in a row.
Xvfb -displayfd 3 -screen 0 "${PALLUX_X_SCREEN:-1280x1024}x24" -noreset -nolisten tcp 3>"$scratch/display" \
    </dev/null >"$scratch/server.log" 2>&1 &
server=$!
for _ in $(seq 200); do
    if grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; then
        break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if ! grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; then
    echo "FAIL: the test's own X server did not start:" >&2
    cat "$scratch/server.log" >&2
    exit 1
fi
export DISPLAY=:$(cat "$scratch/display")

# The bus starts after DISPLAY and the folders are set, for the services it
# starts on demand (the AT-SPI bus launcher) take them from it. Its output,
# and theirs, goes to a log: a service that outlived the test for a moment
# must not hold the test's output open.
dbus-daemon --session --nofork --address="unix:path=$scratch/bus" --print-address=3 \
    3>"$scratch/bus-address" </dev/null >"$scratch/bus.log" 2>&1 &
bus=$!
for _ in $(seq 200); do
    [ -s "$scratch/bus-address" ] && break
    kill -0 "$bus" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$scratch/bus-address" ]; then
    echo "FAIL: the test's own session bus did not start:" >&2
    cat "$scratch/bus.log" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus
status=0
"$@" || status=$?
exit "$status"
