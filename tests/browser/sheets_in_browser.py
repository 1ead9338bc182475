#!/usr/bin/env python3
"""The page colours headless Chromium shows for each real style sheet and
page in a folder, in the light scheme and in the sheet's own dark scheme,
recorded, compared with the record, or compared with what the program reads.

    sheets_in_browser.py --record [--sheets DIR] [--expected FILE]
    sheets_in_browser.py --compare [--sheets DIR] [--expected FILE]
    sheets_in_browser.py --program HTMLPALLUX [--sheets DIR]
    sheets_in_browser.py --program-json CHECK.json [--expected FILE]

--record writes what Chromium shows now into the record (expected.json in
the folder); --compare shows it again and names every colour that moved
since; --program runs `HTMLPALLUX --check --json` on every fixture and names
every colour more than 1 off in any channel from what Chromium shows now;
--program-json compares such an output, saved, with the record, without a
browser.

A style sheet (*.css) is shown as a plain page: html > body > paragraphs, one
with a link, the sheet in a <style> element. A page (*.html) is shown as it
is; it must have a paragraph and a link. For each scheme:
  background  the pixel painted between the first two paragraphs; where the
              canvas takes an image or a gradient, which has no one colour,
              its fallback colour;
  text        the computed colour of the first paragraph;
  link, visited, active
              the computed colour of the first link, the state forced through
              DevTools (the page's own getComputedStyle hides :visited);
  focus       the outline colour with :focus and :focus-visible forced, where
              a rule of the page sets the outline, else null.
Each colour with transparency is painted over the background by the
browser's own canvas, so that the record holds what a reader sees.

The dark scheme is the one prefers-color-scheme: dark gives; where that
changes nothing, the first root switch that changes something
([data-theme=dark], [data-bs-theme=dark], [data-color-mode=dark], .dark on
html); where neither does, the sheet has none.

Exits 0 when everything agrees (or was recorded), 1 naming every difference,
2 when the check could not be made.
"""
import argparse
import base64
import json
import pathlib
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# No compiled copy of the shared module left in the source tree.
sys.dont_write_bytecode = True
from devtools_pipe import (  # noqa: E402  (after the line above on purpose)
    EXIT_PASS, EXIT_WRONG, DevToolsPipe, NotChecked,
    adopt_orphans, evaluate, hex_text, open_tab, run_check)

SHEETS = pathlib.Path(__file__).resolve().parent.parent / "sheets"
RECORD_NAME = "expected.json"
COLOUR_NAMES = ("background", "text", "link", "visited", "active", "focus")
VIEWPORT = {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False}
# Each colour may be this far off in each 0..255 channel.
CHANNEL_TOLERANCE = 1

# The plain page a style sheet is shown on.
PLAIN_PAGE = """<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Plain page</title>
<style>
%s
</style>
</head>
<body>
<p>The first paragraph of plain text, long enough to be read.</p>
<p>A second paragraph with <a href="https://example.invalid/never-visited">a link</a> in it.</p>
<p>The last paragraph.</p>
</body>
</html>
"""
END_OF_STYLE = "</style"

# Transitions would catch a colour halfway after a state or a scheme
# changes; switched off, every change shows at once. Nothing else is touched.
NO_TRANSITIONS = ("(() => { const s = document.createElement('style');"
                  " s.textContent = '*, *::before, *::after { transition: none !important;"
                  " animation: none !important; }';"
                  " document.head.append(s); })()")

# Where the paragraphs are, to find a pixel with nothing but background.
PARAGRAPH_BOXES = """Array.from(document.querySelectorAll('body p')).slice(0, 2).map(p => {
  const r = p.getBoundingClientRect();
  return [r.left, r.top, r.right, r.bottom];
})"""

# Each [under, over]: the colour `over` painted on an opaque `under` by the
# browser's canvas, [red, green, blue] 0..255, with the alpha `over` has
# alone.
COMPOSITE = """(pairs => {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 1;
  const pen = canvas.getContext('2d', {willReadFrequently: true});
  return pairs.map(([under, over]) => {
    pen.clearRect(0, 0, 1, 1);
    pen.fillStyle = over;
    pen.fillRect(0, 0, 1, 1);
    const alpha = pen.getImageData(0, 0, 1, 1).data[3];
    pen.fillStyle = under;
    pen.fillRect(0, 0, 1, 1);
    pen.fillStyle = over;
    pen.fillRect(0, 0, 1, 1);
    return [...Array.from(pen.getImageData(0, 0, 1, 1).data.slice(0, 3)), alpha];
  });
})(%s)"""
OPAQUE = 255
WHITE = "#ffffff"

LINK_STATES = (("link", ()), ("visited", ("visited",)), ("active", ("active",)))
# Keyboard focus: both match when a link is reached by Tab.
FOCUS_STATES = ("focus", "focus-visible")
OUTLINE_PROPERTIES = ("outline", "outline-color", "outline-style")
NO_OUTLINE_STYLES = ("none", "hidden")
# Where a matched rule comes from: the browser's own are not the page's.
BROWSER_ORIGINS = ("user-agent",)

DARK_MEDIA = "prefers-color-scheme: dark"
# Root switches, tried in turn where the dark preference changes nothing:
# (how it is written, attribute, value); a class where attribute is "class".
ROOT_SWITCHES = (
    ("[data-theme=dark]", "data-theme", "dark"),
    ("[data-bs-theme=dark]", "data-bs-theme", "dark"),
    ("[data-color-mode=dark]", "data-color-mode", "dark"),
    (".dark", "class", "dark"),
)


# --- One page in Chromium ---------------------------------------------------

class Page:
    """One fixture loaded in the tab, with the nodes its colours are read on."""

    def __init__(self, browser, path):
        self.browser = browser
        self.session = open_tab(browser, path.as_uri())
        self.call("Emulation.setDeviceMetricsOverride", VIEWPORT)
        evaluate(browser, self.session, NO_TRANSITIONS)
        self.call("DOM.enable")
        # Forcing pseudo-classes is part of the CSS domain, which must be on.
        self.call("CSS.enable")
        self.root_node = None
        self.find_nodes()

    def call(self, method, params=None):
        return self.browser.call(method, params, self.session)

    def find_nodes(self):
        document = self.call("DOM.getDocument")["root"]["nodeId"]
        self.nodes = {}
        for name, selector in (("root", "html"), ("body", "body"), ("text", "body p"),
                               ("link", "a[href]")):
            node = self.call("DOM.querySelector", {"nodeId": document, "selector": selector})
            if not node["nodeId"]:
                raise NotChecked("the page has no %s" % selector)
            self.nodes[name] = node["nodeId"]

    def emulate(self, colour_scheme):
        self.call("Emulation.setEmulatedMedia", {"media": "screen", "features": [
            {"name": "prefers-color-scheme", "value": colour_scheme}]})

    def set_root(self, attribute, value, on):
        script = ("document.documentElement.classList.toggle(%s, %s)"
                  % (json.dumps(value), "true" if on else "false")) if attribute == "class" else (
            "document.documentElement.%s(%s%s)" % (
                "setAttribute" if on else "removeAttribute", json.dumps(attribute),
                ", " + json.dumps(value) if on else ""))
        evaluate(self.browser, self.session, script)

    def computed(self, node, names):
        style = self.call("CSS.getComputedStyleForNode", {"nodeId": self.nodes[node]})
        values = {entry["name"]: entry["value"] for entry in style["computedStyle"]}
        return {name: values.get(name, "") for name in names}

    def force(self, states):
        self.call("CSS.forcePseudoState", {"nodeId": self.nodes["link"],
                                           "forcedPseudoClasses": list(states)})

    def page_sets_outline(self):
        """Whether a rule of the page (not the browser's own) sets the
        link's outline in the state now forced."""
        matched = self.call("CSS.getMatchedStylesForNode", {"nodeId": self.nodes["link"]})
        for entry in matched.get("matchedCSSRules", []):
            rule = entry["rule"]
            if rule.get("origin") in BROWSER_ORIGINS:
                continue
            if any(p["name"] in OUTLINE_PROPERTIES for p in rule["style"]["cssProperties"]):
                return True
        inline = matched.get("inlineStyle") or {}
        return any(p["name"] in OUTLINE_PROPERTIES for p in inline.get("cssProperties", []))

    def background_pixel(self):
        """The colour painted between the first two paragraphs, or just
        right of the first one's text where they touch."""
        boxes = evaluate(self.browser, self.session, PARAGRAPH_BOXES)
        left, top, right, bottom = boxes[0]
        if len(boxes) > 1 and boxes[1][1] - bottom >= 2:
            x, y = left + 1, (bottom + boxes[1][1]) / 2
        else:
            x, y = right - 1, top + 1
        shot = self.call("Page.captureScreenshot", {
            "format": "png", "clip": {"x": int(x), "y": int(y), "width": 1, "height": 1,
                                      "scale": 1}})
        return hex_text(*png_pixel(base64.b64decode(shot["data"])))

    def read_texts(self):
        """The colour texts of one scheme as computed, and the background:
        the pixel behind the text, and the colour and image of the element
        whose background the canvas takes (html, else body)."""
        names = ("background-color", "background-image")
        canvas = self.computed("root", names)
        canvas["from"] = "html"
        if transparent(canvas["background-color"]) and canvas["background-image"] == "none":
            canvas = self.computed("body", names)
            canvas["from"] = "body"
        canvas["painted"] = self.background_pixel()
        texts = {"text": self.computed("text", ("color",))["color"]}
        for name, states in LINK_STATES:
            self.force(states)
            texts[name] = self.computed("link", ("color",))["color"]
        self.force(FOCUS_STATES)
        outline = self.computed("link", ("outline-color", "outline-style"))
        texts["focus"] = (outline["outline-color"] if self.page_sets_outline()
                          and outline["outline-style"] not in NO_OUTLINE_STYLES else None)
        self.force(())
        return canvas, texts

    def resolve(self, canvas, texts):
        """Each colour of a scheme as the reader sees it: hex, the computed
        text, and whether it was painted over the background."""
        painted = canvas["painted"]
        has_image = canvas["background-image"] != "none"
        # An image or gradient has no one colour: its fallback colour stands
        # for it, over the white a canvas starts as.
        under = WHITE if has_image else painted
        names = [n for n in COLOUR_NAMES[1:] if texts[n] is not None]
        pairs = [[under, canvas["background-color"]]]
        colours = evaluate(self.browser, self.session, COMPOSITE % json.dumps(pairs))
        background = hex_text(*colours[0][:3]) if has_image else painted
        pairs = [[background, texts[n]] for n in names]
        colours = evaluate(self.browser, self.session, COMPOSITE % json.dumps(pairs))
        scheme = {"background": {
            "hex": background, "computed": canvas["background-color"], "from": canvas["from"],
            "image": canvas["background-image"] if has_image else None, "painted": painted}}
        for name, (r, g, b, alpha) in zip(names, colours):
            scheme[name] = {"hex": hex_text(r, g, b), "computed": texts[name],
                            "composited": alpha != OPAQUE}
        for name in COLOUR_NAMES[1:]:
            scheme.setdefault(name, None)
        return scheme

    def read_scheme(self):
        return self.resolve(*self.read_texts())


def transparent(text):
    return text in ("transparent", "rgba(0, 0, 0, 0)") or text.endswith(" / 0)")


def png_pixel(data):
    """The first pixel of an 8-bit RGB or RGBA PNG. A one-pixel image needs no
    unfiltering: every filter predicts zero for the first pixel of the first
    row."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise NotChecked("the screenshot is not a PNG")
    at, depth, kind, pixels = 8, None, None, b""
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if tag == b"IHDR":
            depth, kind = body[8], body[9]
        elif tag == b"IDAT":
            pixels += body
        at += 12 + length
    if depth != 8 or kind not in (2, 6):
        raise NotChecked("the screenshot is not 8-bit RGB (depth %s, colour type %s)"
                         % (depth, kind))
    row = zlib.decompress(pixels)
    return tuple(row[1:4])


def signature(scheme):
    return tuple(scheme[n]["hex"] if scheme[n] else None for n in COLOUR_NAMES)


def read_fixture(browser, path):
    """The light scheme and the dark one, with how the dark one was chosen."""
    page = Page(browser, path)
    page.emulate("light")
    light = page.read_scheme()
    page.emulate("dark")
    dark = page.read_scheme()
    if signature(dark) != signature(light):
        return {"light": light, "dark": dark, "switch": DARK_MEDIA}
    page.emulate("light")
    for written, attribute, value in ROOT_SWITCHES:
        page.set_root(attribute, value, True)
        dark = page.read_scheme()
        page.set_root(attribute, value, False)
        if signature(dark) != signature(light):
            return {"light": light, "dark": dark, "switch": written}
    return {"light": light, "dark": None, "switch": None}


def fixture_paths(folder):
    return sorted(p for p in folder.iterdir() if p.suffix in (".css", ".html"))


def page_for(path, workdir):
    """The page Chromium opens for a fixture: a page as it is, a sheet in
    the plain page."""
    if path.suffix == ".html":
        return path
    sheet = path.read_text(encoding="utf-8")
    if END_OF_STYLE in sheet.lower():
        raise NotChecked("%s holds %s, which would end its <style> element"
                         % (path.name, END_OF_STYLE))
    page = pathlib.Path(workdir) / (path.name + ".html")
    page.write_text(PLAIN_PAGE % sheet, encoding="utf-8")
    return page


def browser_readings(chromium, folder, timeout):
    """Every fixture's schemes as Chromium shows them, by file name."""
    started = time.monotonic()
    adopt_orphans()
    browser = DevToolsPipe(chromium, started + timeout, "sheets-in-browser")
    readings = {}
    try:
        version = browser.call("Browser.getVersion")["product"]
        with tempfile.TemporaryDirectory(prefix="sheets-in-browser-") as workdir:
            for path in fixture_paths(folder):
                try:
                    readings[path.name] = read_fixture(browser, page_for(path, workdir))
                except NotChecked as error:
                    raise NotChecked("%s: %s" % (path.name, error)) from error
    except NotChecked as error:
        tail = browser.log_tail()
        said = "\nChromium's last words:\n" + tail if tail else ""
        raise NotChecked(str(error) + said) from error
    finally:
        browser.close()
    return {"browser": version, "viewport": [VIEWPORT["width"], VIEWPORT["height"]],
            "sheets": readings}


# --- Comparing ----------------------------------------------------------------

def channels(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def off_by(a, b):
    return max(abs(x - y) for x, y in zip(channels(a), channels(b)))


def compare_scheme(where, want, got, said_by, wanted_by):
    """Every colour of `got` ({name: "#rrggbb" or None}) more than the
    tolerance off `want` (a scheme as the browser showed it); `said_by` and
    `wanted_by` name where each came from."""
    problems = []
    for name in COLOUR_NAMES:
        wanted = ("%s (%s)" % (want[name]["hex"], want[name]["computed"])
                  if want[name] else "none")
        have = got.get(name)
        if want[name] is None or have is None:
            differs = (want[name] is None) != (have is None)
        else:
            differs = off_by(want[name]["hex"], have) > CHANNEL_TOLERANCE
        if differs:
            problems.append("%s %s: %s %s; %s %s" % (
                where, name, said_by, have or "none", wanted_by, wanted))
    return problems


def hexes(scheme):
    return {n: scheme[n]["hex"] if scheme[n] else None for n in COLOUR_NAMES}


def compare_readings(want, got):
    """Differences between two sets of browser readings."""
    problems = []
    for name in sorted(set(want) | set(got)):
        if name not in want or name not in got:
            problems.append("%s: %s" % (name, "not recorded" if name not in want
                                        else "recorded but no longer there"))
            continue
        for scheme in ("light", "dark"):
            a, b = want[name][scheme], got[name][scheme]
            if (a is None) != (b is None):
                problems.append("%s %s: %s" % (name, scheme, "Chromium now shows none"
                                               if b is None else "Chromium now shows one, by "
                                               + got[name]["switch"]))
            elif a is not None:
                problems += compare_scheme("%s %s" % (name, scheme), a, hexes(b),
                                           "Chromium now shows", "recorded")
        if want[name]["switch"] != got[name]["switch"]:
            problems.append("%s: dark by %s, recorded by %s" % (
                name, got[name]["switch"], want[name]["switch"]))
    return problems


def program_entries(check):
    """The program's `--check --json` output as {file name: entry}."""
    entries = {}
    for entry in check.get("files", []):
        entries[pathlib.Path(entry["file"]).name] = entry
    return entries


def compare_program(want, check):
    """Differences between the browser's readings and the program's."""
    problems = []
    entries = program_entries(check)
    for name in sorted(want):
        entry = entries.get(name)
        if entry is None:
            problems.append("%s: the program said nothing about it" % name)
            continue
        if entry.get("status") != "ok":
            problems.append("%s: the program says %s: %s" % (
                name, entry.get("status"), entry.get("message")))
            continue
        schemes = {s["scheme"]: s for s in entry.get("schemes", [])}
        for scheme in ("light", "dark"):
            browser = want[name][scheme]
            program = schemes.get(scheme)
            if (browser is None) != (program is None):
                problems.append("%s %s: %s" % (
                    name, scheme, "the program reads none; Chromium shows one by "
                    + want[name]["switch"] if browser else
                    "the program reads one by %s; the browser shows none" % program.get("switch")))
                continue
            if browser is None:
                continue
            colours = program.get("colours", {})
            got = {n: (colours.get(n) or {}).get("hex") for n in COLOUR_NAMES}
            got = {n: h.lower() if h else None for n, h in got.items()}
            problems += compare_scheme("%s %s" % (name, scheme), browser, got,
                                       "the program reads", "Chromium shows")
    return problems


def run_program(program, folder):
    paths = [str(p) for p in fixture_paths(folder)]
    try:
        done = subprocess.run([program, "--check", "--json", *paths], capture_output=True,
                              timeout=120, check=False, stdin=subprocess.DEVNULL)
    except (OSError, subprocess.TimeoutExpired) as error:
        raise NotChecked("cannot run %s: %s" % (program, error)) from error
    try:
        return json.loads(done.stdout)
    except ValueError as error:
        raise NotChecked("%s --check --json gave no JSON (exit %d): %s" % (
            program, done.returncode, done.stderr.decode(errors="replace")[-400:])) from error


def read_json(path):
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError) as error:
        raise NotChecked("cannot read %s: %s" % (path, error)) from error


def report(problems, what, started):
    elapsed = time.monotonic() - started
    if problems:
        print("FAIL (%.1f s): %d difference(s) %s:" % (elapsed, len(problems), what))
        for problem in problems:
            print("  " + problem)
        return EXIT_WRONG
    print("ok: no colour more than %d off %s (%.1f s)" % (CHANNEL_TOLERANCE, what, elapsed))
    return EXIT_PASS


def describe(readings):
    for name, reading in readings["sheets"].items():
        for scheme in ("light", "dark"):
            colours = reading[scheme]
            if colours is None:
                continue
            shown = "  ".join("%s %s" % (n, colours[n]["hex"] if colours[n] else "-")
                              for n in COLOUR_NAMES)
            print("%-30s %-5s %s%s" % (name, scheme, shown, "  (%s)" % reading["switch"]
                                        if scheme == "dark" else ""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--record", action="store_true", help="write what Chromium shows now")
    mode.add_argument("--compare", action="store_true", help="compare Chromium with the record")
    mode.add_argument("--program", help="compare `PROGRAM --check --json` with Chromium")
    mode.add_argument("--program-json", type=pathlib.Path,
                      help="compare a saved --check --json output with the record")
    parser.add_argument("--sheets", type=pathlib.Path, default=SHEETS,
                        help="the fixtures' folder (default: %(default)s)")
    parser.add_argument("--expected", type=pathlib.Path,
                        help="the record (default: expected.json in the folder)")
    parser.add_argument("--chromium", default="chromium",
                        help="the browser to run (default: chromium)")
    parser.add_argument("--timeout", type=float, default=240.0,
                        help="seconds for the whole check")
    args = parser.parse_args()
    folder = args.sheets.resolve()
    record = args.expected or folder / RECORD_NAME
    started = time.monotonic()

    if args.program_json:
        return run_check(args.chromium, lambda _chromium: report(
            compare_program(read_json(record)["sheets"], read_json(args.program_json)),
            "between the saved output and the record", started))

    def check(chromium):
        if not folder.is_dir():
            raise NotChecked("no folder %s" % folder)
        readings = browser_readings(chromium, folder, args.timeout)
        describe(readings)
        if args.record:
            with open(record, "w", encoding="utf-8") as file:
                json.dump(readings, file, indent=1, sort_keys=True)
                file.write("\n")
            print("recorded %d fixtures in %s" % (len(readings["sheets"]), record))
            return EXIT_PASS
        if args.compare:
            return report(compare_readings(read_json(record)["sheets"], readings["sheets"]),
                          "between Chromium and the record", started)
        return report(compare_program(readings["sheets"], run_program(args.program, folder)),
                      "between the program and Chromium", started)

    return run_check(args.chromium, check)


if __name__ == "__main__":
    sys.exit(main())
