# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Cuts a font down to the characters of a text and printable ASCII, hinting and layout kept, and names
the copy anew: the font's licence lets a modified copy be given away only under another name.

Usage: subsetfont.py FONT TEXT_FILE FAMILY OUTPUT
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY_NAMES = (1, 16)
FULL_NAMES = (3, 4)
POSTSCRIPT_NAME = 6


def subset_font(font, text):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text + "".join(map(chr, range(0x20, 0x7F))))
    subsetter.subset(font)


def rename(font, family):
    names = font["name"]
    style = names.getDebugName(2)
    full = family if style == "Regular" else "%s %s" % (family, style)
    for record in names.names:
        if record.nameID in FAMILY_NAMES:
            record.string = family
        elif record.nameID in FULL_NAMES:
            record.string = full
        elif record.nameID == POSTSCRIPT_NAME:
            record.string = "%s-%s" % (family.replace(" ", ""), style.replace(" ", ""))


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, text_file, family, output = sys.argv[1:]
    font = TTFont(source)
    with open(text_file, encoding="utf-8") as f:
        subset_font(font, f.read())
    rename(font, family)
    font.save(output)


if __name__ == "__main__":
    main()
