// SPDX-License-Identifier: MIT
// Long lines are transcribed in pieces where LatinPieceEnd and
// GlyphPieceEnd allow: the pieces' results, joined, must be the whole
// line's, wherever the text that was read so far happened to stop.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "editor/translum/translum.h"
#include "reference_transcriber.h"
#include "testsupport/glyph_notation.h"

namespace lumic::editor {
namespace {

using lumic::testsupport::Notation;
using testing::ReferenceGlyphLineToLatin;
using testing::ReferenceLatinToGlyphLine;

std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t length) {
  std::string text(length, ' ');
  for (char& c : text) c = alphabet[random() % alphabet.size()];
  return text;
}

// Every start of `line` that the cut finder is given: the piece it allows
// and the rest, each transcribed alone, against the reference's whole line.
template <typename Transcribe, typename PieceEnd>
void ExpectEveryCutAgrees(const std::string& line, const std::string& whole, Transcribe transcribe,
                          PieceEnd pieceEnd) {
  for (std::size_t read = 0; read <= line.size(); ++read) {
    const std::size_t end = pieceEnd(std::string_view(line).substr(0, read));
    ASSERT_LE(end, read);
    if (end == 0) continue;
    ASSERT_EQ(Notation(transcribe(line.substr(0, end)) + transcribe(line.substr(end))),
              Notation(whole))
        << Notation(line) << " cut at " << end;
  }
}

TEST(PieceEndTest, EncodingInPiecesAgreesWithTheWholeLine) {
  // Blanks next to vowels, long-vowel marks, groups, doublings and runs of
  // K before H; upper and lower case; any byte now and then.
  std::mt19937 random(17);
  const std::string alphabet = "aeiouAEIOU''nNgGdDbBkKkhHxXqQuUcCwWtTlLrRsSy      -.\x9C\xE9";
  for (int round = 0; round < 3000; ++round) {
    const std::string line = RandomText(random, alphabet, random() % 40);
    ExpectEveryCutAgrees(line, ReferenceLatinToGlyphLine(line).glyphs, LatinToGlyphLine,
                         LatinPieceEnd);
  }
}

TEST(PieceEndTest, DecodingInPiecesAgreesWithTheWholeLine) {
  // Glyph text with many blanks, the carriers, the doubling sign, vowel
  // signs, K and its pairs' letters, and codes that write nothing.
  std::mt19937 random(18);
  for (int round = 0; round < 3000; ++round) {
    std::string glyphs = RandomText(random, "     ?~`EDCRVBTYNUMzaqsdw1!#j\x80\xFF", random() % 40);
    if (round % 2 == 0)
      glyphs = LatinToGlyphLine(RandomText(random, "aeiou' kqxsvhntrld?", random() % 40));
    ExpectEveryCutAgrees(glyphs, ReferenceGlyphLineToLatin(glyphs), GlyphLineToLatin,
                         GlyphPieceEnd);
  }
}

TEST(PieceEndTest, NoPieceEndsWhereTheNextCodeDependsOnTheLastWritten) {
  // After a blank, a doubling sign repeats the blank and a code that writes
  // nothing leaves it to the code after it: neither starts a piece.
  EXPECT_EQ(GlyphPieceEnd("1E ?"), 0u);
  EXPECT_EQ(GlyphPieceEnd("1E ~"), 0u);
  EXPECT_EQ(GlyphPieceEnd("1E 1"), 3u);
  EXPECT_EQ(GlyphPieceEnd("1E "), 0u);  // what follows the blank is not known yet
  EXPECT_EQ(LatinPieceEnd("nai "), 4u);
  EXPECT_EQ(LatinPieceEnd("namarie"), 0u);
}

}  // namespace
}  // namespace lumic::editor
