#!/usr/bin/python3
"""Waits until the running program shows every given text, read through AT-SPI.

Usage: atspi_texts.py PROCESS_ID [--within] TEXT...

Walks the accessible tree of the program with that process id (its windows,
menus, labels, buttons) and looks for each TEXT among the names of its
objects, as a screen reader would read them; with --within, each TEXT is
part of one name (a line of a message box's text). Exits 0 when all are
there, 1 with the missing ones (and what was read) after 30 seconds.
"""
import sys
import time

import pyatspi


def names_of(application):
    names = set()
    stack = [application]
    while stack:
        node = stack.pop()
        try:
            if node.name:
                names.add(node.name)
            stack.extend(child for child in node if child is not None)
        except Exception:  # a window that goes while it is walked
            continue
    return names


def program(process_id):
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and application.get_process_id() == process_id:
                return application
        except Exception:
            continue
    return None


def main():
    process_id, wanted = int(sys.argv[1]), sys.argv[2:]
    within = wanted[:1] == ["--within"]
    if within:
        wanted = wanted[1:]

    def shown(text, names):
        return any(text in name for name in names) if within else text in names

    deadline = time.monotonic() + 30
    missing, names = wanted, set()
    while time.monotonic() < deadline:
        application = program(process_id)
        if application is not None:
            names = names_of(application)
            missing = [text for text in wanted if not shown(text, names)]
            if not missing:
                return 0
        time.sleep(0.2)
    print("not shown:", missing, file=sys.stderr)
    print("read:", sorted(names), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
