#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, the real-display ones
# included: without an X server it starts a virtual one for the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

ctest_args=(--test-dir "$build" --output-on-failure --timeout 300 "$@")
if [ -n "${DISPLAY:-}" ]; then
    ctest "${ctest_args[@]}"
else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest "${ctest_args[@]}"
fi
