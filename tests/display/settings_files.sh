#!/usr/bin/env bash
# Whatever stands in the configuration folder, the program starts, copies and
# serves SIGTERM at once, and never writes through it: a FIFO in place of
# either settings file, a folder or a FIFO in place of a lock, a 200 MB
# settings file, a link to a device node.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1

scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config
folder=$XDG_CONFIG_HOME/htmlpallux
conf=$folder/htmlpallux.conf
recent=$folder/recent-colours.ini
body='<BODY BGCOLOR= "#000000" TEXT="#404040" LINK="#404040" VLINK="#404040" ALINK="#404040" >'

fresh_folder() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$folder"
}

# start_with_stderr: the program, its stderr kept in $scratch/stderr.
start_with_stderr() {
    cat >"$scratch/start" <<SCRIPT
#!/bin/sh
exec "$program" 2>"$scratch/stderr"
SCRIPT
    chmod 755 "$scratch/start"
    start_program "$scratch/start"
}

# kind PATH: what stands there, a link judged by itself.
kind() { stat -c %F "$1"; }

# told_once PATH: the program said exactly once that it skipped the file.
told_once() {
    local count
    count=$(grep -c "settings in $1 skipped" "$scratch/stderr" || true)
    [ "$count" -eq 1 ] || fail "told $count times of $1: $(cat "$scratch/stderr")"
}

# copy_works: Copy puts the BODY tag on the clipboard; the recent colour sets
# are saved (or not) on the way.
copy_works() {
    focus_main_window
    keys alt+c
    clipboard_is "$body"
}

# Both settings files FIFOs: start-up (which reads the contrast bands'
# switch), the switch flipped (a save), the recent sets opened, a copy.
fresh_folder
mkfifo "$conf" "$recent"
start_with_stderr
open_menu alt+a
keys n
open_menu alt+a
open_menu r
keys Escape Escape
copy_works
still_running
told_once "$conf"
told_once "$recent"
[ "$(kind "$conf")" == fifo ] && [ "$(kind "$recent")" == fifo ] || fail "a FIFO was replaced"
sigterm_served

# The lock a folder, then a FIFO: the copy goes on, the lock stays as it is.
for lock in folder fifo; do
    fresh_folder
    if [ "$lock" == folder ]; then mkdir "$recent.lock"; else mkfifo "$recent.lock"; fi
    before=$(kind "$recent.lock")
    start_with_stderr
    copy_works
    copy_works
    told_once "$recent"
    [ "$(kind "$recent.lock")" == "$before" ] || fail "the lock changed"
    sigterm_served
done

# 200 MB settings files: start-up and copies take no longer for them, the
# program's memory stays small, and the files are never written.
fresh_folder
truncate -s 200M "$conf" "$recent"
stamp=$(stat -c %Y-%s "$conf" "$recent")
started=$(date +%s%3N)
start_with_stderr
took=$(($(date +%s%3N) - started))
[ "$took" -lt 5000 ] || fail "start-up took $took ms beside a 200 MB settings file"
copy_works
open_menu alt+a
keys n
peak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$PROGRAM_PID/status")
[ "$peak" -lt 153600 ] || fail "the program peaked at $peak kB beside 200 MB settings files"
told_once "$conf"
told_once "$recent"
[ "$(stat -c %Y-%s "$conf" "$recent")" == "$stamp" ] || fail "a 200 MB file was written"
echo "200 MB settings files: window after $took ms, peak $((peak / 1024)) MiB"
sigterm_served

# A link to a device node (made here, a copy of the null device, when the
# test may; else a link to a FIFO): copies save nothing through it.
fresh_folder
if mknod "$scratch/device" c 1 3 2>/dev/null; then
    target=$scratch/device
else
    mkfifo "$scratch/device"
    target=$scratch/device
fi
ln -s "$target" "$recent"
before=$(kind "$target")
start_with_stderr
copy_works
copy_works
[ "$(kind "$target")" == "$before" ] || fail "the save replaced the $before it links to"
[ -L "$recent" ] || fail "the link was replaced"
told_once "$recent"
sigterm_served

echo "display_settings_files: started, copied and ended at once; nothing written through"
