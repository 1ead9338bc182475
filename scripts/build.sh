#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); extra arguments go to the
# configure step, e.g. -DPALLUX_BUILD_TESTS=OFF.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
with_private_temp
build=${BUILD_DIR:-$root/build}
quiet_configure "$build/configure.log" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
quiet_build "$build/build.log" "$build"
