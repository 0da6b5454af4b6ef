#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Lumic Tengwar font for the web page: the TrueType font as WOFF2.

Usage: make_site_font.py FONT.ttf OUT.woff2

The page shows glyph text in the WOFF2 font (a fifth of the TrueType file);
its pictures are drawn from the TrueType file's outlines, which the page
reads only when a picture is asked for.
"""
import sys

from fontTools.ttLib import TTFont


def main():
    font = TTFont(sys.argv[1])
    font.flavor = "woff2"
    font.save(sys.argv[2])


if __name__ == "__main__":
    main()
