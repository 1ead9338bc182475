# Shared steps of the display tests under Wayland: weston runs nested in the
# X server in $DISPLAY (which gives it a keyboard and a pointer), the real
# program runs on weston with no DISPLAY of its own, keys go to weston's
# window through xdotool, and the clipboard is read with wl-paste.
#
# What the program does on the display is read from its own protocol log
# (WAYLAND_DEBUG): which window has the keyboard, and what size the
# compositor gave a window and the program took.

fail() {
    echo "FAIL: $*" >&2
    [ -z "${PROTOCOL:-}" ] || [ ! -s "$PROTOCOL" ] || grep -a 'error' "$PROTOCOL" | head -n 5 >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no DISPLAY; run these through the test command, which starts a virtual X server"
for tool in weston wl-paste wl-copy xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
done

WESTON_PID=
WESTON_WINDOW=
PROGRAM_PID=
PROTOCOL=
RUNTIME=

wayland_cleanup() {
    if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill -CONT "$PROGRAM_PID" 2>/dev/null || true
        kill "$PROGRAM_PID" 2>/dev/null || true
        timeout 3 tail --pid="$PROGRAM_PID" -f /dev/null || kill -KILL "$PROGRAM_PID" 2>/dev/null || true
    fi
    if [ -n "$WESTON_PID" ]; then
        kill "$WESTON_PID" 2>/dev/null || true
        timeout 3 tail --pid="$WESTON_PID" -f /dev/null || kill -KILL "$WESTON_PID" 2>/dev/null || true
    fi
    [ -z "$RUNTIME" ] || rm -rf "$RUNTIME"
}
trap wayland_cleanup EXIT

# start_weston: weston in a private runtime folder (0700, as a session has),
# with the keyboard focus of the X server on its window.
start_weston() {
    RUNTIME=$(mktemp -d)
    chmod 700 "$RUNTIME"
    export XDG_RUNTIME_DIR=$RUNTIME
    export WAYLAND_DISPLAY=pallux-$$
    # The log is there before weston is: a background job opens its output
    # only when it gets to run, and on a busy machine the first look at the
    # log can come first (under set -e a sed on a missing file ends the test).
    : >"$RUNTIME/weston.log"
    weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
        --width=1024 --height=768 --idle-time=0 </dev/null >"$RUNTIME/weston.log" 2>&1 &
    WESTON_PID=$!
    for _ in $(seq 200); do
        WESTON_WINDOW=$(sed -n 's/.*x11 output .* window id \([0-9]*\).*/\1/p' "$RUNTIME/weston.log")
        [ -n "$WESTON_WINDOW" ] && [ -S "$RUNTIME/$WAYLAND_DISPLAY" ] && break
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston did not start: $(tail -n 5 "$RUNTIME/weston.log")"
        sleep 0.1
    done
    [ -n "$WESTON_WINDOW" ] || fail "weston's window did not appear"
    xdotool windowfocus --sync "$WESTON_WINDOW"
}

# start_program BINARY: runs it on weston and waits until its main window
# has the keyboard.
start_program() {
    PROTOCOL=$RUNTIME/protocol.$RANDOM.log
    # In the sanitizer build, memory errors still end the program, but leaks
    # are not looked for here: Qt 6.4's Wayland plugin keeps its keymaps,
    # seat and selection objects (with our last copy's text) past its own end
    # and never frees them. Leaks of our own are looked for under X.
    local leaks=${ASAN_OPTIONS:-}
    if readelf -d "$1" 2>/dev/null | grep -q libasan; then
        leaks=${leaks:+$leaks:}detect_leaks=0
    fi
    : >"$PROTOCOL" # there before the program is, as weston's log
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client ASAN_OPTIONS="$leaks" "$1" 2>"$PROTOCOL" &
    PROGRAM_PID=$!
    keyboard_in 'HTML Pallux'
}

# protocol_state: from the protocol log so far, lines "focus TITLE" (the
# window with the keyboard) and "size TITLE WxH" (the last size the
# compositor gave a window and the program acknowledged and drew).
protocol_state() {
    awk '
        match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), p, /@|,|\)/); surface_of[p[2]] = p[4]
        }
        match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), p, /@|\.|\)/); top_x[p[4]] = p[2]
        }
        match($0, /xdg_toplevel@[0-9]+\.set_title\(".*"\)/) {
            s = substr($0, RSTART, RLENGTH); id = s; sub(/^xdg_toplevel@/, "", id); sub(/\..*/, "", id)
            t = s; sub(/^[^"]*"/, "", t); sub(/"\)$/, "", t)
            title_of_x[top_x[id]] = t; title_of_s[surface_of[top_x[id]]] = t
        }
        / xdg_toplevel@[0-9]+\.configure\(/ && !/->/ {
            s = $0; sub(/.*xdg_toplevel@/, "", s); id = s; sub(/\..*/, "", id)
            sub(/^[0-9]+\.configure\(/, "", s); split(s, a, /, /); pending[top_x[id]] = a[1] "x" a[2]
        }
        /-> xdg_surface@[0-9]+\.ack_configure\(/ {
            s = $0; sub(/.*xdg_surface@/, "", s); sub(/\..*/, "", s); acked[surface_of[s]] = pending[s]
        }
        /-> wl_surface@[0-9]+\.commit\(\)/ {
            s = $0; sub(/.*wl_surface@/, "", s); sub(/\..*/, "", s)
            if (s in acked) { drawn[title_of_s[s]] = acked[s]; delete acked[s] }
        }
        / wl_keyboard@[0-9]+\.enter\(/ && !/->/ {
            s = $0; sub(/.*wl_surface@/, "", s); sub(/,.*/, "", s); focus = title_of_s[s]
        }
        / wl_keyboard@[0-9]+\.leave\(/ && !/->/ { focus = "" }
        END {
            print "focus " focus
            for (t in drawn) print "size " t " " drawn[t]
        }' "$PROTOCOL"
}

still_running() {
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program is gone"
}

# wait_until TRIES COMMAND...: runs the command every tenth of a second until
# it succeeds (status 0) or TRIES runs have failed (status 1); the program
# must stay up meanwhile.
wait_until() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        still_running
        sleep 0.1
    done
    return 1
}

has_keyboard() { protocol_state | grep -qxF "focus $1"; }

# keyboard_in TITLE: waits until that window of the program has the keyboard.
keyboard_in() {
    wait_until 150 has_keyboard "$1" || fail "the keyboard did not reach '$1' ($(protocol_state | head -n 1))"
}

# keyboard_in_window_like PATTERN: waits until a window whose title matches
# the extended regular expression has the keyboard, and prints that title.
keyboard_in_window_like() {
    local title
    for _ in $(seq 150); do
        title=$(protocol_state | sed -n 's/^focus //p' | grep -E "^($1)\$") && {
            echo "$title"
            return 0
        }
        still_running
        sleep 0.1
    done
    fail "the keyboard did not reach a window like '$1'"
}

# drawn_size TITLE: the last size that window took and drew, as WxH.
drawn_size() {
    protocol_state | sed -n "s/^size $1 \([0-9]*x[0-9]*\)\$/\1/p"
}

# maximise TITLE: the compositor's own binding, then waits until the window
# has taken the larger size and drawn it.
maximise() {
    local before now
    before=$(drawn_size "$1")
    keys super+shift+m
    for _ in $(seq 150); do
        now=$(drawn_size "$1")
        if [ -n "$now" ] && [ "$now" != "$before" ] && [ "${now%x*}" -ge 1000 ]; then
            # Had the compositor refused the size, it would have ended the
            # program; what follows (keys reaching this window, the copy at
            # the end) needs it alive.
            return 0
        fi
        still_running
        sleep 0.1
    done
    fail "'$1' was not maximised (was $before, now $now)"
}

keys() {
    xdotool key --delay 40 "$@"
}

type_text() {
    xdotool type --delay 30 -- "$1"
}

more_selections_than() { [ "$(selections_offered)" -gt "$1" ]; }

# copy_with KEYS...: sends the keys and waits until the program has offered
# the compositor a new clipboard selection. Reading the clipboard before
# that would take the keyboard away from the program while the keys are
# still on their way to it. The bound allows for a machine busy with builds,
# as the other waits here do.
copy_with() {
    local before
    before=$(selections_offered)
    keys "$@"
    wait_until 300 more_selections_than "$before" || fail "the program offered no clipboard selection after $*"
}

selections_offered() {
    grep -ac -- '-> wl_data_device@[0-9]*\.set_selection(wl_data_source@' "$PROTOCOL" || true
}

# clipboard_is EXPECTED: what wl-paste reads equals it, within some 10 s.
# wl-paste takes the keyboard from the program on weston; it comes back when
# wl-paste is done (keyboard_in waits for that).
clipboard_is() {
    local got=
    for _ in $(seq 50); do
        got=$(timeout 10 wl-paste --no-newline 2>/dev/null; printf x) || true
        got=${got%x}
        [ "$got" == "$1" ] && return 0
        sleep 0.2
    done
    printf 'expected: %q\n     got: %q\n' "$1" "$got" >&2
    fail "clipboard mismatch"
}

# terminate: SIGTERM ends the program, with status 0, within 3 s.
terminate() {
    local status=0
    kill -TERM "$PROGRAM_PID"
    timeout 3 tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program did not end on SIGTERM"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    if [ "$status" -ne 0 ]; then
        # The program's own words (a sanitizer's report among them) are in
        # the protocol log, between the protocol lines.
        grep -v '^\[' "$PROTOCOL" | tail -n 40 >&2 || true
        fail "the program ended with status $status after SIGTERM"
    fi
}
