# Shared steps of the tests that read the program as assistive technology
# does: a private session bus (the calling script runs again under
# dbus-run-session), the AT-SPI bus launched on it, its sockets in a private
# folder. Source it after lib.sh, with the script's own arguments.

for tool in dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is missing (scripts/install-deps.sh installs it)"

# The bus, the launcher it starts and Orca take their folders from the
# environment they start in; nothing of the user's own is used or left
# behind.
if [ -z "${PALLUX_PRIVATE_BUS:-}" ]; then
    ATSPI_SCRATCH=$(mktemp -d)
    chmod 700 "$ATSPI_SCRATCH"
    mkdir -m 700 "$ATSPI_SCRATCH/runtime" "$ATSPI_SCRATCH/home"
    status=0
    PALLUX_PRIVATE_BUS=1 ATSPI_SCRATCH=$ATSPI_SCRATCH XDG_RUNTIME_DIR=$ATSPI_SCRATCH/runtime \
        HOME=$ATSPI_SCRATCH/home XDG_CONFIG_HOME=$ATSPI_SCRATCH/home/.config \
        XDG_DATA_HOME=$ATSPI_SCRATCH/home/.local/share XDG_CACHE_HOME=$ATSPI_SCRATCH/home/.cache \
        GSETTINGS_BACKEND=memory \
        dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$ATSPI_SCRATCH"
    exit "$status"
fi

# Processes to stop at exit, in this order, each one gone before the next is
# asked: a child must be reaped by its own parent, not orphaned. An orphan is
# left to PID 1, and where PID 1 reaps nobody (some CI containers) it stays a
# zombie for as long as the machine runs.
ATSPI_PIDS=()

# exited PID: true once PID is gone, or is this shell's own child and a
# zombie that wait reaps. Another parent's zombie is not gone yet: stopping
# that parent now would orphan it.
exited() {
    local fields state ppid
    fields=$(ps -o stat=,ppid= -p "$1" 2>/dev/null) || return 0
    read -r state ppid <<<"$fields"
    [[ $state == Z* && $ppid == "$$" ]]
}

stop_atspi_processes() {
    local p
    for p in "${ATSPI_PIDS[@]}"; do
        kill "$p" 2>/dev/null || continue
        for _ in $(seq 50); do
            exited "$p" && break
            sleep 0.1
        done
        exited "$p" || kill -KILL "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
}
# PALLUX_KEEP_ATSPI=FOLDER keeps the run's folder (Orca's output) for a look.
trap 'cleanup; stop_atspi_processes; [ -z "${PALLUX_KEEP_ATSPI:-}" ] || cp -r "$ATSPI_SCRATCH" "$PALLUX_KEEP_ATSPI"' EXIT

a11y_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"
}

# The session bus starts the AT-SPI bus launcher on the first call; the
# launcher starts the accessibility bus.
for _ in $(seq 100); do
    a11y_bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
a11y_bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"

# accessibility_on: what a desktop does when the user turns assistive
# technology on; programs that start afterwards join the accessibility bus.
accessibility_on() {
    a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || fail "accessibility could not be switched on"
}
