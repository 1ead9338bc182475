#!/usr/bin/env bash
# clang-tidy with the project's .clang-tidy over every source of the program
# (src/) as the build compiles it; any finding fails. It takes minutes, so it
# says how many files are done as it goes.
set -euo pipefail
root=${1:?usage: tidy.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: tidy.sh SOURCE_DIR BUILD_DIR}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 1; }
source "$root/scripts/lib.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The sources' own headers are checked through the files that include them.
mapfile -t files < <(python3 - "$build/compile_commands.json" "$root/src/" <<'PY'
import json, os, sys
commands, src = sys.argv[1:]
files = {os.path.join(c["directory"], c["file"]) for c in json.load(open(commands))}
print("\n".join(sorted(f for f in files if f.startswith(src))))
PY
)
total=${#files[@]}
[ "$total" -gt 0 ] || { echo "clang-tidy: no source of $root/src in $build/compile_commands.json" >&2; exit 1; }

# tidy_one INDEX: one file; its findings and status kept apart, so that
# parallel runs do not mix their output.
tidy_one() {
    local status=0
    clang-tidy -p "$build" --quiet "${files[$1]}" >"$out/$1.log" 2>&1 || status=$?
    echo "$status" >"$out/$1.status"
}

started=$SECONDS last=$SECONDS shown=0 done=0 next=0
jobs=$(nproc)
while [ "$done" -lt "$total" ]; do
    while [ "$next" -lt "$total" ] && [ $((next - done)) -lt "$jobs" ]; do
        tidy_one "$next" &
        next=$((next + 1))
    done
    sleep 0.5
    done=$(find "$out" -name '*.status' | wc -l)
    if [ -t 1 ]; then
        printf '\r    clang-tidy: %d of %d files, %s ' "$done" "$total" "$(duration $((SECONDS - started)))"
    elif [ "$done" -eq "$total" ] || { [ "$done" -gt "$shown" ] && [ $((SECONDS - last)) -ge 10 ]; } ||
        [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
        echo "    clang-tidy: $done of $total files, $(duration $((SECONDS - started)))"
        last=$SECONDS shown=$done
    fi
done
wait
if [ -t 1 ]; then echo; fi

failed=0
for ((i = 0; i < total; i++)); do
    if grep -qE '(warning|error):' "$out/$i.log" || [ "$(cat "$out/$i.status")" -ne 0 ]; then
        echo "--- ${files[$i]}"
        cat "$out/$i.log"
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    echo "clang-tidy has findings (above)" >&2
    exit 1
fi
echo "clang-tidy: $total files, no findings"
