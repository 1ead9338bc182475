#!/usr/bin/env python3
"""Asks headless Chromium what each colour text of a list is, for the core's
table of web-platform-tests colour cases.

    colour_cases_in_browser.py CASES_FILE [--compare] [--chromium PATH] [--timeout S]

CASES_FILE holds one case a line, "<text>" or "<text>\t<answer>"; lines
that start with "#" are kept as they are. Prints the file again with each
case's answer as Chromium gives it:

    invalid      the browser refuses the text as a colour;
    context      valid, but its colour depends on the element or the page
                 (currentcolor, the platform's system colours, light-dark(),
                 var() and the functions of the element's place in the page);
    transparent  painted with any transparency;
    #rrggbb      painted opaque: the 8-bit colour on the canvas;
    #rrggbb out  as above, but the colour lies outside sRGB: the canvas
                 clips it, where a page colour is gamut-mapped.

With --compare, prints nothing but the cases whose answer in the file is
not Chromium's, and exits 1 when there are any.

Exits 0 when every case was answered (and with --compare, as recorded), 2
when the check could not be made.
"""
import argparse
import json
import pathlib
import sys
import time

# No compiled copy of the shared module left in the source tree.
sys.dont_write_bytecode = True
from devtools_pipe import (  # noqa: E402  (after the line above on purpose)
    EXIT_PASS, EXIT_WRONG, DevToolsPipe,
    adopt_orphans, evaluate, hex_text, open_tab, painted_colours, run_check)

# Whether the text is a colour at all, whether it needs an element (a colour
# that changes with the element's own colour or the page's scheme is not one
# colour), and else the colour a plain page's element computes for it (with
# lengths against its default font and window), both as computed and as
# unrounded sRGB channels.
CLASSIFY = """(texts => {
  const probe = document.createElement('div');
  document.body.appendChild(probe);
  const seen = (text, own, scheme) => {
    probe.style.color = own;
    probe.style.colorScheme = scheme;
    probe.style.backgroundColor = '';
    probe.style.backgroundColor = text;
    return getComputedStyle(probe).backgroundColor;
  };
  // var() and the functions of the element's place in the page, and the
  // system colours, which are the user's platform's.
  const pageFunction = /(var|env|attr|sibling-index|sibling-count)[(]/i;
  const systemColours = new Set(['canvas', 'canvastext', 'linktext', 'visitedtext',
    'activetext', 'buttonface', 'buttontext', 'buttonborder', 'field', 'fieldtext',
    'highlight', 'highlighttext', 'selecteditem', 'selecteditemtext', 'mark', 'marktext',
    'graytext', 'accentcolor', 'accentcolortext']);
  const needsPage = text => pageFunction.test(text) ||
    text.toLowerCase().split(/[^a-z0-9-]+/).some(word => systemColours.has(word));
  return texts.map(text => {
    if (!CSS.supports('color', text)) return ['invalid', ''];
    if (needsPage(text)) return ['context', ''];
    const a = seen(text, 'rgb(1, 2, 3)', 'light');
    if (a !== seen(text, 'rgb(4, 5, 6)', 'light') ||
        a !== seen(text, 'rgb(1, 2, 3)', 'dark')) return ['context', ''];
    probe.style.color = '';
    probe.style.colorScheme = '';
    probe.style.backgroundColor = 'color(from ' + a + ' srgb r g b)';
    return [a, getComputedStyle(probe).backgroundColor];
  });
})(%s)"""
# The window a plain page is read in.
WINDOW = {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False}

# Half an 8-bit step: within it, a colour rounds into sRGB as it is.
HALF_STEP = 0.5 / 255
OPAQUE = 255


def outside_srgb(unrounded):
    """Whether the browser's own unrounded sRGB channels, "color(srgb r g b)"
    or "rgb(...)", fall outside sRGB by more than half a step; an infinite
    channel, which it writes as calc(infinity), does."""
    if not unrounded.startswith("color(srgb "):
        return False
    if "infinity" in unrounded.lower():
        return True
    numbers = unrounded[len("color(srgb "):].rstrip(")").split("/")[0].split()
    channels = [float(n) for n in numbers]
    return any(c < -HALF_STEP or c > 1 + HALF_STEP for c in channels)


def answers(browser, session, texts):
    browser.call("Emulation.setDeviceMetricsOverride", WINDOW, session)
    kinds = evaluate(browser, session, CLASSIFY % json.dumps(texts))
    computed = [k[0] for k in kinds if k[0] not in ("invalid", "context")]
    pixels = dict(zip(computed, painted_colours(browser, session, computed)))
    result = []
    for computed, unrounded in kinds:
        if computed in ("invalid", "context"):
            result.append(computed)
            continue
        red, green, blue, alpha = pixels[computed]
        if alpha != OPAQUE:
            result.append("transparent")
            continue
        shown = hex_text(red, green, blue)
        infinite = "infinity" in computed.lower()
        result.append(shown + " out" if infinite or outside_srgb(unrounded) else shown)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cases", type=pathlib.Path)
    parser.add_argument("--compare", action="store_true")
    parser.add_argument("--chromium", default="chromium")
    parser.add_argument("--timeout", type=float, default=120.0)
    options = parser.parse_args()
    try:
        lines = options.cases.read_text(encoding="utf-8").splitlines()
    except OSError as error:
        print("not checked: %s" % error, file=sys.stderr)
        return 2
    texts = [line.split("\t")[0] for line in lines if line and not line.startswith("#")]

    def check(chromium):
        adopt_orphans()
        browser = DevToolsPipe(chromium, time.monotonic() + options.timeout,
                               "colour-cases-in-browser")
        try:
            session = open_tab(browser, "about:blank")
            given = dict(zip(texts, answers(browser, session, texts)))
        finally:
            browser.close()
        if options.compare:
            differ = [(line, given[line.split("\t")[0]]) for line in lines
                      if line and not line.startswith("#") and "\t" in line
                      and line.split("\t", 1)[1] != given[line.split("\t")[0]]]
            for line, answer in differ:
                print("%s: recorded, Chromium now gives %s" % (line, answer))
            return EXIT_WRONG if differ else EXIT_PASS
        for line in lines:
            if not line or line.startswith("#"):
                print(line)
            else:
                text = line.split("\t")[0]
                print("%s\t%s" % (text, given[text]))
        return EXIT_PASS

    return run_check(options.chromium, check)


if __name__ == "__main__":
    sys.exit(main())
