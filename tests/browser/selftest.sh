#!/usr/bin/env bash
# The browser check against its fixture: the page as written passes, written
# in oklch() it passes too (Chromium keeps those colours as oklch() in the
# computed style, which the check must turn into the colours it paints), and
# an expected set one colour off fails, naming that colour. Exits 0 when the
# check behaves so, 1 when not, 2 when Chromium could not be run.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/schemes_in_browser.py
page=$here/fixture-schemes.html
oklch_page=$here/fixture-schemes-oklch.html
expected=$here/fixture-schemes.json
# The wrong colour: the dark text, one step off what the page gives it.
wrong_set=dark
wrong_name=text
wrong_colour='#e4e4e4'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# run NAME WANTED_EXIT PAGE EXPECTED: runs the check, keeps its output.
run() {
    local name=$1 wanted=$2 got
    python3 "$check" "$3" "$4" >"$work/$name.out" 2>&1
    got=$?
    cat "$work/$name.out"
    if [ "$got" -eq 2 ]; then
        echo "selftest: $name could not be checked (exit 2)" >&2
        exit 2
    fi
    if [ "$got" -ne "$wanted" ]; then
        echo "selftest: $name exited $got, expected $wanted" >&2
        failed=1
        return 1
    fi
}

run passing 0 "$page" "$expected"
run oklch 0 "$oklch_page" "$expected"

python3 - "$expected" "$work/wrong.json" "$wrong_set" "$wrong_name" "$wrong_colour" <<'EOF'
import json, sys
source, target, scheme, name, colour = sys.argv[1:]
sets = json.load(open(source))
assert sets[scheme][name] != colour, "the wrong colour must differ from the fixture's"
sets[scheme][name] = colour
json.dump(sets, open(target, "w"), indent=2)
EOF
if run wrong 1 "$page" "$work/wrong.json"; then
    # Failing is not enough: it must fail on that colour and nothing else.
    reported=$(grep -c '^  ' "$work/wrong.out")
    if ! grep -q "^  $wrong_set: $wrong_name is .*, expected $wrong_colour" "$work/wrong.out" \
        || [ "$reported" -ne 1 ]; then
        echo "selftest: the wrong $wrong_set $wrong_name was not reported alone" >&2
        failed=1
    fi
fi

[ "$failed" -eq 0 ] && echo "selftest: passing fixtures pass, the wrong colour is caught"
exit "$failed"
