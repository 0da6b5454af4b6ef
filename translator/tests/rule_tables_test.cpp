// SPDX-License-Identifier: MIT
// Every entry of the translator's rule tables, one row each, with the glyph
// text it must give typed out by hand from the tables: the letters, the
// letter groups, the doubled letters, the vowels short and long in both
// notations, vowel signs on each kind of letter, the R and Y variants, the
// twelve numerals and some longer numbers. Nothing here asks the code under
// test what to expect, so a wrong table entry fails its own row.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "testsupport/case_name.h"
#include "testsupport/glyph_notation.h"
#include "translator/translum/cleanup.h"
#include "translator/translum/transcribe.h"

namespace lumic::translator {
namespace {

using testsupport::Glyphs;
using testsupport::Notation;

// A Latin line and the glyph line TranscribeLine must give, in glyph
// notation (a printable code as itself, others as 0xNN).
struct Entry {
  std::string latin;
  std::string glyphs;
  friend void PrintTo(const Entry& e, std::ostream* os) { *os << '"' << Notation(e.latin) << '"'; }
};

class RuleTableTest : public ::testing::TestWithParam<Entry> {};

// A test name from a text (testsupport/case_name.h).
std::string NameOf(std::string_view text) { return testsupport::CaseName(text); }

std::string EntryName(const ::testing::TestParamInfo<Entry>& info) {
  return NameOf(info.param.latin);
}

TEST_P(RuleTableTest, GivesTheGlyphsOfItsTableEntry) {
  const Entry& e = GetParam();
  EXPECT_EQ(Notation(TranscribeLine(e.latin)), Notation(Glyphs(e.glyphs)));
}

// The one-letter codes that write something, each alone, and the letters
// that reach them only through the letter rewrites.
INSTANTIATE_TEST_SUITE_P(
    SingleLetters, RuleTableTest,
    ::testing::Values(Entry{"Z", ","}, Entry{"T", "1"}, Entry{"N", "5"}, Entry{"R", "6"},
                      Entry{"S", "8"}, Entry{"K", "a"}, Entry{"H", "d"}, Entry{"F", "e"},
                      Entry{"L", "j"}, Entry{"V", "n"}, Entry{"P", "q"}, Entry{"M", "t"},
                      Entry{"m", "t"},
                      // Through the rewrites: X is KS, Q and QU are KV, W is V,
                      // C is K, KH is H, CH is K and H.
                      Entry{"X", "a 8"}, Entry{"Q", "z"}, Entry{"QU", "z"}, Entry{"W", "n"},
                      Entry{"C", "a"}, Entry{"KH", "d"}, Entry{"CH", "a d"},
                      // Letters written only inside a group.
                      Entry{"B", ""}, Entry{"D", ""}, Entry{"G", ""}, Entry{"J", ""}),
    EntryName);

// Punctuation and the characters that write nothing.
INSTANTIATE_TEST_SUITE_P(Marks, RuleTableTest,
                         ::testing::Values(Entry{",", "-"}, Entry{".", "="}, Entry{"?", "0xFA"},
                                           Entry{"!", "0xFB"}, Entry{" ", "0x20"},
                                           Entry{"+", "0x20"}, Entry{"-", "0x20"}, Entry{"=", ""},
                                           Entry{"*", ""}, Entry{"'", ""}, Entry{"\t", ""},
                                           Entry{"T.T", "1 = 1"}, Entry{"T,T", "1 - 1"},
                                           Entry{"T-T", "1 0x20 1"}),
                         EntryName);

// The two-letter groups, the three-letter groups, and TH, which has no
// group of its own.
INSTANTIATE_TEST_SUITE_P(
    LetterGroups, RuleTableTest,
    ::testing::Values(Entry{"ND", "2"}, Entry{"NT", "4"}, Entry{"NV", "b"}, Entry{"NW", "b"},
                      Entry{"HV", "c"}, Entry{"HW", "c"}, Entry{"NK", "f"}, Entry{"NC", "f"},
                      Entry{"SS", "k"}, Entry{"LD", "m"}, Entry{"MP", "r"}, Entry{"NG", "s"},
                      Entry{"RD", "u"}, Entry{"MB", "w"}, Entry{"KV", "z"}, Entry{"NKV", "v"},
                      Entry{"NQU", "v"}, Entry{"NGV", "x"}, Entry{"NGW", "x"}, Entry{"TH", "1 d"},
                      // A group is one letter: a short vowel after it takes the
                      // letter form on it.
                      Entry{"UMBAR", "0x60 M w E 6"}, Entry{"ANDO", "0x60 C 2 Y"},
                      Entry{"ALDA", "0x60 C m E"}, Entry{"ANGA", "0x60 C s E"},
                      Entry{"ARDA", "0x60 C u E"}, Entry{"AMPA", "0x60 C r E"},
                      Entry{"ANKA", "0x60 C f E"}, Entry{"ANTO", "0x60 C 4 Y"},
                      Entry{"ESSE", "0x60 V k R"}, Entry{"UNGVE", "0x60 M x R"},
                      Entry{"NVALME", "b E j t R"}, Entry{"HVESTA", "c R 8 1 E"}),
    EntryName);

// The nine doubling letters written twice: the letter and the doubling sign.
INSTANTIATE_TEST_SUITE_P(DoubledLetters, RuleTableTest,
                         ::testing::Values(Entry{"TT", "1 ?"}, Entry{"PP", "q ?"},
                                           Entry{"KK", "a ?"}, Entry{"FF", "e ?"},
                                           Entry{"HH", "d ?"}, Entry{"NN", "5 ?"},
                                           Entry{"MM", "t ?"}, Entry{"RR", "6 ?"},
                                           Entry{"LL", "j ?"}, Entry{"CC", "a ?"},
                                           // A vowel after the pair goes on the doubling sign; RR
                                           // stays 6 also before a vowel.
                                           Entry{"ATTA", "0x60 C 1 ? E"}, Entry{"RRA", "6 ? E"},
                                           Entry{"ALLE", "0x60 C j ? R"},
                                           // Letters without a doubled form are just written twice.
                                           Entry{"ZZ", ", ,"}, Entry{"VV", "n n"}),
                         EntryName);

// The five vowels: short on the short carrier at the start, after a blank
// and after another vowel; short on the letter before them (letter form);
// long on the long carrier, in both notations, wherever they stand.
INSTANTIATE_TEST_SUITE_P(
    Vowels, RuleTableTest,
    ::testing::Values(
        Entry{"A", "0x60 C"}, Entry{"E", "0x60 V"}, Entry{"I", "0x60 B"}, Entry{"O", "0x60 N"},
        Entry{"U", "0x60 M"}, Entry{"TA", "1 E"}, Entry{"TE", "1 R"}, Entry{"TI", "1 T"},
        Entry{"TO", "1 Y"}, Entry{"TU", "1 U"}, Entry{"T A", "1 0x20 0x60 C"},
        Entry{"AE", "0x60 C 0x60 V"}, Entry{"IO", "0x60 B 0x60 N"}, Entry{"A'", "~ C"},
        Entry{"E'", "~ V"}, Entry{"I'", "~ B"}, Entry{"O'", "~ N"}, Entry{"U'", "~ M"},
        Entry{"AA", "~ C"}, Entry{"EE", "~ V"}, Entry{"II", "~ B"}, Entry{"OO", "~ N"},
        Entry{"UU", "~ M"}, Entry{"TA'", "1 ~ C"}, Entry{"TE'", "1 ~ V"}, Entry{"TI'", "1 ~ B"},
        Entry{"TO'", "1 ~ N"}, Entry{"TU'", "1 ~ M"}, Entry{"TAA", "1 ~ C"}, Entry{"TEE", "1 ~ V"},
        Entry{"TII", "1 ~ B"}, Entry{"TOO", "1 ~ N"}, Entry{"TUU", "1 ~ M"},
        // A long vowel then a short one; an apostrophe after a long vowel.
        Entry{"AAA", "~ C 0x60 C"}, Entry{"UU'", "~ M"}, Entry{"OO'O", "~ N 0x60 N"},
        Entry{"A''", "~ C"}, Entry{"'A", "0x60 C"}),
    EntryName);

// A short vowel's letter form on each kind of glyph before it; the carrier
// it keeps after a vowel sign or a blank.
INSTANTIATE_TEST_SUITE_P(VowelSignsOnEachKindOfLetter, RuleTableTest,
                         ::testing::Values(Entry{"NDO", "2 Y"}, Entry{"NKVU", "v U"},
                                           Entry{"NNE", "5 ? R"}, Entry{"ZI", ", T"},
                                           Entry{"LA", "j E"}, Entry{"SO", "8 Y"},
                                           Entry{"HU", "d U"}, Entry{"1A", "0xBF E"},
                                           Entry{"7E", "0x20 0x20 0x93 R"}, Entry{".A", "= E"},
                                           Entry{"!I", "0xFB T"}, Entry{"A'A", "~ C 0x60 C"},
                                           Entry{"TA I", "1 E 0x20 0x60 B"}, Entry{"BA", "0x60 C"}),
                         EntryName);

// R: 7 directly before a vowel, 6 elsewhere. Y: h and the y sign; after a
// consonant the y sign alone.
INSTANTIATE_TEST_SUITE_P(
    RAndY, RuleTableTest,
    ::testing::Values(Entry{"RA", "7 E"}, Entry{"RE'", "7 ~ V"}, Entry{"ROO", "7 ~ N"},
                      Entry{"AR", "0x60 C 6"}, Entry{"ARTA", "0x60 C 6 1 E"},
                      Entry{"AR A", "0x60 C 6 0x20 0x60 C"}, Entry{"A-R", "0x60 C 0x20 6"},
                      Entry{"RY", "6 0xCD"}, Entry{"Y", "h 0xCD"}, Entry{"YA", "h 0xCD E"},
                      Entry{"TYA", "1 0xCD E"}, Entry{"NY", "5 0xCD"}, Entry{"AY", "0x60 C h 0xCD"},
                      Entry{"TAY", "1 E h 0xCD"}, Entry{"A'Y", "~ C h 0xCD"},
                      Entry{"T Y", "1 0x20 h 0xCD"}, Entry{"YY", "h 0xCD 0xCD"},
                      Entry{"NDYE", "2 0xCD R"}),
    EntryName);

// Each of the twelve duodecimal digits as a number of its own, with the
// blanks written before it, then numbers of several digits, least
// significant digit first.
INSTANTIATE_TEST_SUITE_P(
    Numerals, RuleTableTest,
    ::testing::Values(Entry{"0", "0x8C"}, Entry{"1", "0xBF"}, Entry{"2", "0xC0"},
                      Entry{"3", "0xC1"}, Entry{"4", "0xC2"}, Entry{"5", "0x20 0x20 0x20 0x91"},
                      Entry{"6", "0x20 0x20 0x92"}, Entry{"7", "0x20 0x20 0x93"},
                      Entry{"8", "0x20 0x94"}, Entry{"9", "0x95"}, Entry{"10", "0x96"},
                      Entry{"11", "0x97"}, Entry{"12", "0x8C 0xBF"}, Entry{"23", "0x97 0xBF"},
                      Entry{"59", "0x97 0xC2"}, Entry{"99", "0xC1 0x20 0x94"},
                      Entry{"131", "0x97 0x96"}, Entry{"144", "0x8C 0x8C 0xBF"},
                      Entry{"1728", "0x8C 0x8C 0x8C 0xBF"},
                      Entry{"1944", "0x8C 0x20 0x20 0x92 0xBF 0xBF"},
                      Entry{"1999", "0x20 0x20 0x93 0x96 0xBF 0xBF"},
                      Entry{"007", "0x20 0x20 0x93"}, Entry{"T5", "1 0x20 0x20 0x20 0x91"},
                      Entry{"9 9", "0x95 0x20 0x95"}, Entry{"3.5", "0xC1 = 0x20 0x20 0x20 0x91"}),
    EntryName);

// Clean-up, last pass: h stays after a blank and after each of the ten
// vowel signs, and goes after any other code. The five carrier forms stand
// on a carrier here, where the letter-form pass leaves them as they are.
struct Cleanup {
  std::string raw, result;
  friend void PrintTo(const Cleanup& c, std::ostream* os) { *os << c.raw; }
};

class YLetterTest : public ::testing::TestWithParam<Cleanup> {};

TEST_P(YLetterTest, KeepsOrRemovesH) {
  EXPECT_EQ(Notation(CleanUpGlyphLine(Glyphs(GetParam().raw))),
            Notation(Glyphs(GetParam().result)));
}

INSTANTIATE_TEST_SUITE_P(
    AfterEachCode, YLetterTest,
    ::testing::Values(Cleanup{"1 0x20 h", "1 0x20 h"}, Cleanup{"0x60 B h", "0x60 B h"},
                      Cleanup{"0x60 C h", "0x60 C h"}, Cleanup{"1 E h", "1 E h"},
                      Cleanup{"0x60 M h", "0x60 M h"}, Cleanup{"0x60 N h", "0x60 N h"},
                      Cleanup{"1 R h", "1 R h"}, Cleanup{"1 T h", "1 T h"},
                      Cleanup{"1 U h", "1 U h"}, Cleanup{"0x60 V h", "0x60 V h"},
                      Cleanup{"1 Y h", "1 Y h"}, Cleanup{"1 h", "1"}, Cleanup{"~ h", "~"},
                      Cleanup{"0xCD h", "0xCD"}, Cleanup{"? h", "?"}, Cleanup{"6 h", "6"},
                      Cleanup{"0x95 h", "0x95"}),
    [](const auto& info) { return NameOf(info.param.raw); });

}  // namespace
}  // namespace lumic::translator
