// SPDX-License-Identifier: MIT
#include "unicode/tengwar_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "editor/translum/translum.h"
#include "testsupport/case_name.h"
#include "testsupport/glyph_notation.h"
#include "translator/translum/transcribe.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::unicode {
namespace {

using testsupport::Glyphs;
using testsupport::Notation;

// Checks the reading of Unicode Tengwar into glyph bytes, and the count of dropped characters,
// from two sides. Rows of Reading hold hand-written UTF-8 with the result expected, and one
// parameterised test runs them all. The later tests start from glyph bytes, export them with
// GlyphTextToUnicode and read the result back, so they fail when exporter and reader stop agreeing
// on the layout. The two round trips share the lines of LatinLines, one transcribing them with the
// translator and the other with the editor.
struct Reading {
  const char* name;
  std::string utf8;
  std::string glyphs;  // in glyph notation
  std::size_t dropped;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name as the parameter,
  // rather than a dump of the struct's bytes.
  friend void PrintTo(const Reading& r, std::ostream* os) { *os << r.name; }
};

class ReadingTest : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadingTest, GivesTheGlyphsAndCountsWhatItDropped) {
  const GlyphReading result = ReadUnicodeTengwar(GetParam().utf8);
  // The expected side goes through Glyphs and back through Notation, so a row's spelling of a code
  // need not match Notation's own, and a failure prints readable codes instead of raw bytes.
  EXPECT_EQ(Notation(result.glyphs), Notation(Glyphs(GetParam().glyphs)));
  EXPECT_EQ(result.dropped, GetParam().dropped);
}

// The form depends on the last byte already written. In "two signs on one letter" the A sign gives
// E after 1; E is neither blank nor carrier, so the next sign takes its letter form R. In "sign
// after a blank" the last byte is 0x20, so U+E044 gives B, not T.
INSTANTIATE_TEST_SUITE_P(
    Signs, ReadingTest,
    ::testing::Values(
        // tinco with A (letter form), then a short carrier with E (carrier
        // form), a long carrier with O.
        Reading{"sign after a letter", "\uE000\uE040", "1 E", 0},
        Reading{"sign after a short carrier", "\uE02E\uE046", "0x60 V", 0},
        Reading{"sign after a long carrier", "\uE02C\uE04A", "~ N", 0},
        Reading{"every vowel on a letter",
                "\uE010\uE040\uE010\uE046\uE010\uE044\uE010\uE04A\uE010\uE04C",
                "5 E 5 R 5 T 5 Y 5 U", 0},
        Reading{"every vowel on a carrier",
                "\uE02E\uE040\uE02E\uE046\uE02E\uE044\uE02E\uE04A\uE02E\uE04C",
                "0x60 C 0x60 V 0x60 B 0x60 N 0x60 M", 0},
        Reading{"following y then a vowel", "\uE000\uE043\uE040", "1 0xCD E", 0},
        Reading{"sign after the doubling sign", "\uE000\uE051\uE040", "1 ? E", 0},
        Reading{"lone sign", "\uE040", "C", 0}, Reading{"lone following y", "\uE043", "0xCF", 0},
        Reading{"sign after a blank", "\uE000 \uE044", "1 0x20 B", 0},
        Reading{"sign after a line end", "\uE000\n\uE04C", "1 0x0A M", 0},
        Reading{"two signs on one letter", "\uE000\uE040\uE046", "1 E R", 0}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// Rows here pin the single code chosen for each code point. The numerals need all twelve spelled
// out: U+E070 to U+E07B are consecutive, but their codes jump from 0x8C to 0xBF and from 0xC2 back
// to 0x91.
INSTANTIATE_TEST_SUITE_P(
    OneCodePointForSeveralCodes, ReadingTest,
    ::testing::Values(
        Reading{"silme and the alternates", "\uE024\uE025\uE026", "8 i k", 0},
        Reading{"bar below is the doubling sign", "\uE000\uE051", "1 ?", 0},
        Reading{"nasal bar", "\uE000\uE050", "1 {", 0},
        Reading{"numerals at the translator's codes",
                "\uE070\uE071\uE072\uE073\uE074\uE075\uE076\uE077\uE078\uE079\uE07A\uE07B",
                "0x8C 0xBF 0xC0 0xC1 0xC2 0x91 0x92 0x93 0x94 0x95 0x96 0x97", 0},
        Reading{"punctuation", "\uE060\uE061\uE065\uE066", "= - 0xFB 0xFA", 0}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// The NUL row passes its length, 3 + 1 + 3 = 7 bytes, because a plain literal would end at the
// NUL. U+E02D and U+E07F fall inside the reader's table but on empty entries, while U+E080 and
// U+E0FF lie beyond it; all four count as dropped. In the last row the dropped character writes
// nothing, so the sign still stands on the 1 before it.
INSTANTIATE_TEST_SUITE_P(
    OtherCharacters, ReadingTest,
    ::testing::Values(Reading{"empty", "", "", 0},
                      Reading{"Windows-1252 characters keep their byte", "\u00E9\u20AC\u0081\t",
                              "0xE9 0x80 0x81 0x09", 0},
                      Reading{"a NUL byte", std::string("\uE000\0\uE000", 7), "1 0x00 1", 0},
                      Reading{"private use outside the layout", "\uE02D\uE07F\uE080\uE0FF", "", 4},
                      Reading{"no Windows-1252 byte", "\u4E2D\U0001F600\uFEFF", "", 3},
                      Reading{"characters kept beside dropped ones", "\uE000\u4E2D\uE040", "1 E",
                              1}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// The first row splits its literal because \x would take the following 1 as another hex digit.
// Counts follow the bytes: in E0 80 AF, 80 cannot follow E0, so E0 is dropped, then 80 and AF are
// each dropped as bad leads, making 3. EE 80 is a valid beginning, so cut short it counts once,
// and the byte that interrupts it is read again as a new start.
INSTANTIATE_TEST_SUITE_P(
    MalformedUtf8, ReadingTest,
    ::testing::Values(Reading{"lone continuation byte",
                              "\x80"
                              "1",
                              "1", 1},
                      Reading{"byte that never begins a sequence", "\xFF\xC0\xC1\xF5", "", 4},
                      Reading{"overlong two bytes", "\xC0\xAF", "", 2},
                      Reading{"overlong three bytes", "\xE0\x80\xAF", "", 3},
                      Reading{"surrogate", "\xED\xA0\x80", "", 3},
                      Reading{"past U+10FFFF", "\xF4\x90\x80\x80", "", 4},
                      Reading{"cut short at the end", "\xEE\x80", "", 1},
                      Reading{"cut short before a character", "\xEE\x80\xEE\x80\x80", "1", 1},
                      Reading{"continuation missing before ASCII", "\xC3(", "(", 1}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// Read back alone, each byte's export gives the byte itself or the one code
// the reader writes for its code point (signs on nothing take the carrier
// form). Written out from the layout, not from the reader.
TEST(ExportedByteTest, EveryByteComesBackAsItselfOrItsReadersCode) {
  // Bytes absent from this map are expected back unchanged, so a new code that shares a code point
  // with another needs an entry here.
  const std::map<unsigned char, unsigned char> canonical = {
      {'#', 'C'},   {'E', 'C'},   {'D', 'C'},   {'$', 'V'},   {'R', 'V'},   {'F', 'V'},
      {'%', 'B'},   {'T', 'B'},   {'G', 'B'},   {'^', 'N'},   {'Y', 'N'},   {'H', 'N'},
      {'&', 'M'},   {'U', 'M'},   {'J', 'M'},   {0xCC, 0xCF}, {0xCD, 0xCF}, {0xCE, 0xCF},
      {'*', '8'},   {'I', 'i'},   {'K', 'k'},   {'[', '{'},   {'"', '?'},   {'\'', '?'},
      {':', '?'},   {';', '?'},   {'/', '?'},   {0xF0, 0x8C}, {0xF1, 0xBF}, {0xF2, 0xC0},
      {0xF3, 0xC1}, {0xF4, 0xC2}, {0xF5, 0x91}, {0xF6, 0x92}, {0xF7, 0x93}, {0xF8, 0x94},
      {0xF9, 0x95},
  };
  // The counter is wider than a byte: an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (unsigned byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const auto it = canonical.find(static_cast<unsigned char>(byte));
    const char expected = static_cast<char>(it == canonical.end() ? byte : it->second);
    // The one-character string is built by count, so byte 0 is tested as a string of length one,
    // not as an empty one.
    const GlyphReading back =
        ReadUnicodeTengwar(GlyphTextToUnicode(std::string(1, static_cast<char>(byte))));
    EXPECT_EQ(back.glyphs, std::string(1, expected));
    EXPECT_EQ(back.dropped, 0u);
  }
}

// Latin lines as a person types them, numbers and punctuation included.
std::vector<std::string> LatinLines() {
  std::vector<std::string> lines = {
      "Ai! laurie lantar lassi surinen,",
      "yeni unotime ve ramar aldaron!",
      "Namarie! Nai hiruvalye Valimar.",
      "Elen sila lumenn' omentielvo",
      "tinco parma calma quesse ando umbar anga ungwe",
      "1944 and 23, 144? 2147483647!",
      "ohtatta, nyarro, hyarmen, ty, aya, ya, arda, alda, esse",
      "",
  };
  // The fixed seed repeats the same lines on each run, though another standard library's
  // distributions may draw different ones from it.
  std::mt19937 random(12);
  // The space stands twice, so it is drawn twice as often as any other character and breaks the
  // lines into words.
  const std::string alphabet = "aeiou'tpkcqxhfsnmrlvwyzdbg  ,.!?-0123456789";
  for (int i = 0; i < 2000; ++i) {
    std::string line;
    const int length = std::uniform_int_distribution<int>(0, 40)(random);
    // Both bounds of the distribution are inclusive, hence size() - 1; size() itself would pick
    // the string's terminating NUL.
    for (int j = 0; j < length; ++j)
      line += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    lines.push_back(line);
  }
  return lines;
}

// Byte equality holds only if the translator picks sign forms by the reader's rule, carrier form
// after a carrier or blank and letter form after other glyphs; a change to either side shows up
// here.
TEST(RoundTripTest, TheTranslatorsLinesComeBackByteForByte) {
  for (const std::string& latin : LatinLines()) {
    std::string glyphs;
    try {
      glyphs = translator::TranscribeLine(latin);
    } catch (const std::exception&) {
      continue;  // a number too large: no line to export
    }
    SCOPED_TRACE(latin);
    const GlyphReading back = ReadUnicodeTengwar(GlyphTextToUnicode(glyphs));
    EXPECT_EQ(Notation(back.glyphs), Notation(glyphs));
    EXPECT_EQ(back.dropped, 0u);
  }
}

// The editor writes S as the alternate silme `*`, which shares its code
// point with silme `8`: it comes back as `8`, the same letter S to the
// editor. Every other code comes back as it was.
TEST(RoundTripTest, TheEditorsLinesComeBackWithSilmeForItsAlternate) {
  int alternates = 0;
  for (const std::string& latin : LatinLines()) {
    const std::string glyphs = editor::LatinToGlyphLine(latin);
    SCOPED_TRACE(latin);
    // Only the expected copy is altered; the export below still gets the line with its `*`, so the
    // shared code point is really exercised.
    std::string expected = glyphs;
    for (char& c : expected)
      if (c == '*') c = '8', ++alternates;
    const GlyphReading back = ReadUnicodeTengwar(GlyphTextToUnicode(glyphs));
    EXPECT_EQ(Notation(back.glyphs), Notation(expected));
    // Compares the Latin the editor reads from both lines, which shows that swapping `*` for `8`
    // loses nothing in meaning even though the bytes differ.
    EXPECT_EQ(editor::GlyphLineToLatin(back.glyphs), editor::GlyphLineToLatin(glyphs));
    EXPECT_EQ(back.dropped, 0u);
  }
  EXPECT_GT(alternates, 0) << "no S among the lines: the exception above is not exercised";
}

}  // namespace
}  // namespace lumic::unicode
