#!/usr/bin/env python3
"""The AppStream file's screenshots are the pictures in the repository: each
image address is the homepage's raw view of a file that exists, its stated
size is the picture's own, and each has a caption. A picture renamed, removed
or taken again at another size without the metadata following fails here."""
import struct
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

root = Path(sys.argv[1])
metainfo = ET.parse(root / "dist" / "org.htmlpallux.HtmlPallux.metainfo.xml").getroot()
homepage = metainfo.find("url[@type='homepage']").text.rstrip("/")
raw = f"{homepage}/raw/main/"

def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", head[16:24])

faults = []
screenshots = metainfo.findall("screenshots/screenshot")
if [s.get("type") for s in screenshots].count("default") != 1:
    faults.append("exactly one screenshot must be the default")
for shot in screenshots:
    image = shot.find("image")
    url = image.text.strip()
    if not (shot.findtext("caption") or "").strip():
        faults.append(f"{url}: no caption")
    if not url.startswith(raw):
        faults.append(f"{url}: not under {raw}")
        continue
    path = root / url[len(raw):]
    try:
        width, height = png_size(path)
    except (OSError, ValueError) as error:
        faults.append(f"{url}: {error}")
        continue
    stated = (int(image.get("width", 0)), int(image.get("height", 0)))
    if stated != (width, height):
        faults.append(f"{url}: stated {stated[0]}x{stated[1]}, the picture is {width}x{height}")

for fault in faults:
    print(f"FAIL: {fault}", file=sys.stderr)
if faults or not screenshots:
    sys.exit(1)
print(f"{len(screenshots)} screenshots, each a captioned picture in the repository")
