// SPDX-License-Identifier: MIT
#pragma once
// Checks on the editor's encoder output, shared by the encode and decode
// targets (the decode target also encodes what it decoded).

#include <string>
#include <string_view>

#include "editor/translum/translum.h"
#include "fuzz/fuzz_check.h"

namespace lumic::fuzz {

// Every code LatinToGlyphLine can write, read off its tables: the two
// carriers, the five vowel signs in carrier form, the doubling sign, the
// blank, the one-letter codes that win for their reading (1-8 as
// ! Q A Z @ W S X, and F H K L M N P R S T V Y Z), the two-letter and the
// three-letter codes. Codes that share a reading with an earlier one
// (7 8 g i l y) and `.` (W, always rewritten to V) are never written.
inline constexpr std::string_view kEncoderCodes =
    "`~"
    "CVBNM"
    "?"
    " "
    "!QAZ@WSX"
    "edajt5q6*1nh,"
    "24bcfkmrsuwz"
    "vx";

inline constexpr std::string_view kVowelSigns = "CVBNM";
inline constexpr std::string_view kDoublingLetterCodes = "1qaed5t6j";  // T P K F H N M R L

// Output of the encoder: only its own codes; a vowel sign exactly after
// each carrier and nowhere else; the doubling sign only after the code of a
// doubling letter.
inline void CheckEncoderOutput(std::string_view latin, std::string_view glyphs) {
  const std::size_t stray = glyphs.find_first_not_of(kEncoderCodes);
  Check(stray == std::string_view::npos, "the encoder writes only its own codes",
        {{"latin", latin},
         {"glyphs", glyphs},
         {"stray code", stray == std::string_view::npos ? "" : glyphs.substr(stray, 1)}});
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const char before = i > 0 ? glyphs[i - 1] : '\0';
    const bool afterCarrier = before == '`' || before == '~';
    const bool isSign = kVowelSigns.find(glyphs[i]) != std::string_view::npos;
    Check(afterCarrier == isSign,
          "every carrier is followed by a vowel sign and every vowel sign follows one",
          {{"latin", latin}, {"glyphs", glyphs}});
    if (glyphs[i] == '?')
      Check(i > 0 && kDoublingLetterCodes.find(before) != std::string_view::npos,
            "the doubling sign follows the code of a doubling letter",
            {{"latin", latin}, {"glyphs", glyphs}});
  }
  Check(glyphs.empty() || (glyphs.back() != '`' && glyphs.back() != '~'),
        "the line does not end with a carrier", {{"latin", latin}, {"glyphs", glyphs}});
}

// Glyph text the encoder wrote, decoded and encoded again, is in the
// encoder's normal form; from there on a further round changes nothing.
// (The first round may still regroup letters that a dropped character had
// kept apart, or drop the K of a typed C before H.)
inline void CheckReencodingSettles(std::string_view latin, std::string_view glyphs) {
  const std::string decoded = editor::GlyphLineToLatin(glyphs);
  const std::string once = editor::LatinToGlyphLine(decoded);
  const std::string onceDecoded = editor::GlyphLineToLatin(once);
  const std::string twice = editor::LatinToGlyphLine(onceDecoded);
  Check(twice == once, "decoding and encoding again settles after one round",
        {{"latin", latin},
         {"glyphs", glyphs},
         {"decoded", decoded},
         {"re-encoded", once},
         {"decoded again", onceDecoded},
         {"re-encoded again", twice}});
}

}  // namespace lumic::fuzz
