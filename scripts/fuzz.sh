#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (the fuzz preset, in
# build-fuzz/) and runs each for a while, two at a time:
#
#   fuzz.sh                       every target for 20 s (the test command's run)
#   fuzz.sh --minutes 30 [TARGET...]  longer, every target or those named
#   fuzz.sh --merge ...           then adds to tests/fuzz/TARGET/corpus the new
#                                 inputs that reach code its corpus does not
#
# The targets are the folders of tests/fuzz that hold a corpus (colour,
# colour_set, ...); a target's folder may also link to its dictionary (dict)
# and to real style sheets it reads beside its corpus (sheets). A crash, a
# sanitizer report, a broken promise, an input that runs past the time-out or
# memory past the limit fails the run: the script names the target, shows the
# end of its log and where libFuzzer left the input (build-fuzz/findings/
# TARGET/), and exits non-zero. New inputs go to build-fuzz/corpus/TARGET/,
# never to the repository unless --merge.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
cd "$root"

usage() {
    echo "usage: $0 [--minutes N] [--merge] [TARGET...]" >&2
    exit 2
}

seconds=20
merge=false
targets=()
while [ $# -gt 0 ]; do
    case $1 in
    --minutes)
        [[ ${2-} =~ ^[1-9][0-9]*$ ]] || usage
        seconds=$(($2 * 60))
        shift 2
        ;;
    --merge)
        merge=true
        shift
        ;;
    -*) usage ;;
    *)
        [ -d "tests/fuzz/$1/corpus" ] || { echo "no fuzz target $1 (tests/fuzz/$1/corpus)" >&2; exit 2; }
        targets+=("$1")
        shift
        ;;
    esac
done
if [ ${#targets[@]} -eq 0 ]; then
    for corpus in tests/fuzz/*/corpus; do
        targets+=("$(basename "$(dirname "$corpus")")")
    done
fi

# Every reader is linear in its input, and reads the longest input here
# (-max_len, 16 KB: a pasted style sheet of some length) in milliseconds even
# under both sanitizers. An input that takes 2 s is thus a reader that is not
# linear, not a busy machine: the run fails on it as on a crash. Memory too:
# a reader holds a few copies of its input, so a gigabyte in all, or 64 MB at
# once, is a reader gone wrong.
fuzz_options=(-max_len=16384 -timeout=2 -rss_limit_mb=1024 -malloc_limit_mb=64 -print_final_stats=1)

# run_target NAME: the target for $seconds, its output in its log; the log's
# summary on success, its end on failure.
run_target() {
    local name=$1 status=0
    local program=build-fuzz/bin/${name}_fuzz log=build-fuzz/logs/$name.log
    local scratch=build-fuzz/corpus/$name findings=build-fuzz/findings/$name
    mkdir -p "$scratch" "$findings" build-fuzz/logs
    local options=("${fuzz_options[@]}" -max_total_time="$seconds" -artifact_prefix="$findings/")
    local inputs=("$scratch" "tests/fuzz/$name/corpus")
    [ ! -e "tests/fuzz/$name/dict" ] || options+=(-dict="tests/fuzz/$name/dict")
    [ ! -e "tests/fuzz/$name/sheets" ] || inputs+=("tests/fuzz/$name/sheets/")
    # libFuzzer keeps to its time; the outer bound is for a run that hangs
    # where its own timer cannot reach it.
    timeout --kill-after=10 $((seconds + 120)) \
        "$program" "${options[@]}" "${inputs[@]}" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        # The report from its first line (the sanitizer's, libFuzzer's or the
        # target's own), else the log's end; then where the input went.
        local first
        first=$(grep -a -n -m 1 -E '==ERROR|ERROR: libFuzzer|runtime error:|broken promise' "$log" | cut -d: -f1) || true
        echo "    $name FAILED (status $status); from $log:"
        if [ -n "$first" ]; then sed -n "$first,$((first + 24))p" "$log"; else tail -n 25 "$log"; fi | sed 's/^/      /'
        grep -a 'Test unit written to' "$log" | sed 's/^.*Test unit written to /    the input: /' || true
        return "$status"
    fi
    # libFuzzer's last line: "#RUNS<tab>DONE   cov: EDGES ft: FEATURES corp: ..."
    local summary
    summary=$(sed -n 's/^#\([0-9]*\)\tDONE *\(.*\)$/\1 runs, \2/p' "$log" | tail -n 1)
    echo "    $name: ${summary:-no summary in $log}"
}

timed_phase "Building the fuzz targets with clang and libFuzzer (the first time about 10 s of CPU time on a fast machine, then seconds)..."
quiet_configure build-fuzz/configure.log --preset fuzz
quiet_build build-fuzz/build.log --preset fuzz
phase_took

rounds=$(((${#targets[@]} + 1) / 2))
timed_phase "Fuzzing ${#targets[@]} readers for $(duration "$seconds") each, two at a time (about $(duration $((rounds * (seconds + 2)))))..."
failed=0
running=0
for name in "${targets[@]}"; do
    if [ "$running" -eq 2 ]; then
        wait -n || failed=$((failed + 1))
        running=$((running - 1))
    fi
    run_target "$name" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=$((failed + 1))
    running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
    echo "Fuzzing failed in $failed of ${#targets[@]} targets." >&2
    exit 1
fi
phase_took

if $merge; then
    timed_phase "Merging new inputs that add coverage into tests/fuzz/*/corpus..."
    # An input goes in only for an edge of the code the corpus does not
    # reach, not for every new hit count of one: the corpora stay small.
    for name in "${targets[@]}"; do
        "build-fuzz/bin/${name}_fuzz" "${fuzz_options[@]}" -use_counters=0 -merge=1 "tests/fuzz/$name/corpus" \
            "build-fuzz/corpus/$name" >"build-fuzz/logs/$name-merge.log" 2>&1
        echo "    $name: $(grep -a 'MERGE-OUTER: .* new files' "build-fuzz/logs/$name-merge.log" | sed 's/^MERGE-OUTER: //')"
    done
    phase_took
fi
