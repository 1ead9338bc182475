#!/usr/bin/env python3
"""Opens a page in headless Chromium and reads the colours the browser gives
it for the four reader preferences the page answers: light, dark, and each
with more contrast. Every colour must be the expected one, and every pair
must reach its contrast ratio as the browser shows it. With more contrast
no pair may have less contrast than it has without; links the block
underlines need not stand 3:1 from the text, and a link that keeps its
colour from without needs only its ratio from there.

    schemes_in_browser.py PAGE.html EXPECTED.json [--chromium PATH] [--timeout S]

EXPECTED.json holds {"light": S, "dark": S, "lightMore": S, "darkMore": S},
each S {"background", "text", "link", "visited", "active", "focus"} as
"#rrggbb".

Exits 0 when all hold, 1 naming every colour or pair that does not, 2 when
the check could not be made (no Chromium, no answer from it, unreadable
input).

Chromium is driven through its DevTools protocol on a pipe pair
(devtools_pipe.py), so that nothing beyond the Python standard library is
needed and no port is opened.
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


COLOUR_NAMES = ("background", "text", "link", "visited", "active", "focus")

# The expected set each reader preference shows: prefers-color-scheme and
# prefers-contrast as the browser is told them.
MORE_CONTRAST = "more"
EMULATIONS = (
    ("light", "light", "no-preference"),
    ("dark", "dark", "no-preference"),
    ("lightMore", "light", MORE_CONTRAST),
    ("darkMore", "dark", MORE_CONTRAST),
)
# Each more-contrast set and the set it must lose no contrast against.
WITHOUT_MORE = {"lightMore": "light", "darkMore": "dark"}
# Preference pairs whose sets must differ as the browser reads them, to show
# that the emulation really changed what the page uses.
SWITCHES = (("light", "dark"), ("lightMore", "darkMore"), ("light", "lightMore"),
            ("dark", "darkMore"))

# A link the page may not have of its own, to a place nobody has visited, so
# that unforced it is a:link.
PROBE_ID = "schemes-probe"
PROBE_LINK = '<a id="%s" href="https://example.invalid/never-visited">link</a>' % PROBE_ID
INSERT_PROBE = "document.body.insertAdjacentHTML('beforeend', %s)" % json.dumps(PROBE_LINK)

# getComputedStyle in the page reports a visited link as unvisited, for
# privacy; the DevTools computed style does not (a link really visited reads
# there as one forced to :visited does, tried while this was written), and
# each state is forced on the probe in turn.
LINK_STATES = (
    ("link", ()),
    ("visited", ("visited",)),
    ("active", ("active",)),
    # Keyboard focus: both match when a link is reached by Tab.
    ("focus", ("focus", "focus-visible")),
)
NO_OUTLINE_STYLES = ("none", "hidden")

# A computed colour in the form CSS has kept for sRGB colours since CSS 2.
RGB_TEXT = re.compile(r"rgba?\(\s*(\d+),\s*(\d+),\s*(\d+)(?:,\s*([\d.]+))?\s*\)$")
HEX_TEXT = re.compile(r"#[0-9a-fA-F]{6}$")
OPAQUE = 255

BLACK = "#000000"
WHITE = "#ffffff"

# WCAG 2 thresholds.
ON_BACKGROUND = 4.5
ON_BACKGROUND_MORE = 7.0
LINK_FROM_TEXT = 3.0
FOCUS_CONTRAST = 3.0
# A link 7:1 on the background and 3:1 from the text needs the text at 21:1
# and the link at exactly 7:1, which no 8-bit colour hits; so a more-contrast
# link aims just under the most its text leaves room for. It may stay up to
# a tenth under that where the visited colour needs room beside it; any
# further is a fault.
MORE_LINK_SHARE_OF_CEILING = 0.9
# Ends worked out to be exactly 3:1 may come out a hair under in floating point.
ROUNDING = 1e-9

# The kinds of pair and what they need.
ON_BACKGROUND_PAIR = "on background"
FROM_TEXT_PAIR = "from text"
FOCUS_PAIR = "focus ring"
PAIRS = (
    ("text", "background", ON_BACKGROUND_PAIR),
    ("link", "background", ON_BACKGROUND_PAIR),
    ("visited", "background", ON_BACKGROUND_PAIR),
    ("active", "background", ON_BACKGROUND_PAIR),
    ("link", "text", FROM_TEXT_PAIR),
    ("visited", "text", FROM_TEXT_PAIR),
    ("active", "text", FROM_TEXT_PAIR),
    ("focus", "background", FOCUS_PAIR),
    ("focus", "link", FOCUS_PAIR),
)


# --- Contrast (WCAG 2) ------------------------------------------------------

def channels(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4


def relative_luminance(hex_colour):
    r, g, b = (linear(c) for c in channels(hex_colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def luminance_ratio(a, b):
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def contrast_ratio(a, b):
    return luminance_ratio(relative_luminance(a), relative_luminance(b))


def link_ceiling(background, text):
    """The highest ratio on the background that any colour 3:1 from the text
    can have. Over each stretch of luminance that keeps 3:1 the ratio to the
    background is highest at an end, so the ends are all that need trying."""
    text_y = relative_luminance(text)
    background_y = relative_luminance(background)
    ends = [0.0, 1.0, (text_y + 0.05) / LINK_FROM_TEXT - 0.05,
            (text_y + 0.05) * LINK_FROM_TEXT - 0.05]
    usable = [y for y in ends
              if 0.0 <= y <= 1.0 and luminance_ratio(y, text_y) >= LINK_FROM_TEXT - ROUNDING]
    return max((luminance_ratio(y, background_y) for y in usable), default=1.0)


def needed_on_background(name, colours, normal):
    """What `name` needs on the background, and why, when not plain;
    `normal` is the set without more contrast, or None for a set that is."""
    if normal is None:
        return ON_BACKGROUND, ""
    colour, background = colours[name], colours["background"]
    if name != "text" and colour == normal[name] and background == normal["background"]:
        # A link that stood out more without kept its colour there.
        return min(ON_BACKGROUND, contrast_ratio(colour, background)), "its own colour kept"
    if colour in (BLACK, WHITE):
        # Black or white stands where 7:1 cannot be reached; then it must at
        # least be the one of the two that stands out more.
        other = WHITE if colour == BLACK else BLACK
        return (min(ON_BACKGROUND_MORE, contrast_ratio(other, background)),
                "black or white, so at least the better of the two")
    if name == "text":
        return ON_BACKGROUND_MORE, ""
    ceiling = link_ceiling(background, colours["text"])
    needed = max(ON_BACKGROUND, min(ON_BACKGROUND_MORE, MORE_LINK_SHARE_OF_CEILING * ceiling))
    why = "" if needed == ON_BACKGROUND_MORE else "the text leaves room for %.2f:1" % ceiling
    return needed, why


def needed_ratio(kind, name, colours, normal):
    if kind == ON_BACKGROUND_PAIR:
        return needed_on_background(name, colours, normal)
    return (LINK_FROM_TEXT if kind == FROM_TEXT_PAIR else FOCUS_CONTRAST), ""


def check_pairs(scheme, colours, normal, underlined):
    """Each pair's ratio against what it needs: (failures, lowest pair).
    `normal` is the set without more contrast for one with it, else None;
    with it, no pair may lose contrast against that set."""
    failures = []
    lowest = None
    for name, against, kind in PAIRS:
        if kind == FROM_TEXT_PAIR and underlined:
            continue  # the underline, not the colour, tells the link from the text
        ratio = contrast_ratio(colours[name], colours[against])
        needed, why = needed_ratio(kind, name, colours, normal)
        if normal is not None:
            before = contrast_ratio(normal[name], normal[against])
            if ratio < before - ROUNDING:
                failures.append("%s: %s %s against %s %s is %.3f:1, less than %.3f:1 "
                                "without more contrast" % (scheme, name, colours[name], against,
                                                           colours[against], ratio, before))
        if lowest is None or ratio < lowest[0]:
            lowest = (ratio, name, against)
        if ratio < needed:
            failures.append("%s: %s %s against %s %s is %.3f:1, needs %.3f:1%s" % (
                scheme, name, colours[name], against, colours[against], ratio, needed,
                " (%s)" % why if why else ""))
    return failures, lowest


def open_page(browser, page):
    """Attaches to Chromium's tab, loads the page and adds the probe link;
    returns the session and the node ids of body and the link."""
    session = open_tab(browser, page.as_uri())
    evaluate(browser, session, INSERT_PROBE)
    browser.call("DOM.enable", session=session)
    # Forcing pseudo-classes is part of the CSS domain, which must be on.
    browser.call("CSS.enable", session=session)
    root = browser.call("DOM.getDocument", session=session)["root"]["nodeId"]
    nodes = {}
    for name, selector in (("body", "body"), ("link", "#" + PROBE_ID)):
        nodes[name] = browser.call("DOM.querySelector", {"nodeId": root, "selector": selector},
                                   session)["nodeId"]
        if not nodes[name]:
            raise NotChecked("the page has no %s after loading" % selector)
    return session, nodes


def computed_style(browser, session, node, names):
    style = browser.call("CSS.getComputedStyleForNode", {"nodeId": node},
                         session)["computedStyle"]
    values = {entry["name"]: entry["value"] for entry in style}
    return {name: values.get(name, "") for name in names}


def force_states(browser, session, node, states):
    browser.call("CSS.forcePseudoState", {"nodeId": node, "forcedPseudoClasses": list(states)},
                 session)


def read_scheme(browser, session, nodes, colour_scheme, contrast):
    """The computed colour texts for one reader preference, as the page
    gives them, the focus ring's style and width, and whether an unvisited
    link is underlined."""
    browser.call("Emulation.setEmulatedMedia", {"media": "", "features": [
        {"name": "prefers-color-scheme", "value": colour_scheme},
        {"name": "prefers-contrast", "value": contrast}]}, session)
    body = computed_style(browser, session, nodes["body"], ("background-color", "color"))
    texts = {"background": body["background-color"], "text": body["color"]}
    ring = {}
    for name, forced in LINK_STATES:
        force_states(browser, session, nodes["link"], forced)
        style = computed_style(browser, session, nodes["link"],
                               ("color", "outline-color", "outline-style", "outline-width",
                                "text-decoration-line"))
        if name == "link":
            ring["underlined"] = "underline" in style["text-decoration-line"].split()
        if name == "focus":
            texts[name] = style["outline-color"]
            ring.update({"style": style["outline-style"], "width": style["outline-width"]})
        else:
            texts[name] = style["color"]
    force_states(browser, session, nodes["link"], ())
    return texts, ring


def resolve_colours(browser, session, texts):
    """Each computed colour text as "#rrggbb", or None with the reason when
    it is not an opaque colour."""
    resolved = {}
    others = []
    for text in texts:
        match = RGB_TEXT.match(text)
        if match:
            alpha = match.group(4)
            if alpha is not None and float(alpha) < 1:
                resolved[text] = (None, "translucent")
            else:
                resolved[text] = (hex_text(*(int(match.group(i)) for i in (1, 2, 3))), "")
        else:
            others.append(text)
    if others:
        pixels = painted_colours(browser, session, others)
        for text, (r, g, b, a) in zip(others, pixels):
            resolved[text] = (hex_text(r, g, b), "") if a == OPAQUE else (None, "not opaque")
    return resolved


# --- Expectations and the report ---------------------------------------------

def read_expected(path):
    try:
        with open(path) as file:
            expected = json.load(file)
    except (OSError, ValueError) as error:
        raise NotChecked("cannot read %s: %s" % (path, error)) from error
    for scheme, _, _ in EMULATIONS:
        colours = expected.get(scheme) if isinstance(expected, dict) else None
        if not isinstance(colours, dict):
            raise NotChecked("%s has no set %r" % (path, scheme))
        for name in COLOUR_NAMES:
            if not isinstance(colours.get(name), str) or not HEX_TEXT.match(colours[name]):
                raise NotChecked("%s: %s.%s is %r, not #rrggbb" % (
                    path, scheme, name, colours.get(name)))
            colours[name] = colours[name].lower()
    return expected


def describe(scheme, colours, ring, lowest):
    shown = "  ".join("%s %s" % (name, colours[name] or "?") for name in COLOUR_NAMES)
    ratio, name, against = lowest if lowest else (0, "?", "?")
    return "%-9s %s (%s %s)  lowest %.2f:1 %s/%s" % (
        scheme, shown, ring.get("width"), ring.get("style"), ratio, name, against)


def ring_drawn(ring):
    width = ring.get("width", "")
    return (ring.get("style") not in NO_OUTLINE_STYLES and width.endswith("px")
            and float(width[:-len("px")] or 0) > 0)


def compare(scheme, read, texts, expected, ring):
    """Every colour that is not the expected one, and a ring not drawn."""
    problems = []
    for name in COLOUR_NAMES:
        colour, why = read[name]
        if colour != expected[name]:
            hint = ""
            if (name == "visited" and read["visited"][0] == read["link"][0]
                    and expected["visited"] != expected["link"]):
                hint = "; forcing :visited changed nothing, so this Chromium may not honour it"
            problems.append("%s: %s is %s (%s%s), expected %s%s" % (
                scheme, name, colour or "no colour", texts[name], ", " + why if why else "",
                expected[name], hint))
    if not ring_drawn(ring):
        problems.append("%s: no focus ring on a focused link (outline %s %s)" % (
            scheme, ring.get("width"), ring.get("style")))
    return problems


def check_switches(sets, expected):
    """The sets must differ where the expected ones do: background first,
    as that is what a reader sees change; else the first colour that does."""
    problems = []
    notes = []
    for first, second in SWITCHES:
        differing = [n for n in COLOUR_NAMES if expected[first][n] != expected[second][n]]
        if not differing:
            notes.append("%s and %s are the same set, so the page cannot show the switch" % (
                first, second))
            continue
        name = differing[0]
        a, b = sets[first][name], sets[second][name]
        if a == b:
            problems.append("emulation did not switch: %s and %s both read %s %s" % (
                first, second, name, a))
        else:
            notes.append("%s/%s %s %s/%s" % (first, second, name, a, b))
    return problems, notes


def run(page, expected, chromium, timeout):
    started = time.monotonic()
    adopt_orphans()
    browser = DevToolsPipe(chromium, started + timeout, "schemes-in-browser")
    try:
        session, nodes = open_page(browser, page)
        raw = {}
        rings = {}
        for scheme, colour_scheme, contrast in EMULATIONS:
            raw[scheme], rings[scheme] = read_scheme(browser, session, nodes, colour_scheme,
                                                     contrast)
        resolved = resolve_colours(browser, session,
                                   {t for texts in raw.values() for t in texts.values()})
    except NotChecked as error:
        raise with_last_words(browser, error) from error
    finally:
        browser.close()

    problems = []
    sets = {}
    for scheme, _, contrast in EMULATIONS:
        read = {name: resolved[raw[scheme][name]] for name in COLOUR_NAMES}
        sets[scheme] = {name: read[name][0] for name in COLOUR_NAMES}
        problems += compare(scheme, read, raw[scheme], expected[scheme], rings[scheme])
        lowest = None
        # The sets without more contrast come first in EMULATIONS.
        normal = sets.get(WITHOUT_MORE.get(scheme)) if contrast == MORE_CONTRAST else None
        if all(sets[scheme].values()) and (normal is None or all(normal.values())):
            failures, lowest = check_pairs(scheme, sets[scheme], normal,
                                           rings[scheme].get("underlined", False)
                                           and contrast == MORE_CONTRAST)
            problems += failures
        print(describe(scheme, sets[scheme], rings[scheme], lowest))
    switch_problems, notes = check_switches(sets, expected)
    problems += switch_problems
    print("switches: " + "; ".join(notes))
    elapsed = time.monotonic() - started
    if problems:
        print("FAIL (%.1f s):" % elapsed)
        for problem in problems:
            print("  " + problem)
        return EXIT_WRONG
    print("ok: every colour as expected and every pair reaches its ratio (%.1f s)" % elapsed)
    return EXIT_PASS


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("expected", type=pathlib.Path)
    parser.add_argument("--chromium", default="chromium",
                        help="the browser to run (default: chromium)")
    parser.add_argument("--timeout", type=float, default=60.0, help="seconds for the whole check")
    args = parser.parse_args()

    def check(chromium):
        if not args.page.is_file():
            raise NotChecked("no page at %s" % args.page)
        return run(args.page.resolve(), read_expected(args.expected), chromium, args.timeout)

    return run_check(args.chromium, check)

if __name__ == "__main__":
    sys.exit(main())
