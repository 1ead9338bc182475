#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR) with the dev preset, the
# flags the test command builds with, so that either reuses what the other
# compiled; extra arguments go to the configure step, e.g.
# -DPALLUX_BUILD_TESTS=OFF.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
with_private_temp
build=${BUILD_DIR:-$root/build}
quiet_configure "$build/configure.log" -S "$root" --preset dev -B "$build" ${BUILD_TYPE:+-DCMAKE_BUILD_TYPE="$BUILD_TYPE"} "$@"
quiet_build "$build/build.log" "$build"
