#!/usr/bin/env bash
# A screen-reader user hears every result that appears without the focus
# moving: the real program under Orca (speech off, its debug output kept) on
# a private session bus. What Orca would have said is in its debug output as
# "SPEECH OUTPUT: '...'" lines.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
command -v orca >/dev/null || fail "orca is missing (scripts/install-deps.sh installs it)"
source "$(dirname "$0")/atspi_lib.sh"

log=$ATSPI_SCRATCH/orca.log
command -v script >/dev/null || fail "script is missing (bsdutils)"

# Orca refuses to start while another Orca of the same user runs, and would
# find the user's own screen reader or another run's; the stand-in pgrep
# first on its PATH tells it of none, so this test's Orca starts at once on
# its private bus and display, and nothing outside the test is looked at or
# waited for. Its debug output goes to a terminal (script's), which it
# writes line by line, not in blocks. Orca is exec'd so that it is script's
# own child, which script reaps; under an intermediate shell it would be
# orphaned when stopped.
start_orca() {
    local runner status ready_within=60 started=$SECONDS
    script -qfec "exec env PATH='$(cd "$(dirname "$0")" && pwd)/private_orca:$PATH' \
        orca --disable speech,braille,key-echo,echo-by-character -u '$ATSPI_SCRATCH/orca-prefs' \
        --debug-file /dev/tty" "$log" </dev/null >/dev/null 2>&1 &
    runner=$!
    while [ $((SECONDS - started)) -lt "$ready_within" ]; do
        if grep -q 'ORCA: Starting registry' "$log" 2>/dev/null; then
            ATSPI_PIDS+=($(pgrep -P "$runner") "$runner")
            return 0
        fi
        if ! kill -0 "$runner" 2>/dev/null; then
            status=0
            wait "$runner" || status=$?
            fail "Orca ended with status $status before it was ready; its last words: $(orca_said)"
        fi
        sleep 0.1
    done
    ATSPI_PIDS+=($(pgrep -P "$runner") "$runner")
    fail "Orca was not ready within $ready_within s; its last words: $(orca_said)"
}

# orca_said: the end of Orca's output, or a word that there was none.
orca_said() {
    local said
    said=$(tail -n 20 "$log" 2>/dev/null || true)
    echo "${said:-none (nothing in $log)}"
}

# The program is worked through AT-SPI actions, not keys: every key sent to
# it passes through Orca's key listener first, and on a busy machine the
# program's bridge gives up waiting for Orca's answer and drops keys, so a
# step would fail at random. An action runs the same code as the key, and
# Orca still hears what follows from it.
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"

# act COMMAND PATH [TEXT]: atspi_act.py's COMMAND on the control at PATH,
# waiting (long enough for a busy machine) until the control is there. The
# action itself is asked for once.
act() {
    local status
    for _ in $(seq 300); do
        status=0
        "$python" "$(dirname "$0")/atspi_act.py" "$PROGRAM_PID" "$@" || status=$?
        [ "$status" -eq 2 ] || break
        sleep 0.1
    done
    case $status in
        0) ;;
        2) fail "no control '$2' showed through AT-SPI" ;;
        *) fail "could not $1 '$2'" ;;
    esac
}

# checked PATH: waits until the control at PATH is checked.
checked() {
    local status
    for _ in $(seq 300); do
        status=0
        "$python" "$(dirname "$0")/atspi_act.py" "$PROGRAM_PID" checked "$1" || status=$?
        [ "$status" -eq 0 ] && return 0
        [ "$status" -eq 2 ] || [ "$status" -eq 3 ] || fail "could not read whether '$1' is checked"
        sleep 0.1
    done
    fail "'$1' did not become checked"
}

# window_gone TITLE: waits until the program has no visible window so titled.
window_gone() {
    for _ in $(seq 300); do
        [ -z "$(program_window_titled "$1")" ] && return 0
        sleep 0.1
    done
    fail "the window '$1' stayed open"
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
act press "HTML Pallux/Copy"
heard 'BODY tag copied (88 characters)'

# A copy from a menu entry: Insert > Mail link.
act press "HTML Pallux/Insert/Mail link"
heard 'Mail link copied'

# A copy from a meta window's own Copy button.
act press "HTML Pallux/Meta Key"
act set-text "Meta Keywords/Keyword 1" html
act press "Meta Keywords/Copy"
heard 'Meta Keywords tag copied (47 characters)'
act press "Meta Keywords/Done"
window_gone "Meta Keywords"

# The description length warning, as the box goes past 160 characters.
act press "HTML Pallux/Meta Con"
act set-text "Meta description/role:text" "$(printf 'a%.0s' $(seq 161))"
heard '161 characters: search engines show about 160'
act press "Meta description/Done"
window_gone "Meta description"

# A nudge's result: the text (#404040 on black) moved until it passes AA.
act press "HTML Pallux/Attributes/Text"
checked "HTML Pallux/Attributes/Text"
act press "HTML Pallux/Attributes/Contrast check..."
act press "Contrast check/Nudge to pass"
heard 'Moved to #'

act press "HTML Pallux/Exit"
wait_for_exit
echo "display_spoken_results: Orca spoke every result"
