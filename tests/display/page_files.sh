#!/usr/bin/env bash
# A real style sheet pasted and a page file dropped from a file manager onto
# the main window: one message names where each colour came from (read as a
# screen reader reads it, through AT-SPI), and both schemes are taken, as
# File > "Copy colours as design tokens" reads back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"
source "$(dirname "$0")/atspi_lib.sh"
program=$1
drag_source=$2
scratch=$(mktemp -d)
source_pid=
trap 'cleanup; stop_atspi_processes; [ -z "$source_pid" ] || kill -KILL "$source_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

# message_is TITLE TEXT...: the message box so titled shows each TEXT, and
# is closed.
message_is() {
    local title=$1
    shift
    focus_window "$title"
    "$python" "$(dirname "$0")/atspi_texts.py" "$PROGRAM_PID" --within "$@" ||
        fail "the message \"$title\" lacks some of its lines"
    focus_window "$title"
    keys Return
    still_running
}

# tokens_are LIGHT DARK: the design tokens hold these six colours for each
# scheme (background, text, link, visited, active, focus, lower-case hex).
tokens_are() {
    focus_main_window
    keys alt+f t
    local tokens
    tokens=$(clipboard_starting "{")
    /usr/bin/python3 -c '
import json, sys
page = json.loads(sys.argv[1])["page"]
names = ["background", "text", "link", "visited", "active", "focus"]
for scheme, expected in (("light", sys.argv[2]), ("dark", sys.argv[3])):
    got = " ".join(page[scheme][name]["$value"]["hex"] for name in names)
    if got != expected:
        sys.exit(f"{scheme}: {got}, not {expected}")
' "$tokens" "$1" "$2" || fail "the design tokens do not hold the schemes taken"
}

# drag_file_onto_window PATH: drags the file from the drag source onto the
# main window's grey, below its controls.
drag_file_onto_window() {
    eval "$(xdotool getwindowgeometry --shell "$WINDOW" | sed 's/^/MAIN_/')"
    drag_from_source $((MAIN_X + MAIN_WIDTH / 2)) $((MAIN_Y + MAIN_HEIGHT - 12)) file "$1"
}

# check_file_from_menu PATH: File > "Check page or style sheet...", the
# path typed into its dialog, and the dialog gone.
check_file_from_menu() {
    focus_main_window
    keys alt+f p
    local dialog
    dialog=$(window_titled "Check page or style sheet")
    xdotool windowfocus --sync "$dialog"
    type_text "$1"
    keys Return
    for _ in $(seq 100); do
        visible_window_ids | grep -qx "$dialog" || return 0
        sleep 0.1
    done
    fail "the file dialog stayed open"
}

cat >"$scratch/theme.css" <<'CSS'
body { background: #fdfdfd; color: #1a1a1a }
a { color: #0b57d0 }
a:visited { color: #6a1b9a }
a:active { color: #b3261e }
a:focus-visible { outline: 2px solid #0b57d0 }
@media (prefers-color-scheme: dark) {
  body { background: #121212; color: #e8e8e8 }
  a { color: #8ab4f8 }
  a:visited { color: #c58af9 }
  a:active { color: #f28b82 }
  a:focus-visible { outline-color: #fdd663 }
}
CSS
mkdir "$scratch/site"
cat >"$scratch/site/page.html" <<'HTML'
<!DOCTYPE html>
<html><head>
<link rel="stylesheet" href="https://cdn.example/fonts.css">
<link rel="stylesheet" href="site.css">
</head><body><p>Text and <a href="#">a link</a></p></body></html>
HTML
cat >"$scratch/site/site.css" <<'CSS'
html { background: #ffffff }
body { color: #202124 }
a { color: #1558d6 }
@media (prefers-color-scheme: dark) {
  html { background: #202124 }
  body { color: #e8eaed }
  a { color: #8ab4f8 }
}
CSS

accessibility_on
start_program "$program"

# The sheet pasted whole.
set_clipboard_file "$scratch/theme.css"
focus_main_window
keys ctrl+v
message_is "Paste colours" "Colours taken:" \
    "Background: #FDFDFD, from body (line 1)" \
    "Link: #0B57D0, from a (line 2)" \
    "Focus ring: #0B57D0, from a:focus-visible (line 5)" \
    "Dark scheme, from @media (prefers-color-scheme: dark)" \
    "Background: #121212, from body (line 7)" \
    "Focus ring: #FDD663, from a:focus-visible (line 11)"
tokens_are "#fdfdfd #1a1a1a #0b57d0 #6a1b9a #b3261e #0b57d0" \
    "#121212 #e8e8e8 #8ab4f8 #c58af9 #f28b82 #fdd663"

# The page dropped from a file manager: its local sheet read beside it, the
# remote one named.
drag_file_onto_window "$scratch/site/page.html"
message_is "Check page or style sheet" "Colours taken:" \
    "Background: #FFFFFF, from html (line 1 of site.css)" \
    "Link: #1558D6, from a (line 3 of site.css)" \
    "Visited link: #1558D6, from a (line 3 of site.css)" \
    "Background: #202124, from html (line 5 of site.css)" \
    "Not fetched: https://cdn.example/fonts.css."
kill "$source_pid"
source_pid=
tokens=$(focus_main_window; keys alt+f t; clipboard_starting "{")
light=$(/usr/bin/python3 -c 'import json,sys; p=json.loads(sys.argv[1])["page"]; print(" ".join(p[s][n]["$value"]["hex"] for s in ("light","dark") for n in ("background","text","link")))' "$tokens")
[ "$light" = "#ffffff #202124 #1558d6 #202124 #e8eaed #8ab4f8" ] || fail "the dropped page's schemes were not taken: $light"

# The same sheet through the File menu's dialog.
check_file_from_menu "$scratch/theme.css"
message_is "Check page or style sheet" "Colours taken:" \
    "Text: #1A1A1A, from body (line 1)" \
    "Active link: #F28B82, from a:active (line 10)"

focus_main_window
exit_program alt+x
echo "page_files: a pasted sheet, a dropped page and a checked file, both schemes taken and told"
