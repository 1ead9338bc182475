#!/usr/bin/env bash
# The Debian package, end to end: build it from the build tree, unpack it into
# a scratch root, and drive the program installed there under X. That program
# sees only the scratch root, so its help must come from the package.
# Usage: deb_install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../display/lib.sh"

build=${1:?usage: deb_install.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pallux-deb.XXXXXX")
trap 'cleanup; rm -rf "$scratch"' EXIT

# Into the scratch folder, so a package made by hand in the build tree is
# left alone.
build_deb "$build" "$scratch"
deb=$DEB

# The dependencies dpkg-shlibdeps found, and what it cannot see: the SQLite
# driver (a plugin) and the window font.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6help6 libqt6sql6-sqlite fonts-liberation2; do
    tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -xF "$package" >/dev/null ||
        fail "Depends lacks $package: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Only the program goes to bin/: no tests, no benchmarks.
installed=$(ls "$root/usr/bin")
[ "$installed" == htmlpallux ] || fail "usr/bin should hold only htmlpallux, holds: $installed"

# Help opens without its search index, so check that the index came along.
help=$root/usr/share/htmlpallux/help
for document in tagpal fendrel; do
    [ -s "$help/.$document/fts" ] || fail "the package has no search index for $document"
done

start_program "$root/usr/bin/htmlpallux"

# F1 on the focused red slider opens the main window's topic.
keys F1
timeout 10 xdotool search --sync --onlyvisible --name '^HTML Pallux Help - The main window$' >/dev/null ||
    fail "F1 opened no help window titled 'HTML Pallux Help - The main window'"

# ... and that help is the installed document.
open_files=$(find "/proc/$PROGRAM_PID/fd" -mindepth 1 -exec readlink {} + 2>/dev/null || true)
grep -qxF "$help/tagpal.qhc" <<<"$open_files" ||
    fail "the program does not hold $help/tagpal.qhc open; it has: $(grep -F .q <<<"$open_files" | tr '\n' ' ')"

focus_main_window
keys alt+c
clipboard_is '<BODY BGCOLOR= "#000000" TEXT="#404040" LINK="#404040" VLINK="#404040" ALINK="#404040" >'

focus_main_window
exit_program alt+x
echo "deb_install: the installed program ran, opened its installed help, copied and exited"
