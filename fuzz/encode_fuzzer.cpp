// SPDX-License-Identifier: MIT
// LatinToGlyphLine on any line: it never fails, writes only its own codes
// in a well-formed order, at most two per character, ignores case, agrees
// with the two passes its one pass is built from, and its output settles
// after one round of decoding and encoding again.
#include <string>

#include "editor/translum/latin_scan.h"
#include "editor/translum/translum.h"
#include "fuzz/editor_checks.h"
#include "text/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using lumic::fuzz::Check;
  const std::string_view latin = lumic::fuzz::AsLine(data, size);
  const std::string glyphs = lumic::editor::LatinToGlyphLine(latin);

  lumic::fuzz::CheckEncoderOutput(latin, glyphs);
  std::string appended = "5";  // no group reaches back into what was there
  lumic::editor::LatinToGlyphLineInto(latin, appended);
  Check(appended == "5" + glyphs, "the same result appended to glyphs already there",
        {{"latin", latin}, {"glyphs", glyphs}, {"appended", appended}});
  Check(glyphs.size() <= 2 * latin.size(), "at most two codes per character (a vowel, or X as K S)",
        {{"latin", latin}, {"glyphs", glyphs}});
  std::string inTwoPasses;
  lumic::editor::EncodeLatinLineInto(latin, inTwoPasses, false);
  Check(inTwoPasses == glyphs, "the one pass agrees with the rewrites and the scan in two passes",
        {{"latin", latin}, {"glyphs", glyphs}, {"in two passes", inTwoPasses}});
  const std::string upper = lumic::editor::LatinToGlyphLine(lumic::text::ToUpperWin1252(latin));
  Check(upper == glyphs, "a line and its upper-cased form encode alike",
        {{"latin", latin}, {"glyphs", glyphs}, {"upper-cased glyphs", upper}});
  lumic::fuzz::CheckReencodingSettles(latin, glyphs);
  return 0;
}
