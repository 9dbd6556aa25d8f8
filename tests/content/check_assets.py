#!/usr/bin/python3
"""Checks that what the module's QML and JavaScript use has an asset.

  check_assets.py <content source folder> <generated assets folder>

- Font families named in the sources ("font.family: "X"", "family: "X"")
  must be families of the built fonts (or one of the platform's own
  monospaced families, listed below).
- Icon glyphs (private-use characters written as \\uXXXX or literally) must
  be drawn by the icon face the file uses: the solid face by default, or,
  when the file names other icon faces, by one of those.
- Every country code of the location tables and every literal
  "flags/<CC>.png" must have a flag picture.

Prints each problem and exits 1 when there is any.
"""

import os
import re
import sys

from fontTools.ttLib import TTFont

# Families the platform resolves itself (fontconfig's aliases); the HUD's
# "Inter" is left to fontconfig's choice on purpose.
PLATFORM_FAMILIES = {"Courier New", "Inter"}

ICON_FACES = {
    "fontAwesome": "Font-Awesome-Classic-Pro-Solid.otf",
    "fontAwesomeClassicRegular": "Font-Awesome-Classic-Pro-Regular.otf",
    "fontAwesomeBrandsRegular": "Font-Awesome-Classic-Brands-Regular.otf",
    "fontAwesomeCustomCorvane": "Font-Awesome-Custom-Corvane.otf",
}

FAMILY = re.compile(r'\bfamily\s*:\s*"([^"]+)"')
ESCAPED_GLYPH = re.compile(r"\\u([eEfF][0-9a-fA-F]{3})")
FACE_USE = re.compile(r"\bmain\.(fontAwesome\w*)\b")
FLAG_LITERAL = re.compile(r"flags/([A-Z]{2})\.png")
TABLE_CODE = re.compile(r'"([A-Z]{2})"\s*:')
COUNTRY_TABLE = re.compile(r"const (?:isoCountries|continentMap) = \{(.*?)\}", re.S)


def font_families(font):
    names = set()
    for record in font["name"].names:
        if record.nameID in (1, 16):
            names.add(record.toUnicode())
    return names


def sources(root):
    for folder, _, files in os.walk(root):
        if os.sep + "tools" in folder:
            continue
        for name in files:
            if name.endswith((".qml", ".js")):
                yield os.path.join(folder, name)


def glyphs_in(text):
    found = {int(code, 16) for code in ESCAPED_GLYPH.findall(text)}
    found |= {ord(ch) for ch in text if 0xE000 <= ord(ch) <= 0xF8FF}
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    content, generated = sys.argv[1:]
    fonts_dir = os.path.join(generated, "fonts")
    fonts = {name: TTFont(os.path.join(fonts_dir, name)) for name in sorted(os.listdir(fonts_dir))}
    families = set().union(*(font_families(font) for font in fonts.values()))
    cmaps = {name: set(font.getBestCmap()) for name, font in fonts.items()}
    flags = {name[:2] for name in os.listdir(os.path.join(generated, "assets", "images", "flags"))}

    problems = []
    for path in sources(content):
        with open(path, encoding="utf-8") as source:
            text = source.read()
        shown = os.path.relpath(path, content)
        for family in FAMILY.findall(text):
            if family not in families and family not in PLATFORM_FAMILIES:
                problems.append(f"{shown}: font family '{family}' has no font")
        faces = {ICON_FACES[use] for use in FACE_USE.findall(text) if use in ICON_FACES}
        faces = faces or {ICON_FACES["fontAwesome"]}
        for glyph in sorted(glyphs_in(text)):
            if not any(glyph in cmaps[face] for face in faces):
                problems.append(f"{shown}: icon U+{glyph:04X} is drawn by none of {sorted(faces)}")
        codes = set(FLAG_LITERAL.findall(text))
        for table in COUNTRY_TABLE.findall(text):
            codes |= set(TABLE_CODE.findall(table))
        for code in sorted(codes - flags):
            problems.append(f"{shown}: country code {code} has no flags/{code}.png")

    for problem in problems:
        print(problem)
    print(f"checked {len(list(sources(content)))} files against {len(fonts)} fonts and {len(flags)} flags")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
