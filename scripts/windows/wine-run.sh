#!/bin/sh
# wine-run.sh PROGRAM.exe [ARGUMENT...]: runs a Windows program of the build
# under wine64, in a Wine prefix of the project's own (never ~/.wine), with
# Wine's own chatter off and without its offers to install Mono or Gecko.
# The build (help indexing) and ctest run every Windows program through it.
# wine-run.sh wineserver -k|-w: ends that prefix's Wine processes, or waits
# until they have ended.
export WINEPREFIX="${PALLUX_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/htmlpallux/wine}"
mkdir -p "$(dirname "$WINEPREFIX")"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ "${1:-}" = wineserver ]; then
    shift
    exec /usr/lib/wine/wineserver "$@"
fi
exec /usr/lib/wine/wine64 "$@"
