#!/usr/bin/env bash
# Help that cannot be read: missing, truncated, unreadable, or planted in the
# current directory. Each time F1 gives a message (a window titled exactly
# "HTML Pallux Help", where a help window would add its topic) and the
# program goes on working.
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

# f1_gives_a_message: F1 raises the message; Return closes it; still alive.
f1_gives_a_message() {
    keys F1
    window_titled "HTML Pallux Help" >/dev/null
    if xdotool search --onlyvisible --name "^HTML Pallux Help - " >/dev/null 2>&1; then
        fail "a help window opened"
    fi
    keys Return
    sleep 0.2
    still_running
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
    cat >"$scratch/as-nobody" <<SCRIPT
#!/bin/sh
export XAUTHORITY=$scratch/xauth HOME=$scratch XDG_RUNTIME_DIR=$scratch
exec setpriv --reuid=65534 --regid=65534 --clear-groups "$unreadable/bin/htmlpallux"
SCRIPT
    chmod 755 "$scratch/as-nobody"
    start_program "$scratch/as-nobody"
else
    start_program "$unreadable/bin/htmlpallux"
fi
f1_gives_a_message

echo "display_help_faults: a message each time, never a crash, never the planted copy"
