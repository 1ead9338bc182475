#!/usr/bin/env python3
"""The shipped translations are complete and keep what the program relies on.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...

Each .ts file is read as shipped (lrelease leaves out unfinished and
vanished messages), then brought up to date with the sources on a scratch copy, as
`update_translations` would: a text added to the sources and not translated
comes in unfinished, a text gone from the sources stays behind as vanished,
and either fails the check. Every translation must also keep its source's
%1-style arguments and %n, have exactly one access key where the source has
one (and none where it has none), and keep its HTML tags.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ARGUMENT = re.compile(r"%(?:\d+|n)")
TAG = re.compile(r"</?[A-Za-z][^>]*>")


def access_keys(text):
    """The access-key markers of a caption: '&' before a character, '&&' is a literal."""
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def problems_of(message):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    kind = translation.get("type")
    if kind in ("unfinished", "vanished", "obsolete"):
        return [f"{kind}: {source!r}"]
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.findall("numerusform")]
    else:
        forms = [translation.text or ""]
    found = []
    for form in forms:
        if not form.strip():
            found.append(f"empty translation: {source!r}")
            continue
        if sorted(ARGUMENT.findall(form)) != sorted(ARGUMENT.findall(source)):
            found.append(f"arguments differ: {source!r} -> {form!r}")
        if access_keys(form) != access_keys(source):
            found.append(f"access keys differ: {source!r} -> {form!r}")
        if sorted(TAG.findall(form)) != sorted(TAG.findall(source)):
            found.append(f"HTML tags differ: {source!r} -> {form!r}")
    return found


def main():
    lupdate, source_dir, *ts_files = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in map(Path, ts_files):
            copy = Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            subprocess.run(
                [lupdate, "-silent", "-locations", "none", "-I", f"{source_dir}/src",
                 f"{source_dir}/src/gui", f"{source_dir}/src/core/check/CheckReport.cpp",
                 f"{source_dir}/src/cli/CommandLine.cpp", "-ts", str(copy)],
                check=True)
            # The shipped file as lrelease reads it, then as the sources want it.
            for checked, label in ((ts, ts.name), (copy, f"{ts.name} against the sources")):
                messages = ET.parse(checked).getroot().iter("message")
                failures += [f"{label}: {p}" for m in messages for p in problems_of(m)]
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} problems; translate them in the .ts files "
              "(cmake --build build --target update_translations first)")
        return 1
    print(f"{len(ts_files)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
