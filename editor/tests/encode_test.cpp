// SPDX-License-Identifier: MIT
// LatinToGlyphLine: worked examples, what each letter and group is written
// as, edge cases, and what a line looks like after encoding and decoding
// again.
#include <gtest/gtest.h>

#include "editor/translum/translum.h"
#include "testsupport/case_name.h"
#include "testsupport/glyph_notation.h"

namespace lumic::editor {
namespace {

using lumic::testsupport::Glyphs;
using lumic::testsupport::Notation;

// Checks the encoder from Latin to glyph bytes, alone and followed by the decoder. EncodeTest runs
// each case through both the returning and the appending function, and two tests with long lines
// check that rewrites which change the length hold up to the end. EncodeThenDecodeTest encodes,
// decodes and encodes again, to show what Latin a line settles into and when its glyphs change on
// the way. Both sides of most comparisons are turned into glyph notation, so that a failure can be
// read.
struct EncodeCase {
  std::string latin;
  const char* glyphs;  // in glyph notation
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << '"' << c.latin << '"'; }

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, GivesGlyphs) {
  EXPECT_EQ(Notation(LatinToGlyphLine(GetParam().latin)), Notation(Glyphs(GetParam().glyphs)));
  // Appended after what is there, which no group reaches back into.
  std::string appended = "N";
  // The N already there must not count as a letter of the new text: for "t" the result is N
  // followed by 1, not the code 4 that stands for the group NT.
  LatinToGlyphLineInto(GetParam().latin, appended);
  EXPECT_EQ(Notation(appended), Notation("N" + Glyphs(GetParam().glyphs)));
}

// "Nama'rie" shows the two carriers: the first A is short and gets 0x60, the second has an
// apostrophe after it and gets ~. In "nqua" the QU becomes KV, and NKV is then one group with the
// code v. In "Calma-wing" the C is written as K, the hyphen as a blank and the W as V.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EncodeTest,
    ::testing::Values(EncodeCase{"Nama'rie", "5 0x60 C t ~ C 6 0x60 B 0x60 V"},
                      EncodeCase{"quenya", "z 0x60 V 5 h 0x60 C"}, EncodeCase{"nqua", "v 0x60 C"},
                      EncodeCase{"tenn' ento anna",
                                 "1 0x60 V 5 ? 0x20 0x60 V 4 0x60 N 0x20 0x60 C 5 ? 0x60 C"},
                      EncodeCase{"Calma-wing", "a 0x60 C j t 0x60 C 0x20 n 0x60 B s"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// An apostrophe lengthens only the vowel directly before it. After a consonant, before a vowel or
// after another apostrophe it is dropped without a trace.
INSTANTIATE_TEST_SUITE_P(
    Vowels, EncodeTest,
    ::testing::Values(EncodeCase{"aeiou", "0x60 C 0x60 V 0x60 B 0x60 N 0x60 M"},
                      EncodeCase{"a'e'i'o'u'", "~ C ~ V ~ B ~ N ~ M"},
                      EncodeCase{"a''", "~ C"},  // the second apostrophe is dropped
                      EncodeCase{"'a", "0x60 C"},
                      EncodeCase{"a\x92", "0x60 C"},  // a typographic apostrophe is no long mark
                      EncodeCase{"a`", "0x60 C"}, EncodeCase{"n'", "5"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// The character each one-letter code is taken for: the first code in list
// order that reads as it.
INSTANTIATE_TEST_SUITE_P(
    OneLetterCodes, EncodeTest,
    ::testing::Values(
        EncodeCase{"1", "!"}, EncodeCase{"2", "Q"}, EncodeCase{"3", "A"}, EncodeCase{"4", "Z"},
        EncodeCase{"5", "@"}, EncodeCase{"6", "W"}, EncodeCase{"7", "S"}, EncodeCase{"8", "X"},
        EncodeCase{"f", "e"}, EncodeCase{"h", "d"}, EncodeCase{"k", "a"}, EncodeCase{"l", "j"},
        EncodeCase{"m", "t"}, EncodeCase{"n", "5"}, EncodeCase{"p", "q"}, EncodeCase{"r", "6"},
        EncodeCase{"s", "*"}, EncodeCase{"t", "1"}, EncodeCase{"v", "n"}, EncodeCase{"y", "h"},
        EncodeCase{"z", ","}, EncodeCase{"w", "n"}, EncodeCase{"c", "a"},
        EncodeCase{"x", "a *"},  // rewritten first
        EncodeCase{"b", ""}, EncodeCase{"d", ""}, EncodeCase{"g", ""}, EncodeCase{"j", ""},
        EncodeCase{"q", ""}, EncodeCase{"0", ""}, EncodeCase{"9", ""}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// The longest group wins: "nkv" is the one code v, not NK and V as "f n". Groups are looked for
// after the letters are rewritten, so "nc" is found as NK and "nqu" as NKV. Y, V and Z have no
// doubled form and are written twice.
INSTANTIATE_TEST_SUITE_P(
    Groups, EncodeTest,
    ::testing::Values(EncodeCase{"nkv", "v"}, EncodeCase{"ngv", "x"}, EncodeCase{"ngw", "x"},
                      EncodeCase{"nd", "2"}, EncodeCase{"nt", "4"}, EncodeCase{"nv", "b"},
                      EncodeCase{"hv", "c"}, EncodeCase{"nk", "f"}, EncodeCase{"ss", "k"},
                      EncodeCase{"ld", "m"}, EncodeCase{"mp", "r"}, EncodeCase{"ng", "s"},
                      EncodeCase{"rd", "u"}, EncodeCase{"mb", "w"}, EncodeCase{"kv", "z"},
                      EncodeCase{"kw", "z"}, EncodeCase{"nc", "f"}, EncodeCase{"nqu", "v"},
                      EncodeCase{"tt", "1 ?"}, EncodeCase{"pp", "q ?"}, EncodeCase{"kk", "a ?"},
                      EncodeCase{"ff", "e ?"}, EncodeCase{"hh", "d ?"}, EncodeCase{"nn", "5 ?"},
                      EncodeCase{"mm", "t ?"}, EncodeCase{"rr", "6 ?"}, EncodeCase{"ll", "j ?"},
                      EncodeCase{"cc", "a ?"}, EncodeCase{"yy", "h h"}, EncodeCase{"vv", "n n"},
                      EncodeCase{"zz", ", ,"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// The order of the rewrites shows in these cases. KH becomes H first and takes the whole run of Ks
// before it along, so "kkha" is just HA. In "ckha" the same step leaves CHA, and the C turns into
// a K too late to be dropped, which gives "a d 0x60 C".
INSTANTIATE_TEST_SUITE_P(
    LetterRewrites, EncodeTest,
    ::testing::Values(EncodeCase{"x", "a *"}, EncodeCase{"kha", "d 0x60 C"},
                      EncodeCase{"kkha", "d 0x60 C"},
                      EncodeCase{"cha", "a d 0x60 C"},  // C becomes K only after the KH rewrite
                      EncodeCase{"ckha", "a d 0x60 C"}, EncodeCase{"xh", "a * d"},
                      EncodeCase{"qqu", "z"},  // Q alone is dropped, QU is KV
                      EncodeCase{"QuE", "z 0x60 V"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// Groups are taken from the left and are not reconsidered: "nng" uses both Ns for the doubling, so
// NG can no longer form and the G, which has no code alone, is dropped. A dropped character still
// separates its neighbours: the two Ts around the zero byte give "1 1" and not "1 ?". That case
// passes its length because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, EncodeTest,
    ::testing::Values(EncodeCase{"", ""}, EncodeCase{"q", ""}, EncodeCase{"?!", ""},
                      EncodeCase{"nng", "5 ?"},  // the doubling takes both N, G is dropped
                      EncodeCase{"nnd", "5 ?"}, EncodeCase{"ttt", "1 ? 1"},
                      EncodeCase{"sss", "k *"}, EncodeCase{"1234567890", "! Q A Z @ W S X"},
                      EncodeCase{" a  b ", "0x20 0x60 C 0x20 0x20 0x20"},
                      EncodeCase{"a-b--c", "0x60 C 0x20 0x20 0x20 a"}, EncodeCase{"\t", ""},
                      EncodeCase{"\xE9\xC9\xFF\xF1", ""},  // accented letters have no code
                      EncodeCase{std::string("t\0t", 3), "1 1"},
                      EncodeCase{"n'ta",
                                 "5 1 0x60 C"},  // the dropped apostrophe keeps N and T apart
                      EncodeCase{"\xE0", ""}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

TEST(EncodeLongLine, RewritesReachTheLastCharacter) {
  // Holds a rewrite that shortens the text (KH to H) and one that lengthens it (X to KS), and ends
  // in a blank so that no group forms between one copy and the next.
  const std::string piece = "Quenya kha x Calma-wing ";
  const std::string pieceGlyphs = LatinToGlyphLine(piece);
  // Checked against glyphs written by hand, and with ASSERT, because the expected long line below
  // is built from the encoder's own output for this piece.
  ASSERT_EQ(Notation(pieceGlyphs),
            Notation(Glyphs("z 0x60 V 5 h 0x60 C 0x20 d 0x60 C 0x20 a * 0x20 "
                            "a 0x60 C j t 0x60 C 0x20 n 0x60 B s 0x20")));
  std::string latin;
  std::string glyphs;
  for (int i = 0; i < 200; ++i) {
    latin += piece;
    glyphs += pieceGlyphs;
  }
  // Puts both rewrites at the very end: KKH leaves H, written d, and the X as last character
  // becomes "a *".
  latin += "kkhx";
  glyphs += Glyphs("d a *");
  EXPECT_EQ(LatinToGlyphLine(latin), glyphs);
}

TEST(EncodeLongLine, ARunOfKsIsDroppedOnlyWhenItEndsInH) {
  // An odd number, so that in the second check 4500 doubled Ks leave one single K before the A.
  // What becomes of the first K depends on the letter after the last one: with an H there all 9001
  // vanish, with an A all are written.
  const std::string ks(9001, 'k');
  EXPECT_EQ(Notation(LatinToGlyphLine(ks + "ha")), Notation(Glyphs("d 0x60 C")));
  std::string doubled;
  for (int i = 0; i < 4500; ++i) doubled += Glyphs("a ?");
  EXPECT_EQ(LatinToGlyphLine(ks + "a"), doubled + Glyphs("a 0x60 C"));
}

// Encoding and decoding again: Latin line -> glyph line -> the Latin line
// in normal form -> its encoding, which is the first glyph line except
// when a character was dropped between two letters or a C stood before H.
struct RoundTripCase {
  std::string latin;
  // The normal form: capitals, with C as K, W as V, KV as QU and KS as X, and without the
  // characters that have no code.
  std::string decoded;
  const char* glyphs;
  // Equal to glyphs in the first suite below and different in the second.
  const char* reencoded;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << '"' << c.latin << '"'; }

class EncodeThenDecodeTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(EncodeThenDecodeTest, GivesTheNormalForm) {
  const RoundTripCase& c = GetParam();
  const std::string glyphs = LatinToGlyphLine(c.latin);
  EXPECT_EQ(Notation(glyphs), Notation(Glyphs(c.glyphs)));
  // Decodes what the encoder really wrote, not the expected glyphs, so a wrong first step can make
  // the later checks fail as well.
  const std::string decoded = GlyphLineToLatin(glyphs);
  EXPECT_EQ(decoded, c.decoded);
  EXPECT_EQ(Notation(LatinToGlyphLine(decoded)), Notation(Glyphs(c.reencoded)));
}

// Differences in spelling are gone after the first encoding, so the second has nothing left to
// change: "kve" and "kwe" get the same glyphs and both come back as QUE. The X in AXA splits into
// K and S again and gives the same "a *" as the KS of "aksa".
INSTANTIATE_TEST_SUITE_P(
    SameGlyphsAgain, EncodeThenDecodeTest,
    ::testing::Values(
        RoundTripCase{"Calma-wing", "KALMA VING", "a 0x60 C j t 0x60 C 0x20 n 0x60 B s",
                      "a 0x60 C j t 0x60 C 0x20 n 0x60 B s"},
        RoundTripCase{"tenn' ento anna", "TENN ENTO ANNA",
                      "1 0x60 V 5 ? 0x20 0x60 V 4 0x60 N 0x20 0x60 C 5 ? 0x60 C",
                      "1 0x60 V 5 ? 0x20 0x60 V 4 0x60 N 0x20 0x60 C 5 ? 0x60 C"},
        RoundTripCase{"Nama'rie", "NAMA'RIE", "5 0x60 C t ~ C 6 0x60 B 0x60 V",
                      "5 0x60 C t ~ C 6 0x60 B 0x60 V"},
        RoundTripCase{"khi", "HI", "d 0x60 B", "d 0x60 B"},
        RoundTripCase{"aksa", "AXA", "0x60 C a * 0x60 C", "0x60 C a * 0x60 C"},
        RoundTripCase{"kve kwe", "QUE QUE", "z 0x60 V 0x20 z 0x60 V", "z 0x60 V 0x20 z 0x60 V"},
        RoundTripCase{"xqu", "XQU", "a * z", "a * z"},
        RoundTripCase{"a.b", "A", "0x60 C", "0x60 C"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// Here the decoded Latin has neighbours that the first text did not have. The apostrophe kept N
// and T apart, but NTA has them side by side, so they become the group 4. The C of "Charo" comes
// back as a K before H, and this time the KH rewrite applies and the K is lost.
INSTANTIATE_TEST_SUITE_P(Exceptions, EncodeThenDecodeTest,
                         ::testing::Values(RoundTripCase{"n'ta", "NTA", "5 1 0x60 C", "4 0x60 C"},
                                           RoundTripCase{"Charo", "KHARO", "a d 0x60 C 6 0x60 N",
                                                         "d 0x60 C 6 0x60 N"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.latin); });

}  // namespace
}  // namespace lumic::editor
