#!/usr/bin/env bash
# Start-up and memory beside the peers. Under one virtual X server, for each
# program: time from start to its first window mapped (from the X server's map
# events) and its peak resident memory, five runs taken in turns, medians; with
# ratios to a bare Qt main window holding as many plain widgets (the toolkit's
# floor). Peers are measured when installed: zenity, gpick, kcolorchooser,
# gcolor3.
#
#   bench/peers.sh [BUILD_DIR]      (default: build; RUNS=N for more runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
runs=${RUNS:-5}
widgets=$(QT_QPA_PLATFORM=offscreen "$build/bin/pallux_startup_probe" count 2>/dev/null)

names=("htmlpallux" "bare Qt window")
commands=("$build/bin/htmlpallux" "$build/bin/pallux_startup_probe bare $widgets stay")
for peer in "zenity --color-selection" gpick kcolorchooser gcolor3; do
    if command -v "${peer%% *}" >/dev/null; then
        names+=("$peer")
        commands+=("$peer")
    fi
done

declare -A times memory
for run in $(seq "$runs"); do
    for i in "${!commands[@]}"; do
        read -r ms kib < <(HOME=$(mktemp -d) "$build/bin/pallux_mapwatch" ${commands[$i]} 2>/dev/null)
        times[$i]+="$ms "
        memory[$i]+="$kib "
    done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

bare_ms=$(echo "${times[1]}" | median)
bare_kib=$(echo "${memory[1]}" | median)
printf '| Program | Start to window mapped (ms) | × bare | Peak memory (MiB) | × bare |\n'
printf '|---|---:|---:|---:|---:|\n'
for i in "${!commands[@]}"; do
    ms=$(echo "${times[$i]}" | median)
    kib=$(echo "${memory[$i]}" | median)
    awk -v n="${names[$i]}" -v ms="$ms" -v kib="$kib" -v bms="$bare_ms" -v bkib="$bare_kib" \
        'BEGIN { printf "| %s | %.0f | %.2f | %.1f | %.2f |\n", n, ms, ms / bms, kib / 1024, kib / bkib }'
done
echo
echo "Medians of $runs runs each, taken in turns; bare window: $widgets plain widgets."
