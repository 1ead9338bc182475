#!/usr/bin/env bash
# The display tests' own helpers tell the truth: a test that fails after
# handing the clipboard to xclip (which lives on after it) ends, with a
# failure, as soon as it fails. An xclip that kept the test's output open
# would make ctest wait for it and report a timeout instead.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT

cat >"$scratch/failing.sh" <<SCRIPT
source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
set_clipboard 'left with xclip'
fail "a deliberate failure"
SCRIPT

started=$(date +%s%3N)
status=0
# The pipe stands for ctest's: it closes only when every writer is gone.
output=$(timeout 10 bash "$scratch/failing.sh" 2>&1 | cat) || status=$?
elapsed=$(($(date +%s%3N) - started))
[[ $output == *"FAIL: a deliberate failure"* ]] || fail "the failure was not reported: $output"
[ "$elapsed" -lt 5000 ] || fail "the failing test's output stayed open for $elapsed ms"
echo "display_harness: a failing test's output closed after $elapsed ms"
