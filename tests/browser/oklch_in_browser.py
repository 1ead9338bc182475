#!/usr/bin/env python3
"""Paints every oklch() text of a list in headless Chromium and compares the
8-bit colour the browser paints with the colour the text was made from.

    oklch_in_browser.py LIST_FILE [--chromium PATH] [--timeout S] [--most N]

LIST_FILE holds one colour a line, "#rrggbb oklch(...)", as the program's
printer pallux_print_oklch_texts writes them.

Exits 0 when every text paints its colour (exactly, or one step off in a
channel dark enough for the browser's own arithmetic to move it so); 1 when
some do not, listing the
first of them and how many; 2 when the check could not be made (no
Chromium, no answer from it, an unreadable list, or a browser whose canvas
does not paint plain sRGB colours as themselves).
"""
import argparse
import json
import pathlib
import re
import sys
import time

# No compiled copy of the shared module left in the source tree.
sys.dont_write_bytecode = True
from devtools_pipe import (  # noqa: E402  (after the line above on purpose)
    EXIT_PASS, EXIT_WRONG, DevToolsPipe, NotChecked,
    adopt_orphans, evaluate, hex_text, open_tab, painted_colours, run_check, with_last_words)


LIST_LINE = re.compile(r"(#[0-9a-fA-F]{6}) (oklch\([^()]*\))$")
# How many wrong ones are listed unless asked for more.
MOST_LISTED = 20
OPAQUE = 255
CHANNEL_STEPS = 255

# The computed style keeps an oklch() colour as oklch(), but a relative
# colour taken from it into sRGB comes out as color(srgb r g b) with the
# browser's own unrounded channels, 0..1: what its canvas rounds, and what a
# mismatch is best explained by.
UNROUNDED_SRGB = "color(from %s srgb r g b)"
SRGB_TEXT = re.compile(r"color\(srgb ([-\d.e]+) ([-\d.e]+) ([-\d.e]+)\)$")
# A plain sRGB colour in the form computed styles give it.
RGB_TEXT = re.compile(r"rgb\((\d+), (\d+), (\d+)\)$")

# Browsers turn OKLab into sRGB with arithmetic of their own: Chromium's
# differs from CSS Color 4's reference by up to 3e-4 in linear light (from a
# fit of its unrounded channels over some 2400 colours). The program keeps
# each channel of its texts within 0.3 of a step of the middle, so a channel
# that such a difference moves by less than the remaining 0.2 of a step must
# paint exactly; where it moves it more (dark channels, where a step is a
# tiny amount of light), one step either way is what the browser's own
# arithmetic gives, and more than one is wrong.
BROWSER_LINEAR_SLACK = 3e-4
MARGIN_LEFT = 0.5 - 0.3


def steps_per_linear(channel):
    """How many 8-bit steps one unit of linear light is worth at a channel."""
    encoded = channel / CHANNEL_STEPS
    if encoded <= 0.04045:
        return 12.92 * CHANNEL_STEPS
    linear = ((encoded + 0.055) / 1.055) ** 2.4
    return 1.055 / 2.4 * linear ** (1 / 2.4 - 1) * CHANNEL_STEPS


def allowed_steps(channel):
    return 0 if BROWSER_LINEAR_SLACK * steps_per_linear(channel) < MARGIN_LEFT else 1


def paints_as_made(expected, pixel):
    if pixel[3] != OPAQUE:
        return False
    made = [int(expected[i:i + 2], 16) for i in (1, 3, 5)]
    return all(abs(painted - channel) <= allowed_steps(channel)
               for painted, channel in zip(pixel[:3], made))


COMPUTED_COLOURS = """(texts => {
  const holder = document.createElement('div');
  const elements = texts.map(text => {
    const element = document.createElement('span');
    element.style.color = text;
    holder.appendChild(element);
    return element;
  });
  document.body.appendChild(holder);
  const colours = elements.map(element => getComputedStyle(element).color);
  holder.remove();
  return colours;
})(%s)"""


def read_list(path):
    """[(expected "#rrggbb", oklch text)] from the list file."""
    try:
        lines = path.read_text().splitlines()
    except (OSError, UnicodeDecodeError) as error:
        raise NotChecked("cannot read %s: %s" % (path, error)) from error
    colours = []
    for number, line in enumerate(lines, 1):
        match = LIST_LINE.match(line.strip())
        if not match:
            raise NotChecked("%s:%d is not \"#rrggbb oklch(...)\": %r" % (path, number, line))
        colours.append((match.group(1).lower(), match.group(2)))
    if not colours:
        raise NotChecked("%s lists no colours" % path)
    return colours


def computed_colours(browser, session, texts):
    colours = evaluate(browser, session, COMPUTED_COLOURS % json.dumps(texts))
    if not isinstance(colours, list) or len(colours) != len(texts):
        raise NotChecked("the computed styles came back as %r" % type(colours).__name__)
    return colours


def check_canvas_is_plain_srgb(browser, session, hexes):
    """The canvas is only a fair witness when it paints sRGB colours as
    themselves, with no colour management shifting them: each expected
    colour given as hex must come back unchanged, both from the canvas and
    as the rgb() of the computed style."""
    unique = sorted(set(hexes))
    pixels = painted_colours(browser, session, unique)
    styles = computed_colours(browser, session, unique)
    for hex_colour, pixel, style in zip(unique, pixels, styles):
        match = RGB_TEXT.match(style)
        from_style = hex_text(*(int(match.group(i)) for i in (1, 2, 3))) if match else style
        if hex_text(*pixel[:3]) != hex_colour or pixel[3] != OPAQUE or from_style != hex_colour:
            raise NotChecked(
                "this browser does not paint plain sRGB colours as themselves: %s gives "
                "canvas %s (alpha %d), computed style %s" % (
                    hex_colour, hex_text(*pixel[:3]), pixel[3], style))
    return len(unique)


def unrounded_channels(style):
    """The browser's own channels as 0..255 steps, or None when it gave no
    sRGB colour for the relative colour."""
    match = SRGB_TEXT.match(style)
    if not match:
        return None
    return tuple(float(match.group(i)) * CHANNEL_STEPS for i in (1, 2, 3))


def describe_channels(channels):
    if channels is None:
        return "?"
    return " ".join("%.3f" % c for c in channels)


def run(colours, chromium, timeout, most_listed):
    started = time.monotonic()
    adopt_orphans()
    browser = DevToolsPipe(chromium, started + timeout, "oklch-in-browser")
    hexes = [expected for expected, _ in colours]
    texts = [text for _, text in colours]
    try:
        session = open_tab(browser, "about:blank")
        controls = check_canvas_is_plain_srgb(browser, session, hexes)
        pixels = painted_colours(browser, session, texts)
        wrong = [(expected, text, pixel) for (expected, text), pixel in zip(colours, pixels)
                 if not paints_as_made(expected, pixel)]
        # Only for the report: why each wrong one went wrong.
        unrounded = computed_colours(browser, session,
                                     [UNROUNDED_SRGB % text for _, text, _ in wrong[:most_listed]])
    except NotChecked as error:
        raise with_last_words(browser, error) from error
    finally:
        browser.close()
    elapsed = time.monotonic() - started

    if not wrong:
        exact = sum(1 for (expected, _), pixel in zip(colours, pixels)
                    if hex_text(*pixel[:3]) == expected)
        print("ok: %d oklch() texts each paint the colour they were made from, %d exactly and "
              "the rest one step off in a dark channel (canvas checked on %d plain colours; "
              "%.1f s)" % (len(colours), exact, controls, elapsed))
        return EXIT_PASS
    print("FAIL: %d of %d oklch() texts paint another colour (%.1f s)" % (
        len(wrong), len(colours), elapsed))
    print("  %-32s %-8s %-8s %s" % ("text", "expected", "painted", "browser's own channels"))
    for (expected, text, pixel), style in zip(wrong, unrounded):
        painted = hex_text(*pixel[:3]) + ("" if pixel[3] == OPAQUE else " alpha %d" % pixel[3])
        print("  %-32s %-8s %-8s %s" % (text, expected, painted,
                                        describe_channels(unrounded_channels(style))))
    if len(wrong) > most_listed:
        print("  ... and %d more" % (len(wrong) - most_listed))
    return EXIT_WRONG


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("list", type=pathlib.Path)
    parser.add_argument("--chromium", default="chromium",
                        help="the browser to run (default: chromium)")
    parser.add_argument("--timeout", type=float, default=120.0,
                        help="seconds for the whole check")
    parser.add_argument("--most", type=int, default=MOST_LISTED,
                        help="how many wrong ones to list (default: %d)" % MOST_LISTED)
    args = parser.parse_args()
    return run_check(args.chromium, lambda chromium: run(read_list(args.list), chromium,
                                                         args.timeout, max(args.most, 0)))

if __name__ == "__main__":
    sys.exit(main())
