#!/usr/bin/python3
"""The help window as a screen reader reads it, through AT-SPI.

Usage: help_reading.py PROCESS_ID lines
       help_reading.py PROCESS_ID focus KEY...

lines: the topic pane is a read-only document with the Text interface, and
its text comes back line by line (LINE_START boundaries): lines that follow
one another, make up the whole text, and start with the topic's heading.
Prints the number of lines.

focus: presses the KEYs (xdotool) and waits until the last focus event is for
an item of the help's contents or index, not for the list around it; prints
the item's name. Exits 2 while the help window is not on the bus yet, 1 on
a failure, with what was seen.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_texts import program  # the program's application object, by its process


def find(node, wanted):
    stack = [node]
    while stack:
        at = stack.pop()
        try:
            if wanted(at):
                return at
            stack.extend(child for child in at if child is not None)
        except Exception:  # an object that goes while it is walked
            continue
    return None


def help_window(process_id):
    application = program(process_id)
    if application is None:
        return None
    for window in application:
        if window is not None and window.name.startswith("HTML Pallux Help"):
            return window
    return None


def lines(window):
    pane = find(window, lambda node: node.name == "Help topic")
    if pane is None:
        return 2, "no topic pane"
    role = pane.getRoleName()
    if role not in ("document frame", "document text", "document web", "text"):
        return 1, f"the topic pane is a {role}, not a document"
    if not pane.getState().contains(pyatspi.STATE_READ_ONLY):
        return 1, "the topic pane is not read-only"
    text = pane.queryText()
    whole = text.getText(0, -1)
    if not whole:
        return 2, "the topic is not shown yet"
    read, offset = [], 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if start != offset or end <= start:
            return 1, f"the line at {offset} runs from {start} to {end}"
        read.append(line)
        offset = end
    if "".join(read) != whole:
        return 1, f"the lines do not make up the text: {read!r}"
    if len(read) < 2 or read[0].strip() != window.name.split(" - ", 1)[-1]:
        return 1, f"not the topic's lines: {read[:3]!r}"
    return 0, f"{len(read)} lines"


def focus(keys):
    seen = []

    def on_focus(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        try:
            seen.append((event.source.getRoleName(), event.source.name))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused", "focus:")
    deadline = time.monotonic() + 20
    items = ("table cell", "tree item", "list item")

    def press():
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)
        return False

    def check():
        # Settled: an item was the last to take the focus, some time ago.
        if seen and seen[-1][0] in items and time.monotonic() - check.last_change > 1:
            pyatspi.Registry.stop()
            return False
        if len(seen) != check.count:
            check.count, check.last_change = len(seen), time.monotonic()
        if time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    check.count, check.last_change = 0, time.monotonic()
    GLib.timeout_add(300, press)
    GLib.timeout_add(100, check)
    pyatspi.Registry.start()
    if not seen or seen[-1][0] not in items or not seen[-1][1]:
        return 1, f"the focus did not end on a named item: {seen!r}"
    return 0, seen[-1][1]


def main():
    process_id, command = int(sys.argv[1]), sys.argv[2]
    window = help_window(process_id)
    if window is None:
        return 2
    status, said = lines(window) if command == "lines" else focus(sys.argv[3:])
    print(said, file=sys.stderr if status else sys.stdout)
    return status


if __name__ == "__main__":
    sys.exit(main())
