// SPDX-License-Identifier: MIT
// The page: Latin text in, Tengwar out as the user types, with the choice of
// rules, the accented-vowel switch, the copies and downloads, and the
// reading back of glyph text or Unicode Tengwar.
import createLumic from './lumic.js';
import {GlyphText, byteArray, fromUtf8, toUtf8} from './glyph_text.js';
import {LiveLines} from './live_lines.js';
import {PictureLayout, TrueTypeOutlines} from './tengwar_picture.js';
import {TengwarView} from './tengwar_view.js';

const lumic = await createLumic();
const glyphText = new GlyphText(lumic);
const $ = (id) => document.getElementById(id);
const latin = $('latin');
const tengwar = $('tengwar');
const problem = $('problem');
const done = $('done');
const accents = $('accents');

const rules = () => document.querySelector('input[name="rules"]:checked').value;

// One Latin line (a string) to its glyph bytes, or the message of the
// number the translator cannot write. With the accented vowels off, an
// accented letter has no rule and is left out of the line; the line is
// marked so that the page can say so.
function transcribe(line) {
  let bytes = glyphText.toBytes(line);
  if (accents.checked) bytes = lumic.foldAccents(bytes);
  const result = rules() === 'editor' ? {glyphs: lumic.encode(bytes), error: ''} : lumic.translate(bytes);
  result.accentsLeftOut = !accents.checked && lumic.hasFoldableAccents(bytes);
  return result;
}

const live = new LiveLines(transcribe);

// A line of the Tengwar pane: the glyphs in the font, hidden from screen
// readers, which read the line's Latin text instead.
function lineElement(index) {
  const element = document.createElement('div');
  element.dataset.line = index;
  const glyphs = document.createElement('span');
  glyphs.setAttribute('aria-hidden', 'true');
  glyphs.textContent = glyphText.fromBytes(live.results[index].glyphs);
  const reading = document.createElement('span');
  reading.className = 'reading';
  reading.textContent = live.lines[index];
  element.append(glyphs, reading);
  return element;
}

const view = new TengwarView(tengwar, lineElement);

// The first line with a number the translator cannot write, or else the
// first with accented letters left out.
function showProblem() {
  const results = live.results;
  const bad = results.findIndex((result) => result.error);
  const accented = bad < 0 ? results.findIndex((result) => result.accentsLeftOut) : -1;
  if (bad >= 0) problem.textContent = `Line ${bad + 1}: ${results[bad].error}`;
  else if (accented >= 0)
    problem.textContent = `Line ${accented + 1}: accented letters are left out; turn on Accented vowels to read them.`;
  else problem.textContent = '';
}

function applyChange({start, inserted}, bringIntoSight = true) {
  view.update(live.results.length, bringIntoSight ? start + Math.max(0, inserted.length - 1) : undefined);
  if (inserted.some((r) => r.error || r.accentsLeftOut) || problem.textContent) showProblem();
}

// The Latin text's lines, as a textarea holds them (its line ends are LF).
const latinLines = () => latin.value.split('\n');

function update() {
  const started = performance.now();
  applyChange(live.update(latinLines()));
  tengwar.dataset.updateMs = (performance.now() - started).toFixed(2);
}

function redoAll() {
  applyChange(live.redo(), false);
  showProblem();
}

latin.addEventListener('input', update);
accents.addEventListener('change', redoAll);
document.querySelectorAll('input[name="rules"]').forEach((r) => r.addEventListener('change', redoAll));

// What the copies and downloads take: the glyph bytes of every line.
const glyphLines = () => live.results.map((result) => result.glyphs);
const unicodeText = (lineEnd) => glyphLines().map((g) => fromUtf8(lumic.toUnicode(g))).join(lineEnd);

// The clipboard API needs a secure page (https, or this machine's own
// address); elsewhere the browser's older copy command of a selection does.
async function copy(text, what) {
  try {
    if (navigator.clipboard) {
      await navigator.clipboard.writeText(text);
    } else {
      const scratch = document.createElement('textarea');
      scratch.value = text;
      scratch.setAttribute('aria-hidden', 'true');
      scratch.style.position = 'fixed';
      scratch.style.opacity = '0';
      document.body.append(scratch);
      scratch.select();
      const copied = document.execCommand('copy');
      scratch.remove();
      if (!copied) throw new Error('the browser refused');
    }
    done.textContent = `${what} copied.`;
  } catch (e) {
    done.textContent = `Could not copy: ${e.message}`;
  }
}

function download(name, type, data) {
  const url = URL.createObjectURL(data instanceof Blob ? data : new Blob([data], {type}));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
  done.textContent = `${name} downloaded.`;
}

// The font's outlines, read the first time a picture is asked for.
let outlines = null;
async function pictureLayout() {
  if (!outlines) {
    const response = await fetch('LumicTengwar.ttf');
    outlines = new TrueTypeOutlines(await response.arrayBuffer());
  }
  return new PictureLayout(outlines, glyphLines().map((g) => glyphText.fromBytes(g)));
}

$('copy-unicode').addEventListener('click', () => copy(unicodeText('\n'), 'Unicode Tengwar'));
$('copy-glyphs').addEventListener('click', () => copy(glyphLines().map((g) => glyphText.fromBytes(g)).join('\n'), 'Glyph text'));
// Text files as lumic and the desktop programs write them: every line
// followed by CR LF; glyph text in its own bytes, Unicode Tengwar as UTF-8.
$('download-glyphs').addEventListener('click', () =>
  download('tengwar.txt', 'text/plain', byteArray(glyphLines().map((g) => g + '\r\n').join(''))));
$('download-unicode').addEventListener('click', () =>
  download('tengwar-unicode.txt', 'text/plain;charset=utf-8', unicodeText('\r\n') + '\r\n'));
$('download-svg').addEventListener('click', async () =>
  download('tengwar.svg', 'image/svg+xml', (await pictureLayout()).svg()));
$('download-png').addEventListener('click', async () => {
  const canvas = (await pictureLayout()).canvas(document);
  if (!canvas) {
    done.textContent = 'The picture is too large for a PNG; download it as SVG.';
    return;
  }
  canvas.toBlob((blob) => download('tengwar.png', 'image/png', blob), 'image/png');
});

// Reading back: each line read as Unicode Tengwar (glyph text passes through
// that reading as its own bytes), then with the editor's rules.
const tengwarIn = $('tengwar-in');
const latinOut = $('latin-out');
tengwarIn.addEventListener('input', () => {
  let dropped = 0;
  const lines = tengwarIn.value.split('\n').map((line) => {
    const reading = lumic.fromUnicode(toUtf8(line));
    dropped += reading.dropped;
    return lumic.decode(reading.glyphs);
  });
  latinOut.textContent = lines.join('\n') +
      (dropped ? `\n(${dropped} character${dropped === 1 ? '' : 's'} without a glyph left out)` : '');
});

// The speed check: 10,000 lines, key strokes into the middle one, each
// update of the Tengwar timed with the layout it causes (the Latin text
// box's own layout, the browser's work for any page, is done before).
$('bench').addEventListener('click', () => {
  const kept = latin.value;
  const line = 'Elen sila lumenn\' omentielvo, 1944.';
  latin.value = Array(10000).fill(line).join('\n');
  update();
  const middle = 5000 * (line.length + 1) + 10;
  const times = [];
  for (let k = 0; k < 40; ++k) {
    latin.setRangeText(k % 2 ? '' : 'a', middle, middle + (k % 2), 'end');
    void latin.scrollHeight;
    const started = performance.now();
    update();
    void tengwar.querySelector('[data-line="5000"]').getBoundingClientRect().width;  // the layout
    times.push(performance.now() - started);
  }
  latin.value = kept;
  update();
  times.sort((a, b) => a - b);
  const median = times[times.length >> 1];
  const worst = times[times.length - 1];
  const result = $('bench-result');
  result.dataset.medianMs = median.toFixed(2);
  result.dataset.worstMs = worst.toFixed(2);
  result.textContent = `A key stroke in 10,000 lines: ${median.toFixed(2)} ms (median of 40), ${worst.toFixed(2)} ms at worst.`;
});

update();
document.body.dataset.ready = 'true';
