# Shared by the scripts: phase lines and a private temporary folder.

# phase TEXT: one line as a phase starts, so the user knows where things are.
phase() {
    echo "==> $*"
}

# cpu_ticks: the CPU time (user and system, in clock ticks) of the programs
# this shell started and has waited for: the compilers under the build tool,
# the tests under ctest.
cpu_ticks() {
    local stat fields
    stat=$(</proc/$$/stat)
    read -r -a fields <<<"${stat##*) }"
    echo $((fields[13] + fields[14]))
}

# duration SECONDS: "7 s", "3 min 12 s".
duration() {
    if [ "$1" -lt 60 ]; then echo "$1 s"; else echo "$(($1 / 60)) min $(($1 % 60)) s"; fi
}

# timed_phase TEXT: a phase line, and a clock for phase_took.
timed_phase() {
    phase "$@"
    PHASE_STARTED=$SECONDS
    PHASE_TICKS=$(cpu_ticks)
}

# phase_took: how long the phase took here, in wall time and in CPU time,
# with the load average beside them, so that an estimate can be checked.
phase_took() {
    local ticks load
    ticks=$(($(cpu_ticks) - PHASE_TICKS))
    read -r load _ </proc/loadavg
    echo "    took $(duration $((SECONDS - PHASE_STARTED))), CPU $(duration $((ticks / $(getconf CLK_TCK)))) (load average $load)"
}

# remove_private_temp: the private folder gone. One that cannot be removed
# (a test that left something read-only, which a user who is not root cannot
# delete) is named, and the command's own status stands: cleaning up is not
# what it was asked to do.
remove_private_temp() {
    rm -rf "$PALLUX_TEMP" 2>/dev/null || echo "Could not remove $PALLUX_TEMP; remove it by hand." >&2
}

# with_private_temp: everything the build and the tests put in a temporary
# folder goes in one private folder, removed when the script ends, however
# it ends. TMPDIR points there (mktemp, the tests' scratch folders, lintian,
# Qt's own fallback runtime folder), and so does XDG_RUNTIME_DIR when it is
# unset: without one Qt makes /tmp/runtime-$USER (the help indexer at build
# time, the program in the tests) and leaves it behind. The folder is
# writable by all, like /tmp, because a test runs the program as nobody.
with_private_temp() {
    PALLUX_TEMP=$(mktemp -d "${TMPDIR:-/tmp}/pallux.XXXXXX")
    chmod 1777 "$PALLUX_TEMP"
    trap remove_private_temp EXIT
    # Stopped by Ctrl+C or kill: exit, so that the EXIT trap runs.
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    export TMPDIR=$PALLUX_TEMP
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d "$PALLUX_TEMP/runtime.XXXXXX")
        export XDG_RUNTIME_DIR
    fi
}

# away_from_the_desktop: what runs from here on is pointed away from the
# desktop of whoever runs the command: no display (each display test starts
# an X server of its own), no session bus (a test that needs one starts its
# own; a program that finds none must not launch one), and a runtime folder
# in the private temporary folder, where D-Bus would otherwise find the
# user's bus, and the AT-SPI bus launcher put its sockets. Call it after
# with_private_temp.
away_from_the_desktop() {
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
    XDG_RUNTIME_DIR=$(mktemp -d "$PALLUX_TEMP/runtime.XXXXXX")
    export XDG_RUNTIME_DIR
}

# A step that prints nothing for this long gets a line saying it is still at
# work, so that a slow step never looks like a hang. Two such steps in a row
# may each be quiet for nearly this long: together well under half a minute.
PROGRESS_EVERY=12

# read_line_or_tick: reads one line of input into $line, or gives up after a
# few seconds (status 142) keeping what came of the line so far for the next
# call, so that the caller can look at the clock. Status 1 at the end of the
# input.
read_line_or_tick() {
    local part status
    IFS= read -r -t 2 part && status=0 || status=$?
    line=${pending:-}$part
    pending=
    if [ "$status" -gt 128 ]; then
        pending=$line
        return 142
    fi
    if [ "$status" -ne 0 ] && [ -z "$line" ]; then return 1; fi
    return 0
}

# build_progress LOG: reads a build's output, keeps all of it in LOG, and
# shows one progress line (updated in place on a terminal; otherwise a line at
# every quarter and whenever PROGRESS_EVERY seconds passed without one), and
# every compiler warning and error.
build_progress() {
    local log=$1 line pending='' done=0 total=0 shown=-1 step status started=$SECONDS last=$SECONDS
    while true; do
        read_line_or_tick && status=0 || status=$?
        [ "$status" -eq 1 ] && break
        if [ "$status" -eq 0 ]; then
            printf '%s\n' "$line" >>"$log"
            if [[ $line =~ ^\[([1-9][0-9]*)/([0-9]+)\] ]]; then
                done=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
            elif [[ $line =~ (warning|error): ]]; then
                if [ -t 1 ]; then echo; fi
                printf '%s\n' "$line"
                continue
            else
                continue
            fi
        fi
        if [ "$total" -eq 0 ]; then
            # The build tool names a step only once it is done.
            if [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
                echo "    compiling, $(duration $((SECONDS - started)))"
                last=$SECONDS
            fi
            continue
        fi
        if [ -t 1 ]; then
            printf '\r    compiled %d of %d, %s ' "$done" "$total" "$(duration $((SECONDS - started)))"
        else
            step=$((done * 4 / total * 25))
            if [ "$step" -gt "$shown" ] || [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
                echo "    compiled $done of $total, $(duration $((SECONDS - started)))"
                shown=$step last=$SECONDS
            fi
        fi
    done
    if [ -t 1 ]; then echo; fi
}

# test_progress: passes ctest's output through, and every PROGRESS_EVERY
# seconds while tests run longer than that, one line naming each of them
# with how long it has run, the longest first: with tests side by side, the
# newest one is not the only one that can be slow.
test_progress() {
    local line pending='' status number last=$SECONDS
    local -A started=() names=()
    while true; do
        read_line_or_tick && status=0 || status=$?
        [ "$status" -eq 1 ] && break
        if [ "$status" -eq 0 ]; then
            printf '%s\n' "$line"
            if [[ $line =~ ^\ +Start\ +([0-9]+):\ (.*)$ ]]; then
                number=${BASH_REMATCH[1]}
                started[$number]=$SECONDS names[$number]=${BASH_REMATCH[2]}
            elif [[ $line =~ Test\ +\#([0-9]+): ]]; then
                unset "started[${BASH_REMATCH[1]}]" "names[${BASH_REMATCH[1]}]"
            fi
        fi
        if [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
            long_running_tests
            last=$SECONDS
        fi
    done
}

# long_running_tests: test_progress's line, from its started and names
# tables: "    still running: a 40 s, b 13 s", or nothing when no test has
# run PROGRESS_EVERY seconds yet.
long_running_tests() {
    local number seconds name text=''
    while read -r seconds name; do
        text+="${text:+, }$name $(duration "$seconds")"
    done < <(for number in "${!started[@]}"; do
        seconds=$((SECONDS - started[$number]))
        [ "$seconds" -lt "$PROGRESS_EVERY" ] || echo "$seconds ${names[$number]}"
    done | sort -rn)
    [ -z "$text" ] || echo "    still running: $text"
}

# quiet_configure LOG CMAKE-ARGS...: configures with CMake's output in LOG
# only, a line now and then while it takes long, and the end of LOG on
# failure.
quiet_configure() {
    local log=$1 status=0
    shift
    mkdir -p "$(dirname "$log")"
    : >"$log"
    cmake "$@" 2>&1 | log_with_ticks "$log" configuring || status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ]; then
        echo "Configuring failed; the end of its output (all of it is in $log):" >&2
        tail -n 40 "$log" >&2
        return "$status"
    fi
}

# log_with_ticks LOG WHAT: its input into LOG, and "WHAT, N s" whenever
# PROGRESS_EVERY seconds pass without input.
log_with_ticks() {
    local log=$1 what=$2 line pending='' status started=$SECONDS last=$SECONDS
    while true; do
        read_line_or_tick && status=0 || status=$?
        [ "$status" -eq 1 ] && break
        if [ "$status" -eq 0 ]; then
            printf '%s\n' "$line" >>"$log"
        elif [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
            echo "    $what, $(duration $((SECONDS - started)))"
            last=$SECONDS
        fi
    done
}

# quiet_build LOG CMAKE-BUILD-ARGS...: builds with the build's chatter (every
# compile line, the help generator's output) in LOG only; on failure the end
# of LOG is shown.
quiet_build() {
    local log=$1 status=0
    shift
    mkdir -p "$(dirname "$log")"
    : >"$log"
    cmake --build "$@" 2>&1 | build_progress "$log" || status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ]; then
        echo "The build failed; the end of its output (all of it is in $log):" >&2
        tail -n 40 "$log" >&2
        return "$status"
    fi
}
