#!/usr/bin/env python3
"""Regenerates the normalisation tables of src/text/ChuanHoaDuLieu.cc from Python's unicodedata.

Eight tables: the full canonical decomposition of every code point that has one (Hangul
syllables excepted: the code decomposes them by arithmetic), the canonical combining class of
every code point whose class is not 0, every combining mark (general category Mn, Mc, Me;
DoRong.cc's zero-width table leaves out the spacing marks, Mc), the simple lowercase mapping,
the letter without marks of each Latin code point (a look-up for the Vietnamese letters), the
spaces (Zs) and the default-ignorable code points, which a name can hold unseen.
unicodedata has no Default_Ignorable_Code_Point: it is derived here as DerivedCoreProperties.txt
defines it, from the general category Cf and three lists of PropList.txt 14.0 typed below. The data is pinned to Unicode
14.0, the version of the display-width table (gen_do_rong.VERSION): the script refuses to run on
a Python whose unicodedata has another one. The tables are written between the BEGIN/END
GENERATED lines of the source file, in place.
Usage: python3.11 tools/gen_chuan_hoa.py
"""

import pathlib
import re
import sys
import unicodedata

from gen_do_rong import VERSION, ranges, require_version, rows

SOURCE = pathlib.Path(__file__).resolve().parent.parent / "src" / "text" / "ChuanHoaDuLieu.cc"
HANGUL_FIRST, HANGUL_LAST = 0xAC00, 0xD7A3


def code_points():
    return (cp for cp in range(0x110000) if not 0xD800 <= cp <= 0xDFFF)


def decompositions():
    """(code point, its full canonical decomposition) for each that has one, and the flat list
    of all decompositions' code points, each decomposition at its offset."""
    entries, flat = [], []
    for cp in code_points():
        if HANGUL_FIRST <= cp <= HANGUL_LAST:
            continue
        nfd = unicodedata.normalize("NFD", chr(cp))
        if nfd == chr(cp):
            continue
        entries.append((cp, len(flat), len(nfd)))
        flat.extend(ord(c) for c in nfd)
    return entries, flat


def class_ranges():
    out = []
    for cp in code_points():
        ccc = unicodedata.combining(chr(cp))
        if not ccc:
            continue
        if out and out[-1][1] == cp - 1 and out[-1][2] == ccc:
            out[-1][1] = cp
        else:
            out.append([cp, cp, ccc])
    return out


# From PropList.txt of Unicode 14.0, which unicodedata does not carry.
OTHER_DEFAULT_IGNORABLE = [(0x034F, 0x034F), (0x115F, 0x1160), (0x17B4, 0x17B5), (0x2065, 0x2065),
                           (0x3164, 0x3164), (0xFFA0, 0xFFA0), (0xFFF0, 0xFFF8), (0xE0000, 0xE0000),
                           (0xE0002, 0xE001F), (0xE0080, 0xE00FF), (0xE01F0, 0xE0FFF)]
VARIATION_SELECTOR = [(0x180B, 0x180D), (0x180F, 0x180F), (0xFE00, 0xFE0F), (0xE0100, 0xE01EF)]
PREPENDED_CONCATENATION_MARK = [(0x0600, 0x0605), (0x06DD, 0x06DD), (0x070F, 0x070F),
                                (0x0890, 0x0891), (0x08E2, 0x08E2), (0x110BD, 0x110BD),
                                (0x110CD, 0x110CD)]


def within(cp, rs):
    return any(lo <= cp <= hi for lo, hi in rs)


def default_ignorable(cp):
    """Default_Ignorable_Code_Point as DerivedCoreProperties.txt derives it: Other_DICP, Cf and
    Variation_Selector, less White_Space (no Cf is), U+FFF9..U+FFFB, U+13430..U+13438 and the
    Prepended_Concatenation_Marks."""
    if within(cp, [(0xFFF9, 0xFFFB), (0x13430, 0x13438)] + PREPENDED_CONCATENATION_MARK):
        return False
    return (within(cp, OTHER_DEFAULT_IGNORABLE + VARIATION_SELECTOR)
            or unicodedata.category(chr(cp)) == "Cf")


def lowercase_ranges():
    """[first, last, step, delta]: each code point first, first + step, ... up to last maps to
    itself plus delta. Simple mappings only: a code point whose lowercase is several is left."""
    out = []
    for cp in code_points():
        low = chr(cp).lower()
        if len(low) != 1 or low == chr(cp):
            continue
        delta = ord(low) - cp
        if out and out[-1][3] == delta and cp - out[-1][1] in (1, 2) and (
                out[-1][0] == out[-1][1] or cp - out[-1][1] == out[-1][2]):
            out[-1][2] = cp - out[-1][1]
            out[-1][1] = cp
        else:
            out.append([cp, cp, 1, delta])
    return out


# Latin-1 Supplement to Latin Extended-B, and Latin Extended Additional: every precomposed
# Vietnamese letter.
LATIN_FIRST, LATIN_LAST = 0x00C0, 0x024F
LATIN_MORE_FIRST, LATIN_MORE_LAST = 0x1E00, 0x1EFF


def latin_base(cp):
    """The lowercase of the first code point of the canonical decomposition: the letter without
    its marks. In these ranges each decomposition has one starter, first."""
    first = unicodedata.normalize("NFD", chr(cp))[0]
    assert all(unicodedata.combining(c) or unicodedata.category(c)[0] == "M"
               for c in unicodedata.normalize("NFD", chr(cp))[1:])
    low = first.lower()
    return ord(low if len(low) == 1 else first)


def main():
    require_version()
    entries, flat = decompositions()
    classes = class_ranges()
    marks = ranges(lambda cp: unicodedata.category(chr(cp))[0] == "M")
    lower = lowercase_ranges()
    spaces = ranges(lambda cp: unicodedata.category(chr(cp)) == "Zs")
    ignorable = ranges(default_ignorable)
    latin = [latin_base(cp) for cp in range(LATIN_FIRST, LATIN_LAST + 1)]
    latin_more = [latin_base(cp) for cp in range(LATIN_MORE_FIRST, LATIN_MORE_LAST + 1)]
    block = "\n".join([
        f"// BEGIN GENERATED by tools/gen_chuan_hoa.py from Unicode {VERSION}; do not edit by hand.",
        rows("char32_t kThanhPhan[]",
             "The code points of every decomposition, one after another.",
             [f"0x{c:04X}" for c in flat]),
        rows("PhanTach kPhanTach[]",
             "Code point, where its full canonical decomposition starts in kThanhPhan, its length.",
             [f"{{0x{cp:04X}, {at}, {n}}}" for cp, at, n in entries]),
        rows("KhoangLop kLopKetHop[]",
             "Ranges of code points with the same canonical combining class, 0 left out.",
             [f"{{0x{lo:04X}, 0x{hi:04X}, {c}}}" for lo, hi, c in classes]),
        rows("Khoang kDauKetHop[]",
             "Every combining mark (general category Mn, Mc, Me).",
             [f"{{0x{lo:04X}, 0x{hi:04X}}}" for lo, hi in marks]),
        rows("ChuThuong kChuThuong[]",
             "First, last, step, delta: the simple lowercase of each code point of the range.",
             [f"{{0x{lo:04X}, 0x{hi:04X}, {st}, {d}}}" for lo, hi, st, d in lower]),
        rows("char16_t kChuLatin[]",
             f"U+{LATIN_FIRST:04X} to U+{LATIN_LAST:04X}: each one's letter without marks, in "
             "lowercase.", [f"0x{c:04X}" for c in latin]),
        rows("char16_t kChuLatinMoRong[]",
             f"U+{LATIN_MORE_FIRST:04X} to U+{LATIN_MORE_LAST:04X}: the same.",
             [f"0x{c:04X}" for c in latin_more]),
        rows("Khoang kDauCachUnicode[]", "Every space (general category Zs).",
             [f"{{0x{lo:04X}, 0x{hi:04X}}}" for lo, hi in spaces]),
        rows("Khoang kKyTuAn[]", "Every default-ignorable code point.",
             [f"{{0x{lo:04X}, 0x{hi:04X}}}" for lo, hi in ignorable]),
        "// END GENERATED",
    ])
    text = SOURCE.read_text(encoding="utf-8")
    new, n = re.subn(r"// BEGIN GENERATED.*?// END GENERATED", lambda _: block, text, flags=re.S)
    if n != 1:
        sys.exit(f"{SOURCE}: expected one BEGIN/END GENERATED block, found {n}")
    SOURCE.write_text(new, encoding="utf-8")
    print(f"{SOURCE.name}: {len(entries)} decompositions ({len(flat)} code points), "
          f"{len(classes)} class ranges, {len(marks)} mark ranges, {len(lower)} lowercase "
          f"ranges, {len(spaces)} space ranges, {len(ignorable)} default-ignorable ranges")


if __name__ == "__main__":
    main()
