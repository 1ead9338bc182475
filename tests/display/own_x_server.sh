#!/usr/bin/env bash
# own_x_server.sh COMMAND...: runs the command with a virtual X server of its
# own in DISPLAY, and ends the server after it. Its screen is 1280 x 1024, or
# PALLUX_X_SCREEN (e.g. 1920x1200), which is also the largest size RandR can
# switch it to later. A test on its own server has
# the clipboard, the keyboard focus and the accessibility bus's address (a
# property of the root window) to itself, so display tests can run side by
# side, and none touches the desktop of whoever runs it.
set -uo pipefail
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
scratch=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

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
status=0
"$@" || status=$?
exit "$status"
