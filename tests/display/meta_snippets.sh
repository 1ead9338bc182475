#!/usr/bin/env bash
# The META windows, the minimal page and one snippet of each family, from the
# real program under X, read back from the system clipboard byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

LFCR=$'\n\r'
join_lines() { # joins its arguments with LF CR, nothing after the last
    local out=$1
    shift
    for line in "$@"; do out+="$LFCR$line"; done
    printf '%s' "$out"
}

start_program "$1"
body='<BODY BGCOLOR= "#000000" TEXT="#404040" LINK="#404040" VLINK="#404040" ALINK="#404040" >'

# page_is KEYWORDS DESCRIPTION: the clipboard holds the eighteen-line page with
# these tags; its date line is checked for shape, the rest byte for byte.
page_is() {
    local page date_line expected
    for _ in $(seq 50); do
        page=$(clipboard_text; printf x)
        page=${page%x}
        [[ $page == "<HTML>"* ]] && break
        sleep 0.1
    done
    date_line=$(printf '%s' "$page" | sed -n '4p' | tr -d '\r')
    [[ $date_line =~ ^'<!--This page was created '.+' '[0-9]{1,2}:[0-9]{2}:[0-9]{2}.*'-->'$ ]] ||
        fail "date line: $date_line"
    expected=$(join_lines '<HTML>' "$body" '<HEAD>' "$date_line" '<TITLE>Page Title</TITLE>' \
        "$1" "$2" '</HEAD>' '<BODY>' '<H1>First Heading</H1><BR><BR>' 'Add body here<BR><BR>' \
        '<HR>' '<ADDRESS>Send E-Mail To<BR><BR>' \
        '<A HREF=" MAILTO:yourname@example.net" >YOURNAME@EXAMPLE.NET</A></ADDRESS>' \
        'This Home Page was created by YourNameHere the WebMeister, Sunday April 28th 1996<BR><BR>' \
        'Most recent revision Sunday, April 7th, 1996' '</BODY>' '</HTML>')
    [ "$page" == "$expected" ] || {
        diff <(printf '%s' "$expected" | od -c) <(printf '%s' "$page" | od -c) >&2 || true
        fail "minimal page differs"
    }
}

# File > Copy minimal HTML code before either META window was opened.
keys alt+f c
page_is '' ''

# Insert > Mail link, and Search engines > Yahoo: LF CR between their lines.
keys alt+i m
clipboard_is "<ADDRESS>Send E-Mail To<BR><BR>$LFCR<A HREF=\" MAILTO:yourname@example.net\" >YOURNAME@EXAMPLE.NET</A></ADDRESS>"
keys alt+s y
clipboard_is "YAHOO!$LFCR<FORM METHOD=GET ACTION=\" http://search.yahoo.com/bin/search\" ><INPUT SIZE=30 NAME =p><INPUT TYPE=submit Value=\" Search YAHOO!\" ></FORM>"

# The keywords window: typed into the first box, copied with its own Alt+C.
keys alt+m
focus_window "Meta Keywords"
type_text html
keys alt+c
keywords='<meta name="keywords" content="html, , , , , ">'
clipboard_is "$keywords"
keys alt+d

# The description window, with a double quote that must not break the tag.
focus_main_window
keys alt+e
focus_window "Meta description"
type_text 'Hand-made "pages"'
keys alt+c
description='<meta name="description" content="Hand-made &quot;pages&quot;">'
clipboard_is "$description"
keys alt+d

# The page now carries both tags, read from the hidden windows.
focus_main_window
keys alt+f c
page_is "$keywords" "$description"

exit_program alt+x
echo "display_meta_snippets: all clipboard texts byte-exact"
