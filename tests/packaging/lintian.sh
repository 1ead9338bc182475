#!/usr/bin/env bash
# Debian's own package checker on the .deb: no errors, no warnings.
# Usage: lintian.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: lintian.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh test installs it)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pallux-lintian.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
build_deb "$build" "$scratch"

# Lintian needs a writable home for its cache and leaves temporary files
# behind (mldbm-elf-*): both go in the scratch folder. Its note about
# running as root (the CI does) is no finding.
status=0
HOME=$scratch XDG_CACHE_HOME=$scratch/cache TMPDIR=$scratch \
    lintian --fail-on error,warning --no-tag-display-limit "$DEB" >"$scratch/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$scratch/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings in $(basename "$DEB") (exit status $status)"
echo "lintian: $(basename "$DEB") has no errors or warnings"
