#!/usr/bin/python3
"""Writes resources/web/fonts.css: the pages' typeface embedded as WOFF2 data.

The hall may have no internet and the local server serves no font files, so the faces travel
inside a style sheet. Run once after changing the faces or the character ranges:

    apt-get install fonts-roboto-unhinted python3-fonttools python3-brotli
    /usr/bin/python3 tests/web/tools/make_fonts_css.py [font folder]
"""
import base64
import io
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONT_DIR = pathlib.Path(sys.argv[1] if len(sys.argv) > 1
                        else "/usr/share/fonts/truetype/roboto/unhinted")
OUT = pathlib.Path(__file__).resolve().parents[3] / "resources" / "web" / "fonts.css"

FACES = [("RobotoCondensed-Regular.ttf", 400), ("RobotoCondensed-Medium.ttf", 500),
         ("RobotoCondensed-Bold.ttf", 700)]

# Latin with its extensions and the punctuation the pages use (dashes, middle
# dot, ellipsis, arrows, minus); anything else falls back to the system fonts.
RANGES = "U+0000-024F,U+2000-206F,U+20AC,U+2122,U+2190-2193,U+2212"


def unicodes():
    result = []
    for part in RANGES.split(","):
        bounds = part[2:].split("-")
        low = int(bounds[0], 16)
        high = int(bounds[-1], 16)
        result.extend(range(low, high + 1))
    return result


def woff2(path):
    font = TTFont(path)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga", "tnum", "lnum", "case"]
    options.name_IDs = [0, 1, 2, 3, 4, 6, 13, 14]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes())
    subsetter.subset(font)
    buffer = io.BytesIO()
    font.flavor = "woff2"
    font.save(buffer)
    return buffer.getvalue()


def main():
    lines = [
        "/* Roboto Condensed, Copyright 2015 Google Inc., Apache License 2.0",
        "   (see LICENSE-RobotoCondensed.txt). Subset and embedded by",
        "   tests/web/tools/make_fonts_css.py; do not edit by hand. */",
    ]
    for name, weight in FACES:
        data = base64.b64encode(woff2(FONT_DIR / name)).decode("ascii")
        lines.append("@font-face {")
        lines.append("  font-family: \"Velmora Condensed\";")
        lines.append("  font-style: normal;")
        lines.append(f"  font-weight: {weight};")
        lines.append("  font-display: block;")
        lines.append(f"  unicode-range: {RANGES};")
        lines.append(f"  src: url(data:font/woff2;base64,{data}) format(\"woff2\");")
        lines.append("}")
    OUT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{OUT}: {OUT.stat().st_size} bytes")


if __name__ == "__main__":
    main()
