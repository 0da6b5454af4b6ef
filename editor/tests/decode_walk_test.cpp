// SPDX-License-Identifier: MIT
// The decoder's walk two codes at a time against its walk one code at a
// time: every two bytes after lines that leave the walk in each of its
// states, with the codes after them that tell those states apart, and
// random lines of the codes that matter most to the pairs.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "editor/translum/decode_tables.h"
#include "reference_transcriber.h"
#include "testsupport/glyph_notation.h"

namespace lumic::editor {
namespace {

using lumic::testsupport::Notation;

std::string ByCodes(std::string_view glyphs) {
  std::string out(glyphs.size() * decoding::kMaxBytesPerCode + decoding::kCopySlack, '\0');
  out.resize(decoding::DecodeByCodes(glyphs, out.data()));
  return out;
}

std::string ByPairs(std::string_view glyphs) {
  std::string out(glyphs.size() * decoding::kMaxBytesPerCode + decoding::kCopySlack, '\0');
  out.resize(decoding::DecodeByPairs(glyphs, out.data()));
  return out;
}

// A start of a line for each state of the walk: nothing written, a plain
// letter, KV joined as QU, KS joined as X, a K waiting to join; each also
// followed by the long carrier. The bytes after it make the two ways of
// reading a pair write different things if they ended in different states.
constexpr std::array<std::string_view, 10> kStarts = {"",  "1",  "z",  "a*",  "a",
                                                      "~", "1~", "z~", "a*~", "a~"};
constexpr std::array<std::string_view, 4> kEnds = {"", "?", "n", "C"};

TEST(DecodeByPairs, EveryTwoBytesInEveryStateAsOneCodeAtATime) {
  std::string line;
  for (unsigned first = 0; first < 256; ++first) {
    for (unsigned second = 0; second < 256; ++second) {
      for (const std::string_view start : kStarts) {
        for (const std::string_view end : kEnds) {
          line.assign(start);
          line += static_cast<char>(first);
          line += static_cast<char>(second);
          line += end;
          const std::string expected = ByCodes(line);
          if (ByPairs(line) != expected) {
            ADD_FAILURE() << Notation(line) << ": " << ByPairs(line) << " against " << expected;
            return;
          }
        }
      }
    }
  }
}

// The pair table against the readable rules, for lines of two codes.
TEST(DecodeByPairs, EveryTwoBytesAsTheReferenceReadsThem) {
  for (unsigned first = 0; first < 256; ++first) {
    for (unsigned second = 0; second < 256; ++second) {
      const std::string line = {static_cast<char>(first), static_cast<char>(second)};
      const std::string expected = testing::ReferenceGlyphLineToLatin(line);
      if (ByPairs(line) != expected) {
        ADD_FAILURE() << Notation(line) << ": " << ByPairs(line) << " against " << expected;
        return;
      }
    }
  }
}

// Most pairs have entries; those the walk takes one code at a time are the
// ones whose result depends on what came before them.
TEST(DecodeByPairs, PairsWithoutEntryAreThoseThatDependOnTheStateBefore) {
  using decoding::kNoPair;
  using decoding::kPairTable;
  using decoding::PairKey;
  EXPECT_NE(kPairTable[PairKey('`', 'C')], kNoPair);  // a short vowel
  EXPECT_NE(kPairTable[PairKey('a', 'n')], kNoPair);  // K and V joined as QU
  EXPECT_NE(kPairTable[PairKey('5', '?')], kNoPair);  // NN
  EXPECT_EQ(kPairTable[PairKey('?', '1')], kNoPair);  // repeats what came before
  EXPECT_EQ(kPairTable[PairKey('`', '?')], kNoPair);  // the same
  EXPECT_EQ(kPairTable[PairKey('`', '`')], kNoPair);  // writes nothing: the state stays
  EXPECT_EQ(kPairTable[PairKey('~', '`')], kNoPair);  // the same
  EXPECT_NE(kPairTable[PairKey('~', 'C')], kNoPair);  // a long vowel
}

// Random lines of the codes whose pairs matter (carriers, vowel signs, the
// doubling sign, K and what joins with it, codes of three letters, a blank,
// a code outside the table), at every length up to 40 so that a pair falls
// on every place, and lines of any bytes.
TEST(DecodeByPairs, RandomLinesAsOneCodeAtATimeAndAsTheReference) {
  constexpr std::string_view kCodes = "`~?aznf*vC^B 1-\xC0h5";
  std::mt19937 random(7);
  for (int i = 0; i < 100000; ++i) {
    std::string line(random() % 41, ' ');
    const bool anyBytes = i % 4 == 0;
    for (char& c : line)
      c = anyBytes ? static_cast<char>(random() % 256) : kCodes[random() % kCodes.size()];
    const std::string expected = ByCodes(line);
    ASSERT_EQ(ByPairs(line), expected) << Notation(line);
    ASSERT_EQ(expected, testing::ReferenceGlyphLineToLatin(line)) << Notation(line);
  }
}

}  // namespace
}  // namespace lumic::editor
