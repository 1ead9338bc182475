#!/usr/bin/env bash
# A screen-reader user hears every result that appears without the focus
# moving: the real program under Orca (speech off, its debug output kept) on
# a private session bus, driven with real keys. What Orca would have said is
# in its debug output as "SPEECH OUTPUT: '...'" lines.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
command -v orca >/dev/null || fail "orca is missing (scripts/install-deps.sh installs it)"
source "$(dirname "$0")/atspi_lib.sh"

log=$ATSPI_SCRATCH/orca.log
command -v script >/dev/null || fail "script is missing (bsdutils)"

# Orca runs once per user and refuses to start beside another instance:
# another run's Orca is waited for, never replaced. Its debug output goes to
# a terminal (script's), which it writes line by line, not in blocks.
start_orca() {
    local runner
    for _ in $(seq 600); do
        if ! pgrep -u "$(id -u)" -x orca >/dev/null; then
            script -qfec "orca --disable speech,braille,key-echo,echo-by-character -u '$ATSPI_SCRATCH/orca-prefs' \
                --debug-file /dev/tty" "$log" </dev/null >/dev/null 2>&1 &
            runner=$!
            for _ in $(seq 300); do
                if grep -q 'ORCA: Starting registry' "$log" 2>/dev/null; then
                    ATSPI_PIDS+=($(pgrep -P "$runner") "$runner")
                    return 0
                fi
                kill -0 "$runner" 2>/dev/null || break
                sleep 0.1
            done
            kill "$runner" 2>/dev/null || true
        fi
        sleep 0.2
    done
    fail "Orca did not start: $(tail -n 20 "$log" 2>/dev/null)"
}

# Keys reach the program only once Orca has seen them, which on a busy
# machine takes a while: each step waits for what the key before it did,
# with bounds long enough for a slow Orca.

# said_since LINES TEXT: waits until Orca has said TEXT after the first LINES
# lines of its output.
said_since() {
    for _ in $(seq 300); do
        tail -n +"$(($1 + 1))" "$log" | grep -qF "SPEECH OUTPUT: '$2" && return 0
        sleep 0.1
    done
    fail "Orca did not say '$2'"
}

# choose_from_menu MENUKEYS FIRST ENTRYKEY [CHOSEN]: opens the menu, waits
# until Orca has read its first entry FIRST (so the menu is open), chooses the
# entry, and waits until Orca has said CHOSEN when given.
choose_from_menu() {
    local lines
    lines=$(wc -l <"$log")
    keys "$1"
    said_since "$lines" "$2"
    lines=$(wc -l <"$log")
    keys "$3"
    [ -z "${4:-}" ] || said_since "$lines" "$4"
}

# close_to_main_window: closes a meta window (its Done) and waits until Orca
# is back in the main window, which then has the keys.
close_to_main_window() {
    local lines
    lines=$(wc -l <"$log")
    keys alt+d
    focus_main_window
    said_since "$lines" "HTML Pallux frame"
}

# await_window TITLE: waits for the program's window with this title and gives
# it the keyboard.
await_window() {
    local id=
    for _ in $(seq 300); do
        id=$(program_window_titled "$1") || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no visible window titled '$1'"
    xdotool windowfocus --sync "$id"
}

# heard TEXT: waits until Orca has spoken TEXT as a notification, the role
# it presents when it becomes showing wherever the focus is.
heard() {
    for _ in $(seq 600); do
        grep -qF -- "SPEECH OUTPUT: 'notification $1" "$log" && return 0
        sleep 0.1
    done
    fail "Orca did not speak '$1'; its last words: $(grep -F "SPEECH OUTPUT" "$log" | tail -n 20)"
}

start_orca
start_program "$1"
# Orca has the window when it reads its title.
for _ in $(seq 600); do
    grep -qF "SPEECH OUTPUT: 'HTML Pallux frame" "$log" && break
    sleep 0.1
done
grep -qF "SPEECH OUTPUT: 'HTML Pallux frame" "$log" || fail "Orca never read the main window"

# A copy from a button: the BODY tag at start.
keys alt+c
heard 'BODY tag copied (88 characters)'

# A copy from a menu entry: Insert > Mail link.
choose_from_menu alt+i Picture m
heard 'Mail link copied'

# A copy from a meta window's own Copy button.
keys alt+m
await_window "Meta Keywords"
type_text html
keys alt+c
heard 'Meta Keywords tag copied (47 characters)'
close_to_main_window

# The description length warning, as the box goes past 160 characters (a
# paste: 161 keys typed at machine speed flood Orca, which then drops events
# of controls away from the focus, as it would for a person typing that fast).
set_clipboard "$(printf 'a%.0s' $(seq 161))"
keys alt+e
await_window "Meta description"
keys ctrl+v
heard '161 characters: search engines show about 160'
close_to_main_window

# A nudge's result: the text (#404040 on black) moved until it passes AA.
choose_from_menu alt+a Background t "Text checked"
choose_from_menu alt+a Background c
await_window "Contrast check"
keys alt+n
heard 'Moved to #'

lines=$(wc -l <"$log")
focus_main_window
said_since "$lines" "HTML Pallux frame"
exit_program alt+x
echo "display_spoken_results: Orca spoke every result"
