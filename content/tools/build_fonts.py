#!/usr/bin/python3
"""Builds the module's ten font files from the unpacked npm font packages.

  build_fonts.py <ubuntu pkg dir> <unbounded pkg dir> <fontawesome pkg dir>
                 <icon-glyphs table> <output dir>

Text faces: the web packages split each weight into script subsets (WOFF);
the subsets of one weight are unwrapped and merged back into one TrueType
file. The extended display face is renamed to the families the interface
names. Icon faces: Font Awesome Free's TrueType files, renamed (the Free
licence reserves the original name for unmodified fonts) and completed with
the glyphs of the icon-glyphs table.
"""

import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SUBSETS = ["latin", "latin-ext", "cyrillic", "cyrillic-ext", "greek", "greek-ext", "vietnamese"]

# output file, package, weight, family, style, PostScript name
TEXT_FACES = [
    ("Ubuntu-Regular.ttf", "ubuntu", 400, None, None, None),
    ("Ubuntu-Light.ttf", "ubuntu", 300, None, None, None),
    ("Organetto-LightExt.ttf", "unbounded", 300, "Organetto Light Ext", "Regular", "Organetto-LightExt"),
    ("Organetto-RegularExt.ttf", "unbounded", 400, "Organetto Regular Ext", "Regular", "Organetto-RegularExt"),
    ("Organetto-BoldExt.ttf", "unbounded", 700, "Organetto Bold Ext", "Regular", "Organetto-BoldExt"),
    ("Organetto-UltraBoldExt.ttf", "unbounded", 800, "Organetto UltraBold Ext", "Regular", "Organetto-UltraBoldExt"),
]

# face key, output file, source file in the package's webfonts/, family
ICON_FACES = [
    ("solid", "Font-Awesome-Classic-Pro-Solid.otf", "fa-solid-900.ttf", "Corvane Icons Solid"),
    ("regular", "Font-Awesome-Classic-Pro-Regular.otf", "fa-regular-400.ttf", "Corvane Icons Regular"),
    ("brands", "Font-Awesome-Classic-Brands-Regular.otf", "fa-brands-400.ttf", "Corvane Icons Brands"),
    # The custom face starts from the solid one: it carries the product's own
    # pictures on top of the common set.
    ("custom", "Font-Awesome-Custom-Corvane.otf", "fa-solid-900.ttf", "Corvane Icons Custom"),
]


def rename(font, family, style, postscript, postscript_alias=False):
    """Replaces every family-related name record."""
    name = font["name"]
    full = family if style == "Regular" else f"{family} {style}"
    for record_id in (16, 17, 21, 22):
        name.removeNames(nameID=record_id)
    values = {1: family, 2: style, 3: f"Corvane:{postscript}", 4: full, 6: postscript}
    for record_id, value in values.items():
        name.removeNames(nameID=record_id)
        name.setName(value, record_id, 3, 1, 0x409)
        name.setName(value, record_id, 1, 0, 0)
    if postscript_alias:
        # A second family name so that the display face is also found by its
        # PostScript-style name, which some texts use as their family.
        name.setName(family, 16, 3, 1, 0x409)
        name.setName(postscript, 16, 3, 1, 0x407)


def build_text_face(packages, out_dir, spec):
    out, package, weight, family, style, postscript = spec
    pieces = []
    with tempfile.TemporaryDirectory() as tmp:
        for subset in SUBSETS:
            woff = os.path.join(packages[package], "files", f"{package}-{subset}-{weight}-normal.woff")
            if not os.path.exists(woff):
                continue
            font = TTFont(woff)
            font.flavor = None
            path = os.path.join(tmp, f"{subset}.ttf")
            font.save(path)
            pieces.append(path)
        if not pieces:
            sys.exit(f"build_fonts: no {package} files of weight {weight}")
        merged = Merger().merge(pieces)
    if family:
        rename(merged, family, style, postscript, postscript_alias=True)
    elif merged["OS/2"].usWeightClass != 400:
        # The light text face names itself "Ubuntu Light" only; its
        # typographic family makes it the light weight of "Ubuntu".
        merged["name"].setName("Ubuntu", 16, 3, 1, 0x409)
        merged["name"].setName("Light", 17, 3, 1, 0x409)
    merged.save(os.path.join(out_dir, out))


def read_glyph_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) == 3 and words[2] == "draw":
                rows.append((words[0], int(words[1], 16), None, None))
            elif len(words) == 5 and words[2] == "copy":
                rows.append((words[0], int(words[1], 16), words[3], int(words[4], 16)))
            else:
                sys.exit(f"build_fonts: {path}:{number}: cannot read '{line.strip()}'")
    return rows


def placeholder_glyph(font):
    """A framed square crossed by a diagonal, in the em box of the font."""
    em = font["head"].unitsPerEm
    m, w = em // 8, em // 16
    pen = TTGlyphPen(None)
    for contour in (
        [(m, m), (m, em - m), (em - m, em - m), (em - m, m)],  # outer, clockwise
        [(m + w, m + w), (em - m - w, m + w), (em - m - w, em - m - w), (m + w, em - m - w)],  # hole
        [(m + w, m + 2 * w), (em - m - 2 * w, em - m - w), (em - m - w, em - m - w), (em - m - w, em - m - 2 * w),
         (m + 2 * w, m + w), (m + w, m + w)],
    ):
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph(), em


def add_glyph(font, code_point, glyph, advance):
    name = f"uni{code_point:04X}.corvane"
    font["glyf"][name] = glyph
    glyph.recalcBounds(font["glyf"])
    font["hmtx"][name] = (advance, getattr(glyph, "xMin", 0))
    order = font.getGlyphOrder()
    if name not in order:
        font.setGlyphOrder(order + [name])
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[code_point] = name


def copy_glyph(source, source_code_point):
    glyph_name = source.getBestCmap().get(source_code_point)
    if glyph_name is None:
        sys.exit(f"build_fonts: the source face lacks U+{source_code_point:04X}")
    glyph = source["glyf"][glyph_name]
    if glyph.isComposite():
        sys.exit(f"build_fonts: U+{source_code_point:04X} is a composite glyph")
    copy = type(glyph)()
    copy.__dict__.update(glyph.__dict__)
    return copy, source["hmtx"][glyph_name][0]


def build_icon_faces(fa_dir, table_path, out_dir):
    sources = {key: TTFont(os.path.join(fa_dir, "webfonts", src)) for key, _, src, _ in ICON_FACES}
    originals = {key: TTFont(os.path.join(fa_dir, "webfonts", src)) for key, _, src, _ in ICON_FACES}
    for face, code_point, from_face, from_code_point in read_glyph_table(table_path):
        if face not in sources:
            sys.exit(f"build_fonts: unknown face '{face}'")
        font = sources[face]
        if code_point in font.getBestCmap():
            sys.exit(f"build_fonts: {face} already draws U+{code_point:04X}; drop its line")
        if from_face is None:
            glyph, advance = placeholder_glyph(font)
        else:
            glyph, advance = copy_glyph(originals[from_face], from_code_point)
        add_glyph(font, code_point, glyph, advance)
    for key, out, _, family in ICON_FACES:
        font = sources[key]
        postscript = family.replace(" ", "")
        rename(font, family, "Regular", postscript)
        font.save(os.path.join(out_dir, out))


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    ubuntu, unbounded, fontawesome, table, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    packages = {"ubuntu": ubuntu, "unbounded": unbounded}
    for spec in TEXT_FACES:
        build_text_face(packages, out_dir, spec)
    build_icon_faces(fontawesome, table, out_dir)


if __name__ == "__main__":
    main()
