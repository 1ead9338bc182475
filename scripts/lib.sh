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
