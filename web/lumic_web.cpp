// SPDX-License-Identifier: MIT
// The transcribers for the web page, bound to JavaScript with embind. Every
// string crosses as a "binary string": one JavaScript character per byte
// (the module is linked with EMBIND_STD_STRING_IS_UTF8 off), so glyph text
// and Windows-1252 Latin text keep their exact bytes, and the page and the
// Node tests see what lumic writes.
#include <emscripten/bind.h>

#include <exception>
#include <string>
#include <vector>

#include "editor/translum/translum.h"
#include "text/accents.h"
#include "text/cp1252.h"
#include "text/latin_content.h"
#include "text/latin_encoding.h"
#include "text/textfile.h"
#include "translator/translum/transcribe.h"
#include "unicode/tengwar_reader.h"
#include "unicode/unicode_tengwar.h"

namespace {

// A translator line: its glyphs, or the message of the number it could not
// write (the glyphs are then empty).
struct Translation {
  std::string glyphs;
  std::string error;
};

Translation Translate(const std::string& latin) {
  Translation result;
  try {
    result.glyphs = lumic::translator::TranscribeLine(latin);
  } catch (const std::exception& e) {  // ConversionError, or running out of memory
    result.error = e.what();
  }
  return result;
}

std::string Encode(const std::string& latin) { return lumic::editor::LatinToGlyphLine(latin); }
std::string Decode(const std::string& glyphs) { return lumic::editor::GlyphLineToLatin(glyphs); }
std::string ToUnicode(const std::string& glyphs) {
  return lumic::unicode::GlyphTextToUnicode(glyphs);
}
std::string FoldAccents(const std::string& latin) { return lumic::text::FoldAccents(latin); }
bool HasFoldableAccents(const std::string& latin) { return lumic::text::HasFoldableAccents(latin); }

struct UnicodeReading {
  std::string glyphs;
  unsigned dropped = 0;
};

UnicodeReading FromUnicode(const std::string& utf8) {
  lumic::unicode::GlyphReading reading = lumic::unicode::ReadUnicodeTengwar(utf8);
  return {std::move(reading.glyphs), static_cast<unsigned>(reading.dropped)};
}

// The Unicode character of each byte of the code page, in byte order: the
// page turns glyph text into characters of the font (and typed Latin text
// back into bytes) through this one table.
std::vector<unsigned> Win1252Table() {
  std::vector<unsigned> table(256);
  for (unsigned byte = 0; byte < 256; ++byte)
    table[byte] = lumic::text::Win1252ToUnicode(static_cast<unsigned char>(byte));
  return table;
}

// A file's lines by the text-file rules, a NUL kept as a byte of its line
// (as lumic keeps it for glyph text).
std::vector<std::string> TextLines(const std::string& content) {
  std::vector<std::string> lines;
  for (std::string_view line :
       lumic::text::SplitTextLines(content, lumic::text::NulByte::KeptInLine))
    lines.emplace_back(line);
  return lines;
}

// A Latin file's text as Windows-1252 bytes, read as LumTrans and lumic read
// Latin files (UTF-16 by its mark, UTF-8 when valid with non-ASCII
// characters, else Windows-1252; NUL bytes left out).
std::string LatinFileText(const std::string& content) {
  return lumic::text::LatinFileToWin1252(lumic::text::MakeLatinReadable(content).bytes);
}

}  // namespace

EMSCRIPTEN_BINDINGS(lumic) {
  using namespace emscripten;
  value_object<Translation>("Translation")
      .field("glyphs", &Translation::glyphs)
      .field("error", &Translation::error);
  value_object<UnicodeReading>("UnicodeReading")
      .field("glyphs", &UnicodeReading::glyphs)
      .field("dropped", &UnicodeReading::dropped);
  register_vector<std::string>("StringList");
  register_vector<unsigned>("CodeList");
  function("translate", &Translate);
  function("encode", &Encode);
  function("decode", &Decode);
  function("toUnicode", &ToUnicode);
  function("fromUnicode", &FromUnicode);
  function("foldAccents", &FoldAccents);
  function("hasFoldableAccents", &HasFoldableAccents);
  function("win1252Table", &Win1252Table);
  function("textLines", &TextLines);
  function("latinFileText", &LatinFileText);
}
