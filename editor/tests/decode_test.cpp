// SPDX-License-Identifier: MIT
// GlyphLineToLatin: worked examples and edge cases, and what happens to a
// glyph line when it is decoded and encoded again.
#include <gtest/gtest.h>

#include "editor/translum/translum.h"
#include "testsupport/case_name.h"
#include "testsupport/glyph_notation.h"

namespace lumic::editor {
namespace {

using lumic::testsupport::Glyphs;
using lumic::testsupport::Notation;

// Checks the decoder from glyph bytes to Latin, alone and followed by the encoder. The cases are
// written in glyph notation, which Glyphs() turns into the bytes under test. DecodeTest compares
// the Latin itself, through both the returning and the appending function. DecodeThenEncodeTest
// passes the decoded Latin on to LatinToGlyphLine and so shows which glyph lines come back
// changed, with its cases grouped by the reason for the change.
struct DecodeCase {
  const char* glyphs;  // in glyph notation
  std::string latin;
};

// Google Test finds this by argument type and names a failing case by its notation instead of
// dumping the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << '"' << c.glyphs << '"'; }

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesLatin) {
  EXPECT_EQ(GlyphLineToLatin(Glyphs(GetParam().glyphs)), GetParam().latin);
  // Appended after what is there, which no pair reaches back into.
  std::string appended = "K";
  // The K would show a decoder that looks back: for "? 1" the result has to be "KT", while
  // repeating the K would give "KKT".
  GlyphLineToLatinInto(Glyphs(GetParam().glyphs), appended);
  EXPECT_EQ(appended, "K" + GetParam().latin);
}

// In the first example 1 is T, the carrier 0x60 writes nothing itself, B is I, f is NK and N is O,
// which makes TINKO. With the carrier ~ the vowel sign gets an apostrophe after it, so "t ~ C" is
// MA'.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DecodeTest,
    ::testing::Values(DecodeCase{"1 0x60 B f 0x60 N", "TINKO"},
                      DecodeCase{"0x60 C 5 ? 0x60 C", "ANNA"},
                      DecodeCase{"5 0x60 C t ~ C 6 0x60 B 0x60 V", "NAMA'RIE"},
                      DecodeCase{"z 0x60 V 5 h 0x60 C", "QUENYA"},
                      DecodeCase{"1 0x60 V 5 ? 0x20 0x60 V 4 0x60 N 0x20 0x60 C 5 ? 0x60 C",
                                 "TENN ENTO ANNA"},
                      DecodeCase{"a n 0x60 C", "QUA"}),
    [](const auto& info) { return testsupport::CaseName(info.param.glyphs); });

// Joining works on the letters written, not on the codes: "f n" writes NK and then V, and the K of
// the first code joins the V of the second to give NQU. A letter joins only once, from the left:
// in "a * n" the K has gone into X with the S, so the V stays. The doubling sign repeats the last
// character written, not the whole code, so "m ?" is LD and one more D.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DecodeTest,
    ::testing::Values(DecodeCase{"", ""}, DecodeCase{"C 1", "AT"},  // a vowel sign first: short
                      DecodeCase{"1 C", "TA"},                      // no carrier needed
                      DecodeCase{"~ 1", "T"},                       // ~ before a tengwa vanishes
                      DecodeCase{"1 ~", "T"},                       // ~ at the end vanishes
                      DecodeCase{"~ ^", "O'"},
                      DecodeCase{"~ 0x20 C", " A"},  // only the code directly before counts
                      DecodeCase{"~ 0x60 C", "A"},
                      DecodeCase{"? 1", "T"},            // doubling sign with nothing to repeat
                      DecodeCase{"~ C ?", "A''"},        // repeats the apostrophe
                      DecodeCase{"0x20 ?", "  "},        // repeats a blank
                      DecodeCase{"0xE9 ?", "\xE9\xE9"},  // repeats a byte passed through
                      DecodeCase{"a ?", "KK"},
                      DecodeCase{"z ?", "QUV"},  // KVV: the rewrite comes after the doubling
                      DecodeCase{"m ?", "LDD"}, DecodeCase{"1 0x20 0x20 1", "T  T"},
                      DecodeCase{"{ | } 0x7F 0x80 0xCD 0xFF", "{|}\x7F\x80\xCD\xFF"},
                      DecodeCase{"0x00 0x09 0x1F", std::string("\0\t\x1F", 3)}, DecodeCase{"-", ""},
                      DecodeCase{"1 - 1", "TT"},
                      DecodeCase{"\" + / 0 3 9 > D L O P R T U Y [ ] _ o p", ""},  // empty entries
                      DecodeCase{"a *", "X"}, DecodeCase{"f n", "NQU"}, DecodeCase{"v", "NQU"},
                      DecodeCase{"a a n", "KQU"}, DecodeCase{"z *", "QUS"},
                      DecodeCase{"a * n", "XV"},  // KS then V: no KV pair
                      DecodeCase{"! Q A Z @ W S X", "12345678"},
                      DecodeCase{"7 8 i g l y . ^", "RSSNYVWO"}),
    [](const auto& info) {
      // Google Test takes only letters, digits and underscores in these names, so notation such as
      // "~ ^" cannot be used as it stands.
      return testsupport::CaseName(info.param.glyphs);
    });  // codes the encoder never writes

TEST(DecodeLongLine, FinalRewritesReachTheLastCharacter) {
  std::string glyphs;
  std::string latin;
  // Each piece writes six characters that join to five, so the text moves further from its
  // unjoined place with every round, by 300 characters in the end.
  for (int i = 0; i < 300; ++i) {
    glyphs += Glyphs("a * a n ~ C");  // K S K V A' -> XQUA'
    latin += "XQUA'";
  }
  // Ends the line on a K and V that must still join, with nothing after them.
  glyphs += Glyphs("a n");
  latin += "QU";
  EXPECT_EQ(GlyphLineToLatin(glyphs), latin);
}

// Decoding and encoding again, as the editor does when the user touches a
// line: glyph line -> its re-encoding.
struct ReencodeCase {
  const char* glyphs;
  // What the encoder writes for the decoded Latin; the same as glyphs where the line already was
  // the encoder's own writing.
  const char* reencoded;
};

void PrintTo(const ReencodeCase& c, std::ostream* os) { *os << '"' << c.glyphs << '"'; }

class DecodeThenEncodeTest : public ::testing::TestWithParam<ReencodeCase> {};

TEST_P(DecodeThenEncodeTest, GivesTheEncodersWriting) {
  const std::string latin = GlyphLineToLatin(Glyphs(GetParam().glyphs));
  // Shows the Latin in between, which tells whether the decoder or the encoder caused a failure.
  SCOPED_TRACE("decoded: " + latin);
  EXPECT_EQ(Notation(LatinToGlyphLine(latin)), Notation(Glyphs(GetParam().reencoded)));
}

// Several codes read as the same letter, and the encoder writes just one of them: 7 and 6 are both
// R, which is written 6. The code "." reads as W, which the encoder writes like V, so it comes
// back as n.
INSTANTIATE_TEST_SUITE_P(CodesTheEncoderNeverWrites, DecodeThenEncodeTest,
                         ::testing::Values(ReencodeCase{".", "n"}, ReencodeCase{"7", "6"},
                                           ReencodeCase{"8", "*"}, ReencodeCase{"i", "*"},
                                           ReencodeCase{"g", "5"}, ReencodeCase{"l", "h"},
                                           ReencodeCase{"y", "n"}, ReencodeCase{"^", "0x60 N"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.glyphs); });

// The encoder sets carriers by its own rule: a vowel without one gets the short carrier, and a
// carrier with no vowel sign after it leaves no trace in the Latin, so it is not written again.
INSTANTIATE_TEST_SUITE_P(Carriers, DecodeThenEncodeTest,
                         ::testing::Values(ReencodeCase{"1 C", "1 0x60 C"},
                                           ReencodeCase{"~ C", "~ C"},
                                           ReencodeCase{"1 ~ C", "1 ~ C"}, ReencodeCase{"1 ~", "1"},
                                           ReencodeCase{"0x60 1", "1"}, ReencodeCase{"~ 0x60", ""}),
                         [](const auto& info) { return testsupport::CaseName(info.param.glyphs); });

// Codes get lost at two different steps. "-", 0, 3 and 9 already decode to nothing, while the
// brace, 0x7F, 0xFF and the tab pass through the decoder unchanged and are dropped by the encoder,
// which has no code for them.
INSTANTIATE_TEST_SUITE_P(VanishingCodes, DecodeThenEncodeTest,
                         ::testing::Values(ReencodeCase{"- 0 3 9", ""},
                                           ReencodeCase{"0x20 { 0x7F 0xFF 0x20", "0x20 0x20"},
                                           ReencodeCase{"1 0x09 0x60 C", "1 0x60 C"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.glyphs); });

// Letters from separate codes stand side by side in the Latin, so the encoder groups them afresh:
// "5 1" is N and T, which becomes the single code 4. "5 5 ?" is NNN, and the doubling takes the
// first two from the left. "a d" is KH, which the encoder reduces to H.
INSTANTIATE_TEST_SUITE_P(Regrouping, DecodeThenEncodeTest,
                         ::testing::Values(ReencodeCase{"a n", "z"}, ReencodeCase{"f n", "v"},
                                           ReencodeCase{"d n", "c"}, ReencodeCase{"5 1", "4"},
                                           ReencodeCase{"* *", "k"}, ReencodeCase{"5 5", "5 ?"},
                                           ReencodeCase{"5 5 ?", "5 ? 5"}, ReencodeCase{"a d", "d"},
                                           ReencodeCase{"a - n",
                                                        "z"},  // joined across a code that vanished
                                           ReencodeCase{"a n 0x60 C", "z 0x60 C"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.glyphs); });

// The sign comes back only for letters that the encoder doubles with it. YY and AA are written out
// twice; "k ?" is SSS, which becomes the group SS and a single S; "m ?" is LDD, where LD is a
// group and the D left over has no code.
INSTANTIATE_TEST_SUITE_P(DoublingSign, DecodeThenEncodeTest,
                         ::testing::Values(ReencodeCase{"h ?", "h h"},
                                           ReencodeCase{"0x60 C ?", "0x60 C 0x60 C"},
                                           ReencodeCase{"k ?", "k *"}, ReencodeCase{"m ?", "m"},
                                           ReencodeCase{"1 ? 0x60 C", "1 ? 0x60 C"},
                                           ReencodeCase{"q ? e ? d ? 5 ? t ? 6 ? j ? a ?",
                                                        "q ? e ? d ? 5 ? t ? 6 ? j ? a ?"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.glyphs); });

}  // namespace
}  // namespace lumic::editor
