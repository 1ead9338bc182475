#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds the
# program without the tests and benchmarks, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
"$root/scripts/install-deps.sh" run
# Measured on two 2-core machines, one three times as fast as the other: 27 s
# and 75-100 s of CPU time. A single figure would be off by that factor on
# one of them, so the estimate gives the range.
timed_phase "Building HTML Pallux (the first time half a minute to a minute and a half of CPU time on 2 cores, by the machine's speed; again, seconds)..."
"$root/scripts/build.sh" -DPALLUX_BUILD_TESTS=OFF -DPALLUX_BUILD_BENCHMARKS=OFF
phase_took
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on (DISPLAY is not set)." >&2
    echo "Run it from a desktop session, or under a virtual X server:" >&2
    echo "    xvfb-run -a $root/build/bin/htmlpallux" >&2
    exit 1
fi
phase "Starting build/bin/htmlpallux"
exec "$root/build/bin/htmlpallux"
