#!/usr/bin/env bash
# `htmlpallux --check` as a script or CI job runs it: a fresh environment
# (env -i: no DISPLAY, no WAYLAND_DISPLAY, no session bus, an empty HOME),
# the table and the JSON, and the three exit statuses. It opens no window,
# so it needs no display, and it leaves HOME as it found it.
set -euo pipefail
program=$1
version=$2
python=/usr/bin/python3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
mkdir -m 700 "$home"
files=$scratch/files
mkdir -p "$files/css" "$files/folder"

fail() {
    echo "FAIL: $*" >&2
    [ ! -s "$scratch/out" ] || sed 's/^/  out: /' "$scratch/out" >&2
    [ ! -s "$scratch/err" ] || sed 's/^/  err: /' "$scratch/err" >&2
    exit 1
}

# check STATUS ARGS...: runs the program in the fresh environment from the
# fixtures' folder (in the locale $LOCALE, C.UTF-8 unless set), output in
# $scratch/out and $scratch/err, and expects STATUS within 20 s (a pipe
# given as a file must not hold it up).
check() {
    local expected=$1 status=0
    shift
    (cd "$files" && env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL="${LOCALE:-C.UTF-8}" \
        timeout -s KILL 20 "$program" "$@" >"$scratch/out" 2>"$scratch/err" <"${STDIN:-/dev/null}") ||
        status=$?
    [ "$status" -eq "$expected" ] || fail "htmlpallux $*: status $status, not $expected"
}

# has TEXT: the last output holds TEXT.
has() {
    grep -qF -- "$1" "$scratch/out" || fail "no \"$1\" in the output"
}

# json EXPRESSION: a Python expression over the last output's JSON, `j`, is true.
json() {
    "$python" -c 'import json, sys; j = json.load(open(sys.argv[1])); sys.exit(0 if eval(sys.argv[2]) else 1)' \
        "$scratch/out" "$1" || fail "JSON: not $1"
}

# Every pair passes: black on white, links between (5.15:1 on white, 4.08:1
# from the text), and `a` the link colour for every link state.
cat >"$files/pass.css" <<'CSS'
body { background: #ffffff; color: #000000 }
a { color: #0070c0 }
CSS
# Grey text at 2.85:1 on white.
cat >"$files/fail.css" <<'CSS'
body { background: #ffffff; color: #999999 }
a, a:active { color: #0000ee }
CSS
printf 'p { margin: 0 }\n' >"$files/none.css"
# A page whose colours come from a local sheet; a remote one is not fetched.
cat >"$files/page.html" <<'HTML'
<!DOCTYPE html>
<html><head>
<link rel="stylesheet" href="https://cdn.example/theme.css">
<link rel="stylesheet" href="css/site.css">
</head><body><p>Text <a href="#">link</a></p></body></html>
HTML
cp "$files/pass.css" "$files/css/site.css"
mkfifo "$files/pipe"

check 0 --version
[ "$(cat "$scratch/out")" = "htmlpallux $version" ] || fail "--version: $(cat "$scratch/out")"
check 0 --help
has "--check"
has "--json"

# The table.
check 0 --check pass.css
has "pass.css: ok"
has "light scheme"
has "background  #FFFFFF  body, line 1"
has "link        #0070C0  a, line 2"
has "text against background     21.00:1  needs 4.5:1  pass"
check 1 --check fail.css
has "text against background     2.85:1   needs 4.5:1  FAIL"
check 1 --check pass.css fail.css
has "pass.css: ok"
has "fail.css: ok"

# The JSON.
check 0 --check --json pass.css
json 'j["files"][0]["file"] == "pass.css" and j["files"][0]["status"] == "ok"'
json 'j["files"][0]["schemes"][0]["scheme"] == "light"'
json 'j["files"][0]["schemes"][0]["colours"]["background"] == {"hex": "#FFFFFF", "source": {"kind": "rule", "selector": "body", "line": 1, "file": ""}, "note": "none"}'
json 'j["files"][0]["schemes"][0]["colours"]["visited"]["source"]["selector"] == "a"'
json 'j["files"][0]["schemes"][0]["colours"]["focus"] is None'
json 'all(p["aa"] and p["ratio"] >= p["needed"] for p in j["files"][0]["schemes"][0]["pairs"])'
check 1 --json --check fail.css
json '[p["aa"] for p in j["files"][0]["schemes"][0]["pairs"] if p["colour"] == "text"] == [False]'

# The table in the user's language, as the windows are; the JSON as ever.
LOCALE=de_DE.UTF-8 check 2 --check fail.css gone.css
has "fail.css: ok"
has "  helles Schema"
has "    Hintergrund  #FFFFFF  body, Zeile 1"
has "Text gegen Hintergrund      2.85:1   braucht 4.5:1  DURCHGEFALLEN"
has "gone.css: nicht lesbar (Datei nicht vorhanden)"
LOCALE=de_DE.UTF-8 check 0 --help
has "Aufruf: htmlpallux"
has "  --json            dasselbe als JSON"
LOCALE=de_DE.UTF-8 check 2 --check --json gone.css
json 'j["files"][0]["status"] == "unreadable" and j["files"][0]["message"] == "no such file"'

# Standard input, and a page with its linked local sheet.
STDIN=$files/pass.css check 0 --check --json -
json 'j["files"][0]["file"] == "-" and j["files"][0]["status"] == "ok"'
check 0 --check --json page.html
json 'j["files"][0]["schemes"][0]["colours"]["link"]["source"]["file"] == "css/site.css"'
json '"https://cdn.example/theme.css" in j["files"][0]["message"]'

# What cannot be read, or holds no page colours: status 2, whatever else
# passes beside it.
check 2 --check --json pass.css gone.css folder pipe /dev/zero none.css
json '[f["status"] for f in j["files"]] == ["ok", "unreadable", "unreadable", "unreadable", "unreadable", "no-colours"]'
json 'all(f["message"] for f in j["files"][1:])'
check 2 --check gone.css
has "gone.css: unreadable (no such file)"
check 2 --check
check 2 --check --frobnicate pass.css

# Nothing was written for any of it.
[ -z "$(ls -A "$home")" ] || fail "HOME was written to: $(ls -A "$home")"
echo "--check: table, JSON and exit statuses as expected, with no display"
