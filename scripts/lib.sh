# Shared by the scripts: phase lines and a private runtime folder.

# phase TEXT: one line as a phase starts, so the user knows where things are.
phase() {
    echo "==> $*"
}

# Qt wants XDG_RUNTIME_DIR (the help indexer at build time, the program in
# the tests); without one it makes /tmp/runtime-$USER and leaves it behind.
# A private one, removed when the script ends.
with_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        PALLUX_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/pallux-runtime.XXXXXX")
        export XDG_RUNTIME_DIR=$PALLUX_RUNTIME_DIR
        trap 'rm -rf "$PALLUX_RUNTIME_DIR"' EXIT
        # Stopped by Ctrl+C or kill: exit, so that the EXIT trap runs.
        trap 'exit 130' INT
        trap 'exit 143' TERM
        trap 'exit 129' HUP
    fi
}
