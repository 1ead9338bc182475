#!/usr/bin/env bash
# Two instances of the real program on one X server share the recent colour
# sets: each copies in turn, the file then holds the sets of both, and each
# instance's Attributes > Recent colour sets offers the other's sets after
# its next copy. B reads the list before A keeps its set, so a B that wrote
# its own copy whole would erase A's.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

config=$(mktemp -d)
export XDG_CONFIG_HOME=$config
kept=$config/htmlpallux/recent-colours.ini
a_pid= a_window= b_pid= b_window=

# Both instances go at the end, whatever happened.
end_both() {
    for pid in $a_pid $b_pid; do
        PROGRAM_PID=$pid
        cleanup
    done
    rm -rf "$config"
}
trap end_both EXIT

# use a|b: the steps of lib.sh act on that instance from now on.
use() {
    case $1 in
        a) PROGRAM_PID=$a_pid WINDOW=$a_window ;;
        b) PROGRAM_PID=$b_pid WINDOW=$b_window ;;
    esac
    focus_main_window
}

# paste_and_copy BODY: the colours of a BODY tag pasted in, then Copy.
paste_and_copy() {
    set_clipboard "$1"
    focus_main_window
    keys ctrl+v alt+c
}

# kept_holds SET...: waits until the kept list holds every one of the sets.
kept_holds() {
    local set missing
    for _ in $(seq 100); do
        missing=
        for set in "$@"; do
            grep -qF "$set" "$kept" 2>/dev/null || missing=$set
        done
        [ -z "$missing" ] && return 0
        sleep 0.1
    done
    fail "the kept list lacks $missing: $(cat "$kept" 2>/dev/null)"
}

# choose_recent N: Attributes > Recent colour sets > N, then Copy.
choose_recent() {
    open_menu alt+a
    open_menu r
    keys "$1"
    focus_main_window
    keys alt+c
}

at_start='<BODY BGCOLOR= "#000000" TEXT="#404040" LINK="#404040" VLINK="#404040" ALINK="#404040" >'
a_tag='<BODY BGCOLOR= "#FFFFFF" TEXT="#777777" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >'
b_tag='<BODY BGCOLOR= "#102030" TEXT="#EEEEEE" LINK="#00FF00" VLINK="#FF00FF" ALINK="#FFFF00" >'
at_start_set='#000000 #404040 #404040 #404040 #404040'
a_set='#FFFFFF #777777 #0000FF #800080 #FF0000'
b_set='#102030 #EEEEEE #00FF00 #FF00FF #FFFF00'

start_program "$1"
a_pid=$PROGRAM_PID a_window=$WINDOW
start_program "$1"
b_pid=$PROGRAM_PID b_window=$WINDOW

# B copies the colours it starts with, and so has read the list.
use b
keys alt+c
clipboard_is "$at_start"
kept_holds "$at_start_set"

# A copies its own; B has not seen them.
use a
paste_and_copy '<body bgcolor=white text=#777777 link=blue vlink=purple alink=red>'
clipboard_is "$a_tag"
kept_holds "$a_set" "$at_start_set"

# B copies another set: the file keeps A's, and B's menu offers them,
# second after B's newest.
use b
paste_and_copy '<body bgcolor=#102030 text=#EEEEEE link=#00FF00 vlink=#FF00FF alink=#FFFF00>'
clipboard_is "$b_tag"
kept_holds "$b_set" "$a_set" "$at_start_set"
choose_recent 2
clipboard_is "$a_tag"

# A copies again; its menu then offers B's set as well: A's newest, then
# B's set, then what B started with.
use a
keys alt+c
clipboard_is "$a_tag"
choose_recent 2
clipboard_is "$b_tag"
choose_recent 3
clipboard_is "$at_start"
kept_holds "$b_set" "$a_set" "$at_start_set"

use a
exit_program alt+x
use b
exit_program alt+x
[ "$(grep -c '^version=2$' "$kept")" -eq 1 ] || fail "the kept list is not in order: $(cat "$kept")"
echo "display_shared_recent_sets: two instances copying in turn keep and offer each other's sets"
