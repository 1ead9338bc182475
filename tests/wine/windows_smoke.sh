#!/usr/bin/env bash
# windows_smoke.sh BIN READER: the Windows program under Wine with Qt's real
# Windows platform, on the virtual X server own_x_server.sh gives it, in a
# Wine prefix of its own (own_x_server.sh's private home) whose programs all
# share one Wine virtual desktop. Real keys reach it through the X server;
# what it copies is read from inside Windows by the Win32 reader (READER,
# clipboard_reader.exe), byte for byte as CF_UNICODETEXT and CF_TEXT. F1
# opens its help, Escape closes that, Alt+X ends the program.
set -euo pipefail
bin=$1
READER=$2
source "$(dirname "$0")/../display/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
LFCR=$'\n\r'

prepare_wine_desktop

# utf16_hex TEXT, ansi_hex TEXT: the bytes a Windows program must get.
utf16_hex() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'; }
ansi_hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }

# clipboard_holds EXPECTED: waits until Windows' clipboard holds exactly
# EXPECTED as CF_UNICODETEXT and as CF_TEXT (every text here is ASCII, the
# same in any code page).
clipboard_holds() {
    local got='' want
    want="CF_UNICODETEXT $(utf16_hex "$1")"$'\n'"CF_TEXT $(ansi_hex "$1")"
    for _ in $(seq 60); do
        got=$("$wine_run" "$READER" clipboard 2>/dev/null) || true
        [ "$got" == "$want" ] && return 0
        sleep 0.25
    done
    printf 'expected: %q\n     got: %q\n' "$want" "$got" >&2
    fail "Windows clipboard mismatch"
}

# clipboard_unicode: CF_UNICODETEXT now, as UTF-8.
clipboard_unicode() {
    "$wine_run" "$READER" clipboard | sed -n 's/^CF_UNICODETEXT //p' | sed 's/../\\x&/g' |
        { read -r escaped; printf '%b' "$escaped"; } | iconv -f UTF-16LE -t UTF-8
}

start_windows_program "$bin/htmlpallux.exe"

grey='#404040'
keys Right Right alt+c
clipboard_holds "<BODY BGCOLOR= \"#0A0000\" TEXT=\"$grey\" LINK=\"$grey\" VLINK=\"$grey\" ALINK=\"$grey\" >"

# File > Copy minimal HTML code: eighteen lines with LF CR between them, the
# date line (the system's general format) checked for its frame alone.
keys alt+f c
page=
for _ in $(seq 60); do
    page=$(clipboard_unicode; printf x)
    page=${page%x}
    [[ $page == "<HTML>"* ]] && break
    sleep 0.25
done
mapfile -t lines < <(printf '%s' "$page" | sed 's/\r$//' | tr -d '\r')
date_line=${lines[3]:-}
[[ $date_line =~ ^'<!--This page was created '.+'-->'$ ]] || fail "date line: $date_line"
body="<BODY BGCOLOR= \"#0A0000\" TEXT=\"$grey\" LINK=\"$grey\" VLINK=\"$grey\" ALINK=\"$grey\" >"
expected=$(printf '%s\n\r' '<HTML>' "$body" '<HEAD>' "$date_line" '<TITLE>Page Title</TITLE>' \
    '' '' '</HEAD>' '<BODY>' '<H1>First Heading</H1><BR><BR>' 'Add body here<BR><BR>' \
    '<HR>' '<ADDRESS>Send E-Mail To<BR><BR>' \
    '<A HREF=" MAILTO:yourname@example.net" >YOURNAME@EXAMPLE.NET</A></ADDRESS>' \
    'This Home Page was created by YourNameHere the WebMeister, Sunday April 28th 1996<BR><BR>' \
    'Most recent revision Sunday, April 7th, 1996' '</BODY>'; printf '%s' '</HTML>')
clipboard_holds "$expected"

# Insert > Mail link, Search engines > Yahoo: LF CR between their lines.
keys alt+i m
clipboard_holds "<ADDRESS>Send E-Mail To<BR><BR>$LFCR<A HREF=\" MAILTO:yourname@example.net\" >YOURNAME@EXAMPLE.NET</A></ADDRESS>"
keys alt+s y
clipboard_holds "YAHOO!$LFCR<FORM METHOD=GET ACTION=\" http://search.yahoo.com/bin/search\" ><INPUT SIZE=30 NAME =p><INPUT TYPE=submit Value=\" Search YAHOO!\" ></FORM>"

# Insert > Comments, the menu's last entry (Up from none chosen wraps to
# it): LF alone between its lines.
keys alt+i Up Return
frame='<!-------------------------------------------------->'
clipboard_holds "$frame"$'\n''<!--------------Place your comments----------------->'$'\n''<!---------------------In Here---------------------->'$'\n'"$frame"

# F1: the help window opens beside the main window; Escape closes it.
before=$(windows_now | wc -l)
keys F1
help_open=
for _ in $(seq 120); do
    if [ "$(windows_now | wc -l)" -gt "$before" ]; then help_open=1 && break; fi
    sleep 0.25
done
[ -n "$help_open" ] || fail "F1 opened no help window"
keys Escape
for _ in $(seq 120); do
    [ "$(windows_now | wc -l)" -gt "$before" ] || break
    sleep 0.25
done
[ "$(windows_now | wc -l)" -le "$before" ] || fail "Escape did not close the help window"

# Alt+X ends the program.
end_windows_program
echo "windows_smoke: BODY tag, minimal page, mail link, search box and comment block byte-exact on Windows' clipboard; help opened and closed; the program ended"
