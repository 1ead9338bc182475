#!/usr/bin/env bash
# The colour tools in the real program under X: colours out as CSS and as a
# modern page, colours pasted in from another program, the contrast window's
# nudge, a paste that holds no colour, and a dark scheme made, copied with the
# light one and pasted back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program "$1"
grey='#404040'

# File > Copy colours as CSS, at start.
keys alt+f s
clipboard_is "body { background-color: #000000; color: $grey; }
a:link { color: $grey; }
a:visited { color: $grey; }
a:active { color: $grey; }"

# Another program's BODY tag, pasted in with Ctrl+V; Copy gives it back in
# this program's form.
set_clipboard '<body bgcolor=white text=#777777 link=blue vlink=purple alink=red>'
focus_main_window
keys ctrl+v alt+c
clipboard_is '<BODY BGCOLOR= "#FFFFFF" TEXT="#777777" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >'

# Text chosen, the contrast window's nudge: #777777 on white (4.48:1) becomes
# the nearest grey that passes AA, #767676 (4.54:1).
keys alt+a t
open_menu alt+a
keys c
focus_window "Contrast check"
keys alt+n
focus_main_window
keys alt+c
clipboard_is '<BODY BGCOLOR= "#FFFFFF" TEXT="#767676" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >'

# File > Copy HTML5 page: the same colours in its style block, LF only.
keys alt+f 5
page=$(clipboard_starting '<!DOCTYPE html>')
[[ $page != *$'\r'* ]] || fail "the modern page has a CR"
[[ $page == *'body { background-color: #ffffff; color: #767676; }'* ]] || fail "page lacks the colours: $page"
[[ $page == *'<meta charset="utf-8">'* ]] || fail "page lacks its charset"

# A paste that holds no colour: a message, and nothing changes.
set_clipboard 'no colours here'
focus_main_window
keys ctrl+v
# Without a window manager the message box may show before it has the
# keyboard; give it the focus, or Return goes to the main window.
focus_window "Paste colours"
keys Return
still_running
focus_main_window
keys alt+c
clipboard_is '<BODY BGCOLOR= "#FFFFFF" TEXT="#767676" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >'

# Attributes > Make dark from light: the dark scheme is made and shown, and
# the title says so; the BODY tag keeps the light colours.
keys alt+a f
window_titled "HTML Pallux – dark scheme" >/dev/null
focus_main_window
keys alt+c
clipboard_is '<BODY BGCOLOR= "#FFFFFF" TEXT="#767676" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >'

# File > Copy colours as CSS for both schemes: each colour light-dark(), the
# light one first.
keys alt+f b
both=$(clipboard_starting ':root { color-scheme: light dark; }')
[[ $both == *'--page-text: light-dark(#767676, #'* ]] || fail "the text colour is not light-dark(): $both"

# Attributes > Dark scheme again: the light scheme, under the plain title.
keys alt+a d
window_titled "HTML Pallux" >/dev/null

# Other colours pasted over the light ones, then the copied style sheet:
# both schemes come back, the light one in the BODY tag.
set_clipboard '<body bgcolor=black text=white link=yellow vlink=aqua alink=fuchsia>'
focus_main_window
keys ctrl+v alt+c
clipboard_is '<BODY BGCOLOR= "#000000" TEXT="#FFFFFF" LINK="#FFFF00" VLINK="#00FFFF" ALINK="#FF00FF" >'
set_clipboard "$both"
focus_main_window
keys ctrl+v alt+c
clipboard_is '<BODY BGCOLOR= "#FFFFFF" TEXT="#767676" LINK="#0000FF" VLINK="#800080" ALINK="#FF0000" >'

exit_program alt+x
echo "display_colour_tools: CSS, modern page, paste, nudge and both schemes byte-exact"
