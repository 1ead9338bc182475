#!/usr/bin/env bash
# The test command's progress lines name every test that runs long, not only
# the newest: ctest's output for two tests side by side, one of which ends
# while the other goes on and a third starts, passed through test_progress.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
PROGRESS_EVERY=1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

output=$({
    echo "    Start  1: slow_first"
    echo "    Start  2: second"
    sleep 3
    echo " 1/3 Test  #2: second ...........   Passed    3.01 sec"
    echo "    Start 13: third"
    sleep 3
    echo " 2/3 Test #13: third ............   Passed    3.00 sec"
    echo " 3/3 Test  #1: slow_first .......   Passed    6.02 sec"
} | test_progress)

# The lines test_progress adds, each as "name,name" in the order given.
named=$(sed -n 's/^    still running: //p' <<<"$output" | sed 's/ [0-9][0-9]* s//g; s/, /,/g')
grep -qx 'slow_first,second' <<<"$named" || fail "no line named both tests running: $output"
grep -qx 'slow_first,third' <<<"$named" || fail "no line named the first and the third, longest first: $output"
! grep -q 'second' <<<"$(sed -n '/Test  #2:/,$p' <<<"$output" | grep 'still running')" ||
    fail "a test was named after it ended: $output"
[ "$(grep -vc 'still running' <<<"$output")" -eq 6 ] || fail "ctest's own lines did not all pass through: $output"
echo "test_progress: $(grep -c 'still running' <<<"$output") progress lines, each naming every long test"
