#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those:
#
#   install-deps.sh run    what building and running the program need
#   install-deps.sh test   that, and what the tests need (GoogleTest, Google
#                          Benchmark, a virtual X server, input and clipboard
#                          tools, a clipboard manager, validators, lintian,
#                          an AT-SPI reader), and the German, French and
#                          Spanish locales the translation tests run under
#
# As root it installs them itself; otherwise through sudo, which may ask for a
# password when there is a terminal to ask on. Without root, sudo or a
# terminal it stops and prints the exact commands for an administrator.
# Another apt or dpkg run holding the lock is waited for, up to five minutes.
# Safe to run again and again.
set -euo pipefail

# What building and running need: the compiler and build tools, Qt with its
# help module and tools, the help engine's SQLite driver (a plugin loaded at
# run time), rsvg-convert for the icons, the window font's stand-in, narrow
# enough for the preview texts, and a proportional sans for menus and help
# (with the stand-in alone, fontconfig's sans-serif is Liberation Mono).
run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools libqt6sql6-sqlite
    librsvg2-bin
    # JSON read and written by a header-only library
    nlohmann-json3-dev
    fonts-liberation2 fonts-dejavu-core
    # Qt's Wayland platform: a native client on Wayland desktops
    qt6-wayland
    # Qt's own texts (the colour dialog, message box buttons) translated
    qt6-translations-l10n
)

# What the tests add.
test_packages=(
    libgtest-dev libbenchmark-dev
    # the layout and clang-tidy checks of the sources
    clang-format clang-tidy
    # the fuzz targets: clang with libFuzzer and the sanitizers' runtime, and
    # llvm-symbolizer for the file and line in their reports
    clang-14 libclang-rt-14-dev llvm-14
    # a private session bus for the stand-in screen-colour portal; and the
    # launcher D-Bus would start a bus through when there is none, for the
    # test that the program never lets it
    dbus-daemon dbus-x11
    # tests on a real (virtual) display
    xvfb xauth xclip xdotool x11-utils libx11-dev
    # the virtual screen made smaller and larger under the program (xrandr)
    x11-xserver-utils
    # the tests under Wayland: weston nested in the virtual X server, and
    # its clipboard read with wl-paste
    weston wl-clipboard
    # the program read as a screen reader reads it: the accessibility bus,
    # Orca itself (its spoken words read from its debug output) and an
    # AT-SPI client for the table test
    at-spi2-core orca python3-pyatspi
    # a clipboard manager, for the test that a copy outlives the program
    parcellite
    # an HTML validator, for the test that the modern page is clean
    tidy
    # a real browser, for the test that the page shows both colour schemes;
    # and a JSON schema checker for the design tokens
    chromium python3-jsonschema
    # the windows' texts read as a screen reader reads them, and the locales
    # the translated windows are tested under
    at-spi2-core python3-pyatspi locales
    # the help sources check
    python3
    # the .deb: its library dependencies (CPack picks the binaries with
    # `file`, dpkg-shlibdeps reads them) and lintian's verdict on it;
    # launcher and AppStream file checks
    dpkg-dev file lintian desktop-file-utils appstream
)

usage() {
    echo "usage: $0 run|test" >&2
    exit 2
}

# The locales the tests start the program under, as locale -a names them
# and as /etc/locale.gen lists them.
test_locales=(de_DE.utf8 fr_FR.utf8 es_ES.utf8)

[ $# -eq 1 ] || usage
locales=()
case $1 in
    run) packages=("${run_packages[@]}") ;;
    test)
        packages=("${run_packages[@]}" "${test_packages[@]}")
        locales=("${test_locales[@]}")
        ;;
    *) usage ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"

# plural N WORD: "1 package", "2 packages".
plural() { if [ "$1" -eq 1 ]; then echo "$1 $2"; else echo "$1 $2s"; fi; }

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
missing_locales=()
for wanted in "${locales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qx "$wanted"; then
        missing_locales+=("${wanted%.utf8}.UTF-8")
    fi
done
[ ${#missing[@]} -gt 0 ] || [ ${#missing_locales[@]} -gt 0 ] || exit 0

# ---- Who installs: root, sudo, or an administrator.

# what_to_install: "3 Debian packages", "2 locales", or both joined by "and".
what_to_install() {
    local parts=()
    [ ${#missing[@]} -eq 0 ] || parts+=("$(plural ${#missing[@]} "Debian package")")
    [ ${#missing_locales[@]} -eq 0 ] || parts+=("$(plural ${#missing_locales[@]} locale)")
    local IFS=+
    echo "${parts[*]}" | sed 's/+/ and /'
}

admin_commands() {
    if [ ${#missing[@]} -gt 0 ]; then
        echo "    apt-get update"
        echo "    apt-get install --no-install-recommends ${missing[*]}"
    fi
    for name in "${missing_locales[@]}"; do
        echo "    sed -i 's/^# *\($name UTF-8\)/\1/' /etc/locale.gen"
    done
    [ ${#missing_locales[@]} -eq 0 ] || echo "    locale-gen"
}

need_administrator() {
    {
        if [ ${#missing[@]} -gt 0 ]; then
            echo "HTML Pallux needs these Debian packages, which are not installed:"
            echo "    ${missing[*]}"
        fi
        if [ ${#missing_locales[@]} -gt 0 ]; then
            echo "Its tests need these locales, which are not generated: ${missing_locales[*]}"
        fi
        echo "$1"
        echo "Ask an administrator to run, as root:"
        admin_commands
        echo "then run this command again."
    } >&2
    exit 1
}

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif ! command -v sudo >/dev/null; then
    need_administrator "Installing them needs root, and sudo is not installed."
elif sudo -n true 2>/dev/null; then
    as_root=(sudo)
elif [ -t 0 ]; then
    echo "==> $(what_to_install) to install, which needs root: asking sudo, which may ask for your password..."
    sudo -v || need_administrator "sudo did not give root rights."
    as_root=(sudo)
else
    need_administrator "Installing them needs root, and there is no terminal to ask for a sudo password on."
fi

# ---- apt, with its output in a log and a short progress on screen.

log_dir=$root/build
mkdir -p "$log_dir"
log=$log_dir/install-deps.log
: >"$log"

on_terminal() { [ -t 1 ]; }

# say_waiting LINE: apt's "Could not get lock ... held by process N (name)"
# LINE told as one notice.
say_waiting() {
    echo "    Another package manager ($(lock_holder "$1")) holds the apt or dpkg lock; waiting for it, up to 5 minutes..."
}

# lock_holder LINE: "NAME, process N" from apt's lock line, or "unknown".
lock_holder() {
    local holder
    holder=$(sed -n 's/.*held by process \([0-9]*\) (\([^)]*\)).*/\2, process \1/p' <<<"$1" | head -n 1)
    echo "${holder:-unknown}"
}

# progress: reads apt's output (status lines included, APT::Status-Fd=1),
# keeps all of it in the log and shows one progress line, plus one notice
# when another package manager holds the lock.
progress() {
    local line pending='' read_status kind='' percent shown=-1 step last_kind='' said_lock='' waiting=''
    local started=$SECONDS last=$SECONDS
    while true; do
        read_line_or_tick && read_status=0 || read_status=$?
        [ "$read_status" -eq 1 ] && break
        if [ "$read_status" -ne 0 ]; then
            # Nothing from apt for a while (a slow mirror, a held lock): say
            # that it is still at it.
            if [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
                { on_terminal && [ "$shown" -ge 0 ] && echo; } || true
                if [ -n "$waiting" ]; then
                    echo "    still waiting for the lock, $(duration $((SECONDS - started)))"
                else
                    echo "    apt still ${kind:-working}, $(duration $((SECONDS - started)))"
                fi
                last=$SECONDS shown=-1
            fi
            continue
        fi
        printf '%s\n' "$line" >>"$log"
        case $line in
            dlstatus:*) kind="downloading" waiting= ;;
            pmstatus:*) kind="installing" waiting= ;;
            "Waiting for cache lock"*)
                waiting=1
                if [ -z "$said_lock" ]; then
                    said_lock=1
                    [ "$shown" -lt 0 ] || { on_terminal && echo; }
                    say_waiting "$line"
                    last=$SECONDS
                fi
                continue
                ;;
            *) continue ;;
        esac
        percent=$(cut -d: -f3 <<<"$line")
        percent=${percent%%.*}
        [[ $percent =~ ^[0-9]+$ ]] || continue
        if [ "$kind" != "$last_kind" ]; then
            [ -z "$last_kind" ] || { on_terminal && echo; }
            last_kind=$kind
            shown=-1
        fi
        if on_terminal; then
            [ "$percent" -eq "$shown" ] || printf '\r    %s %3d%%' "$kind" "$percent"
            shown=$percent
        else
            step=$((percent / 25 * 25))
            if [ "$step" -gt "$shown" ] || [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
                echo "    $kind $percent%"
                shown=$step last=$SECONDS
            fi
        fi
    done
    if on_terminal && [ -n "$last_kind" ]; then echo; fi
}

# run_apt ARGS...: runs apt-get as root. The lock of another apt or dpkg run is
# waited for, up to five minutes, and the run retried. On failure the end
# of the log is shown.
run_apt() {
    local status deadline=$((SECONDS + 300)) said_lock='' last_said=$SECONDS
    while true; do
        local mark
        mark=$(wc -l <"$log")
        status=0
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
            apt-get -q -o APT::Status-Fd=1 -o DPkg::Lock::Timeout=300 "$@" </dev/null 2>&1 |
            progress || status=$?
        [ "$status" -ne 0 ] || return 0
        # Only the lock of the lists (apt-get update) is not waited for by apt
        # itself; wait for it here.
        local lock
        lock=$(tail -n +"$((mark + 1))" "$log" | grep -m 1 "Could not get lock" || true)
        if [ -n "$lock" ] && [ "$SECONDS" -lt "$deadline" ]; then
            [ -n "$said_lock" ] || say_waiting "$lock"
            said_lock=1
            sleep 5
            if [ $((SECONDS - last_said)) -ge "$PROGRESS_EVERY" ]; then
                echo "    still waiting for the lock, $(duration $((SECONDS - deadline + 300)))"
                last_said=$SECONDS
            fi
            continue
        fi
        if [ -n "$lock" ]; then
            # The wait ran out: say so, and show apt's last try once, not
            # every try's copy of the same lines.
            echo "apt's lock was still held after 5 minutes by $(lock_holder "$lock"); let it finish and run this again." >&2
            tail -n +"$((mark + 1))" "$log" | grep -v '^[dp]m\?status:' | tail -n 5 >&2
            exit 1
        fi
        echo "apt-get $* failed; the end of its output (all of it is in $log):" >&2
        tail -n 20 "$log" >&2
        exit 1
    done
}

# generate_locales: the test locales that are missing, generated from
# /etc/locale.gen (the locales package's list) with locale-gen.
generate_locales() {
    [ ${#missing_locales[@]} -gt 0 ] || return 0
    timed_phase "Generating the locales ${missing_locales[*]} (about 2 s)..."
    local name
    for name in "${missing_locales[@]}"; do
        if grep -q "^# *$name UTF-8" /etc/locale.gen; then
            "${as_root[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
        elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
            echo "$name UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${as_root[@]}" locale-gen >>"$log" 2>&1 || {
        echo "locale-gen failed; its output is in $log" >&2
        exit 1
    }
    phase_took
}

if [ ${#missing[@]} -eq 0 ]; then
    generate_locales
    exit 0
fi

timed_phase "Updating the package lists..."
run_apt update
phase_took

# What the install will bring, to say so before it starts.
summary=$(LC_ALL=C apt-get -s install --no-install-recommends "${missing[@]}" 2>/dev/null |
    awk '/^Inst /{print $2}' | sort -u)
total=$(grep -c . <<<"$summary" || true)
sizes=
if [ "$total" -gt 0 ]; then
    # shellcheck disable=SC2086
    sizes=$(apt-cache show --no-all-versions $summary 2>/dev/null | awk '
        /^Size:/ {download += $2}
        /^Installed-Size:/ {disk += $2 * 1024}
        END {printf " (about %d MB to download, %d MB on disk)", download / 1e6 + 0.5, disk / 1e6 + 0.5}')
fi
# What the install took on the faster test machine, from a bare Debian 12.
case $1 in
    run) measured="the program's 234 took 19 to 22 s" ;;
    test) measured="the program's 234 took 19 to 22 s, the tests' 368 more 24 to 27 s" ;;
esac
timed_phase "Installing $(plural ${#missing[@]} "missing package"), $total with what they need$sizes;" \
    "on a test machine $measured..."
run_apt install -y --no-install-recommends "${missing[@]}"
phase_took
echo "    apt's output is in $log"
generate_locales
