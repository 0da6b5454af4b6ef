// SPDX-License-Identifier: MIT
// lumic's commands over the WebAssembly module: a whole input (bytes, as a
// binary string) read into lines by the module's text-file rules, each line
// transcribed by the module and written with CR LF, as lumic writes it. The
// tests hold the result to the native lumic's output byte for byte.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

// The module of the built site, handed its .wasm's bytes (Node's fetch
// cannot load a file path).
export async function loadModule(siteDir) {
  const {default: createLumic} = await import(join(siteDir, 'lumic.js'));
  return createLumic({wasmBinary: readFileSync(join(siteDir, 'lumic.wasm'))});
}

function lines(lumic, bytes) {
  const list = lumic.textLines(bytes);
  const result = [];
  for (let i = 0; i < list.size(); ++i) result.push(list.get(i));
  list.delete();
  return result;
}

const kByteOrderMark = '\xEF\xBB\xBF';

// {stdout, status} of `lumic command [--unicode] [--accents]` on `input`.
export function runCommand(lumic, command, {unicode = false, accents = false} = {}, input) {
  const latin = command === 'translate' || command === 'encode';
  const text = latin ? lumic.latinFileText(input) : input;
  let stdout = '';
  let status = 0;
  lines(lumic, text).every((line, index) => {
    let out;
    if (latin) {
      const folded = accents ? lumic.foldAccents(line) : line;
      if (command === 'translate') {
        const translation = lumic.translate(folded);
        if (translation.error) {
          status = 1;
          return false;
        }
        out = translation.glyphs;
      } else {
        out = lumic.encode(folded);
      }
      if (unicode) out = lumic.toUnicode(out);
    } else if (command === 'decode') {
      out = lumic.decode(line);
    } else if (command === 'unicode') {
      out = lumic.toUnicode(line);
    } else if (command === 'from-unicode') {
      out = lumic.fromUnicode(index === 0 && line.startsWith(kByteOrderMark) ? line.slice(3) : line).glyphs;
    }
    stdout += out + '\r\n';
    return true;
  });
  return {stdout, status};
}
