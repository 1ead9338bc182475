#!/usr/bin/env bash
# test-windows.sh: the Windows build and its tests, as one phase of the test
# command: builds it (scripts/build-windows.sh: Qt for MinGW the first time,
# then the program and its tests), runs the core tables and the window tests
# under wine64 on Qt's offscreen platform (ctest --preset windows), then the
# smoke test with Qt's real Windows platform on a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib.sh"
cd "$root"

"$root/scripts/build-windows.sh"

timed_phase "Making the Windows installer and portable zip (about 30 s)..."
quiet_build build-windows/package.log --preset windows --target pallux_windows_packages
phase_took

timed_phase "Running the Windows tests under wine64 (about 40 s on 2 cores)..."
status=0
ctest --preset windows --timeout 300 | test_progress || status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || exit "$status"
phase_took
