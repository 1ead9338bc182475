# Shared by the tests of the Windows program under Wine, each run by
# own_x_server.sh (a virtual X server, a private home and so a Wine prefix of
# its own). Sourced after tests/display/lib.sh; READER is the Win32 helper
# clipboard_reader.exe.
wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows" && pwd)/wine-run.sh
# The prefix wine-run.sh uses, and a scratch folder of the test's own.
WINEPREFIX_DIR=${PALLUX_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/htmlpallux/wine}
scratch_dir=$(mktemp -d)
trap 'cleanup; "$wine_run" wineserver -k >/dev/null 2>&1; "$wine_run" wineserver -w >/dev/null 2>&1; rm -rf "$scratch_dir"' EXIT

# prepare_wine_desktop: the prefix made, and every program of it in one Wine
# virtual desktop: without a window manager, Wine's own windows (menus)
# close as soon as they open. The desktop Wine started with the prefix is
# ended, so that the next program starts the virtual one.
prepare_wine_desktop() {
    "$wine_run" wineboot --init >/dev/null 2>&1
    "$wine_run" reg.exe add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    "$wine_run" reg.exe add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f \
        >/dev/null 2>&1
    "$wine_run" wineserver -k >/dev/null 2>&1 || true
    "$wine_run" wineserver -w >/dev/null 2>&1 || true
}

# windows_now: the visible Windows windows, "LEFT TOP WIDTH HEIGHT TITLE".
windows_now() {
    "$wine_run" "$READER" windows 2>/dev/null
}

# wait_for_window TITLE: waits until a visible window has this title, and
# prints its line.
wait_for_window() {
    local line
    for _ in $(seq 120); do
        line=$(windows_now | grep -E "^-?[0-9]+ -?[0-9]+ [0-9]+ [0-9]+ \*?$1\$" | head -n 1) || true
        [ -z "$line" ] || { printf '%s\n' "$line"; return 0; }
        sleep 0.25
    done
    fail "no visible Windows window titled '$1'"
}

# start_windows_program EXE: starts it and waits for its main window, then
# makes that Wine's active window: the desktop window has the X focus, and a
# click on the program's title bar activates it without touching a control.
start_windows_program() {
    local left top width desktop
    "$wine_run" "$1" &
    PROGRAM_PID=$!
    read -r left top width _ < <(wait_for_window 'HTML Pallux')
    desktop=$(timeout 20 xdotool search --sync --name 'Wine desktop' | head -n 1)
    [ -n "$desktop" ] || fail "no Wine desktop window"
    xdotool windowfocus --sync "$desktop"
    xdotool mousemove $((left + width / 2)) $((top + 8)) click 1
}

# end_windows_program: Alt+X, and the program has ended with status 0.
end_windows_program() {
    wait_for_window 'HTML Pallux' >/dev/null
    keys alt+x
    timeout 30 tail --pid="$PROGRAM_PID" -f /dev/null || fail "Alt+X did not end the program"
    local status=0
    wait "$PROGRAM_PID" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    PROGRAM_PID=
}
