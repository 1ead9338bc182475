#!/usr/bin/env bash
# Attributes > Recent colour sets in the real program under X: a set copied
# in one run is offered in the next, kept in the configuration folder that
# XDG_CONFIG_HOME names, and start-up neither reads nor applies it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

config=$(mktemp -d)
trap 'cleanup; rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
kept=$config/htmlpallux/recent-colours.ini

pasted='<BODY BGCOLOR= "#FFFFFF" TEXT="#777777" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >'
at_start='<BODY BGCOLOR= "#000000" TEXT="#404040" LINK="#404040" VLINK="#404040" ALINK="#404040" >'

# First run: colours pasted in from another program, then Copy.
start_program "$1"
[ ! -e "$config/htmlpallux" ] || fail "start-up created the configuration folder"
printf '%s' '<body bgcolor=white text=#777777 link=blue vlink=purple alink=red>' |
    xclip -selection clipboard >/dev/null 2>&1
focus_main_window
keys ctrl+v alt+c
clipboard_is "$pasted"
for _ in $(seq 50); do
    grep -q '#FFFFFF #777777 #0000FF #800080 #FF0000' "$kept" 2>/dev/null && break
    sleep 0.1
done
grep -q '#FFFFFF #777777 #0000FF #800080 #FF0000' "$kept" || fail "the set was not kept in $kept"
exit_program alt+x

# Second run: the design's colours at start; Copy adds them as set 1, so the
# kept set is now 2 in Attributes > Recent colour sets.
start_program "$1"
keys alt+c
clipboard_is "$at_start"
open_menu alt+a
open_menu r
keys 2
focus_main_window
keys alt+c
clipboard_is "$pasted"
exit_program alt+x

grep -q '^version=2$' "$kept" || fail "the kept list has no version: $(cat "$kept")"
echo "display_recent_sets: a copied set survives a restart and is applied only when chosen"
