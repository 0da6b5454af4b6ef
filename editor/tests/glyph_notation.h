#pragma once
// Glyph lines written readably in tests: codes separated by blanks, a
// printable code as its character and any other byte (the short carrier,
// the blank) as 0xNN. "5 0x60 C t" is the four bytes 5, `, C, t.

#include <string>
#include <string_view>

namespace lumic::editor::testing {

// The bytes of a line in that notation.
std::string Glyphs(std::string_view notation);

// The notation of a line of bytes, for messages; Glyphs(ShowGlyphs(g)) == g.
std::string ShowGlyphs(std::string_view glyphs);

}  // namespace lumic::editor::testing
