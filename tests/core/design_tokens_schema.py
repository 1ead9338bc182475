#!/usr/bin/env python3
"""Checks the design tokens the program writes against the schema of a colour
token file: runs the printer given as the first argument, and validates each
document it prints against the schema given as the second.

The schema itself is first shown to turn away tokens that break it, so that a
schema loosened by mistake cannot let every output pass."""

import copy
import json
import subprocess
import sys

import jsonschema

END = "%%"


def documents(printer):
    out = subprocess.run([printer], check=True, capture_output=True, text=True).stdout
    texts = [t.strip() for t in out.split("\n" + END + "\n") if t.strip()]
    if not texts:
        sys.exit("the printer printed no documents")
    return [json.loads(t) for t in texts]


def spoiled(document):
    """Copies of a document, each broken in one way the schema must catch."""

    def changed(change):
        broken = copy.deepcopy(document)
        change(broken["page"]["light"])
        return broken

    def set_value(key, value):
        return lambda scheme: scheme["text"]["$value"].__setitem__(key, value)

    return {
        "a component above 1": changed(set_value("components", [1.5, 0, 0])),
        "two components": changed(set_value("components", [1, 0])),
        "a component that is text": changed(set_value("components", [1, "0", 0])),
        "a hex of five digits": changed(set_value("hex", "#12345")),
        "an unknown colour space": changed(set_value("colorSpace", "rgb")),
        "another type": changed(lambda s: s["link"].__setitem__("$type", "dimension")),
        "no focus token": changed(lambda s: s.pop("focus")),
        "a token too many": changed(lambda s: s.__setitem__("shadow", s["text"])),
    }


def main():
    printer, schema_file = sys.argv[1], sys.argv[2]
    with open(schema_file, encoding="utf-8") as f:
        schema = json.load(f)
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)

    failures = []
    docs = documents(printer)
    for number, document in enumerate(docs, 1):
        for error in validator.iter_errors(document):
            failures.append(f"document {number}: {error.message} at {list(error.absolute_path)}")
    for name, broken in spoiled(docs[0]).items():
        if validator.is_valid(broken):
            failures.append(f"the schema lets through {name}")

    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"{len(docs)} documents valid; the schema turns away each spoiled copy")
    return 0


if __name__ == "__main__":
    sys.exit(main())
