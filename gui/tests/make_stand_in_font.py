#!/usr/bin/env python3
"""Writes a stand-in for an installed "Tengwar Quenya": the project's own
font under that family name, so that the font test can check the branch
where the named font is present.

Usage: make_stand_in_font.py SOURCE.ttf OUTPUT.ttf
"""
import sys

from fontTools.ttLib import TTFont

FAMILY = "Tengwar Quenya"


def main(source, output):
    font = TTFont(source)
    names = {1: FAMILY, 3: FAMILY + " stand-in", 4: FAMILY, 6: FAMILY.replace(" ", "") + "-StandIn"}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:3])
