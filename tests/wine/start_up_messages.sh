#!/usr/bin/env bash
# start_up_messages.sh BIN: the Windows program, copied without a working
# platform plugin, says what is missing and ends with status 1 instead of
# Qt's own abort. One row each: the plugin gone, the plugin not loadable.
set -euo pipefail
bin=$1
wine_run=$(cd "$(dirname "$0")/../../scripts/windows" && pwd)/wine-run.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# row NAME DAMAGE EXPECTED: a copy of BIN with DAMAGE done to its plugin
# (run in the copy's folder) says EXPECTED (an extended regular expression).
row() {
    local copy=$scratch/$1 status=0 said
    cp -r "$bin" "$copy"
    (cd "$copy/platforms" && eval "$2")
    said=$(timeout 120 "$wine_run" "$copy/htmlpallux.exe" 2>&1) || status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: $1: status $status, not 1: $said" >&2; exit 1; }
    grep -Eq "$3" <<<"$said" || { echo "FAIL: $1: the message does not say so: $said" >&2; exit 1; }
}

row missing 'rm qwindows.dll' \
    "Qt's platform plugin is missing: .*\\\\platforms\\\\qwindows\\.dll is not there"
row damaged ': >qwindows.dll' \
    "platforms\\\\qwindows\\.dll is there but could not be loaded"
echo "start_up_messages: a missing and a damaged platform plugin are named"
