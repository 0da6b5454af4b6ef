#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws docs/specimen.png: every code of Lumic Tengwar in a labelled grid,
then a few Quenya lines as the lumic tool transcribes them.

Needs Pillow (Debian: python3-pil) and fontTools (python3-fonttools).

Usage: make_specimen.py [--font FONT.ttf] [--lumic PATH] [--out PNG]

The Quenya lines come from `lumic translate` (the translator's rules) and
`lumic encode` (the editor's rules) where the tool has them; it is looked up with
--lumic, then $LUMIC, then build*/**/lumic under the repository, then PATH.
Without it the specimen has the grid only.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import generate_font  # noqa: E402  (for the list of codes)

LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
MONO_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"

QUENYA_LINES = [
    "Ai! laurie lantar lassi surinen,",
    "yeni unotime ve ramar aldaron!",
    "Namarie! Nai hiruvalye Valimar.",
    "Elen sila lumenn' omentielvo.",
    "12 144 2026",
]

CELL_W, CELL_H = 150, 210
EM = 92
COLS = 12


def all_codes():
    codes = [0x20] + list(range(33, 127))
    codes += generate_font.NUMERAL_CODES + generate_font.NUMERAL_ALT_CODES
    codes += generate_font.Y_SIGN_CODES + [0xFA, 0xFB]
    return codes


def load_font_info(path):
    tt = TTFont(path)
    cmap = tt.getBestCmap()
    gs = tt.getGlyphSet()
    info = {}
    for code in all_codes():
        name = cmap.get(ord(generate_font.code_char(code)))
        if name is None:
            info[code] = None
            continue
        bp = BoundsPen(gs)
        gs[name].draw(bp)
        info[code] = (name, gs[name].width, bp.bounds)
    return tt, info


def base_for_mark(name):
    """The letter a zero-width mark is drawn for, by its glyph name: a
    two-bow letter, a narrow one, a carrier, else a one-bow letter."""
    for marks, base in ((".pos1", "2"), (".wide", "2"), (".pos3", "8"), (".pos4", "`"),
                        (".carrier", "`")):
        if name.endswith(marks):
            return ord(base)
    return ord("1")


def draw_glyph_text(draw, font, x, baseline, data, fill):
    """Draws glyph-text bytes from pen position x; returns the end position."""
    for b in data:
        ch = generate_font.code_char(b)
        draw.text((x, baseline), ch, font=font, fill=fill, anchor="ls")
        x += font_advance(font, ch)
    return x


_adv_cache = {}


def font_advance(font, ch):
    key = (id(font), ch)
    if key not in _adv_cache:
        _adv_cache[key] = font.getlength(ch)
    return _adv_cache[key]


def grid(font_path, info):
    rows = (len(all_codes()) + COLS - 1) // COLS
    img = Image.new("RGB", (COLS * CELL_W + 40, rows * CELL_H + 90), "white")
    d = ImageDraw.Draw(img)
    tfont = ImageFont.truetype(font_path, EM)
    label = ImageFont.truetype(LABEL_FONT, 15)
    title = ImageFont.truetype(LABEL_FONT, 28)
    d.text((20, 20), "Lumic Tengwar — every code of glyph text", font=title, fill="black")
    for i, code in enumerate(all_codes()):
        cx = 20 + (i % COLS) * CELL_W
        cy = 70 + (i // COLS) * CELL_H
        d.rectangle([cx, cy, cx + CELL_W - 6, cy + CELL_H - 6], outline=(200, 200, 200))
        ch = generate_font.code_char(code)
        shown = ch if code > 0x20 and ch.isprintable() else ""
        d.text((cx + 6, cy + 4), f"0x{code:02X} {shown}", font=label, fill=(60, 60, 160))
        entry = info[code]
        if entry is None:
            d.text((cx + 6, cy + 40), "missing", font=label, fill="red")
            continue
        name, width, bounds = entry
        d.text((cx + 6, cy + CELL_H - 26), name, font=label, fill=(110, 110, 110))
        baseline = cy + 125
        # guides: baseline and x-height
        scale = EM / 2048
        for y in (0, generate_font.X):
            yy = baseline - y * scale
            d.line([cx + 4, yy, cx + CELL_W - 10, yy], fill=(225, 235, 250))
        if width == 0 and bounds is not None:
            base = base_for_mark(name)
            bw = font_advance(tfont, chr(base))
            x0 = cx + (CELL_W - 6 - bw) / 2
            draw_glyph_text(d, tfont, x0, baseline, bytes([base]), (175, 175, 175))
            draw_glyph_text(d, tfont, x0 + bw, baseline, bytes([code]), "black")
        else:
            x0 = cx + (CELL_W - 6 - width * scale) / 2
            draw_glyph_text(d, tfont, x0, baseline, bytes([code]), "black")
    return img


def find_lumic(explicit):
    """Where the lumic tool is, or None."""
    for cand in [explicit, os.environ.get("LUMIC")]:
        if cand and os.access(cand, os.X_OK):
            return cand
    found = sorted(glob.glob(os.path.join(ROOT, "build*", "**", "lumic"), recursive=True))
    found = [f for f in found if os.path.isfile(f) and os.access(f, os.X_OK)]
    if found:
        return found[0]
    return shutil.which("lumic")


# The programs' transcriptions shown under the grid: the lumic subcommand that
# applies each program's rules, and its caption. A subcommand that the tool
# does not have (yet) is left out.
TRANSCRIBERS = [
    ("translate", "LumTrans rules (lumic translate)"),
    ("encode", "LumEdit rules (lumic encode)"),
]


def transcriptions(lumic):
    """[(caption, [(latin, glyph bytes)])] for each transcriber that runs."""
    if not lumic:
        return []
    out = []
    for command, caption in TRANSCRIBERS:
        try:
            res = subprocess.run([lumic, command],
                                 input="\n".join(QUENYA_LINES).encode("cp1252"),
                                 capture_output=True, timeout=60, check=True)
        except (OSError, subprocess.SubprocessError) as e:
            print(f"make_specimen: lumic {command} left out: {e}", file=sys.stderr)
            continue
        lines = res.stdout.replace(b"\r\n", b"\n").split(b"\n")
        out.append((caption, list(zip(QUENYA_LINES, lines))))
    return out


def lines_panel(font_path, caption, lines, width):
    big = 80
    tfont = ImageFont.truetype(font_path, big)
    latin = ImageFont.truetype(LABEL_FONT, 18)
    mono = ImageFont.truetype(MONO_FONT, 14)
    row_h = 200
    img = Image.new("RGB", (width, 70 + row_h * len(lines)), "white")
    d = ImageDraw.Draw(img)
    d.text((20, 20), caption, font=ImageFont.truetype(LABEL_FONT, 26), fill="black")
    for i, (lat, glyphs) in enumerate(lines):
        y = 70 + i * row_h
        d.text((20, y), lat, font=latin, fill=(60, 60, 160))
        d.text((20, y + 24), glyphs.decode("cp1252", errors="replace"), font=mono,
               fill=(120, 120, 120))
        draw_glyph_text(d, tfont, 20, y + 130, glyphs, "black")
    return img


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--font", default=os.path.join(HERE, "LumicTengwar.ttf"))
    ap.add_argument("--lumic")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "specimen.png"))
    args = ap.parse_args()
    _, info = load_font_info(args.font)
    img = grid(args.font, info)
    lumic = find_lumic(args.lumic)
    if not lumic:
        print("make_specimen: lumic not found; the specimen has the grid only", file=sys.stderr)
    for caption, lines in transcriptions(lumic):
        panel = lines_panel(args.font, caption, lines, img.width)
        both = Image.new("RGB", (img.width, img.height + panel.height), "white")
        both.paste(img, (0, 0))
        both.paste(panel, (0, img.height))
        img = both
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    img.save(args.out, optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
