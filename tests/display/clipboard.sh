#!/usr/bin/env bash
# The system clipboard under stress: hostile and huge text pasted in from
# outside and copied back out as UTF-8 byte for byte, the empty tag, and a
# copy that outlives the program when a clipboard manager runs.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
scratch=$(mktemp -d)
trap 'cleanup; [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null; rm -rf "$scratch"' EXIT

# expect_clipboard_file FILE: the clipboard holds exactly the bytes of FILE.
expect_clipboard_file() {
    for _ in $(seq 100); do
        clipboard_text >"$scratch/got" || true
        cmp -s "$1" "$scratch/got" && return 0
        sleep 0.1
    done
    cmp "$1" "$scratch/got" | head -n 3 >&2 || true
    fail "clipboard differs from $(basename "$1") ($(stat -c %s "$1") bytes expected, $(stat -c %s "$scratch/got") got)"
}

# The hostile line: emoji with a skin tone and a joined family, Hebrew and
# Arabic, combining marks, zero-width characters, control characters (each
# becomes a space in the tag), a double quote (written as &quot; in the tag).
printf '\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 e\xCC\x81 a\xE2\x80\x8Bb\xEF\xBB\xBF bell\x07 esc\x1B "q"' >"$scratch/hostile"
sed -e 's/"/\&quot;/g' -e 's/[\x07\x1B]/ /g' "$scratch/hostile" >"$scratch/hostile-escaped"
{ printf '<meta name="description" content="'; cat "$scratch/hostile-escaped"; printf '">'; } >"$scratch/hostile-tag"

start_program "$program"
set_clipboard_file "$scratch/hostile"
keys alt+e
focus_window "Meta description"
keys ctrl+v alt+c
expect_clipboard_file "$scratch/hostile-tag"
keys alt+d

# A megabyte pasted into a keyword box: the box keeps its first 4096
# characters (its bound; the rest is left out and the user told), and the
# tag carries exactly those.
head -c 1048576 /dev/zero | tr '\0' 'k' >"$scratch/megabyte"
{ printf '<meta name="keywords" content="'; head -c 4096 "$scratch/megabyte"; printf ', , , , , ">'; } >"$scratch/megabyte-tag"
set_clipboard_file "$scratch/megabyte"
focus_main_window
keys alt+m
focus_window "Meta Keywords"
keys ctrl+v alt+c
expect_clipboard_file "$scratch/megabyte-tag"

# Clear, then Copy: the empty tag replaces what another program put there.
set_clipboard 'someone else'
keys alt+l alt+c
: >"$scratch/empty"
expect_clipboard_file "$scratch/empty"
focus_main_window
exit_program alt+x

# With a clipboard manager running, a copy survives the program's exit.
if command -v parcellite >/dev/null; then
    mkdir -p "$scratch/home"
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" \
        parcellite -n >/dev/null 2>&1 </dev/null &
    manager=$!
    # It is ready once it has made its command pipe; its history file then
    # shows what it has taken a copy of.
    state=$scratch/home/.local/share/parcellite
    for _ in $(seq 100); do
        [ -p "$state/fifo_cmd" ] && break
        sleep 0.1
    done
    [ -p "$state/fifo_cmd" ] || fail "parcellite did not start"
    start_program "$program"
    keys End alt+c
    printf '<BODY BGCOLOR= "#FF0000" TEXT="#404040" LINK="#404040" VLINK="#404040" ALINK="#404040" >' >"$scratch/tag"
    expect_clipboard_file "$scratch/tag"
    # The manager keeps a copy when it next looks at the clipboard (it polls
    # about twice a second, later on a busy machine); a user who quits before
    # would lose the text, so wait until its history holds the tag.
    for _ in $(seq 200); do
        grep -qF -- "$(cat "$scratch/tag")" "$state/history" 2>/dev/null && break
        sleep 0.1
    done
    grep -qF -- "$(cat "$scratch/tag")" "$state/history" 2>/dev/null ||
        fail "the clipboard manager took no copy of the tag"
    exit_program alt+x
    expect_clipboard_file "$scratch/tag"
else
    fail "parcellite is missing (scripts/install-deps.sh installs it)"
fi

echo "display_clipboard: hostile, huge and empty texts byte-exact; the copy outlived the program"
