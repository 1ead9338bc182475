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

# Each result is said once and alone. A row: settle (Orca has spoken
# everything before), the action, then `once` with the one utterance the
# action must give. `once` waits for it, then for the marker's utterance
# (a copy whose note is always the same) and compares everything Orca said
# in between: a window read out again before the note, or a note said
# twice, is a different list.
marker='Mail link copied'
from=0

# spoken_since LINE: what Orca said after line LINE of its log, one
# utterance a line; trailing blanks and a trailing full stop that Orca adds
# are dropped, and an utterance over several lines is joined with " | ".
spoken_since() {
    tail -n +"$(($1 + 1))" "$log" | "$python" -c '
import re, sys
for said in re.findall(r"SPEECH OUTPUT: \x27(.*?)\x27\{", sys.stdin.read(), re.S):
    print(re.sub(r"\s*\n\s*", " | ", said.rstrip().rstrip(".")))'
}

# heard_after LINE TEXT: waits until Orca has said TEXT after line LINE.
heard_after() {
    for _ in $(seq 600); do
        spoken_since "$1" | grep -qxF -- "$2" && return 0
        sleep 0.1
    done
    fail "Orca did not say '$2'; it said: $(spoken_since "$1")"
}

# heard_starting LINE TEXT: waits until Orca has said, after line LINE of
# its log, something that starts with TEXT.
heard_starting() {
    for _ in $(seq 600); do
        spoken_since "$1" | grep -q -- "^$2" && return 0
        sleep 0.1
    done
    fail "Orca did not say '$2...'; it said: $(spoken_since "$1")"
}

# marker_after LINE: the marker's copy, and the wait until Orca has said
# its note after line LINE: all that came before has been said by then.
marker_after() {
    act press "HTML Pallux/Insert/Mail link"
    heard_after "$1" "notification $marker"
}

settle() {
    marker_after "$(wc -l <"$log")"
    from=$(wc -l <"$log")
}

# once WHAT TEXT: the action since the last settle gave Orca's TEXT and
# nothing else; WHAT names it in the failure. TEXT may be several
# utterances, one a line: the wait is for the last of them.
once() {
    local expected=$2 said
    heard_after "$from" "${expected##*$'\n'}"
    marker_after "$from"
    said=$(spoken_since "$from" | sed '$d')
    [ "$said" = "$expected" ] || fail "$1: Orca said
$said
but only this was expected:
$expected"
}

# The first HTML5 page of the session: making the META windows for their
# tags sends nothing Orca could drown the note in.
settle
act press "HTML Pallux/File/Copy HTML5 page"
once "first HTML5 page" "notification HTML5 page copied (457 characters)"
# Orca starts pruning at a few dozen queued events; the note came with the
# three of its own (name, showing, and the tooltip window's).
events=$(tail -n +"$((from + 1))" "$log" | sed '/SPEECH OUTPUT: .notification HTML5 page/q' |
    grep -c 'EVENT MANAGER: Dequeued' || true)
[ "$events" -le 10 ] || fail "the first HTML5 page sent Orca $events events before its note"

settle
act press "HTML Pallux/Attributes/Sliders in OKLCH"
once "sliders in OKLCH" "notification Sliders in OKLCH: lightness, chroma and hue"
# A slider in OKLCH is heard with its unit as the focus reaches it, and a
# step in the units its read-out shows.
settle
act focus "HTML Pallux/Hue in degrees"
once "hue slider focused" "Hue in degrees scroll bar 0
OKLCH hue of the colour, 0 to 360 degrees"
settle
act step "HTML Pallux/Hue in degrees" 10
once "hue slider stepped" "10"
# Away from the sliders, whose values the switch back moves.
act focus "HTML Pallux/Meta Key"
settle
act press "HTML Pallux/Attributes/Sliders in OKLCH"
once "sliders in RGB" "notification Sliders in RGB: red, green and blue"

settle
act press "HTML Pallux/File/Copy colours as CSS for both schemes"
once "both schemes, no dark one yet" \
    "notification CSS for both schemes copied (2095 characters) | Dark scheme made from the light one; every pair passes"

# Orca reads a window as it opens at a moment of its own, which may come
# after the next marker's note: wait for that reading before settling, so
# that it is not taken for something the next action made it say.
opened=$(wc -l <"$log")
act press "HTML Pallux/Meta Key"
heard_starting "$opened" "Meta Keywords dialog"
act set-text "Meta Keywords/Keyword 1" html
settle
act press "Meta Keywords/Copy"
once "Meta Keywords copy" "notification Meta Keywords tag copied (47 characters)"
act press "Meta Keywords/Done"
window_gone "Meta Keywords"

opened=$(wc -l <"$log")
act press "HTML Pallux/Meta Con"
heard_starting "$opened" "Meta description dialog"
settle
act set-text "Meta description/role:text" "$(printf 'a%.0s' $(seq 161))"
# Typing moves the focus into the box, which Orca reads; the warning is
# said once, and the window is not read out again before it.
heard_after "$from" "notification 161 characters: search engines show about 160"
marker_after "$from"
said=$(spoken_since "$from")
[ "$(grep -cF 'search engines show about 160' <<<"$said")" -eq 1 ] &&
    ! grep -q '^Meta description dialog' <<<"$said" ||
    fail "the length warning: Orca said
$said"
act press "Meta description/Done"
window_gone "Meta description"

# A nudge's result: the text (#404040 on black) moved until it passes AA.
act press "HTML Pallux/Attributes/Text"
checked "HTML Pallux/Attributes/Text"
opened=$(wc -l <"$log")
act press "HTML Pallux/Attributes/Contrast check..."
# The window takes the keyboard when the display gets round to it: Orca
# reads the grid's row then, which must come before the nudge's row.
heard_after "$opened" "text on background"
settle
act press "Contrast check/Nudge to pass"
once "nudge" "notification Moved to #757575, the nearest of its hue that passes AA (4.56:1)"
act press "Contrast check/Close"
window_gone "Contrast check"
# The main window has the keyboard again, as a window manager would give it:
# otherwise Orca takes the window opened again for the one still active.
focus_main_window
settle
act press "HTML Pallux/Attributes/Contrast check..."
# Opened again: the window, its grid and the row the grid is on, with the
# text as the nudge left it; not the old message.
once "contrast window again" "Contrast check dialog
Contrast of the colours
table with 7 rows 7 columns
text on background
4.56:1
Pass, 4.56:1
Pass, 4.56:1
Fail, 4.56:1"

# The grid walked by the arrow keys. Keys pass through Orca's key listener,
# which a busy machine may make the program drop; a key is sent again only
# when the focus has not moved for some seconds, as AT-SPI tells.
focus_window "Contrast check"
# grid_key KEY ROW COLUMN: KEY, until the grid's focus is on that cell.
grid_key() {
    local tries
    for tries in 1 2 3; do
        xdotool key "$1"
        for _ in $(seq 100); do
            "$python" "$(dirname "$0")/contrast_table.py" focused "$2" "$3" >/dev/null && return 0
            sleep 0.1
        done
    done
    fail "$1 did not take the grid's focus to cell ($2, $3)"
}
# Down to another row: Orca reads the whole row, its sample naming it.
settle
grid_key Down 1 0
once "grid, next row" "link on background
2.03:1
Fail, 2.03:1
Fail, 2.03:1
Fail, 2.03:1"
# Along the row: each cell with its column's header.
settle
grid_key Right 1 1
once "grid, ratio" "Ratio column header 2.03:1"
settle
grid_key Right 1 2
once "grid, AA" "AA (4.5:1) column header Fail, 2.03:1"
act press "Contrast check/Close"
window_gone "Contrast check"

# The contrast judged for every colour vision, and the severity: each said
# once; then the nudge's verdict for every vision (a grey is seen alike by
# all of them, so normal vision is the worst).
settle
act press "HTML Pallux/Attributes/Preview as seen with/Contrast for every type"
once "every vision" "notification Contrast checked for normal vision and every colour-vision type"
settle
act press "HTML Pallux/Attributes/Preview as seen with/Severity/30 %"
once "severity" "notification Partial colour-vision deficiencies seen at 30 %"
act press "HTML Pallux/Attributes/Contrast check..."
settle
act press "Contrast check/Nudge to pass"
once "nudge for every vision" \
    "notification #757575 already passes AA on this background for every vision checked (at worst 4.56:1, normal vision)"
act press "Contrast check/Close"
window_gone "Contrast check"

act press "HTML Pallux/Attributes/Enter colour..."
settle
act press "Select Color/OK"
window_gone "Select Color"
# OK with the colour it opened with: the text as the nudge left it, said
# once, whatever Orca reads of the control that has the focus again.
heard_after "$from" "notification Colour for text: #757575"
marker_after "$from"
said=$(spoken_since "$from")
[ "$(grep -cxF "notification Colour for text: #757575" <<<"$said")" -eq 1 ] ||
    fail "the colour after OK: Orca said
$said"

# The help topic, heading by heading. H is the program's own key, which Orca
# passes through: the heading is said once, with its level, and not its line
# as well; Down then reads the line below it. The key is sent again only
# when the caret has not moved for some seconds, as AT-SPI tells.
act press "HTML Pallux/role:menu bar/Help/Contents"
focus_window "HTML Pallux Help"
topic="HTML Pallux Help/Help topic"
act focus "$topic"
# topic_caret: the caret's offset, then its line's start, end and text.
topic_caret() {
    local status
    for _ in $(seq 100); do
        status=0
        "$python" "$(dirname "$0")/atspi_act.py" "$PROGRAM_PID" caret-line "$topic" || status=$?
        [ "$status" -eq 2 ] || break
        sleep 0.1
    done
    [ "$status" -eq 0 ] || fail "could not read the topic's caret"
}
# topic_key KEY: KEY, until the topic's caret has moved.
topic_key() {
    local before tries
    before=$(topic_caret | cut -d' ' -f1)
    for tries in 1 2 3; do
        xdotool key "$1"
        for _ in $(seq 100); do
            [ "$(topic_caret | cut -d' ' -f1)" != "$before" ] && return 0
            sleep 0.1
        done
    done
    fail "$1 did not move the topic's caret"
}
settle
topic_key h
read -r caret start end line < <(topic_caret)
[ "$caret" = "$start" ] && [ "$line" = "Getting started" ] ||
    fail "H left the caret at $caret, in the line '$line' ($start to $end)"
once "H in the topic" "notification Getting started, heading level 2"
heading_end=$end
settle
topic_key Down
read -r caret start end line < <(topic_caret)
[ "$start" = "$heading_end" ] && [ -n "$line" ] ||
    fail "Down after the heading went to '$line' ($start to $end), not the line after it"
once "Down after the heading" "$line"

act press "HTML Pallux/Exit"
wait_for_exit
echo "display_spoken_results: Orca spoke every result"
