// SPDX-License-Identifier: MIT
// Text between the page and the module. The module takes and gives "binary
// strings" (one character per byte): Windows-1252 Latin text, glyph text
// and UTF-8. The page holds ordinary strings. Glyph text is shown through
// the Tengwar font as the Windows-1252 character of each byte, as the
// desktop windows show it, so that copying it gives the glyph text those
// programs and other Tengwar fonts read.

export class GlyphText {
  constructor(lumic) {
    const codes = lumic.win1252Table();
    this.charOfByte = [];
    this.byteOfChar = new Map();
    for (let byte = 0; byte < 256; ++byte) {
      const ch = String.fromCharCode(codes.get(byte));
      this.charOfByte.push(ch);
      this.byteOfChar.set(ch, String.fromCharCode(byte));
    }
    codes.delete();
  }

  // A string as Windows-1252 bytes; a character the code page cannot hold
  // has no byte and is left out, as the desktop windows leave it out.
  toBytes(text) {
    let bytes = '';
    for (const ch of text) bytes += this.byteOfChar.get(ch) ?? '';
    return bytes;
  }

  // Bytes as the characters of the code page (the font's keys).
  fromBytes(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; ++i) text += this.charOfByte[bytes.charCodeAt(i)];
    return text;
  }
}

// A binary string of UTF-8 as a string, and back.
export function fromUtf8(bytes) {
  const array = new Uint8Array(bytes.length);
  for (let i = 0; i < bytes.length; ++i) array[i] = bytes.charCodeAt(i);
  return new TextDecoder().decode(array);
}

export function toUtf8(text) {
  return binaryString(new TextEncoder().encode(text));
}

export function binaryString(array) {
  let bytes = '';
  for (let i = 0; i < array.length; i += 8192)
    bytes += String.fromCharCode.apply(null, array.subarray(i, i + 8192));
  return bytes;
}

export function byteArray(bytes) {
  const array = new Uint8Array(bytes.length);
  for (let i = 0; i < bytes.length; ++i) array[i] = bytes.charCodeAt(i);
  return array;
}
