// SPDX-License-Identifier: MIT
#include "translator/translum/transcribe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testsupport/case_name.h"
#include "testsupport/expect_throw.h"
#include "testsupport/glyph_notation.h"
#include "text/cp1252.h"
#include "translator/tests/stepwise_transcription.h"
#include "translator/translum/cleanup.h"
#include "translator/translum/duodecimal.h"

namespace lumic::translator {
namespace {

using lumic::testsupport::Glyphs;
using lumic::testsupport::Notation;

// A Latin line, its working line, its raw glyph line and its result.
struct Example {
  // `working` is plain text, while `raw` and `result` are glyph notation. In `raw` each short
  // vowel still stands on its carrier and a single R is 7. The clean-up and the R variant come
  // later, so the R of "Tinco, parma." is 7 in `raw` and 6 in `result`.
  std::string latin, working, raw, result;
  friend void PrintTo(const Example& e, std::ostream* os) { *os << e.latin; }
};

class TranscribeExampleTest : public ::testing::TestWithParam<Example> {};

TEST_P(TranscribeExampleTest, GivesEachStageOfTheWorkedExample) {
  const Example& e = GetParam();
  // The letters are rewritten before the numbers, the order in which the stages are chained. The
  // scan below reads this computed line and not `e.working`, so a wrong rewrite can fail the raw
  // check too.
  const std::string working = NumbersToDuodecimal(RewriteLetters(e.latin));
  EXPECT_EQ(working, e.working);
  EXPECT_EQ(Notation(ScanWorkingLine(working)), e.raw);
  // Starts again from the Latin text, so this check holds even if a stage above has failed.
  EXPECT_EQ(Notation(TranscribeLine(e.latin)), e.result);
}

// Numbers stand in base 12, least significant digit first: 1944 is 1*1728 + 1*144 + 6*12 + 0,
// hence "0611", and 12 is "01". The digit 6 also brings two blanks before its glyph.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TranscribeExampleTest,
    ::testing::Values(
        Example{"namarie", "NAMARIE", "5 0x60 C t 0x60 C 7 0x60 B 0x60 V", "5 E t E 7 T 0x60 V"},
        Example{"menn' antie", "MENN' ANTIE", "t 0x60 V 5 ? 0x20 0x60 C 4 0x60 B 0x60 V",
                "t R 5 ? 0x20 0x60 C 4 T 0x60 V"},
        Example{"Nqua", "NKVA", "v 0x60 C", "v E"},
        Example{"Quenya", "KVENYA", "z 0x60 V 5 h 0xCD 0x60 C", "z R 5 0xCD E"},
        Example{"Calma", "KALMA", "a 0x60 C j t 0x60 C", "a E j t E"},
        Example{"Sarr", "SARR", "8 0x60 C 6 ?", "8 E 6 ?"},
        Example{"Tinco, parma.", "TINKO, PARMA.",
                "1 0x60 B f 0x60 N - 0x20 q 0x60 C 7 t 0x60 C =", "1 T f Y - 0x20 q E 6 t E ="},
        Example{"5 + 7 = 12", "5 + 7 = 01",
                "0x20 0x20 0x20 0x91 0x20 0x20 0x20 0x20 0x20 0x93 0x20 0x20 0x8C 0xBF",
                "0x20 0x20 0x20 0x91 0x20 0x20 0x20 0x20 0x20 0x93 0x20 0x20 0x8C 0xBF"},
        Example{"1944", "0611", "0x8C 0x20 0x20 0x92 0xBF 0xBF", "0x8C 0x20 0x20 0x92 0xBF 0xBF"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

struct Edge {
  std::string latin;
  std::string result;  // glyph notation
  friend void PrintTo(const Edge& e, std::ostream* os) { *os << Notation(e.latin); }
};

class TranscribeEdgeTest : public ::testing::TestWithParam<Edge> {};

TEST_P(TranscribeEdgeTest, GivesTheGlyphs) {
  // Only the actual glyphs pass through Notation, so a row must spell its codes exactly as
  // Notation does.
  EXPECT_EQ(Notation(TranscribeLine(GetParam().latin)), GetParam().result);
}

// Matching goes from left to right and consumes what it matches. In NNT the doubled N takes both
// letters, leaving a plain T (5 ? 1); in NTT the group NT takes the first T, so no doubling is
// left (4 1). 2147483647 is 4BB2308A7 in base 12, written from its 7 upwards.
INSTANTIATE_TEST_SUITE_P(
    Edges, TranscribeEdgeTest,
    ::testing::Values(
        Edge{"", ""}, Edge{"NAMARIE", "5 E t E 7 T 0x60 V"},
        // Letter rewrites, chained ones included.
        Edge{"CH", "a d"}, Edge{"KH", "d"}, Edge{"KKH", "d"}, Edge{"KKKH", "d"}, Edge{"TH", "1 d"},
        Edge{"X", "a 8"}, Edge{"Q", "z"}, Edge{"QQU", "z z"}, Edge{"KCH", "a ? d"},
        Edge{"XH", "a 8 d"},
        // Vowels: long, short, on carriers or letters.
        Edge{"AAA", "~ C 0x60 C"}, Edge{"e'la", "~ V j E"}, Edge{"ai!", "0x60 C 0x60 B 0xFB"},
        Edge{"AA'", "~ C"},
        // Doubled consonants and R.
        Edge{"TTA", "1 ? E"}, Edge{"RRA", "6 ? E"}, Edge{"AR", "0x60 C 6"},
        Edge{"A-R", "0x60 C 0x20 6"}, Edge{"NNT", "5 ? 1"}, Edge{"NTT", "4 1"}, Edge{"SS", "k"},
        Edge{"NGV", "x"},
        // Y.
        Edge{"TYA", "1 0xCD E"}, Edge{"YA", "h 0xCD E"}, Edge{"YY", "h 0xCD 0xCD"},
        // Characters nothing writes.
        Edge{"B", ""}, Edge{"DJG", ""}, Edge{"A\tB", "0x60 C"},
        Edge{"\xE9", ""},  // e-acute: upper-cased to 0xC9, which has no rule
        Edge{"\x9C", ""},  // oe: upper-cased to 0x8C, a numeral code, written as nothing
        // Numerals.
        Edge{"10", "0x96"}, Edge{"11", "0x97"},
        Edge{"2147483647", "0x20 0x20 0x93 0x96 0x20 0x94 0x8C 0xC1 0xC0 0x97 0x97 0xC2"},
        Edge{"?", "0xFA"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// One more than the largest number in the rows above. The message quotes the number alone, without
// the words around it.
TEST(TranscribeLineTest, ANumberOverTheLimitFailsWithTheConversionError) {
  EXPECT_THROW_MSG(TranscribeLine("in 2147483648 days"), ConversionError,
                   "'2147483648' is not a valid integer value");
}

// Replaces the leftmost occurrence of `from` again and again, as the
// letter rewrites are described.
std::string ReplaceUntilGone(std::string s, const std::string& from, const std::string& to) {
  // Each search restarts at the front, so a match formed by the last replacement is found too: KKH
  // gives KH, then H. `to` must not contain `from`, or the loop would not end.
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from))
    s.replace(at, from.size(), to);
  return s;
}

// The order matters. KH goes before Q and C, so the K made from the C of CH does not vanish into
// the H. QU goes before Q, or QU would give KVU.
std::string ModelRewriteLetters(std::string_view latin) {
  std::string s = text::ToUpperWin1252(latin);
  s = ReplaceUntilGone(s, "X", "KS");
  s = ReplaceUntilGone(s, "KH", "H");
  s = ReplaceUntilGone(s, "QU", "KV");
  s = ReplaceUntilGone(s, "Q", "KV");
  s = ReplaceUntilGone(s, "W", "V");
  return ReplaceUntilGone(s, "C", "K");
}

TEST(RewriteLettersTest, AgreesWithRepeatedLeftmostReplacementOnRandomLines) {
  // Mostly letters that take part in a rewrite, so that short lines often chain several; A and the
  // blank break up the runs.
  const std::string alphabet = "KkHhCcXxQqUuWwAS ";
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 16);
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    for (std::size_t n = length(random); n > 0; --n) line += alphabet[pick(random)];
    ASSERT_EQ(RewriteLetters(line), ModelRewriteLetters(line)) << line;
  }
}

TEST(TranscribeLineTest, CaseDoesNotMatter) {
  std::mt19937 random(11);
  // Drawn as int because the distribution is not defined for char types; the zero byte is left
  // out.
  std::uniform_int_distribution<int> byte(1, 255);
  for (int round = 0; round < 5000; ++round) {
    std::string line;
    for (int n = round % 20; n > 0; --n) line += static_cast<char>(byte(random));
    std::string upper = text::ToUpperWin1252(line);
    std::string a, b;
    try {
      a = TranscribeLine(line);
    } catch (const ConversionError&) {
      // A line whose number is too large must fail in both cases, since upper-casing leaves digits
      // alone.
      EXPECT_THROW(TranscribeLine(upper), ConversionError);
      continue;
    }
    b = TranscribeLine(upper);
    ASSERT_EQ(Notation(a), Notation(b)) << Notation(line);
  }
}

TEST(TranscribeLineTest, LongLinesAreTranscribedWholeAndPiecewiseAlike) {
  // Far past 65,535 characters; each word is separated by a blank, which no
  // rule reaches across except the carrier that stays after it.
  const std::string word = "namarie ";
  // The word keeps its trailing blank, so its R and its last vowel are settled inside the piece
  // and the glyphs can simply be repeated.
  const std::string piece = TranscribeLine(word);
  std::string line, expected;
  // 20000 words of 8 characters make 160,000.
  for (int i = 0; i < 20000; ++i) {
    line += word;
    expected += piece;
  }
  EXPECT_EQ(TranscribeLine(line), expected);
}

}  // namespace
}  // namespace lumic::translator
