# SPDX-License-Identifier: MIT
"""Checks of the committed Lumic Tengwar font (font/LumicTengwar.ttf).

Run from anywhere with Debian's Python: /usr/bin/python3 -m unittest test_font
(in this folder), or through CTest.
"""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

FONT_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = os.path.join(FONT_DIR, "LumicTengwar.ttf")
GENERATOR = os.path.join(FONT_DIR, "generate_font.py")

X_HEIGHT = 890

NUMERALS = [0x8C, 0xBF, 0xC0, 0xC1, 0xC2, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97]
REQUIRED = ([0x20] + list(range(33, 127)) + NUMERALS + list(range(0xF0, 0xFA))
            + [0xCC, 0xCD, 0xCE, 0xCF, 0xFA, 0xFB])

# Bases of the four sign positions: two-bow letter, one-bow letter, narrow
# letter, carrier.
POS_BASE = {1: "2", 2: "1", 3: "8", 4: "`"}

# Zero-width signs above: code -> position of the letter it is drawn for.
SIGNS_ABOVE = {}
for _codes in ("#EDC", "$RFV", "%TGB", "^YHN", "&UJM"):
    for _pos, _ch in enumerate(_codes, 1):
        SIGNS_ABOVE[ord(_ch)] = _pos
SIGNS_ABOVE.update({ord("{"): 1, ord("["): 2, ord("}"): 1, ord("]"): 2,
                    ord("L"): 2, ord("O"): 2, ord("P"): 4})

# Zero-width marks below: code -> position.
MARKS_BELOW = {ord("?"): 2, ord('"'): 1, ord("'"): 2, ord(":"): 1, ord(";"): 2,
               ord("/"): 4, ord("0"): 2, ord("p"): 4, ord("|"): 1, ord("\\"): 2,
               0xCC: 1, 0xCD: 2, 0xCE: 3, 0xCF: 4}

# The 32 letters of the grid: code, stem kind, column.
GRID = []
for _row, _kind in zip(["1qaz", "2wsx", "3edc", "4rfv", "5tgb", "6yhn", "!QAZ", "@WSX"],
                       ["desc", "desc", "raised", "raised", "short", "short", "ext", "ext"]):
    for _col, _ch in zip(["I", "II", "III", "IV"], _row):
        GRID.append((ord(_ch), _kind, _col))
ONE_BOW_ROWS = "1qaz3edc6yhn!QAZ"
TWO_BOW_ROWS = "2wsx4rfv5tgb@WSX"


def char_of(code):
    try:
        return bytes([code]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(code)


class FontCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(FONT)
        cls.cmap = cls.font.getBestCmap()
        cls.glyphs = cls.font.getGlyphSet()

    def glyph_name(self, code):
        name = self.cmap.get(ord(char_of(code)))
        self.assertIsNotNone(name, f"byte 0x{code:02X} is not in the cmap")
        return name

    def advance(self, code):
        return self.font["hmtx"][self.glyph_name(code)][0]

    def bounds(self, code):
        pen = BoundsPen(self.glyphs)
        self.glyphs[self.glyph_name(code)].draw(pen)
        return pen.bounds

    def points(self, code):
        pen = RecordingPen()
        self.glyphs[self.glyph_name(code)].draw(pen)
        return [p for _, args in pen.value for p in args if p is not None]


class Reproducible(unittest.TestCase):
    def test_regenerated_font_is_identical(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "LumicTengwar.ttf")
            subprocess.run([sys.executable, GENERATOR, out], check=True)
            self.assertTrue(filecmp.cmp(out, FONT, shallow=False),
                            "generate_font.py no longer gives the committed LumicTengwar.ttf; "
                            "run it and commit the result")


class Coverage(FontCase):
    def test_every_code_has_a_glyph(self):
        for code in REQUIRED:
            with self.subTest(code=f"0x{code:02X}"):
                name = self.glyph_name(code)
                self.assertNotEqual(name, ".notdef")
                if code != 0x20:
                    self.assertIsNotNone(self.bounds(code), f"{name} has no ink")

    def test_undefined_cp1252_bytes_map_to_c1_controls(self):
        for code in (0x81, 0x8D, 0x8F, 0x90, 0x9D):
            self.assertEqual(char_of(code), chr(code))
        # and the cmap is keyed by the cp1252 reading, not Latin-1
        self.assertIn(0x0152, self.cmap)       # 0x8C
        self.assertIn(0x2018, self.cmap)       # 0x91
        self.assertNotIn(0x008C, self.cmap)

    def test_codes_have_distinct_glyphs(self):
        # only 0xF0-0xF9 repeat the numerals 0-9
        seen = {}
        for code in REQUIRED:
            if 0xF0 <= code <= 0xF9:
                self.assertEqual(self.glyph_name(code), self.glyph_name(NUMERALS[code - 0xF0]))
                continue
            outline = tuple(self.points(code))
            with self.subTest(code=f"0x{code:02X}"):
                self.assertFalse(outline in seen, f"same outline as 0x{seen.get(outline, 0):02X}")
            seen[outline] = code

    def test_names(self):
        names = {r.nameID: r.toUnicode() for r in self.font["name"].names}
        self.assertEqual(names[1], "Lumic Tengwar")
        self.assertNotIn("Tengwar Quenya", " ".join(names.values()))
        self.assertIn("SIL Open Font License, Version 1.1", names[13])
        self.assertTrue(names[0].startswith("Copyright"))


class Marks(FontCase):
    def check_over(self, code, pos, above):
        base = ord(POS_BASE[pos])
        b = self.bounds(base)
        adv = self.advance(base)
        m = self.bounds(code)
        self.assertEqual(self.advance(code), 0, "a mark must not advance")
        self.assertLess(m[2], 0, "a mark's ink lies at negative x")
        centre = adv + (m[0] + m[2]) / 2
        self.assertGreater(centre, b[0])
        self.assertLess(centre, b[2])
        # centred over the letter, not merely somewhere over it
        self.assertLess(abs(centre - (b[0] + b[2]) / 2), 0.2 * (b[2] - b[0]))
        if above:
            self.assertGreater(m[1], X_HEIGHT, "a sign above stays above x-height")
        else:
            self.assertLess(m[3], 0, "a mark below stays below the baseline")

    def test_signs_above(self):
        for code, pos in SIGNS_ABOVE.items():
            with self.subTest(code=chr(code), pos=pos):
                self.check_over(code, pos, above=True)

    def test_marks_below(self):
        for code, pos in MARKS_BELOW.items():
            with self.subTest(code=f"0x{code:02X}", pos=pos):
                self.check_over(code, pos, above=False)

    def test_the_four_positions_of_a_vowel_are_one_shape(self):
        for codes in ("#EDC", "$RFV", "%TGB", "^YHN", "&UJM"):
            shapes = set()
            for ch in codes:
                b = self.bounds(ord(ch))
                shapes.add((round(b[2] - b[0]), round(b[1]), round(b[3])))
            self.assertEqual(len(shapes), 1, codes)

    def test_programs_pairs(self):
        # what the programs write: a sign in position 4 after a carrier, in
        # position 2 after a one-bow letter, the y sign after anna
        for base, sign in [("`", "C"), ("`", "M"), ("~", "B"), ("1", "E"), ("q", "R"),
                           ("5", "T"), ("j", "U"), ("h", "\xcd"), ("t", "?")]:
            with self.subTest(pair=base + sign):
                b = self.bounds(ord(base))
                m = self.bounds(ord(sign))
                centre = self.advance(ord(base)) + (m[0] + m[2]) / 2
                self.assertTrue(b[0] < centre < b[2], (b, centre))


class Metrics(FontCase):
    def test_line_metrics_hold_every_glyph(self):
        lo = min(self.bounds(c)[1] for c in REQUIRED if c != 0x20)
        hi = max(self.bounds(c)[3] for c in REQUIRED if c != 0x20)
        hhea, os2 = self.font["hhea"], self.font["OS/2"]
        self.assertGreaterEqual(hhea.ascent, hi)
        self.assertLessEqual(hhea.descent, lo)
        self.assertGreaterEqual(os2.usWinAscent, hi)
        self.assertGreaterEqual(os2.usWinDescent, -lo)
        self.assertGreaterEqual(os2.sTypoAscender, hi)
        self.assertLessEqual(os2.sTypoDescender, lo)

    def test_letters_advance(self):
        for code in REQUIRED:
            if code in SIGNS_ABOVE or code in MARKS_BELOW:
                continue
            with self.subTest(code=f"0x{code:02X}"):
                self.assertGreater(self.advance(code), 0)
                b = self.bounds(code)
                if b is not None:   # ink within its own advance
                    self.assertGreaterEqual(b[0], 0)
                    self.assertLessEqual(b[2], self.advance(code))


class Shapes(FontCase):
    STEM_SPAN = {"desc": (X_HEIGHT, -900), "raised": (1700, 0), "short": (X_HEIGHT, 0),
                 "ext": (1700, -900)}

    def test_stems_of_the_grid(self):
        for code, kind, col in GRID:
            with self.subTest(letter=chr(code), stem=kind, column=col):
                b = self.bounds(code)
                top, bottom = self.STEM_SPAN[kind]
                if kind in ("raised", "ext"):
                    self.assertGreaterEqual(b[3], top)
                else:
                    self.assertLessEqual(b[3], top + 20)
                if kind in ("desc", "ext"):
                    self.assertLessEqual(b[1], bottom)
                else:
                    self.assertGreaterEqual(b[1], bottom - 20)
                # the stem stands left in columns I/II, right in III/IV
                ys = [y for _, y in self.points(code)]
                far = [x for x, y in self.points(code)
                       if (kind in ("raised", "ext") and y > X_HEIGHT + 300)
                       or (kind in ("desc", "ext") and y < -300)]
                if far:
                    middle = (b[0] + b[2]) / 2
                    if col in ("I", "II"):
                        self.assertLess(max(far), middle)
                    else:
                        self.assertGreater(min(far), middle)
                self.assertTrue(ys)

    def test_two_bows_are_wider_than_one(self):
        for one, two in zip(ONE_BOW_ROWS, TWO_BOW_ROWS):
            with self.subTest(one=one, two=two):
                self.assertGreater(self.advance(ord(two)), 1.3 * self.advance(ord(one)))

    def test_open_and_closed_bows_differ_at_the_stem(self):
        # a closed bow meets the stem along the baseline (I/II) or x-height
        # (III/IV); an open one leaves a gap there
        for code, kind, col in GRID:
            with self.subTest(letter=chr(code)):
                b = self.bounds(code)
                if col in ("I", "II"):
                    stem_x, y = b[0] + 85, 40
                else:
                    stem_x, y = b[2] - 85, X_HEIGHT - 40
                gap = self.ink_along(code, y, stem_x, +1 if col in ("I", "II") else -1)
                if col in ("II", "IV"):
                    self.assertEqual(gap, 0, "closed bow should run into the stem")
                else:
                    self.assertGreater(gap, 60, "open bow should stop short of the stem")

    def ink_along(self, code, y, x0, direction):
        """Length of blank run along the line at height y leaving the stem
        edge (x0 + 85) in `direction` before ink is met again."""
        from fontTools.pens.pointInsidePen import PointInsidePen
        glyph = self.glyphs[self.glyph_name(code)]
        x = x0 + direction * 90
        run = 0
        while run < 400:
            pen = PointInsidePen(self.glyphs, (x, y))
            glyph.draw(pen)
            if pen.getResult():
                return run
            x += direction * 10
            run += 10
        return run


if __name__ == "__main__":
    unittest.main()
