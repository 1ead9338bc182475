#!/usr/bin/env bash
# The real program under X, driven by real keys and mouse clicks from outside;
# every BODY tag it copies is read back from the system clipboard, byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program "$1"

tag() { # background text link vlink alink
    printf '<BODY BGCOLOR= "%s" TEXT="%s" LINK="%s" VLINK="%s" ALINK="%s" >' "$@"
}
grey='#404040'

# The focus starts on the red slider: two steps right, then Alt+C.
keys Right Right alt+c
clipboard_is "$(tag '#0A0000' $grey $grey $grey $grey)"

# Attributes menu, Link; Alt+G focuses the green slider, End takes it to 255.
keys alt+a l
focus_main_window
keys alt+g End alt+c
clipboard_is "$(tag '#0A0000' $grey '#0AFF00' $grey $grey)"

# Tab to the option group (its one stop is Link), Down moves on to Visited
# Link; Alt+B and two PageDowns give blue 40.
keys Tab Tab Tab Tab Down alt+b Next Next alt+c
clipboard_is "$(tag '#0A0000' $grey '#0AFF00' '#0AFF28' $grey)"

# The mouse: one click in the blue trough right of the thumb (+20), then the
# Copy button. Places from the bottom edge, in pixels at 15 twips each:
# the blue slider's middle is 92 above it, the button row's middle 16.
click_at_from_bottom 200 92
click_at_from_bottom 48 16
clipboard_is "$(tag '#0A0000' $grey '#0AFF00' '#0AFF3C' $grey)"

# Another program takes the clipboard; the next copy wins it back.
set_clipboard 'someone else'
focus_main_window
keys alt+c
clipboard_is "$(tag '#0A0000' $grey '#0AFF00' '#0AFF3C' $grey)"

exit_program alt+x
echo "display_body_tag: all clipboard texts byte-exact"
