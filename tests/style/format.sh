#!/usr/bin/env bash
# Every C++ source of the program, its tests and benchmarks is laid out as
# .clang-format says; prints the differences and fails otherwise.
set -euo pipefail
root=${1:?usage: format.sh SOURCE_DIR}
cd "$root"
mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
[ ${#files[@]} -gt 0 ] || { echo "no sources found under $root" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
