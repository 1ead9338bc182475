#!/usr/bin/env bash
# Builds HTML Pallux for 64-bit Windows on Debian: installs what is missing
# (the MinGW-w64 compiler, wine64, NSIS), builds Qt for Windows from Debian's
# own source packages the first time (scripts/windows/build-qt.sh, cached
# outside the build folders), then cross-builds the program, its help, its
# translations and its tests in build-windows/ (CMake preset "windows",
# toolchain cmake/mingw-w64.cmake). Prints the Qt prefix it used last.
#
# Jobs: PALLUX_JOBS, else the machine's cores capped at 6.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
"$root/scripts/install-deps.sh" windows
cd "$root"

jobs=${PALLUX_JOBS:-$(nproc)}
[ "$jobs" -le 6 ] || jobs=6
export PALLUX_JOBS=$jobs

# What the Qt build says goes on to standard error as it comes, through the
# descriptor itself: opening /dev/stderr anew would empty a log file that
# standard error is redirected to.
qt=$("$root/scripts/windows/build-qt.sh" | tee >(cat >&2) | tail -n 1)
export PALLUX_WINDOWS_QT=$qt

# Wine makes its prefix on first use, some seconds; made here once, so that
# programs run side by side later do not race to make it.
timed_phase "Preparing the Wine prefix..."
"$root/scripts/windows/wine-run.sh" wineboot --init >/dev/null 2>&1 || true
phase_took

timed_phase "Building for Windows (under a minute on 2 cores once Qt is built)..."
quiet_configure build-windows/configure.log --preset windows -DPALLUX_BUILD_TESTS=ON
quiet_build build-windows/build.log --preset windows -j"$jobs"
phase_took
