#!/usr/bin/env python3
"""Reads the style sheet for both schemes with Display P3 colours in headless
Chromium, once told its screen is Display P3 and once sRGB, each in the
light and the dark scheme, and checks the colour every custom property
gives: the P3 colour where (color-gamut: p3) matches, the sRGB fallback
where it does not. Each pair must pass as the browser gives it: text and
the three link colours 4.5:1 on the background, the link 3:1 from the text,
with WCAG 2 luminance (for a P3 colour the Y of its CIE XYZ).

    p3_in_browser.py LIST_FILE [--chromium PATH] [--timeout S]

LIST_FILE is what pallux_print_p3_schemes writes: the style sheet, a line
"--", then "SCHEME NAME display-p3 R G B #rrggbb" a line.

Exits 0 when all hold, 1 naming what does not, 2 when the check could not
be made.
"""
import argparse
import json
import pathlib
import re
import sys
import time
import urllib.parse

# No compiled copy of the shared module left in the source tree.
sys.dont_write_bytecode = True
from devtools_pipe import (  # noqa: E402  (after the line above on purpose)
    EXIT_PASS, EXIT_WRONG, NotChecked, chromium_running, evaluate, open_tab, run_check)

NAMES = ("background", "text", "link", "visited", "active", "focus")
PROFILES = (("display-p3-d65", True), ("srgb", False))
SCHEMES = ("light", "dark")
# Each computed channel may differ from the written one by this much: the
# browser keeps floats, the sheet four decimals.
CHANNEL_SLACK = 1e-3
# The pairs and the ratio each needs.
PAIRS = (("text", "background", 4.5), ("link", "background", 4.5),
         ("visited", "background", 4.5), ("active", "background", 4.5),
         ("link", "text", 3.0))

EXPECTED_LINE = re.compile(
    r"(light|dark) (\w+) display-p3 ([\d.]+) ([\d.]+) ([\d.]+) #([0-9a-f]{6})$")
P3_TEXT = re.compile(r"color\(display-p3 ([-\d.e]+) ([-\d.e]+) ([-\d.e]+)\)$")
RGB_TEXT = re.compile(r"rgb\((\d+), (\d+), (\d+)\)$")

# The colour each property gives, as the computed style of an element that
# takes it.
COMPUTED = """(names => names.map(name => {
  const probe = document.createElement('div');
  probe.style.color = 'var(--page-' + name + ')';
  document.body.appendChild(probe);
  const colour = getComputedStyle(probe).color;
  probe.remove();
  return colour;
}))(%s)"""
GAMUT = "matchMedia('(color-gamut: p3)').matches"


def read_list(path):
    try:
        text = path.read_text()
    except OSError as error:
        raise NotChecked("cannot read %s: %s" % (path, error)) from error
    sheet, _, table = text.partition("\n--\n")
    expected = {scheme: {} for scheme in SCHEMES}
    for line in table.splitlines():
        match = EXPECTED_LINE.match(line)
        if match is None:
            raise NotChecked("unreadable line in %s: %r" % (path, line))
        scheme, name, red, green, blue, hex_colour = match.groups()
        channels = tuple(int(hex_colour[i:i + 2], 16) / 255 for i in (0, 2, 4))
        expected[scheme][name] = {"p3": (float(red), float(green), float(blue)),
                                  "srgb": channels}
    if any(set(colours) != set(NAMES) for colours in expected.values()):
        raise NotChecked("%s does not give all six colours of both schemes" % path)
    return sheet, expected


def decode(value):
    return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4


# The published rows of linear Display P3 and of linear sRGB to Y.
P3_Y = (35783 / 156275, 247089 / 357200, 198249 / 2500400)
SRGB_Y = (0.2126, 0.7152, 0.0722)


def luminance(colour):
    space, channels = colour
    return sum(weight * decode(c) for weight, c in zip(P3_Y if space == "p3" else SRGB_Y,
                                                       channels))


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def parse_computed(text):
    match = P3_TEXT.match(text)
    if match:
        return ("p3", tuple(float(c) for c in match.groups()))
    match = RGB_TEXT.match(text)
    if match:
        return ("srgb", tuple(int(c) / 255 for c in match.groups()))
    return None


def page_url(sheet):
    page = "<!DOCTYPE html><html><head><style>%s</style></head><body></body></html>" % sheet
    return "data:text/html;charset=utf-8," + urllib.parse.quote(page)


def read_browser(chromium, profile, sheet, deadline):
    with chromium_running(chromium, deadline, "p3-in-browser",
                          ("--force-color-profile=" + profile,)) as browser:
        session = open_tab(browser, page_url(sheet))
        matches = evaluate(browser, session, GAMUT)
        computed = {}
        for scheme in SCHEMES:
            browser.call("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]}, session)
            computed[scheme] = evaluate(browser, session, COMPUTED % json.dumps(list(NAMES)))
        return matches, computed


def run(sheet, expected, chromium, timeout):
    started = time.monotonic()
    wrong = []
    for profile, wide in PROFILES:
        matches, computed = read_browser(chromium, profile, sheet, started + timeout)
        if matches != wide:
            raise NotChecked("with --force-color-profile=%s, (color-gamut: p3) %s" % (
                profile, "does not match" if wide else "matches"))
        want = "p3" if wide else "srgb"
        for scheme in SCHEMES:
            got = {}
            for name, text in zip(NAMES, computed[scheme]):
                colour = parse_computed(text)
                # The focus ring is an sRGB colour in both.
                space = "srgb" if name == "focus" else want
                target = expected[scheme][name][space]
                if colour is None or colour[0] != space or any(
                        abs(a - b) > CHANNEL_SLACK for a, b in zip(colour[1], target)):
                    wrong.append("%s, %s, %s: %s, expected %s %s" % (
                        profile, scheme, name, text, space,
                        " ".join("%.4f" % c for c in target)))
                got[name] = colour if colour is not None else (space, target)
            for first, second, needed in PAIRS:
                reached = ratio(got[first], got[second])
                if reached < needed:
                    wrong.append("%s, %s: %s on %s is %.2f:1 of %g:1" % (
                        profile, scheme, first, second, reached, needed))
    elapsed = time.monotonic() - started
    if wrong:
        print("FAIL: %d of the colours and pairs (%.1f s)" % (len(wrong), elapsed))
        for line in wrong:
            print("  " + line)
        return EXIT_WRONG
    print("ok: on a Display P3 screen the P3 colours, on an sRGB one the fallbacks, in both "
          "schemes, and every pair passes in each (%.1f s)" % elapsed)
    return EXIT_PASS


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("list", type=pathlib.Path)
    parser.add_argument("--chromium", default="chromium",
                        help="the browser to run (default: chromium)")
    parser.add_argument("--timeout", type=float, default=120.0,
                        help="seconds for the whole check")
    args = parser.parse_args()
    return run_check(args.chromium, lambda chromium: run(*read_list(args.list), chromium,
                                                         args.timeout))


if __name__ == "__main__":
    sys.exit(main())
