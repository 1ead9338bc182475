#!/usr/bin/env bash
# clang-tidy with the project's .clang-tidy over every source of the program
# (src/) as the build compiles it; any finding fails.
set -euo pipefail
root=${1:?usage: tidy.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: tidy.sh SOURCE_DIR BUILD_DIR}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The sources' own headers are checked through the files that include them.
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$root/src/" >"$log" 2>&1 || true
if grep -E '(warning|error):' "$log"; then
    echo "clang-tidy has findings (above)" >&2
    exit 1
fi
checked=$(grep -c '^clang-tidy' "$log" || true)
[ "$checked" -gt 0 ] || { cat "$log" >&2; echo "clang-tidy checked no file" >&2; exit 1; }
echo "clang-tidy: $checked files, no findings"
