// SPDX-License-Identifier: MIT
// The page's own rules, in Node: which lines an edit transcribes again, and
// the font's outlines as the pictures read them.
//   node --test web/tests/site_scripts.test.mjs
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {test} from 'node:test';

import {LiveLines} from '../site/live_lines.js';
import {contourPath, TrueTypeOutlines} from '../site/tengwar_picture.js';

const sourceDir = join(new URL('.', import.meta.url).pathname, '..', '..');

const edits = [
  {name: 'a letter typed', before: ['a', 'b', 'c'], after: ['a', 'bx', 'c'], start: 1, removed: 1, redone: ['bx']},
  {name: 'a line added', before: ['a', 'b'], after: ['a', 'b', 'c'], start: 2, removed: 0, redone: ['c']},
  {name: 'a line split', before: ['ab', 'c'], after: ['a', 'b', 'c'], start: 0, removed: 1, redone: ['a', 'b']},
  {name: 'lines joined', before: ['a', 'b', 'c'], after: ['ab', 'c'], start: 0, removed: 2, redone: ['ab']},
  {name: 'a line deleted', before: ['a', 'b', 'c'], after: ['a', 'c'], start: 1, removed: 1, redone: []},
  {name: 'the same line twice', before: ['a', 'a'], after: ['a', 'a', 'a'], start: 2, removed: 0, redone: ['a']},
  {name: 'nothing changed', before: ['a', 'b'], after: ['a', 'b'], start: 2, removed: 0, redone: []},
];

for (const {name, before, after, start, removed, redone} of edits) {
  test(`live lines: ${name} transcribes only the changed lines`, () => {
    const transcribed = [];
    const live = new LiveLines((line) => {
      transcribed.push(line);
      return line.toUpperCase();
    });
    live.update(before);
    transcribed.length = 0;
    const change = live.update(after);
    assert.deepEqual(transcribed, redone);
    assert.equal(change.start, start);
    assert.equal(change.removed, removed);
    assert.deepEqual(live.results, after.map((line) => line.toUpperCase()));
  });
}

test('live lines: redoing replaces every line', () => {
  const live = new LiveLines((line) => line);
  live.update(['a', 'b']);
  assert.deepEqual(live.redo(), {start: 0, removed: 2, inserted: ['a', 'b']});
});

const contours = [
  {name: 'all points on the curve', xs: [0, 10, 10], ys: [0, 0, 10], on: [true, true, true],
   path: 'M0 0L10 0L10 10L0 0Z'},
  {name: 'a control point', xs: [0, 10, 20], ys: [0, 10, 0], on: [true, false, true],
   path: 'M0 0Q10 10 20 0L0 0Z'},
  {name: 'two control points in a row', xs: [0, 10, 20, 30], ys: [0, 10, 10, 0], on: [true, false, false, true],
   path: 'M0 0Q10 10 15 10Q20 10 30 0L0 0Z'},
  {name: 'starting off the curve', xs: [10, 20, 0], ys: [10, 0, 0], on: [false, true, true],
   path: 'M20 0L0 0Q10 10 20 0Z'},
  {name: 'no point on the curve', xs: [0, 10, 10, 0], ys: [0, 0, 10, 10], on: [false, false, false, false],
   path: 'M5 0Q10 0 10 5Q10 10 5 10Q0 10 0 5Q0 0 5 0Z'},
];

for (const {name, xs, ys, on, path} of contours) {
  test(`contour path: ${name}`, () => assert.equal(contourPath(xs, ys, on), path));
}

test('the font is read as fontTools reads it: every character, its points and advance', () => {
  const fontPath = join(sourceDir, 'font', 'LumicTengwar.ttf');
  const script = `
import json, sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1]); glyf = font['glyf']; out = {}
for code, name in font.getBestCmap().items():
    g = glyf[name]
    points = None
    if g.numberOfContours > 0:
        coords, ends, flags = g.getCoordinates(glyf)
        points = {'endPoints': list(ends), 'xs': [x for x, _ in coords], 'ys': [y for _, y in coords],
                  'onCurve': [bool(f & 1) for f in flags]}
    out[code] = {'index': font.getGlyphID(name), 'advance': font['hmtx'][name][0], 'points': points}
print(json.dumps(out))`;
  const result = spawnSync('/usr/bin/python3', ['-c', script, fontPath], {maxBuffer: 1 << 26});
  assert.equal(result.status, 0, result.stderr.toString());
  const expected = JSON.parse(result.stdout.toString());
  const bytes = readFileSync(fontPath);
  const font = new TrueTypeOutlines(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
  for (const [code, glyph] of Object.entries(expected)) {
    const index = font.glyphIndex(Number(code));
    assert.equal(index, glyph.index, `glyph of ${code}`);
    assert.equal(font.advance(index), glyph.advance, `advance of ${code}`);
    const points = font.points(index);
    if (points) delete points.box;
    assert.deepEqual(points, glyph.points, `points of ${code}`);
  }
  assert.equal(font.glyphIndex(0xE000), 0);
});
