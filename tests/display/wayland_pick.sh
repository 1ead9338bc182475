#!/usr/bin/env bash
# The eyedropper on Wayland, where no program may read the screen: Attributes >
# Pick from screen and the colour dialog's pick button both ask the desktop
# portal (here a stand-in on a private session bus, which answers as if the
# user had clicked a pixel), and the colours picked reach the BODY tag.
set -euo pipefail
source "$(dirname "$0")/wayland_lib.sh"
program=$1
portal=$2
export HOME=$(mktemp -d)
export XDG_CONFIG_HOME=$HOME/.config
bus_pid=
portal_pid=
monitor_pid=
trap 'wayland_cleanup; [ -z "$monitor_pid" ] || kill "$monitor_pid" 2>/dev/null; [ -z "$portal_pid" ] || kill "$portal_pid" 2>/dev/null; [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null; rm -rf "$HOME"' EXIT
grey='#404040'

command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (scripts/install-deps.sh test installs it)"
dbus-daemon --session --nofork --print-address=1 </dev/null >"$HOME/bus" 2>/dev/null &
bus_pid=$!
for _ in $(seq 100); do
    [ -s "$HOME/bus" ] && break
    sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$HOME/bus")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "the private session bus did not start"
export DBUS_SESSION_BUS_ADDRESS
: >"$HOME/portal" # there before the portal is, as weston's log
"$portal" '#3A7B5C' '#0A80FF' </dev/null >"$HOME/portal" 2>&1 &
portal_pid=$!
for _ in $(seq 100); do
    grep -qx ready "$HOME/portal" && break
    sleep 0.1
done
grep -qx ready "$HOME/portal" || fail "the stand-in portal did not start: $(cat "$HOME/portal")"
# The program stops listening for a request's answer once it has taken it:
# that is when the colour is in, and the next key may follow.
: >"$HOME/monitor"
dbus-monitor --address "$DBUS_SESSION_BUS_ADDRESS" "type='method_call',member='RemoveMatch'" \
    </dev/null >"$HOME/monitor" 2>&1 &
monitor_pid=$!
answers_taken() {
    grep -c "^ *string \"type='signal'.*interface='org.freedesktop.portal.Request'" "$HOME/monitor" || true
}
# wait_for_pick N: the portal had N requests, and the program took N answers.
wait_for_pick() {
    for _ in $(seq 100); do
        [ "$(grep -cx PickColor "$HOME/portal")" -ge "$1" ] && [ "$(answers_taken)" -ge "$1" ] && break
        still_running
        sleep 0.1
    done
    [ "$(grep -cx PickColor "$HOME/portal")" -eq "$1" ] || fail "pick $1 did not reach the portal"
    [ "$(answers_taken)" -eq "$1" ] || fail "the program did not take the answer to pick $1"
}

start_weston
start_program "$program"

# The menu entry, by its shortcut, for the background.
keys ctrl+shift+p
wait_for_pick 1

# The colour dialog's own button, for the text colour; the dialog is
# maximised first.
keys alt+a t
keyboard_in 'HTML Pallux'
keys ctrl+e
keyboard_in 'Select Color'
maximise 'Select Color'
keys alt+p
wait_for_pick 2
# OK takes the picked colour.
keys Return
keyboard_in 'HTML Pallux'
# Ctrl+C gives the picked text colour's hex; then the BODY tag has both.
copy_with ctrl+c
clipboard_is '#0A80FF'
keyboard_in 'HTML Pallux'
copy_with alt+c
expected="<BODY BGCOLOR= \"#3A7B5C\" TEXT=\"#0A80FF\" LINK=\"$grey\" VLINK=\"$grey\" ALINK=\"$grey\" >"
clipboard_is "$expected"
terminate
echo "display_wayland_pick: the menu entry and the colour dialog picked through the portal on weston"
