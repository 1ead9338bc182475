#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, the real-display ones
# included: without an X server it starts a virtual one for the run. The whole
# suite runs twice: in the normal build, then in a build with AddressSanitizer
# and UndefinedBehaviorSanitizer (LeakSanitizer included).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

echo "== normal build"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev --timeout 300 "$@"

echo "== sanitizer build"
cmake --preset asan >/dev/null
cmake --build --preset asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset asan --timeout 600 "$@"
