#!/usr/bin/env python3
"""Writes the page's font: the characters the window and its messages can show, cut from a full
font, renamed and compressed as WOFF2, with the font's copyright and licence kept.

Usage: subset-font.py --font TTF --out WOFF2 --family NAME --text TEXT [--sources DIR_OR_FILE ...]

The characters are those of every string and character literal in the sources (the design's
captions and items, the message texts, the page's own texts), of --text (what the build configures
in, such as the program's title), and the digits and minus sign of the numbers the boxes show.
The copyright names its Reserved Font Names, which a modified font may not carry, so the subset
goes by --family. Debian's fonttools with brotli.
"""

import argparse
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# A literal in C++ or JavaScript: "..." or '...' with backslash escapes.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'')
ESCAPE = re.compile(r"\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|[0-7]{1,3}|.)")
SOURCE_SUFFIXES = {".cpp", ".h", ".js", ".in"}
# std::to_string of the counts and changes the boxes and axes show.
NUMBERS = "0123456789-"
# The names of the font itself: family, subfamily, unique ID, full name, PostScript name and the
# typographic family and subfamily.
FONT_NAME_IDS = {1, 3, 4, 6, 16, 17}


def unescape(literal):
    def one(match):
        code = match.group(1)
        if code[0] == "u" and len(code) > 1:
            return chr(int(code[1:], 16))
        # A byte, not a character: such literals are bytes the program looks for, never text.
        if code[0] in "x01234567":
            return ""
        return {"n": "\n", "t": "\t", "r": "\r"}.get(code, code)
    return ESCAPE.sub(one, literal)


def source_files(paths):
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            yield from sorted(p for p in path.rglob("*") if p.suffix in SOURCE_SUFFIXES)
        else:
            yield path


def characters(paths, text):
    """Every printable character of the sources' literals, of text and of the numbers shown."""
    found = set(text) | set(NUMBERS) | {" "}
    for path in source_files(paths):
        for match in LITERAL.finditer(path.read_text(encoding="utf-8")):
            found |= set(unescape(match.group(1) if match.group(1) is not None else match.group(2)))
    return "".join(sorted(c for c in found if c.isprintable()))


def rename(font, family):
    """Gives the font its own family name and keeps every other name (copyright, licence)."""
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: family, 3: "%s %s" % (family, style), 4: "%s %s" % (family, style),
             6: "%s-%s" % (family.replace(" ", ""), style.replace(" ", "")), 16: family, 17: style}
    for record in font["name"].names:
        if record.nameID in FONT_NAME_IDS:
            record.string = names[record.nameID]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--text", default="")
    parser.add_argument("--sources", nargs="*", default=[])
    options = parser.parse_args()

    wanted = characters(options.sources, options.text)
    subset_options = subset.Options()
    subset_options.flavor = "woff2"
    subset_options.name_IDs = ["*"]
    subset_options.name_languages = ["*"]
    subset_options.notdef_outline = True
    font = TTFont(options.font)
    subsetter = subset.Subsetter(subset_options)
    subsetter.populate(text=wanted)
    subsetter.subset(font)
    missing = [c for c in wanted if ord(c) not in font.getBestCmap()]
    if missing:
        sys.exit("subset-font.py: %s has no glyph for %r" % (options.font, "".join(missing)))
    rename(font, options.family)
    font.flavor = "woff2"
    font.save(options.out)
    print("subset-font.py: %d characters into %s" % (len(wanted), options.out))


if __name__ == "__main__":
    main()
