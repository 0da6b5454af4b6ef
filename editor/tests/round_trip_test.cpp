// SPDX-License-Identifier: MIT
// Generated lines: the library against the literal reference, and the
// round-trip promise.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <random>

#include "editor/translum/translum.h"
#include "reference_transcriber.h"
#include "testsupport/glyph_notation.h"

namespace lumic::editor {
namespace {

using lumic::testsupport::Notation;
using testing::ReferenceGlyphLineToLatin;
using testing::ReferenceLatinToGlyphLine;
using testing::ReferenceLetterRewrites;

// Latin-like lines built from pieces: mostly vowels, letters and the
// groups of Quenya in either case (so that groups, doubled letters and the
// rewritten letters come about often), now and then any character at all:
// letters without a code, digits, punctuation, a tab, an accented or a
// typographic character. Nothing is avoided; the property test asks the
// reference which lines fall under the exceptions.
class LatinLineGenerator {
 public:
  explicit LatinLineGenerator(std::uint32_t seed) : random_(seed) {}

  std::string Next() {
    static constexpr std::array<std::string_view, 40> kPieces = {
        "a", "e", "i",  "o",  "u",  "a'", "e'", "i'", "o'",  "u'", "a", "e", "i", "o",
        "n", "t", "l",  "r",  "m",  "s",  "k",  "h",  "y",   "v",  "p", "f", "w", "c",
        "z", "x", "nd", "mb", "ng", "ld", "rd", "qu", "nqu", "kh", " ", "-"};
    static constexpr std::string_view kAnyCharacter = "bdgjq0123456789'.,!?;\t\x92\xE9\xFF\xC4";
    std::string line;
    const std::uint32_t pieces = random_() % 24;
    for (std::uint32_t i = 0; i < pieces; ++i) {
      if (random_() % 16 == 0)
        line += kAnyCharacter[random_() % kAnyCharacter.size()];
      else
        line += kPieces[random_() % kPieces.size()];
    }
    for (char& c : line)
      if (random_() % 3 == 0) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return line;
  }

 private:
  std::mt19937 random_;
};

std::string AnyBytes(std::mt19937& random, std::size_t maxLength) {
  std::string line(random() % (maxLength + 1), ' ');
  for (char& c : line) c = static_cast<char>(random() % 256);
  return line;
}

constexpr int kLines = 20000;

TEST(GeneratedLines, EncodeAsTheReferenceDoes) {
  LatinLineGenerator latin(1);
  std::mt19937 random(2);
  for (int i = 0; i < kLines; ++i) {
    for (const std::string& line : {latin.Next(), AnyBytes(random, 30)}) {
      SCOPED_TRACE(Notation(line));
      ASSERT_EQ(Notation(LatinToGlyphLine(line)), Notation(ReferenceLatinToGlyphLine(line).glyphs));
    }
  }
}

// Long lines, each shifted by a few characters so that groups, long
// vowels and runs of K fall across every kind of boundary inside the
// encoder.
TEST(GeneratedLines, LongLinesEncodeAsTheReferenceDoes) {
  LatinLineGenerator latin(5);
  std::string line;
  while (line.size() < 30000) line += latin.Next() + "kkkkkk" + latin.Next() + "nkv";
  for (std::size_t shift = 0; shift < 8; ++shift) {
    SCOPED_TRACE(shift);
    const std::string shifted = std::string(shift, 'k') + line;
    ASSERT_EQ(LatinToGlyphLine(shifted), ReferenceLatinToGlyphLine(shifted).glyphs);
  }
}

TEST(GeneratedLines, DecodeAsTheReferenceDoes) {
  std::mt19937 random(3);
  for (int i = 0; i < kLines; ++i) {
    const std::string glyphs = AnyBytes(random, 30);
    SCOPED_TRACE(Notation(glyphs));
    ASSERT_EQ(GlyphLineToLatin(glyphs), ReferenceGlyphLineToLatin(glyphs));
  }
}

// Lines of either side of the length up to which decoding goes through a
// buffer on the stack, of any codes and of codes that each write three
// bytes (NKV as NQU), appended after existing text.
TEST(GeneratedLines, DecodeAsTheReferenceDoesAroundTheStackBuffer) {
  std::mt19937 random(4);
  for (std::size_t length = 500; length <= 530; ++length) {
    for (const bool longest : {false, true}) {
      SCOPED_TRACE(length);
      std::string glyphs(length, 'v');
      if (!longest)
        for (char& c : glyphs) c = static_cast<char>(random() % 256);
      std::string appended = "K";
      GlyphLineToLatinInto(glyphs, appended);
      ASSERT_EQ(appended, "K" + ReferenceGlyphLineToLatin(glyphs)) << Notation(glyphs);
    }
  }
}

// Decoding the encoder's output and encoding it again gives the same glyph
// text, except where (a) the scan dropped a character between two letters,
// which the decoded line then brings together (the reference scan reports
// this), or (b) a C ended up directly before an H, where the KH rewrite did
// not apply to the typed line but applies to the decoded KH (seen as a KH
// in the rewritten line, which only such a C leaves behind).
TEST(GeneratedLines, EncodingTheDecodedEncodingChangesNothing) {
  LatinLineGenerator generator(4);
  int checked = 0;
  int droppedBetweenLetters = 0;
  int cBeforeH = 0;
  for (int i = 0; i < kLines; ++i) {
    const std::string latin = generator.Next();
    const bool dropped = ReferenceLatinToGlyphLine(latin).droppedBetweenLetters;
    const bool kh = ReferenceLetterRewrites(latin).find("KH") != std::string::npos;
    droppedBetweenLetters += dropped ? 1 : 0;
    cBeforeH += kh ? 1 : 0;
    if (dropped || kh) continue;
    ++checked;
    const std::string glyphs = LatinToGlyphLine(latin);
    const std::string decoded = GlyphLineToLatin(glyphs);
    SCOPED_TRACE("latin: " + latin + ", decoded: " + decoded);
    ASSERT_EQ(Notation(LatinToGlyphLine(decoded)), Notation(glyphs));
  }
  RecordProperty("checked", checked);
  RecordProperty("droppedBetweenLetters", droppedBetweenLetters);
  RecordProperty("cBeforeH", cBeforeH);
  // The generator must not drift into making only exceptions.
  EXPECT_GT(checked, kLines / 2) << droppedBetweenLetters << " dropped, " << cBeforeH
                                 << " C before H";
}

}  // namespace
}  // namespace lumic::editor
