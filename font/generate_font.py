#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Generates Lumic Tengwar, the project's own Tengwar font.

Every glyph is drawn here from strokes: a stroke is a centre line (lines,
cubic curves and elliptic arcs) that is offset to both sides by a pen whose
width depends on the stroke's direction (vertical strokes are heavier than
horizontal ones, as with a broad pen held flat).  Dots are discs.  The
outlines are TrueType quadratic splines; strokes of one glyph may overlap.

The byte layout is the one of glyph text: each byte of 33..126 and the
numeral, y sign and punctuation codes above 127 is mapped through its
Windows-1252 character (the five undefined bytes as U+0081 and so on).

Usage: generate_font.py [OUTPUT.ttf]   (default: LumicTengwar.ttf beside
this script).  The output depends on nothing but this file: no time stamps,
no randomness, so running it again gives a byte-identical font.
"""

import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables._g_l_y_f import flagOverlapSimple

FAMILY = "Lumic Tengwar"
VERSION = "1.000"
YEAR = 2026
COPYRIGHT = f"Copyright {YEAR} The Lumic project authors"
LICENSE = ("This Font Software is licensed under the SIL Open Font License, "
           "Version 1.1. This license is available with a FAQ at: "
           "https://openfontlicense.org")
LICENSE_URL = "https://openfontlicense.org"
# 2026-01-01 00:00:00 UTC in seconds since 1904-01-01, the head table's epoch.
FIXED_TIMESTAMP = 3850070400

# --------------------------------------------------------------------------
# Proportions (units per em 2048)

UPM = 2048
X = 890            # x-height: the band of bows
ASC = 1780         # top of raised stems
DESC = -1000       # bottom of descending stems
WV = 170           # pen width for vertical strokes (stems)
WH = 108           # pen width for horizontal strokes
SB = 135           # side bearing of letters

YT = X - WH / 2    # centre line of a stroke along x-height
YB = WH / 2        # centre line of a stroke along the baseline
YM = X / 2         # middle of the band
RY = (YT - YB) / 2

BOW_A0 = 230       # straight run from the stem to where a bow starts to turn
BOW_RX = 400       # horizontal radius of a bow
BOW_DX = 540       # distance between the two bows of a two-bow letter
OPEN_END = -62     # where an open bow stops (degrees on its ellipse)
SPRING = 38        # where a second bow springs from the first (degrees)

DOT = 96           # radius of the dots of vowel signs
PDOT = 118         # radius of punctuation dots
STEP = 28          # sampling step of centre lines


def pen_width(dx, dy):
    """Width of the pen for a stroke heading in direction (dx, dy)."""
    n = math.hypot(dx, dy) or 1.0
    return WH + (WV - WH) * abs(dy / n)


# --------------------------------------------------------------------------
# Centre lines

class Path:
    """A centre line sampled into points, built from lines, curves and arcs."""

    def __init__(self, x, y):
        self.pts = [(float(x), float(y))]

    @property
    def end(self):
        return self.pts[-1]

    def _add(self, pts):
        for p in pts:
            q = self.pts[-1]
            if math.hypot(p[0] - q[0], p[1] - q[1]) > 1e-6:
                self.pts.append((float(p[0]), float(p[1])))
        return self

    def line(self, x, y):
        x0, y0 = self.end
        n = max(1, math.ceil(math.hypot(x - x0, y - y0) / STEP))
        return self._add([(x0 + (x - x0) * i / n, y0 + (y - y0) * i / n)
                          for i in range(1, n + 1)])

    def curve(self, c1, c2, p):
        p0 = self.end
        approx = (math.dist(p0, c1) + math.dist(c1, c2) + math.dist(c2, p))
        n = max(2, math.ceil(approx / STEP))
        out = []
        for i in range(1, n + 1):
            t = i / n
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            out.append((a * p0[0] + b * c1[0] + c * c2[0] + d * p[0],
                        a * p0[1] + b * c1[1] + c * c2[1] + d * p[1]))
        return self._add(out)

    def arc(self, cx, cy, rx, ry, a0, a1):
        """Elliptic arc from angle a0 to a1 (degrees; a1 < a0 runs clockwise)."""
        approx = abs(math.radians(a1 - a0)) * max(rx, ry)
        n = max(2, math.ceil(approx / STEP))
        return self._add([(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                           cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
                          for i in range(0, n + 1)])


def ellipse_pt(cx, cy, rx, ry, a):
    return (cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))


class Stroke:
    """A centre line drawn with the pen; caps are 'butt' or 'round'."""

    def __init__(self, path, cap0="round", cap1="round", scale=1.0,
                 taper0=1.0, taper1=1.0, closed=False):
        self.pts = list(path.pts if isinstance(path, Path) else path)
        self.cap0, self.cap1 = cap0, cap1
        self.scale = scale
        self.taper0, self.taper1 = taper0, taper1
        self.closed = closed

    def mapped(self, f):
        s = Stroke(self.pts, self.cap0, self.cap1, self.scale,
                   self.taper0, self.taper1, self.closed)
        s.pts = [f(p) for p in self.pts]
        return s


class Dot:
    def __init__(self, x, y, r):
        self.x, self.y, self.r = x, y, r

    def mapped(self, f):
        x, y = f((self.x, self.y))
        return Dot(x, y, self.r)


def stem(x, top, bottom):
    return Stroke(Path(x, top).line(x, bottom), "butt", "butt")


# --------------------------------------------------------------------------
# Outlines

def _signed_area(pts):
    return sum(pts[i - 1][0] * p[1] - p[0] * pts[i - 1][1]
               for i, p in enumerate(pts)) / 2


def _arc_offs(cx, cy, r, a0, a1, segs):
    """Off-curve points of a quadratic spline along a circle from a0 to a1."""
    d = (a1 - a0) / segs
    k = r / math.cos(math.radians(d) / 2)
    return [(cx + k * math.cos(math.radians(a0 + d * (i + 0.5))),
             cy + k * math.sin(math.radians(a0 + d * (i + 0.5))))
            for i in range(segs)]


def _sides(stroke):
    pts = stroke.pts
    n = len(pts)
    if stroke.closed:
        nb = [(pts[i - 1], pts[(i + 1) % n]) for i in range(n)]
    else:
        nb = [(pts[max(i - 1, 0)], pts[min(i + 1, n - 1)]) for i in range(n)]
    # arc length fractions for tapering
    acc = [0.0]
    for i in range(1, n):
        acc.append(acc[-1] + math.dist(pts[i - 1], pts[i]))
    total = acc[-1] or 1.0
    left, right, widths, tangents = [], [], [], []
    for i, (p, (a, b)) in enumerate(zip(pts, nb)):
        tx, ty = b[0] - a[0], b[1] - a[1]
        tn = math.hypot(tx, ty) or 1.0
        tx, ty = tx / tn, ty / tn
        s = acc[i] / total
        taper = 1.0
        if not stroke.closed:
            if stroke.taper0 != 1.0 and s < 0.5:
                taper = stroke.taper0 + (1 - stroke.taper0) * math.sin(math.pi * s)
            if stroke.taper1 != 1.0 and s > 0.5:
                taper = stroke.taper1 + (1 - stroke.taper1) * math.sin(math.pi * s)
        w = pen_width(tx, ty) * stroke.scale * taper
        nx, ny = -ty, tx
        left.append((p[0] + nx * w / 2, p[1] + ny * w / 2))
        right.append((p[0] - nx * w / 2, p[1] - ny * w / 2))
        widths.append(w)
        tangents.append((tx, ty))
    return left, right, widths, tangents


def _rnd(p):
    return (round(p[0]), round(p[1]))


def draw_stroke(pen, stroke):
    left, right, widths, tangents = _sides(stroke)
    if stroke.closed:
        # the side enclosing more is the outside, whichever way the path runs
        if abs(_signed_area(left)) > abs(_signed_area(right)):
            outer, inner = left, right
        else:
            outer, inner = right, left
        # TrueType: outer contours clockwise (negative area), holes counter-clockwise
        if _signed_area(outer) > 0:
            outer = outer[::-1]
        if _signed_area(inner) < 0:
            inner = inner[::-1]
        for ring in (outer, inner):
            pen.qCurveTo(*[_rnd(p) for p in ring], None)
            pen.closePath()
        return
    n = len(left)
    pts = stroke.pts
    pen.moveTo(_rnd(left[0]))
    if n > 2:
        pen.qCurveTo(*[_rnd(p) for p in left[1:-1]], _rnd(left[-1]))
    else:
        pen.lineTo(_rnd(left[-1]))
    # end cap
    if stroke.cap1 == "round":
        tx, ty = tangents[-1]
        a = math.degrees(math.atan2(ty, tx))
        pen.qCurveTo(*[_rnd(p) for p in _arc_offs(pts[-1][0], pts[-1][1],
                                                    widths[-1] / 2, a + 90, a - 90, 6)],
                     _rnd(right[-1]))
    else:
        pen.lineTo(_rnd(right[-1]))
    if n > 2:
        pen.qCurveTo(*[_rnd(p) for p in right[-2:0:-1]], _rnd(right[0]))
    else:
        pen.lineTo(_rnd(right[0]))
    if stroke.cap0 == "round":
        tx, ty = tangents[0]
        a = math.degrees(math.atan2(ty, tx))
        pen.qCurveTo(*[_rnd(p) for p in _arc_offs(pts[0][0], pts[0][1],
                                                    widths[0] / 2, a - 90, a - 270, 6)],
                     _rnd(left[0]))
    pen.closePath()


def draw_dot(pen, dot):
    # clockwise: decreasing angles
    pen.qCurveTo(*[_rnd(p) for p in _arc_offs(dot.x, dot.y, dot.r, 90, -270, 8)], None)
    pen.closePath()


# --------------------------------------------------------------------------
# Glyph shapes

class Shape:
    """Strokes and dots of one glyph with its advance (None: from the ink)."""

    def __init__(self, parts, advance=None, lsb=SB, rsb=SB):
        self.parts = list(parts)
        self.advance = advance
        self.lsb, self.rsb = lsb, rsb

    def mapped(self, f):
        return Shape([p.mapped(f) for p in self.parts], self.advance, self.lsb, self.rsb)

    def shifted(self, dx, dy=0):
        return self.mapped(lambda p: (p[0] + dx, p[1] + dy))

    def __add__(self, other):
        return Shape(self.parts + other.parts, self.advance, self.lsb, self.rsb)


def rotate180(shape):
    """Turns a shape half round about the middle of the x-height band at x=0:
    bows of columns I/II (stem left) become those of III/IV (stem right),
    silme becomes silme nuquerna."""
    return shape.mapped(lambda p: (-p[0], X - p[1]))


def bows(n, closed, a0=BOW_A0, with_stem_join=True, loose_end=0, rx=BOW_RX, dx=BOW_DX):
    """n bows of the tinco/parma kind for a stem at x=0 (column I or II).

    The first bow leaves the stem top along x-height, bulges right and comes
    back along the baseline; open bows stop short and curl in, closed bows run
    back to the stem (a closed two-bow letter has one stroke under both).
    """
    parts = []
    bx = a0
    first = Path(0, YT).line(bx, YT) if with_stem_join else \
        Path(a0 * 0.1, YT - 120).curve((a0 * 0.15, YT - 30), (a0 * 0.3, YT), (a0 * 0.5, YT)).line(bx, YT)
    for k in range(n):
        cx = bx + k * dx
        if k == 0:
            p = first
        else:
            sx, sy = ellipse_pt(cx - dx, YM, rx, RY, SPRING)
            p = Path(sx, sy).curve((sx, sy + 0.6 * (YT - sy)),
                                   (cx - 0.45 * (cx - sx), YT), (cx, YT))
        if closed:
            p.arc(cx, YM, rx, RY, 90, -90)
            if k == n - 1:
                p.line(0 if with_stem_join else -loose_end, YB)
            else:
                p.line(cx - 60, YB)
        else:
            p.arc(cx, YM, rx, RY, 90, OPEN_END)
            # the lower end curls in: a short turn upwards, short of the stem
            ex, ey = p.end
            p.curve((ex - 50, ey - 30), (ex - 100, ey - 10), (ex - 110, ey + 70))
        parts.append(Stroke(p, "butt" if (k == 0 and with_stem_join) else "round",
                            "butt" if (closed and k == n - 1 and with_stem_join) else "round"))
    return parts


STEMS = {"desc": (X, DESC), "raised": (ASC, 0), "short": (X, 0), "ext": (ASC, DESC)}


def tengwa(col, stem_kind, nbows):
    closed = col in ("II", "IV")
    bow_parts = Shape(bows(nbows, closed))
    top, bottom = STEMS[stem_kind]
    if col in ("III", "IV"):
        bow_parts = rotate180(bow_parts)
    return Shape(bow_parts.parts + [stem(0, top, bottom)])


def carrier(long):
    bottom = DESC if long else 0
    top = 640 if not long else 700
    p = Path(0, bottom).line(0, top - 60).curve((0, top + 70), (-70, top + 130),
                                                 (-200, top + 80))
    return Shape([Stroke(p, "butt", "round", taper1=0.8)], lsb=SB + 20, rsb=SB + 60)


def romen(arda=False):
    """A "y"-like body: a short left arm hooked at the top meets, near the
    baseline, an open bow on the right whose stroke runs on into a tail below
    the baseline, turning left."""
    join = (330, 40)
    arm = Path(*join).curve((210, 180), (130, 520), (150, 760))
    if arda:   # a second curl on the arm
        arm.curve((180, 960), (-20, 1010), (-80, 870)).curve((-120, 760), (-20, 680), (80, 720))
    else:
        arm.curve((160, 860), (90, 890), (30, 820))
    bow = Path(300, YT - 30).curve((360, YT + 10), (460, YT), (540, YT - 40)).curve(
        (700, YT - 120), (760, 520), (700, 300)).curve(
        (620, 20), (430, -260), (300, -380)).curve((230, -440), (150, -460), (70, -430))
    return Shape([Stroke(arm, "round", "round", taper1=0.75),
                  Stroke(bow, "round", "round", taper0=0.8, taper1=0.7)])


def lambe(alda=False):
    w = 1000
    parts = [Stroke(Path(0, YT).line(w - 120, YT).curve((w - 60, YT), (w - 20, YT + 30),
                                                        (w, YT + 110)), "round", "round",
                    taper1=0.8)]
    if not alda:
        bowl = Path(30, YT).curve((-60, 500), (-60, -420), (320, -450)).curve(
            (580, -460), (760, -300), (780, -20))
        parts.append(Stroke(bowl, "butt", "round", taper1=0.8))
    else:
        s = Path(30, YT).curve((250, 800), (540, 660), (500, 420)).curve(
            (470, 250), (260, 150), (150, 20)).curve((20, -130), (20, -400), (260, -450)).curve(
            (420, -480), (560, -410), (600, -300))
        parts.append(Stroke(s, "butt", "round", taper1=0.8))
    return Shape(parts)


def silme_shape():
    # a tall stroke from the ascender curving down-left into a round bowl in
    # the x-height band whose end stops short of the stroke: open to the right
    p = Path(540, ASC - 110).curve((380, ASC - 60), (210, 1350), (140, 950)).curve(
        (100, 760), (60, 560), (80, 400)).arc(330, 370, 250, 314, 180, 360).curve(
        (580, 470), (550, 560), (480, 620))
    return Shape([Stroke(p, "round", "round", taper0=0.6, taper1=0.85)])


def silme_alt_shape():
    # the cursive form: a bowl open to the right under a shorter hooked rise
    p = Path(620, 1300).curve((560, 1420), (380, 1430), (260, 1250)).curve(
        (150, 1080), (60, 700), (60, 420)).arc(340, 400, 280, 344, 180, 300).curve(
        (580, 120), (640, 330), (560, 470)).curve((500, 560), (380, 560), (300, 520))
    return Shape([Stroke(p, "round", "round", taper0=0.6, taper1=0.8)])


def esse_shape(alt=False):
    # silme with a second bowl below the baseline
    upper = Path(560, ASC - 120).curve((430, ASC - 80), (260, 1400), (170, 1050)).curve(
        (120, 860), (110, 700), (200, 520)).curve((260, 400), (330, 340), (420, 320)) if not alt \
        else Path(600, 1280).curve((540, 1420), (330, 1400), (240, 1150)).curve(
            (180, 960), (170, 700), (240, 520)).curve((290, 400), (340, 340), (420, 320))
    lower = Path(420, 320).curve((160, 300), (40, 80), (50, -150)).curve(
        (60, -420), (320, -520), (500, -440)).curve((600, -400), (660, -300), (660, -220))
    return Shape([Stroke(upper, "round", "butt", taper0=0.6), Stroke(lower, "butt", "round")])


def hyarmen(small=False):
    if small:
        top = X + 40
        return Shape([Stroke(Path(120, top).curve((260, 600), (420, 300), (560, 0)), "round", "butt",
                             taper0=0.7),
                      Stroke(Path(330, 450).line(60, 0), "round", "butt")])
    return Shape([Stroke(Path(80, ASC).curve((300, 1200), (520, 500), (700, 0)), "round", "butt",
                         taper0=0.7),
                  Stroke(Path(420, 700).line(60, 0), "round", "butt")])


def ring(cx, cy, rx, ry):
    p = Path(*ellipse_pt(cx, cy, rx, ry, 90))
    p.arc(cx, cy, rx, ry, 90, -264)
    return Stroke(p, closed=True)


def ure():
    return Shape([ring(0, YM, 300, RY)])


def hwesta_sindarinwa():
    return Shape([ring(0, YM, 330, RY), stem(330, ASC, 0)])


# --- vowel signs and marks: drawn around x=0, placed later --------------

def sign_a():
    return Shape([Dot(0, 1430, DOT), Dot(-150, 1180, DOT), Dot(150, 1180, DOT)])


def sign_e():
    return Shape([Stroke(Path(-110, 1100).curve((-40, 1220), (40, 1350), (120, 1460)),
                         taper0=0.55, taper1=0.9, scale=1.05)])


def sign_i():
    return Shape([Dot(0, 1200, DOT + 6)])


def sign_o():
    p = Path(-150, 1090).curve((-60, 1180), (-10, 1330), (40, 1410)).curve(
        (100, 1490), (200, 1480), (200, 1390)).curve((200, 1320), (160, 1280), (110, 1260))
    return Shape([Stroke(p, taper0=0.55, taper1=0.8)])


def sign_u():
    p = Path(-100, 1090).curve((-20, 1190), (60, 1330), (60, 1410)).curve(
        (60, 1480), (-40, 1500), (-120, 1450)).curve((-170, 1420), (-190, 1370), (-190, 1330))
    return Shape([Stroke(p, taper0=0.55, taper1=0.8)])


def wavy(width, y, amp=55):
    h = width / 2
    p = Path(-h, y - amp * 0.3).curve((-h * 0.55, y + amp * 2), (-h * 0.2, y + amp * 1.2),
                                      (0, y)).curve((h * 0.2, y - amp * 1.2),
                                                    (h * 0.55, y - amp * 2), (h, y + amp * 0.3))
    return Stroke(p, scale=0.95)


def bar(width, y):
    return Stroke(Path(-width / 2, y).line(width / 2, y), scale=1.0)


def s_hook(width):
    # a hook hanging below the letter, curling back to the left
    h = width / 2
    p = Path(-h * 0.2, 0).curve((h * 0.6, -60), (h * 0.9, -300), (h * 0.2, -420)).curve(
        (-h * 0.2, -480), (-h * 0.6, -420), (-h * 0.7, -340))
    return Stroke(p, taper1=0.7)


# --- numerals ------------------------------------------------------------

def num_c_bows(n):
    """Digits 1-3: c-shaped bows hanging from one bar along x-height."""
    return rotate180(Shape(bows(n, True, a0=200, with_stem_join=False, loose_end=120, rx=330, dx=430)))


def num_zero():
    p = Path(80, YT).line(220, YT).arc(220, YM, 380, RY, 90, -132)
    return Shape([Stroke(p)])


def tall_stem(foot_right):
    d = 1 if foot_right else -1
    p = Path(0, ASC).line(0, -420).curve((0, -560), (d * 60, -620), (d * 230, -600))
    return Stroke(p, "butt", "round", taper1=0.8)


def num_ten(second_bowl=False):
    parts = [ring(0, YM, 330, RY)]
    # the right side of the bowl rises on as a slant to the ascender
    parts.append(Stroke(Path(310, 600).curve((340, 1000), (420, 1400), (560, ASC - 60)),
                        "butt", "round", taper1=0.7))
    if second_bowl:
        parts.append(Stroke(Path(-220, 60).curve((-420, -150), (-300, -560), (0, -560)).curve(
            (260, -560), (360, -380), (300, -180)), "butt", "round", taper1=0.8))
    return Shape(parts)


def num_digit(n):
    if n == 0:
        return num_zero()
    if n in (1, 2, 3):
        return num_c_bows(n)
    if n in (4, 5, 6):
        parts = [tall_stem(True)]
        if n > 4:
            # digit 1 or 2 joined on the right of the stem at x-height
            parts += num_c_bows(n - 4).shifted(200 + 330 + (n - 5) * 430 + 20).parts
        return Shape(parts)
    if n in (7, 8, 9):
        parts = [tall_stem(False)]
        if n > 7:
            parts += bows(n - 7, True, a0=200, rx=330, dx=430)
        return Shape(parts)
    return num_ten(n == 11)


# --- punctuation ---------------------------------------------------------

def punct_dots(*ys):
    return Shape([Dot(0, y, PDOT) for y in ys], lsb=SB + 40, rsb=SB + 40)


def question():
    p = Path(-200, 1150).curve((-160, 1420), (220, 1450), (220, 1190)).curve(
        (220, 1000), (0, 940), (0, 650))
    return Shape([Stroke(p, taper0=0.7, taper1=0.85), Dot(0, 300, PDOT), Dot(0, -40, PDOT * 0.8)],
                 lsb=SB + 40, rsb=SB + 40)


def exclamation():
    return Shape([Stroke(Path(0, 1420).line(0, 560), taper1=0.6, scale=1.05),
                  Dot(0, 300, PDOT), Dot(0, -40, PDOT * 0.8)],
                 lsb=SB + 60, rsb=SB + 60)


def paren(right):
    d = -1 if right else 1
    p = Path(d * 120, ASC - 100).curve((d * -120, 1100), (d * -120, -100), (d * 120, DESC + 300))
    return Shape([Stroke(p, taper0=0.8, taper1=0.8)])


def angle_quote(right):
    d = -1 if right else 1
    return Shape([Stroke(Path(d * 200, 800).line(d * -120, 445).line(d * 200, 90),
                         scale=0.9)])


def four_dots():
    return Shape([Dot(0, 150, PDOT * 0.8), Dot(0, 740, PDOT * 0.8),
                  Dot(-200, YM, PDOT * 0.8), Dot(200, YM, PDOT * 0.8)])


def long_bar():
    return Shape([Stroke(Path(0, YM).line(800, YM), taper0=0.7, taper1=0.7)], lsb=SB, rsb=SB)


def notdef():
    return Shape([Stroke(Path(0, 0).line(0, 1400), "butt", "butt"),
                  Stroke(Path(600, 0).line(600, 1400), "butt", "butt"),
                  Stroke(Path(-85, 54).line(685, 54), "butt", "butt"),
                  Stroke(Path(-85, 1346).line(685, 1346), "butt", "butt")])


# --------------------------------------------------------------------------
# The layout

GRID = [  # rows of columns I..IV: (code, name)
    [("1", "tinco"), ("q", "parma"), ("a", "calma"), ("z", "quesse")],
    [("2", "ando"), ("w", "umbar"), ("s", "anga"), ("x", "ungwe")],
    [("3", "thule"), ("e", "formen"), ("d", "harma"), ("c", "hwesta")],
    [("4", "anto"), ("r", "ampa"), ("f", "anca"), ("v", "unque")],
    [("5", "numen"), ("t", "malta"), ("g", "noldo"), ("b", "nwalme")],
    [("6", "ore"), ("y", "vala"), ("h", "anna"), ("n", "vilya")],
    [("!", "tinco.ext"), ("Q", "parma.ext"), ("A", "calma.ext"), ("Z", "quesse.ext")],
    [("@", "ando.ext"), ("W", "umbar.ext"), ("S", "anga.ext"), ("X", "ungwe.ext")],
]
ROW_FORM = [("desc", 1), ("desc", 2), ("raised", 1), ("raised", 2),
            ("short", 2), ("short", 1), ("ext", 1), ("ext", 2)]
COLUMNS = ["I", "II", "III", "IV"]

VOWELS = [  # vowel, shape, codes for positions 1..4
    ("a", sign_a, "#EDC"),
    ("e", sign_e, "$RFV"),
    ("i", sign_i, "%TGB"),
    ("o", sign_o, "^YHN"),
    ("u", sign_u, "&UJM"),
]

# Numerals 0..11 and the codes that show them (0..9 twice).
NUMERAL_CODES = [0x8C, 0xBF, 0xC0, 0xC1, 0xC2, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97]
NUMERAL_ALT_CODES = list(range(0xF0, 0xFA))

# The y sign under a letter, positions 1..4.
Y_SIGN_CODES = [0xCC, 0xCD, 0xCE, 0xCF]


def code_char(code):
    """The Unicode character that glyph-text byte `code` is shown as."""
    try:
        return bytes([code]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(code)


def build_shapes():
    """Returns [(glyph name, Shape, [codes])] in glyph order."""
    out = [(".notdef", notdef(), [])]
    space = Shape([], advance=570)
    out.append(("space", space, [0x20]))

    letters = {}
    for row, (kind, n) in zip(GRID, ROW_FORM):
        for (ch, name), col in zip(row, COLUMNS):
            letters[name] = tengwa(col, kind, n)
            out.append((name, letters[name], [ord(ch)]))

    extra = [
        ("7", "romen", romen()),
        ("u", "arda", romen(arda=True)),
        ("j", "lambe", lambe()),
        ("m", "alda", lambe(alda=True)),
        ("8", "silme", silme_shape()),
        ("i", "silme_nuquerna", rotate180(silme_shape())),
        ("k", "esse", esse_shape()),
        (",", "esse_nuquerna", rotate180(esse_shape())),
        ("9", "hyarmen", hyarmen()),
        ("o", "hwesta_sindarinwa", hwesta_sindarinwa()),
        ("l", "yanta", hyarmen(small=True)),
        (".", "ure", ure()),
        ("`", "carrier_short", carrier(False)),
        ("~", "carrier_long", carrier(True)),
        ("*", "silme.alt", silme_alt_shape()),
        ("I", "silme_nuquerna.alt", rotate180(silme_alt_shape())),
        ("K", "esse.alt", esse_shape(alt=True)),
    ]
    for ch, name, shape in extra:
        letters[name] = shape
        out.append((name, shape, [ord(ch)]))

    # Centres of the four sign positions: half the advance of the letter kind.
    adv = {name: advance_of(shape) for name, shape in letters.items()}
    centres = [-adv["ando"] / 2, -adv["tinco"] / 2, -adv["silme"] / 2,
               -adv["carrier_short"] / 2]

    marks = []
    for vowel, shape_fn, codes in VOWELS:
        for pos, ch in enumerate(codes):
            marks.append((f"{vowel}.pos{pos + 1}", shape_fn().shifted(centres[pos]), [ord(ch)]))
    for pos, code in enumerate(Y_SIGN_CODES):
        ydots = Shape([Dot(-105, -300, DOT * 0.95), Dot(105, -300, DOT * 0.95)])
        marks.append((f"y_sign.pos{pos + 1}", ydots.shifted(centres[pos]), [code]))

    low = -290
    marks += [
        ("doubling", Shape([wavy(460, low - 70, 65)]).shifted(centres[1]), [ord("?")]),
        ("bar_below.wide", Shape([bar(640, low)]).shifted(centres[0]), [ord('"')]),
        ("bar_below.narrow", Shape([bar(420, low)]).shifted(centres[1]), [ord("'")]),
        ("bar_below.carrier", Shape([bar(300, low)]).shifted(centres[3]), [ord("/")]),
        ("wavy_below.wide", Shape([wavy(640, low)]).shifted(centres[0]), [ord(":")]),
        ("wavy_below.narrow", Shape([wavy(420, low)]).shifted(centres[1]), [ord(";")]),
        ("nasal_bar.wide", Shape([bar(700, 1010)]).shifted(centres[0]), [ord("{")]),
        ("nasal_bar.narrow", Shape([bar(460, 1010)]).shifted(centres[1]), [ord("[")]),
        ("tilde_above.wide", Shape([wavy(640, 1030, 45)]).shifted(centres[0]), [ord("}")]),
        ("tilde_above.narrow", Shape([wavy(420, 1030, 45)]).shifted(centres[1]), [ord("]")]),
        ("s_hook.wide", Shape([s_hook(500)]).shifted(centres[0], -110), [ord("|")]),
        ("s_hook.narrow", Shape([s_hook(420)]).shifted(centres[1], -110), [ord("\\")]),
        ("dot_below", Shape([Dot(0, -280, DOT)]).shifted(centres[1]), [ord("0")]),
        ("dot_below.carrier", Shape([Dot(0, -280, DOT)]).shifted(centres[3]), [ord("p")]),
        ("two_dots_above", Shape([Dot(-120, 1200, DOT), Dot(120, 1200, DOT)]).shifted(centres[1]),
         [ord("L")]),
        ("two_dots_above.carrier",
         Shape([Dot(-110, 1200, DOT * 0.9), Dot(110, 1200, DOT * 0.9)]).shifted(centres[3]),
         [ord("P")]),
        ("long_mark", Shape([Stroke(Path(-260, 1160).curve((-80, 1240), (80, 1240), (260, 1160)),
                                    taper0=0.6, taper1=0.6)]).shifted(centres[1]), [ord("O")]),
    ]
    for name, shape, codes in marks:
        shape.advance = 0
        out.append((name, shape, codes))

    out += [
        ("full_stop", punct_dots(YM), [ord("=")]),
        ("comma", punct_dots(150, 700), [ord("-")]),
        ("question", question(), [0xFA]),
        ("exclamation", exclamation(), [0xFB]),
        ("paren_left", paren(False), [ord("(")]),
        ("paren_right", paren(True), [ord(")")]),
        ("quote_left", angle_quote(False), [ord("<")]),
        ("quote_right", angle_quote(True), [ord(">")]),
        ("section", four_dots(), [ord("+")]),
        ("long_bar", long_bar(), [ord("_")]),
    ]
    for n, code in enumerate(NUMERAL_CODES):
        codes = [code] + ([NUMERAL_ALT_CODES[n]] if n < 10 else [])
        out.append((f"numeral{n}", num_digit(n), codes))
    return out


# --------------------------------------------------------------------------
# Turning shapes into glyphs

def _draw(shape, pen):
    for part in shape.parts:
        if isinstance(part, Dot):
            draw_dot(pen, part)
        else:
            draw_stroke(pen, part)


def ink_bounds(shape):
    bp = BoundsPen(None)
    _draw(shape, bp)
    return bp.bounds


def advance_of(shape):
    if shape.advance is not None:
        return shape.advance
    b = ink_bounds(shape)
    if b is None:
        return 0
    return round(b[2] - b[0] + shape.lsb + shape.rsb)


def placed(shape):
    """Moves a spacing glyph's ink so that it starts at its left side bearing."""
    if shape.advance == 0:
        return shape
    b = ink_bounds(shape)
    if b is None:
        return shape
    return shape.shifted(shape.lsb - b[0])


def make_glyph(shape):
    pen = TTGlyphPen(None)
    _draw(shape, pen)
    g = pen.glyph()
    if g.numberOfContours > 0:
        g.flags[0] |= flagOverlapSimple
    return g


def build_font(path):
    shapes = build_shapes()
    order = [name for name, _, _ in shapes]
    cmap, glyphs, metrics = {}, {}, {}
    for name, shape, codes in shapes:
        adv = advance_of(shape)
        shape = placed(shape)
        glyphs[name] = make_glyph(shape)
        for code in codes:
            cmap[ord(code_char(code))] = name
        metrics[name] = adv

    fb = FontBuilder(UPM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    hmtx = {}
    y_min, y_max = 0, 0
    for name in order:
        g = glyf[name]
        g.recalcBounds(glyf)
        lsb = g.xMin if g.numberOfContours else 0
        hmtx[name] = (metrics[name], lsb)
        if g.numberOfContours:
            y_min, y_max = min(y_min, g.yMin), max(y_max, g.yMax)
    fb.setupHorizontalMetrics(hmtx)
    ascent = y_max + 40
    descent = y_min - 40
    fb.setupHorizontalHeader(ascent=ascent, descent=descent, lineGap=0)
    fb.setupNameTable({
        "copyright": COPYRIGHT,
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{FAMILY} Regular {VERSION}",
        "fullName": f"{FAMILY} Regular",
        "version": f"Version {VERSION}",
        "psName": "LumicTengwar-Regular",
        "manufacturer": "The Lumic project",
        "designer": "The Lumic project authors",
        "description": "Tengwar glyphs in the byte layout of Lumic's glyph text.",
        "licenseDescription": LICENSE,
        "licenseInfoURL": LICENSE_URL,
    })
    fb.setupOS2(
        sTypoAscender=ascent, sTypoDescender=descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=-descent,
        sxHeight=X, sCapHeight=ASC, usWeightClass=400, fsType=0,
        achVendID="LUMC", fsSelection=0x40 | 0x80,
        ulUnicodeRange1=(1 << 0) | (1 << 1) | (1 << 2) | (1 << 31),
        ulCodePageRange1=1, version=4,
    )
    fb.setupPost(keepGlyphNames=True)
    fb.font["head"].created = FIXED_TIMESTAMP
    fb.font["head"].modified = FIXED_TIMESTAMP
    fb.font["head"].fontRevision = float(VERSION)
    gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000F}   # unhinted: smooth at every size
    fb.font["gasp"] = gasp
    fb.font["head"].flags |= 1 << 3  # integer ppem scaling
    fb.save(path)


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                    "LumicTengwar.ttf")
    build_font(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
