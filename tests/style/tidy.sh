#!/usr/bin/env bash
# clang-tidy with the project's .clang-tidy over every source of the program
# (src/) as the build compiles it; any finding fails. It takes minutes, so it
# says how many of its runs are done as it goes.
set -euo pipefail
root=${1:?usage: tidy.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: tidy.sh SOURCE_DIR BUILD_DIR}
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 1; }
source "$root/scripts/lib.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The sources' own headers are checked through the files that include them.
#
# Most checks only match patterns in the syntax tree, and most of that tree is
# Qt's headers, the same for every source of a layer. So the sources the build
# compiles a folder at a time are checked together, one unit for each layer,
# the Qt headers matched once. A few checks see only the file they are given,
# or judge a file by what else is in it, and would miss findings or make false
# ones in such a unit: the analyzer (it follows only functions of the main
# file), and the checks of redundant preprocessor conditions and redundant
# declarations, of global initialisers that read other globals, of forward
# declarations in the wrong namespace, and of included sources. Those check
# every source one by one, with its folder's flags, as the main file. Sources
# the build compiles alone take every check in one run. The jobs go into a
# compilation database of their own: one entry per source, and one per unit.
one_by_one='^(clang-analyzer-.*|bugprone-suspicious-include|readability-redundant-preprocessor|readability-redundant-declaration|cppcoreguidelines-interfaces-global-init|bugprone-forward-declaration-namespace)$'
mapfile -t enabled < <(clang-tidy --config-file="$root/.clang-tidy" --list-checks | sed -n 's/^    //p')
[ "${#enabled[@]}" -gt 0 ] || { echo "clang-tidy: no checks enabled in $root/.clang-tidy" >&2; exit 1; }
# checks_list GREP-ARGS...: the enabled checks grep selects, as a --checks value.
checks_list() {
    printf '%s\n' "${enabled[@]}" | grep "$@" | sed 's/^/,/' | tr -d '\n' | sed 's/^/-*/'
}
only_one_by_one=$(checks_list -E "$one_by_one")
only_whole_unit=$(checks_list -vE "$one_by_one")

# Each job: its kind (all, one-by-one or unit), a space, and its file.
mapfile -t jobs < <(/usr/bin/python3 - "$build/compile_commands.json" "$root/src/" "$out/compile_commands.json" <<'PY'
import json, os, re, sys
commands, src, derived = sys.argv[1:]
entries, jobs, targets = {}, [], {}
for c in json.load(open(commands)):
    path = os.path.join(c["directory"], c["file"])
    if "/Unity/unity_" in path:
        included = [f for f in re.findall(r'^#include "(.*)"$', open(path).read(), re.M)
                    if f.startswith(src)]
        for f in included:
            entries[f] = dict(c, file=f, command=c["command"].replace(path, f))
        if included:
            target = targets.setdefault(os.path.dirname(path), dict(command=c, path=path, sources=[]))
            target["sources"] += included
    elif path.startswith(src):
        entries[path] = c
        jobs.append(("all", path))
# The units of one target, as one: its sources share its flags.
for folder, target in targets.items():
    sources = target["sources"]
    if len(sources) == 1:
        jobs.append(("all", sources[0]))
        continue
    unit = os.path.join(os.path.dirname(derived), os.path.basename(os.path.dirname(folder)) + ".cpp")
    with open(unit, "w") as out:
        out.writelines('#include "%s"\n' % f for f in sources)
    c = target["command"]
    entries[unit] = dict(c, file=unit, command=c["command"].replace(target["path"], unit))
    jobs.append(("unit", unit))
    jobs += [("one-by-one", f) for f in sources]
json.dump(list(entries.values()), open(derived, "w"), indent=1)
# The units first: they take longest.
for kind, path in sorted(jobs, key=lambda job: (job[0] != "unit", job[1])):
    print(kind, path)
PY
)
total=${#jobs[@]}
sources=$(printf '%s\n' "${jobs[@]}" | grep -vc '^unit ' || true)
units=$((total - sources))
[ "$sources" -gt 0 ] || { echo "clang-tidy: no source of $root/src in $build/compile_commands.json" >&2; exit 1; }

# tidy_one INDEX: one job; its findings and status kept apart, so that
# parallel runs do not mix their output.
tidy_one() {
    local kind=${jobs[$1]%% *} file=${jobs[$1]#* } checks=() status=0
    case $kind in
        one-by-one) checks=(--checks="$only_one_by_one") ;;
        unit) checks=(--checks="$only_whole_unit") ;;
    esac
    clang-tidy -p "$out" --config-file="$root/.clang-tidy" "${checks[@]}" --quiet "$file" \
        >"$out/$1.log" 2>&1 || status=$?
    echo "$status" >"$out/$1.status"
}

# The loop wakes when a run ends, or when the ticker does, to say how far it
# is; it polls nothing, so it takes no CPU time from the runs. The ticker is
# quick enough for a line every PROGRESS_EVERY seconds.
started=$SECONDS last=$SECONDS shown=0 done=0 next=0 ticker=
parallel=$(nproc)
if [ -t 1 ]; then tick=1; else tick=$((PROGRESS_EVERY / 3)); fi
while [ "$done" -lt "$total" ]; do
    while [ "$next" -lt "$total" ] && [ $((next - done)) -lt "$parallel" ]; do
        tidy_one "$next" &
        next=$((next + 1))
    done
    if [ -z "$ticker" ]; then
        sleep "$tick" &
        ticker=$!
    fi
    ended=
    wait -n -p ended || true
    if [ "$ended" = "$ticker" ]; then
        ticker=
    elif [ -n "$ended" ]; then
        done=$((done + 1))
    fi
    if [ -t 1 ]; then
        printf '\r    clang-tidy: %d of %d runs, %s ' "$done" "$total" "$(duration $((SECONDS - started)))"
    elif [ "$done" -eq "$total" ] || { [ "$done" -gt "$shown" ] && [ $((SECONDS - last)) -ge 10 ]; } ||
        [ $((SECONDS - last)) -ge "$PROGRESS_EVERY" ]; then
        echo "    clang-tidy: $done of $total runs, $(duration $((SECONDS - started)))"
        last=$SECONDS shown=$done
    fi
done
[ -z "$ticker" ] || kill "$ticker" 2>/dev/null || true
wait
if [ -t 1 ]; then echo; fi

failed=0
for ((i = 0; i < total; i++)); do
    if grep -qE '(warning|error):' "$out/$i.log" || [ "$(cat "$out/$i.status")" -ne 0 ]; then
        echo "--- ${jobs[$i]#* }"
        cat "$out/$i.log"
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    echo "clang-tidy has findings (above)" >&2
    exit 1
fi
echo "clang-tidy: $sources files, no findings (and $units layers checked whole)"
