# Shared by the scripts: phase lines and a private temporary folder.

# phase TEXT: one line as a phase starts, so the user knows where things are.
phase() {
    echo "==> $*"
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
    trap 'rm -rf "$PALLUX_TEMP"' EXIT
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

# build_progress LOG: reads a build's output, keeps all of it in LOG, and
# shows one progress line (updated in place on a terminal, every quarter
# otherwise) and every compiler warning and error.
build_progress() {
    local log=$1 line done total shown=-1 step
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [[ $line =~ ^\[([1-9][0-9]*)/([0-9]+)\] ]]; then
            done=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
            if [ -t 1 ]; then
                printf '\r    compiled %d of %d' "$done" "$total"
            else
                step=$((done * 4 / total * 25))
                if [ "$step" -gt "$shown" ]; then
                    echo "    compiled $done of $total"
                    shown=$step
                fi
            fi
        elif [[ $line =~ (warning|error): ]]; then
            if [ -t 1 ]; then echo; fi
            printf '%s\n' "$line"
        fi
    done
    if [ -t 1 ]; then echo; fi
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
