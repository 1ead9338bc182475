#!/usr/bin/env python3
"""Checks the help sources before qhelpgenerator compiles them.

For each help folder (tagpal, fendrel):
  - every topic file is well-formed and its ids are unique;
  - every link, style sheet, contents entry and index keyword points at a file
    of the folder that the .qhp lists, and at an anchor that exists there;
  - no topic links or names an outside web address;
The context numbers the program opens are keyword ids ("context.N") in
tagpal.qhp; the tests check them against the compiled document.

Usage: check-help.py [HELP_DIR]   (default: the folder this script is in)
Exits 1 and lists the problems if there are any.
"""

import re
import sys
import xml.etree.ElementTree as ET
from html.parser import HTMLParser
from pathlib import Path

# A scheme and a host name: an address outside the help. The program's own
# placeholder addresses are written with the host in italics
# (http://<i>host</i>/...) and so do not match.
WEB_ADDRESS = re.compile(r"\b(?:https?|ftp)://[A-Za-z0-9]|\bwww\.[A-Za-z0-9]", re.I)


class Topic(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = []
        self.links = []  # (tag, attribute value)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for key in ("id", "name"):
            if key in attrs and not (key == "name" and tag != "a"):
                self.ids.append(attrs[key])
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "link" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "img" and "src" in attrs:
            self.links.append(attrs["src"])

    handle_startendtag = handle_starttag


def check_folder(folder, problems):
    name = folder.name
    qhp_path = folder / f"{name}.qhp"
    qhcp_path = folder / f"{name}.qhcp"

    def problem(where, text):
        problems.append(f"{name}/{where}: {text}")

    for path in (qhp_path, qhcp_path):
        if not path.is_file():
            problem(path.name, "missing")
            return
    try:
        qhp = ET.parse(qhp_path).getroot()
        qhcp = ET.parse(qhcp_path).getroot()
    except ET.ParseError as error:
        problem("project", f"not well-formed: {error}")
        return

    generated = [e.text for e in qhcp.iter("input")]
    if generated != [qhp_path.name]:
        problem(qhcp_path.name, f"generates {generated}, expected [{qhp_path.name}]")

    listed = [e.text for e in qhp.iter("file")]
    if len(set(listed)) != len(listed):
        problem(qhp_path.name, "a file is listed twice")
    listed = set(listed)

    topics = {}
    for file_name in sorted(listed):
        path = folder / file_name
        if not path.is_file():
            problem(qhp_path.name, f"lists {file_name}, which does not exist")
            continue
        if path.suffix != ".html":
            continue
        text = path.read_text(encoding="utf-8")
        try:
            ET.fromstring(text.replace("<!DOCTYPE html>", "", 1))
        except ET.ParseError as error:
            problem(file_name, f"not well-formed: {error}")
        topic = Topic()
        topic.feed(text)
        if len(set(topic.ids)) != len(topic.ids):
            problem(file_name, "an id is used twice")
        for match in WEB_ADDRESS.finditer(text):
            problem(file_name, f"outside web address near {text[match.start():match.start() + 30]!r}")
        topics[file_name] = topic

    for path in sorted(folder.glob("*.html")):
        if path.name not in listed:
            problem(qhp_path.name, f"does not list {path.name}")

    def resolve(where, ref):
        file_name, _, anchor = ref.partition("#")
        if ":" in file_name:
            problem(where, f"points outside the help: {ref}")
            return
        if file_name not in listed or not (folder / file_name).is_file():
            problem(where, f"points at {file_name}, which is not a listed, existing file")
            return
        if anchor and anchor not in topics.get(file_name, Topic()).ids:
            problem(where, f"points at #{anchor}, which {file_name} does not have")

    for file_name, topic in topics.items():
        for ref in topic.links:
            resolve(file_name, ref if not ref.startswith("#") else file_name + ref)
    for element in qhp.iter("section"):
        resolve(f"{qhp_path.name} contents '{element.get('title')}'", element.get("ref", ""))
    for element in qhp.iter("keyword"):
        resolve(f"{qhp_path.name} keyword '{element.get('name')}'", element.get("ref", ""))



def main():
    help_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    problems = []
    for name in ("tagpal", "fendrel"):
        check_folder(help_dir / name, problems)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} problem(s) in the help sources")
        return 1
    print("help sources OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
