#!/usr/bin/env bash
# Installs what is missing, builds, and starts HTML Pallux.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on (DISPLAY is not set)." >&2
    echo "Run it from a desktop session, or under a virtual X server:" >&2
    echo "    xvfb-run -a $root/build/bin/htmlpallux" >&2
    exit 1
fi
exec "$root/build/bin/htmlpallux"
