// SPDX-License-Identifier: MIT
#pragma once
// The editor's two routines written the slow, literal way: each rewrite a
// loop that replaces the leftmost occurrence until none is left, and a scan
// that tries every rule and list entry in order. The tests hold the
// single-pass library against it and ask it what the scan dropped.

#include <string>
#include <string_view>

namespace lumic::editor::testing {

// While `line` contains `from`, replaces its leftmost occurrence with `to`.
void ReplaceLeftmostUntilNone(std::string& line, std::string_view from, std::string_view to);

// Upper-casing and the encoder's letter rewrites, one loop per rewrite.
std::string ReferenceLetterRewrites(std::string_view latin);

// The decoder's final rewrites, one loop per rewrite.
std::string ReferenceFinalRewrites(std::string latin);

struct ReferenceEncoding {
  std::string glyphs;
  // The scan dropped one or more characters (other than blanks and
  // hyphens, which it writes as blanks) with a letter written on each side.
  bool droppedBetweenLetters = false;
};

ReferenceEncoding ReferenceLatinToGlyphLine(std::string_view latin);
std::string ReferenceGlyphLineToLatin(std::string_view glyphs);

}  // namespace lumic::editor::testing
