// SPDX-License-Identifier: MIT
#pragma once
// Unicode Tengwar back into glyph text: the reverse of GlyphTextToUnicode
// (unicode_tengwar.h), for text that Lumic exported or another Tengwar tool
// wrote in the same private-use layout.
//
// Unicode gives one code point per sign, where the font has four keys for
// it, one per width of the letter below. The reader picks the key the way
// the translator writes its signs: the carrier form after a carrier, the
// letter form after any other glyph. So a line that LumTrans exported comes
// back byte for byte. A sign with nothing to stand on (at the start of the
// line or after a blank) takes the carrier form, the narrowest.
//
// Where the layout gives two glyph codes one code point, the reader writes
// the one the transcribers write: silme `8` (not the alternate `*`), the
// doubling sign `?` for every bar below, `{` for the nasal bar, and the
// translator's numeral codes.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumic::unicode {

struct GlyphReading {
  std::string glyphs;
  // Characters that have neither a Tengwar code point of the layout nor a
  // Windows-1252 byte, and malformed UTF-8 (each byte that cannot begin or
  // continue a valid sequence counts once).
  std::size_t dropped = 0;
};

// `utf8` read as Unicode Tengwar, one glyph code per character kept. Any
// character that is not Tengwar keeps its Windows-1252 byte where the code
// page has one (so line ends and Latin letters pass through). Never fails.
GlyphReading ReadUnicodeTengwar(std::string_view utf8);

}  // namespace lumic::unicode
