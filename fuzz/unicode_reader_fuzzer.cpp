// SPDX-License-Identifier: MIT
// ReadUnicodeTengwar on arbitrary bytes: never more glyphs and dropped
// characters than input bytes. The same bytes as glyph text, exported and
// read back: nothing dropped, one code per byte, and the read-back text
// exports to the same Unicode. As a Latin line, the translator's result
// survives the export and the reading byte for byte.
#include <string>

#include "fuzz/fuzz_check.h"
#include "translator/translum/duodecimal.h"
#include "translator/translum/transcribe.h"
#include "unicode/tengwar_reader.h"
#include "unicode/unicode_tengwar.h"

using lumic::fuzz::Check;
using lumic::unicode::GlyphReading;
using lumic::unicode::GlyphTextToUnicode;
using lumic::unicode::ReadUnicodeTengwar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = lumic::fuzz::AsLine(data, size);

  const GlyphReading read = ReadUnicodeTengwar(input);
  Check(read.glyphs.size() + read.dropped <= input.size(),
        "at most one glyph or one dropped character per input byte",
        {{"input", input}, {"glyphs", read.glyphs}});

  const std::string exported = GlyphTextToUnicode(input);
  const GlyphReading back = ReadUnicodeTengwar(exported);
  Check(back.dropped == 0 && back.glyphs.size() == input.size(),
        "an export reads back to one code per glyph, nothing dropped",
        {{"glyphs", input}, {"read back", back.glyphs}});
  Check(GlyphTextToUnicode(back.glyphs) == exported,
        "the read-back glyphs export to the same Unicode",
        {{"glyphs", input}, {"read back", back.glyphs}});

  try {
    const std::string translated = lumic::translator::TranscribeLine(input);
    const GlyphReading again = ReadUnicodeTengwar(GlyphTextToUnicode(translated));
    Check(again.glyphs == translated, "the translator's line comes back byte for byte",
          {{"line", input}, {"translated", translated}, {"read back", again.glyphs}});
  } catch (const lumic::translator::ConversionError&) {
    // A number above the limit: no line to export.
  }
  return 0;
}
