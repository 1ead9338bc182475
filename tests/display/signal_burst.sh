#!/usr/bin/env bash
# A burst of termination signals: 2000 SIGHUP and SIGINT sent back to back,
# ten times over. Each time the program ends within 5 s with status 0; a
# signal that finds the wake-up buffer full must not stop the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1

for run in $(seq 10); do
    start_program "$program"
    "$python" - "$PROGRAM_PID" <<'PY'
import os, signal, sys
pid = int(sys.argv[1])
for i in range(2000):
    try:
        os.kill(pid, signal.SIGHUP if i % 2 == 0 else signal.SIGINT)
    except ProcessLookupError:
        break
PY
    status=0
    timeout 5 tail -s 0.05 --pid="$PROGRAM_PID" -f /dev/null ||
        fail "run $run: the program did not end within 5 s of the burst"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ "$status" -eq 0 ] || fail "run $run: the program ended with status $status"
done
echo "display_signal_burst: 10 of 10 bursts ended the program with status 0"
