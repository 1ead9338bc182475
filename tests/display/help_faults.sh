#!/usr/bin/env bash
# Help that cannot be read: missing, truncated, not a regular file, damaged,
# unreadable, or planted in the current directory. Each time F1 gives a
# message (a window titled exactly "HTML Pallux Help", where a help window
# would add its topic) and the program goes on working.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
built_help=$(cd "$(dirname "$program")/../share/htmlpallux/help" && pwd)

scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'cleanup; rm -rf "$scratch"' EXIT

# prefix NAME: a copy of the program in its own prefix, help folder empty.
prefix() {
    mkdir -p "$scratch/$1/bin" "$scratch/$1/share/htmlpallux/help"
    cp "$program" "$scratch/$1/bin/htmlpallux"
    echo "$scratch/$1"
}

# f1_message_closes: F1 raises the message, and no help window shows;
# Return closes the message.
f1_message_closes() {
    keys F1
    focus_window "HTML Pallux Help"
    if [ -n "$(program_window_titled "HTML Pallux Help - .*")" ]; then
        fail "a help window is shown"
    fi
    keys Return
    for _ in $(seq 50); do
        [ -n "$(program_window_titled "HTML Pallux Help")" ] || return 0
        sleep 0.1
    done
    fail "the message did not close"
}

# f1_gives_a_message: as above; then the program goes on working (Meta
# Keywords opens) and exits as usual.
f1_gives_a_message() {
    f1_message_closes
    still_running
    focus_main_window
    keys alt+m
    focus_window "Meta Keywords"
    focus_main_window
    exit_program alt+x
}

# Missing.
missing=$(prefix missing)
start_program "$missing/bin/htmlpallux"
f1_gives_a_message

# Truncated: the first 4 KiB of the real collection.
truncated=$(prefix truncated)
head -c 4096 "$built_help/tagpal.qhc" >"$truncated/share/htmlpallux/help/tagpal.qhc"
cp "$built_help/tagpal.qch" "$truncated/share/htmlpallux/help/"
start_program "$truncated/bin/htmlpallux"
f1_gives_a_message

# Not a regular file, or damaged, in place of the collection or its pages:
# a FIFO (whose open would block for good), a folder, a socket, a link to
# /dev/zero, random bytes, the first half of the real pages.
for case in qhc-fifo qch-fifo qhc-folder qch-socket qch-devzero qch-random qch-half; do
    place=$(prefix "$case")/share/htmlpallux/help
    cp "$built_help/tagpal.qhc" "$built_help/tagpal.qch" "$place/"
    target=$place/tagpal.${case%%-*}
    rm -f "$target"
    case ${case#*-} in
    fifo) mkfifo "$target" ;;
    folder) mkdir "$target" ;;
    socket) "$python" -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$target" ;;
    devzero) ln -s /dev/zero "$target" ;;
    random) head -c "$(stat -c %s "$built_help/tagpal.qch")" /dev/urandom >"$target" ;;
    half) head -c "$(($(stat -c %s "$built_help/tagpal.qch") / 2))" "$built_help/tagpal.qch" >"$target" ;;
    esac
    start_program "$(dirname "$(dirname "$(dirname "$place")")")/bin/htmlpallux"
    f1_gives_a_message
done

# Planted in the current directory: a complete, valid copy there, none in the
# program's own folder. It must not be opened.
planted=$(prefix planted)
mkdir -p "$scratch/cwd"
cp -r "$built_help/." "$scratch/cwd/"
(cd "$scratch/cwd" && start_program "$planted/bin/htmlpallux" && f1_gives_a_message)

# Unreadable. Root reads every file, so the program runs as nobody then.
unreadable=$(prefix unreadable)
cp -r "$built_help/." "$unreadable/share/htmlpallux/help/"
chmod 000 "$unreadable/share/htmlpallux/help/tagpal.qhc"
if [ "$(id -u)" -eq 0 ]; then
    cp "${XAUTHORITY:-$HOME/.Xauthority}" "$scratch/xauth" 2>/dev/null || : >"$scratch/xauth"
    chmod 644 "$scratch/xauth"
    # The sanitizer build reads its suppressions while it runs; from a
    # checkout in a private (0700) folder nobody cannot, so hand it a copy.
    lsan_options=${LSAN_OPTIONS:-}
    if [[ $lsan_options =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$scratch/lsan.supp"
        chmod 644 "$scratch/lsan.supp"
        lsan_options=${lsan_options/${BASH_REMATCH[0]}/suppressions=$scratch/lsan.supp}
    fi
    cat >"$scratch/as-nobody" <<SCRIPT
#!/bin/sh
export XAUTHORITY=$scratch/xauth HOME=$scratch XDG_RUNTIME_DIR=$scratch
# The test's session bus is root's, and refuses another user.
unset DBUS_SESSION_BUS_ADDRESS
export LSAN_OPTIONS='$lsan_options'
exec setpriv --reuid=65534 --regid=65534 --clear-groups "$unreadable/bin/htmlpallux"
SCRIPT
    chmod 755 "$scratch/as-nobody"
    start_program "$scratch/as-nobody"
else
    start_program "$unreadable/bin/htmlpallux"
fi
f1_gives_a_message

# The search index a FIFO (its open would block the search's thread for good,
# and the exit that waits for it): the help opens, a search neither hangs nor
# opens it, and the program ends as usual.
fts=$(prefix fts-fifo)
cp -r "$built_help/." "$fts/share/htmlpallux/help/"
rm "$fts/share/htmlpallux/help/.tagpal/fts"
mkfifo "$fts/share/htmlpallux/help/.tagpal/fts"
start_program "$fts/bin/htmlpallux"
keys F1
focus_window "HTML Pallux Help - The main window"
keys alt+s
type_text "colour"
keys Return
still_running
focus_main_window
exit_program alt+x

# The pages replaced under an open help window: F1 looks at the files afresh
# and gives the message a first F1 gives, not the old window; once good files
# are back, F1 shows its topic again.
swapped=$(prefix swapped)
place=$swapped/share/htmlpallux/help
cp -r "$built_help/." "$place/"
start_program "$swapped/bin/htmlpallux"
keys F1
focus_window "HTML Pallux Help - The main window"
mv "$place/tagpal.qch" "$scratch/tagpal.qch.good"
head -c 4096 /dev/urandom >"$place/tagpal.qch"
focus_main_window
f1_message_closes
mv "$scratch/tagpal.qch.good" "$place/tagpal.qch"
focus_main_window
keys F1
focus_window "HTML Pallux Help - The main window"
still_running
focus_main_window
exit_program alt+x

echo "display_help_faults: a message each time, never a crash, never the planted copy"
