// SPDX-License-Identifier: MIT
// Glyph text as a picture, drawn from the outlines of the Lumic Tengwar font
// as the desktop programs' Export Image draws it: one band of 64 pixels per
// line, black on transparent, the width of the widest line's ink with a
// margin of an eighth of a band all round. Each glyph is an outline filled by
// the nonzero winding rule, as the font's own renderer fills it, so strokes
// that overlap (a sign on its letter, a bow on its stem) stay solid. An SVG
// defines each glyph's outline once and places it wherever it stands.

export const kLineHeight = 64;
// Image readers refuse larger pictures (see the desktop export).
export const kMaxPngSide = 16000;

// The outlines of a TrueType font (simple glyphs, a format 4 character map):
// the few tables a picture needs, read from the font file itself.
export class TrueTypeOutlines {
  constructor(buffer) {
    this.view = new DataView(buffer);
    const view = this.view;
    this.tables = {};
    const count = view.getUint16(4);
    for (let i = 0; i < count; ++i) {
      const entry = 12 + 16 * i;
      const tag = String.fromCharCode(...new Uint8Array(buffer, entry, 4));
      this.tables[tag] = view.getUint32(entry + 8);
    }
    const head = this.table('head');
    const hhea = this.table('hhea');
    this.unitsPerEm = view.getUint16(head + 18);
    this.longOffsets = view.getInt16(head + 50) === 1;
    this.ascent = view.getInt16(hhea + 4);
    this.descent = -view.getInt16(hhea + 6);
    this.horizontalMetrics = view.getUint16(hhea + 34);
    this.readCharacterMap();
    this.glyphs = new Map();
  }

  table(tag) {
    if (!(tag in this.tables)) throw new Error(`The font has no ${tag} table`);
    return this.tables[tag];
  }

  readCharacterMap() {
    const view = this.view;
    const cmap = this.table('cmap');
    let format4 = null;
    for (let i = 0, n = view.getUint16(cmap + 2); i < n; ++i) {
      const offset = cmap + view.getUint32(cmap + 4 + 8 * i + 4);
      if (view.getUint16(offset) === 4) format4 = offset;
    }
    if (format4 === null) throw new Error('The font has no Unicode character map');
    const segments = view.getUint16(format4 + 6) / 2;
    this.segments = [];
    const ends = format4 + 14;
    const starts = ends + 2 * segments + 2;
    const deltas = starts + 2 * segments;
    const rangeOffsets = deltas + 2 * segments;
    for (let i = 0; i < segments; ++i)
      this.segments.push({
        end: view.getUint16(ends + 2 * i),
        start: view.getUint16(starts + 2 * i),
        delta: view.getInt16(deltas + 2 * i),
        rangeOffset: view.getUint16(rangeOffsets + 2 * i),
        rangeOffsetAt: rangeOffsets + 2 * i,
      });
  }

  glyphIndex(code) {
    for (const s of this.segments) {
      if (code > s.end) continue;
      if (code < s.start) return 0;
      if (s.rangeOffset === 0) return (code + s.delta) & 0xffff;
      const index = this.view.getUint16(s.rangeOffsetAt + s.rangeOffset + 2 * (code - s.start));
      return index === 0 ? 0 : (index + s.delta) & 0xffff;
    }
    return 0;
  }

  advance(index) {
    const hmtx = this.table('hmtx');
    return this.view.getUint16(hmtx + 4 * Math.min(index, this.horizontalMetrics - 1));
  }

  // The glyph of a character: its advance, its outline as SVG path data in
  // font units (y up) and its ink box; null box for a glyph without ink.
  glyph(code) {
    let glyph = this.glyphs.get(code);
    if (!glyph) {
      const index = this.glyphIndex(code);
      glyph = {id: this.glyphs.size, advance: this.advance(index), ...this.outline(index)};
      this.glyphs.set(code, glyph);
    }
    return glyph;
  }

  // A simple glyph's points as the font holds them: the last point of each
  // contour, the coordinates and whether each point is on the curve; null
  // for a glyph without outline.
  points(index) {
    const view = this.view;
    const loca = this.table('loca');
    const glyf = this.table('glyf');
    const start = this.longOffsets ? view.getUint32(loca + 4 * index) : 2 * view.getUint16(loca + 2 * index);
    const end = this.longOffsets ? view.getUint32(loca + 4 * index + 4) : 2 * view.getUint16(loca + 2 * index + 2);
    if (end <= start) return null;
    let at = glyf + start;
    const contours = view.getInt16(at);
    if (contours <= 0) return null;  // no composite glyphs in this font
    const box = {xMin: view.getInt16(at + 2), yMin: view.getInt16(at + 4),
                 xMax: view.getInt16(at + 6), yMax: view.getInt16(at + 8)};
    at += 10;
    const endPoints = [];
    for (let i = 0; i < contours; ++i, at += 2) endPoints.push(view.getUint16(at));
    at += 2 + view.getUint16(at);  // the instructions
    const count = endPoints[endPoints.length - 1] + 1;
    const flags = [];
    while (flags.length < count) {
      const flag = view.getUint8(at++);
      flags.push(flag);
      if (flag & 8) for (let r = view.getUint8(at++); r > 0; --r) flags.push(flag);
    }
    // Each coordinate is a byte with its sign in the flag, the same as the
    // one before, or a 16-bit difference.
    const coordinates = (shortBit, sameBit) => {
      const values = [];
      let value = 0;
      for (const flag of flags) {
        if (flag & shortBit) value += (flag & sameBit ? 1 : -1) * view.getUint8(at++);
        else if (!(flag & sameBit)) { value += view.getInt16(at); at += 2; }
        values.push(value);
      }
      return values;
    };
    const xs = coordinates(2, 16);
    const ys = coordinates(4, 32);
    return {box, endPoints, xs, ys, onCurve: flags.map((flag) => (flag & 1) === 1)};
  }

  outline(index) {
    const points = this.points(index);
    if (!points) return {path: '', box: null};
    let path = '';
    let first = 0;
    for (const last of points.endPoints) {
      path += contourPath(points.xs.slice(first, last + 1), points.ys.slice(first, last + 1),
                          points.onCurve.slice(first, last + 1));
      first = last + 1;
    }
    return {path, box: points.box};
  }
}

// One closed contour of quadratic curves as SVG path data; two off-curve
// points in a row have an on-curve point implied halfway between them.
export function contourPath(xs, ys, onCurve) {
  const n = xs.length;
  if (n < 2) return '';
  const point = (i) => ({x: xs[i % n], y: ys[i % n], on: onCurve[i % n]});
  const mid = (a, b) => ({x: (a.x + b.x) / 2, y: (a.y + b.y) / 2});
  let first = onCurve.indexOf(true);
  // Without a point on the curve, the contour starts halfway between its
  // first two points.
  const start = first >= 0 ? point(first) : mid(point(0), point(1));
  if (first < 0) first = 0;
  let d = `M${start.x} ${start.y}`;
  let control = null;
  for (let i = 1; i <= n; ++i) {
    const p = i === n && onCurve[first] ? start : point(first + i);
    if (p.on || p === start) {
      d += control ? `Q${control.x} ${control.y} ${p.x} ${p.y}` : `L${p.x} ${p.y}`;
      control = null;
    } else if (control) {
      const m = mid(control, p);
      d += `Q${control.x} ${control.y} ${m.x} ${m.y}`;
      control = p;
    } else {
      control = p;
    }
  }
  if (control) d += `Q${control.x} ${control.y} ${start.x} ${start.y}`;
  return d + 'Z';
}

// The lines (strings of the font's characters) laid out in bands.
export class PictureLayout {
  constructor(font, lines, lineHeight = kLineHeight) {
    this.font = font;
    this.lines = lines;
    this.lineHeight = lineHeight;
    this.scale = lineHeight / (font.ascent + font.descent);
    this.margin = Math.max(2, Math.floor(lineHeight / 8));
    this.baseline = font.ascent * this.scale;
    this.placed = [];
    let left = Infinity;
    let right = -Infinity;
    for (const line of lines) {
      const glyphs = [];
      let pen = 0;
      for (const ch of line) {
        const glyph = font.glyph(ch.codePointAt(0));
        if (glyph.box) {
          glyphs.push({glyph, x: pen});
          left = Math.min(left, pen + glyph.box.xMin * this.scale);
          right = Math.max(right, pen + glyph.box.xMax * this.scale);
        }
        pen += glyph.advance * this.scale;
      }
      this.placed.push(glyphs);
    }
    this.hasInk = left < right;
    this.shiftX = this.hasInk ? this.margin - left : this.margin;
    this.width = (this.hasInk ? Math.ceil(right - left) : 0) + 2 * this.margin;
    this.height = lines.length * lineHeight + 2 * this.margin;
  }

  // Where a line's glyphs stand: [glyph, x, y of the baseline] each.
  forEachGlyph(visit) {
    this.placed.forEach((glyphs, line) => {
      const y = this.margin + line * this.lineHeight + this.baseline;
      for (const {glyph, x} of glyphs) visit(glyph, this.shiftX + x, y);
    });
  }

  svg() {
    const used = new Map();
    const uses = [];
    const n = (v) => +v.toFixed(2);
    this.forEachGlyph((glyph, x, y) => {
      used.set(glyph.id, glyph);
      uses.push(`<use href="#g${glyph.id}" x="${n(x)}" y="${n(y)}"/>`);
    });
    const s = n(this.scale * 10000) / 10000;
    const defs = [...used.values()].map(
        (g) => `<path id="g${g.id}" transform="scale(${s} ${-s})" d="${g.path}"/>`);
    return `<?xml version="1.0" encoding="UTF-8"?>\n` +
        `<svg xmlns="http://www.w3.org/2000/svg" width="${this.width}" height="${this.height}" ` +
        `viewBox="0 0 ${this.width} ${this.height}">\n` +
        `<defs>\n${defs.join('\n')}\n</defs>\n` +
        `<g fill="#000" fill-rule="nonzero">\n${uses.join('\n')}\n</g>\n</svg>\n`;
  }

  // A canvas with the picture drawn, or null when it is too large for a PNG.
  canvas(document) {
    if (this.width > kMaxPngSide || this.height > kMaxPngSide) return null;
    const canvas = document.createElement('canvas');
    canvas.width = this.width;
    canvas.height = this.height;
    const context = canvas.getContext('2d');
    context.fillStyle = '#000';
    const paths = new Map();
    this.forEachGlyph((glyph, x, y) => {
      if (!paths.has(glyph.id)) paths.set(glyph.id, new Path2D(glyph.path));
      context.setTransform(this.scale, 0, 0, -this.scale, x, y);
      context.fill(paths.get(glyph.id), 'nonzero');
    });
    return canvas;
  }
}
