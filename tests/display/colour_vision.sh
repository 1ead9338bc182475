#!/usr/bin/env bash
# The contrast bands and the simulated preview in the real program under X,
# read back from the window's own pixels: the shades along the red and green
# troughs sit where the core's band computation puts them, and deuteranopia
# recolours the red link sample while the copied BODY tag stays byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
probe=$2

# The switch is remembered; this run keeps its own configuration.
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config
trap 'cleanup; rm -rf "$config"' EXIT

start_program "$1"

# Pixels from the bottom edge, at 15 twips each: the red slider's middle is
# 156 above it, the green one's 124; the sliders span x 16..281.
slider_row() { # DY: the band stretches along that row of the sliders' column
    "$probe" row "$WINDOW" $(($(window_height) - $1)) 0 300
}

# check_trough NAME DY CHANNEL COLOUR AGAINST: the row shows the three shades
# in the core's order, each change of shade where the thumb's middle would sit
# at the core's first value of the new band (within two values).
check_trough() {
    local name=$1 dy=$2 predicted row
    predicted=$("$probe" runs "$3" "$4" "$5")
    # A grab and a check take a while: fewer, longer waits than elsewhere.
    for _ in $(seq 20); do
        row=$(slider_row "$dy")
        "$python" - "$predicted" "$row" <<'PY' && return 0
import sys
predicted = [tuple(map(int, line.split())) for line in sys.argv[1].splitlines()]
runs = [line.split() for line in sys.argv[2].splitlines()]
bands = [(int(a), int(b), s) for a, b, s in runs if s != "-"]
if not bands:
    sys.exit(1)
left, right = bands[0][0], bands[-1][1]
# The thumb is the one gap inside the trough; its middle travels between the
# trough's ends less half its width on each side.
gaps = [(int(a), int(b)) for a, b, s in runs if s == "-" and left < int(a) and int(b) < right]
if len(gaps) != 1:
    sys.exit(1)
thumb = gaps[0][1] - gaps[0][0] + 1
travel = right - left + 1 - thumb
merged = []
for a, b, s in bands:
    if merged and merged[-1][2] == s:
        merged[-1][1] = b
    else:
        merged.append([a, b, s])
shades = [int(s) for _, _, s in merged]
if shades != [band for _, _, band in predicted]:
    print(f"shades {shades}, predicted {predicted}", file=sys.stderr)
    sys.exit(1)
px_per_value = travel / 255
for (first, _, _), (x, _, _) in zip(predicted[1:], merged[1:]):
    expected = left + thumb / 2 + (first - 0.5) * px_per_value
    if abs(x - expected) > 2 * px_per_value + 1:
        print(f"band from {first}: at x {x}, predicted {expected:.1f}", file=sys.stderr)
        sys.exit(1)
print("  " + ", ".join(f"{band} from {first}" for first, _, band in predicted))
PY
        sleep 0.2
    done
    printf '%s\n' "$row" >&2
    fail "$name: the trough's shades are not where the core puts them"
}

# Background black (the start); Text selected; red moved to 125 with the keys,
# so the thumb sits mid-trough, green and blue at 0.
keys alt+a t
focus_main_window
keys alt+r Next Next Next Next Next Next Right
keys alt+c
clipboard_is '<BODY BGCOLOR= "#000000" TEXT="#7D0000" LINK="#404040" VLINK="#404040" ALINK="#404040" >'

# Red: fails, AA large from 183, AA from 235. Green (with red at 125) against
# black, with its thumb at the left end: its left edge hides under the thumb,
# so only the red row is measured exactly and green is read for its order.
check_trough red 156 red 7D0000 000000
green=$(slider_row 124)
[ "$(printf '%s\n' "$green" | awk '$3 != "-" {print $3}' | uniq | tr -d '\n')" = \
  "$("$probe" runs green 7D0000 000000 | awk '{print $3}' | tr -d '\n')" ] ||
    fail "green trough's shades differ from the core's: $green"

# Bands off: the troughs show no shade at all.
open_menu alt+a
keys n
for _ in $(seq 50); do
    [ -z "$(slider_row 156 | awk '$3 != "-"')" ] && break
    sleep 0.1
done
[ -z "$(slider_row 156 | awk '$3 != "-"')" ] || fail "bands still shown after switching them off"
grep -q 'ShowContrastBands=false' "$config/htmlpallux/htmlpallux.conf" ||
    fail "the switch was not remembered"

# Deuteranopia: the red link sample turns the model's colour; the tag stays.
printf '%s' '<body bgcolor=white text=black link=red vlink=purple alink=blue>' |
    xclip -selection clipboard >/dev/null 2>&1
focus_main_window
keys ctrl+v alt+c
tag='<BODY BGCOLOR= "#FFFFFF" TEXT="#000000" LINK="#FF0000" VLINK="#800080" ALINK="#0000FF" >'
clipboard_is "$tag"
seen=$("$probe" simulate deuteranopia FF0000)
link_pixels() { # COLOUR: how many pixels of the link sample's line have it
    "$probe" count "$WINDOW" 312 $(($(window_height) - 300)) 168 40 "$1"
}
[ "$(link_pixels FF0000)" -gt 20 ] || fail "no red link sample before the change"
open_menu alt+a
keys w d
for _ in $(seq 50); do
    [ "$(link_pixels "$seen")" -gt 20 ] && [ "$(link_pixels FF0000)" -eq 0 ] && break
    sleep 0.1
done
[ "$(link_pixels "$seen")" -gt 20 ] || fail "the link sample is not #$seen"
[ "$(link_pixels FF0000)" -eq 0 ] || fail "the link sample is still red"
printf 'someone else' | xclip -selection clipboard >/dev/null 2>&1
focus_main_window
keys alt+c
clipboard_is "$tag"

exit_program alt+x
echo "display_colour_vision: bands where the core puts them, deuteranopia link #$seen, tag unchanged"
