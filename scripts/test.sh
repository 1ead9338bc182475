#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, the real-display ones
# included: when no X server answers on $DISPLAY it starts a virtual one for
# the run. The whole suite runs twice: in the normal build, then in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer
# included). Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
"$root/scripts/install-deps.sh" test
cd "$root"

# A DISPLAY left over from a closed ssh or screen session names a server that
# is gone: that counts as no display.
display_answers() {
    [ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1
}
if ! display_answers; then
    if [ -n "${PALLUX_UNDER_XVFB:-}" ]; then
        echo "The virtual X server started for the tests does not answer on $DISPLAY." >&2
        exit 1
    fi
    if [ -n "${DISPLAY:-}" ]; then
        phase "No X server answers on DISPLAY=$DISPLAY; starting a virtual one for the tests"
    else
        phase "No display; starting a virtual X server for the tests"
    fi
    # -noreset: by default the server resets whenever its last client leaves,
    # and drops a client that connects in that moment (XOpenDisplay fails).
    # The display tests start and end the program many times in a row.
    PALLUX_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
with_private_temp

timed_phase "Building for the tests (the first time about 8 minutes of CPU time, as measured on 2 cores)..."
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

timed_phase "Running the tests..."
if [ $# -eq 0 ]; then
    # The clang-tidy check is much of the CPU time of the run, and the tests
    # on the display mostly wait for windows and the clipboard: it runs
    # beside them at the lowest priority, so that it takes only the time the
    # tests leave (the tests under Wayland wait on a compositor that draws
    # in software, and must not wait on clang-tidy too), and says how far it
    # is as it goes. The same check stays a test of its own for ctest.
    nice -n 19 bash tests/style/tidy.sh "$root" "$root/build" >build/tidy.log 2>&1 &
    tidy=$!
    tail -n +1 -f --pid="$tidy" build/tidy.log &
    shown=$!
    status=0
    run_tests --preset dev --timeout 300 -E '^tidy_check$' || status=$?
    if kill -0 "$tidy" 2>/dev/null; then echo "    the tests are done; waiting for clang-tidy"; fi
    wait "$tidy" || status=$?
    wait "$shown" || true
    [ "$status" -eq 0 ] || exit "$status"
else
    run_tests --preset dev --timeout 300 "$@"
fi
phase_took

timed_phase "Building with AddressSanitizer and UndefinedBehaviorSanitizer..."
quiet_configure build-asan/configure.log --preset asan -DPALLUX_BUILD_TESTS=ON
quiet_build build-asan/build.log --preset asan
phase_took
# The sanitizers watch the program's own code as it runs. The packaging
# checks and the checks of the help and translation sources run none of it,
# and have run once above.
timed_phase "Running the tests again under the sanitizers..."
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_tests --preset asan --timeout 600 -LE 'packaging|sources' "$@"
phase_took
phase "All tests passed, in the normal and the sanitizer build."
