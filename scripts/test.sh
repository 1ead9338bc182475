#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, the real-display ones
# included: each of those starts a virtual X server and a session bus of its
# own, whatever $DISPLAY says; the user's display, session bus, screen reader
# and home are left alone. The whole suite runs twice: in the normal build,
# then in a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (LeakSanitizer included). Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
"$root/scripts/install-deps.sh" test
cd "$root"

with_private_temp
away_from_the_desktop

# What is left to build decides the estimate. Measured on two 2-core
# machines, one three times as fast as the other: everything, 55 s and 2 min
# 39 s to 2 min 50 s of CPU; the tests and benchmarks alone after run.sh's
# build, 26 to 28 s on the fast one (not measured on the slow one; in
# proportion, about 80 s).
if [ -x build/bin/window_tests ]; then
    estimate="again, seconds"
elif [ -x build/bin/htmlpallux ]; then
    estimate="the tests alone, after scripts/run.sh built the program: half a minute to a minute and a half of CPU time on 2 cores, by the machine's speed"
else
    estimate="the first time 1 to 3 minutes of CPU time on 2 cores, by the machine's speed"
fi
timed_phase "Building for the tests ($estimate)..."
quiet_configure build/configure.log --preset dev -DPALLUX_BUILD_TESTS=ON -DPALLUX_BUILD_BENCHMARKS=ON
quiet_build build/build.log --preset dev
phase_took

# run_tests CTEST-ARGS...: ctest with a line for each test as it ends, and
# for one that runs long, a line now and then saying so.
run_tests() {
    local status=0
    ctest "$@" | test_progress || status=${PIPESTATUS[0]}
    return "$status"
}

# build_for_sanitizers: the second build, with its progress lines.
build_for_sanitizers() {
    quiet_configure build-asan/configure.log --preset asan -DPALLUX_BUILD_TESTS=ON
    quiet_build build-asan/build.log --preset asan
}

# The sanitizers watch the program's own code as it runs. The packaging
# checks and the checks of the help and translation sources run none of it,
# and have run once in the normal build.
run_sanitizer_tests() {
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
        LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_tests --preset asan --timeout 600 -LE 'packaging|sources' "$@"
}

if [ $# -ne 0 ]; then
    timed_phase "Running the tests..."
    run_tests --preset dev --timeout 300 "$@"
    phase_took
    timed_phase "Building with AddressSanitizer and UndefinedBehaviorSanitizer..."
    build_for_sanitizers
    phase_took
    timed_phase "Running the tests again under the sanitizers..."
    run_sanitizer_tests "$@"
    phase_took
    phase "All tests passed, in the normal and the sanitizer build."
    exit 0
fi

# The tests on the display mostly wait for windows and the clipboard, and
# leave much of the machine idle; the sanitizer build and the clang-tidy check
# are CPU work. So they run beside the tests, below them in priority (the
# tests under Wayland wait on a compositor that draws in software, and must
# not wait on a compiler too): the sanitizer build during the normal tests,
# clang-tidy from the start to the end of both. clang-tidy says how far it is
# as it goes; the sanitizer build's progress is in its own log until the
# tests are done. The same clang-tidy check stays a test of its own for ctest.
mkdir -p build-asan
nice -n 19 bash tests/style/tidy.sh "$root" "$root/build" >build/tidy.log 2>&1 &
tidy=$!
tail -n +1 -f --pid="$tidy" build/tidy.log &
tidy_shown=$!
(renice -n 10 -p "$BASHPID" >/dev/null && build_for_sanitizers) >build-asan/progress.log 2>&1 &
asan_build=$!

timed_phase "Running the tests, with the sanitizer build and clang-tidy beside them" \
    "(2 min 20 s to 3 min 40 s on 2 cores, by the machine's speed)..."
status=0
run_tests --preset dev --timeout 300 -E '^tidy_check$' || status=$?
if kill -0 "$asan_build" 2>/dev/null; then
    echo "    the tests are done; waiting for the sanitizer build"
    tail -n 1 -f --pid="$asan_build" build-asan/progress.log &
    asan_shown=$!
else
    asan_shown=
fi
asan_status=0
wait "$asan_build" || asan_status=$?
[ -z "$asan_shown" ] || wait "$asan_shown" || true
if [ "$asan_status" -ne 0 ]; then
    echo "The sanitizer build failed:" >&2
    cat build-asan/progress.log >&2
    status=$asan_status
fi
if [ "$status" -ne 0 ]; then
    kill "$tidy" 2>/dev/null || true
    exit "$status"
fi
phase_took

timed_phase "Running the tests again under the sanitizers, with clang-tidy beside them" \
    "(2 min 20 s to 5 min on 2 cores, by the machine's speed)..."
run_sanitizer_tests || status=$?
if kill -0 "$tidy" 2>/dev/null; then echo "    the tests are done; waiting for clang-tidy"; fi
wait "$tidy" || status=$?
wait "$tidy_shown" || true
[ "$status" -eq 0 ] || exit "$status"
phase_took

# ---- Fuzzing: each reader of outside text for 20 s under libFuzzer, two at
# a time, in a clang build of its own (build-fuzz/); see scripts/fuzz.sh. A
# crash, a broken promise or an input past the time-out fails the command.
"$root/scripts/fuzz.sh"
# ---- end of fuzzing

# ---- Windows: the program cross-built with MinGW-w64 (Qt for Windows built
# once from Debian's sources and cached), its core and window tests under
# wine64, and its clipboard, installer and portable archive under Wine; see
# scripts/windows/test-windows.sh.
"$root/scripts/windows/test-windows.sh"
# ---- end of Windows

phase "All tests passed, in the normal, the sanitizer and the Windows build, and the fuzzers found nothing."
