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
# Sources the build compiles a folder at a time are checked one by one, with
# their folder's flags: the analyzer looks only at the file it is given, so a
# source reached through an include would go unexamined. The list goes into a
# compilation database of its own.
mapfile -t files < <(python3 - "$build/compile_commands.json" "$root/src/" "$out/compile_commands.json" <<'PY'
import json, os, re, sys
commands, src, derived = sys.argv[1:]
entries = {}
for c in json.load(open(commands)):
    path = os.path.join(c["directory"], c["file"])
    if "/Unity/unity_" in path:
        for included in re.findall(r'^#include "(.*)"$', open(path).read(), re.M):
            if included.startswith(src):
                command = c["command"].replace(path, included)
                entries[included] = dict(c, file=included, command=command)
    elif path.startswith(src):
        entries[path] = c
json.dump(list(entries.values()), open(derived, "w"), indent=1)
print("\n".join(sorted(entries)))
PY
)
total=${#files[@]}
[ "$total" -gt 0 ] || { echo "clang-tidy: no source of $root/src in $build/compile_commands.json" >&2; exit 1; }

# tidy_one INDEX: one file; its findings and status kept apart, so that
# parallel runs do not mix their output.
tidy_one() {
    local status=0
    clang-tidy -p "$out" --quiet "${files[$1]}" >"$out/$1.log" 2>&1 || status=$?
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
