#!/usr/bin/env bash
# check_console.sh BIN: `htmlpallux --check` typed in a Windows console.
# cmd.exe finds htmlpallux.com before htmlpallux.exe, waits for it, and hands
# back its output and exit status; a page named with backslashes finds the
# sheet it links beside it; standard input is read through a pipe.
set -euo pipefail
bin=$1
wine_run=$(cd "$(dirname "$0")/../../scripts/windows" && pwd)/wine-run.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/site/css"
printf 'body { background: #ffffff; color: #000000 }\na { color: #0070c0 }\n' >"$scratch/pass.css"
printf 'body { background: #ffffff; color: #999999 }\na { color: #0000ee }\n' >"$scratch/fail.css"
cp "$scratch/pass.css" "$scratch/site/css/site.css"
printf '<link rel="stylesheet" href="css/site.css"><p>Text <a href="#">link</a>\n' \
    >"$scratch/site/page.html"

program="Z:${bin//\//\\}\\htmlpallux"

# row STATUS SAYS COMMAND: COMMAND in cmd.exe, from the scratch folder, ends
# with STATUS and prints SAYS (fixed text).
row() {
    local expected=$1 says=$2 status=0 out
    out=$(cd "$scratch" && timeout 120 "$wine_run" cmd.exe /c "$3" </dev/null 2>&1) || status=$?
    out=${out//$'\r'/}
    [ "$status" -eq "$expected" ] || { echo "FAIL: $3: status $status, not $expected: $out" >&2; exit 1; }
    grep -qF -- "$says" <<<"$out" || { echo "FAIL: $3: no \"$says\" in: $out" >&2; exit 1; }
}

row 0 "pass.css: ok" "$program --check pass.css"
row 0 "text against background     21.00:1  needs 4.5:1  pass" "$program --check pass.css"
row 1 "text against background     2.85:1   needs 4.5:1  FAIL" "$program --check fail.css"
row 2 "gone.css: unreadable (no such file)" "$program --check gone.css"
row 0 '"file": "css/site.css"' "$program --check --json site\\page.html"
row 1 '"file": "-"' "type fail.css | $program --check --json -"
row 0 "Usage: htmlpallux" "$program --help"
echo "check_console: --check in cmd.exe prints its report and ends with its status"
