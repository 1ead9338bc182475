# Shared steps of the real-display tests: start the real program on the X
# server in $DISPLAY, drive it with real input from outside, read the system
# clipboard back with an outside reader.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Debian's interpreter, the one the python3-* packages the tests import are
# installed for (another python3 may come first on the PATH, and pyenv's shim
# takes half a second of CPU time each call).
python=/usr/bin/python3

[ -n "${DISPLAY:-}" ] || fail "no DISPLAY; run these through the test command, which starts a virtual X server"
for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

PROGRAM_PID=
WINDOW=

# xdotool reads window titles and types text in the locale's character set.
# A bare system with no LANG is in the C locale, where a title such as
# "HTML Pallux – dark scheme" never matches. The program picks its language
# from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, never from LC_CTYPE, so a
# UTF-8 character type changes only how the tools read and write text; the
# C locale and C.UTF-8 both give English.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    case ${LC_ALL:-} in
        '') export LC_CTYPE=C.UTF-8 ;;
        C | POSIX) export LC_ALL=C.UTF-8 ;;
    esac
fi

# PALLUX_TEST_LANGUAGE=fr runs a test written with the English access keys and
# window titles in French: the program starts under the French locale, and
# each key and title the tests use is swapped for the French one. What is
# copied must not change with the language.
declare -A LANGUAGE_KEYS=() LANGUAGE_TITLES=()
case ${PALLUX_TEST_LANGUAGE:-en} in
    en) ;;
    fr)
        export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr
        # Vert, Quitter, Moteurs de recherche, Méta-c&lés, Méta-de&scr. (its
        # E is the Aide button's); in a meta window &Terminé and &Effacer.
        LANGUAGE_KEYS=([alt+g]=alt+v [alt+x]=alt+q [alt+s]=alt+m [alt+m]=alt+l [alt+d]=alt+t
            [alt+l]=alt+e [alt+e]=alt+s)
        LANGUAGE_TITLES=(["Meta Keywords"]="Mots-clés méta" ["Meta description"]="Description méta")
        ;;
    *) fail "no key table for PALLUX_TEST_LANGUAGE=$PALLUX_TEST_LANGUAGE" ;;
esac

# A program that does not end on SIGTERM within 3 s is killed, so a hung run
# fails the test instead of outliving it.
cleanup() {
    if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        timeout 3 tail --pid="$PROGRAM_PID" -f /dev/null || kill -KILL "$PROGRAM_PID" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# start_program BINARY: runs it and waits for its main window to be mapped.
# Only this process's windows count: the window of the one before may still
# be on the server for a moment after that process has ended.
start_program() {
    "$1" &
    PROGRAM_PID=$!
    WINDOW=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$PROGRAM_PID" \
        --name '^HTML Pallux$' | head -n 1) || fail "the main window did not appear"
    focus_main_window
}

# Without a window manager nobody gives a new window the keyboard focus.
focus_main_window() {
    xdotool windowfocus --sync "$WINDOW"
}

# focus_window TITLE: waits for the visible window with exactly this title and
# gives it the keyboard focus.
focus_window() {
    local id
    id=$(window_titled "$1")
    [ -n "$id" ] || fail "no visible window titled '$1'"
    xdotool windowfocus --sync "$id"
}

# type_text TEXT: types it into the focused control, character by character.
type_text() {
    xdotool type --delay 20 -- "$1"
}

# clipboard_text: what the clipboard holds now, byte for byte. xclip waits
# for the owner without end; an owner that does not finish its answer must
# not hang the test.
clipboard_text() {
    timeout 10 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null
}

# set_clipboard_file FILE: another program (xclip) owns the clipboard with
# exactly these bytes, and serves them, when this returns. xclip takes the
# selection only after it has gone into the background, so a paste sent at
# once can still meet the previous owner; poll until the new text is there.
# xclip's output goes nowhere: it lives on after the test, and an inherited
# pipe would keep the test runner waiting for it.
set_clipboard_file() {
    local got
    got=$(mktemp)
    xclip -selection clipboard -t UTF8_STRING -i "$1" </dev/null >/dev/null 2>&1
    for _ in $(seq 100); do
        if clipboard_text >"$got" && cmp -s "$1" "$got"; then
            rm -f "$got"
            return 0
        fi
        sleep 0.1
    done
    rm -f "$got"
    fail "the clipboard did not take the text of $(basename "$1")"
}

# set_clipboard TEXT: the same for a short text.
set_clipboard() {
    local file
    file=$(mktemp)
    printf '%s' "$1" >"$file"
    set_clipboard_file "$file"
    rm -f "$file"
}

keys() {
    local key in_language=()
    for key in "$@"; do
        in_language+=("${LANGUAGE_KEYS[$key]:-$key}")
    done
    xdotool key --delay 40 "${in_language[@]}"
}

# clipboard_is EXPECTED: waits (up to some 10 s, for a busy machine) until the
# clipboard holds exactly these bytes. A button's access key clicks after a
# short animation, so poll, don't sleep.
clipboard_is() {
    local expected=$1 got=
    for _ in $(seq 100); do
        got=$(clipboard_text; printf x)
        got=${got%x}
        [ "$got" == "$expected" ] && return 0
        sleep 0.1
    done
    printf 'expected: %q\n     got: %q\n' "$expected" "$got" >&2
    fail "clipboard mismatch"
}

# clipboard_starting PREFIX: waits (as clipboard_is does) until the clipboard
# holds a text that starts so, and prints that text.
clipboard_starting() {
    local got=
    for _ in $(seq 100); do
        got=$(clipboard_text; printf x)
        got=${got%x}
        if [[ $got == "$1"* ]]; then
            printf '%s' "$got"
            return 0
        fi
        sleep 0.1
    done
    fail "the clipboard holds no text starting with $1: $got"
}

# window_height: the main window's height in pixels, menu bar included.
window_height() {
    xdotool getwindowgeometry --shell "$WINDOW" | sed -n 's/^HEIGHT=//p'
}

# window_place ID: the window's X, Y, WIDTH and HEIGHT on the screen.
window_place() {
    xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | tr '\n' ' '
}

# click_at_from_bottom X DY: a left click at X pixels from the left edge and DY
# pixels above the bottom edge of the main window (its client area sits below
# a menu bar whose height depends on the font).
click_at_from_bottom() {
    local height
    height=$(window_height)
    xdotool mousemove --window "$WINDOW" "$1" $((height - $2)) click 1
}

# wait_for_exit: the program ends within ten seconds, with status 0.
wait_for_exit() {
    local status=0
    timeout 10 tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program did not end"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# sigterm_served: the program ends within a second of SIGTERM, with status 0.
sigterm_served() {
    local status=0
    kill -TERM "$PROGRAM_PID"
    timeout 1 tail -s 0.05 --pid="$PROGRAM_PID" -f /dev/null || fail "SIGTERM was not served within 1 s"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# visible_windows: how many visible windows the program has (popups too).
visible_windows() {
    xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l
}

# open_menu KEYS: opens a menu with its access key and waits until it shows.
# A window that was not there before counts, not how many there are: the note
# after a copy may go away in the same moment, and a count would then stay put.
open_menu() {
    local before now
    before=$(visible_window_ids)
    keys "$1"
    for _ in $(seq 50); do
        now=$(visible_window_ids)
        [ -n "$(comm -13 <(printf '%s\n' "$before") <(printf '%s\n' "$now"))" ] && return 0
        sleep 0.1
    done
    fail "the menu did not open"
}

# visible_window_ids: the program's visible windows (popups too), one per line, sorted.
visible_window_ids() {
    xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | sort
}

# still_running: the program has not crashed or ended.
still_running() {
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program is gone"
}

# window_titled TITLE: waits for a visible window of the program with exactly
# this title. xdotool gives up on an X error, as when a window goes while it
# walks the window tree (the paste's own small window does, as its message
# appears), so look again rather than fail.
window_titled() {
    local id title=${LANGUAGE_TITLES[$1]:-$1}
    for _ in $(seq 100); do
        id=$(program_window_titled "$title") || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no visible window titled '$1'"
}

# program_window_titled TITLE: the program's visible window with exactly this
# title, if there is one now.
program_window_titled() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "^$1\$" 2>/dev/null | head -n 1
}

# exit_program KEYS...: sends the keys and expects the program to end with 0.
exit_program() {
    keys "$@"
    wait_for_exit
}

# drag_from_source X Y ARGS...: starts the drag source ($drag_source) with
# these arguments, its process in $source_pid and its output in
# $scratch/source.out, and drags from it to X, Y on the screen in small
# steps, as a hand would.
drag_from_source() {
    local to_x=$1 to_y=$2
    shift 2
    "$drag_source" "$@" >"$scratch/source.out" 2>/dev/null </dev/null &
    source_pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$source_pid" --name '^Drag source$' |
        head -n 1) || fail "the drag source did not show"
    eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/SOURCE_/')"
    local from_x=$((SOURCE_X + 40)) from_y=$((SOURCE_Y + 40))
    xdotool mousemove --sync "$from_x" "$from_y" mousedown 1
    for step in $(seq 1 12); do
        xdotool mousemove --sync $((from_x + (to_x - from_x) * step / 12)) \
            $((from_y + (to_y - from_y) * step / 12))
        sleep 0.05 # the drag protocol answers each move before the next
    done
    xdotool mousemove --sync $((to_x + 1)) "$to_y"
    sleep 0.2
    xdotool mouseup 1
}
