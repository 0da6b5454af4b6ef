// SPDX-License-Identifier: MIT
#include "unicode/unicode_tengwar.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "testsupport/case_name.h"
#include "testsupport/glyph_notation.h"
#include "testsupport/unicode_oracle.h"
#include "testsupport/win1252_reference.h"
#include "text/cp1252.h"

namespace lumic::unicode {
namespace {

using testsupport::Glyphs;
using testsupport::Notation;

// The code points of a UTF-8 text, read by an independent decoder (Qt's,
// or Windows'); a malformed sequence would show as U+FFFD and fail the
// comparison.
std::u32string CodePoints(const std::string& utf8) { return testsupport::CodePointsOfUtf8(utf8); }

std::u32string InOrder(char32_t first, std::size_t count) {
  std::u32string out;
  for (std::size_t i = 0; i < count; ++i) out += static_cast<char32_t>(first + i);
  return out;
}

std::u32string Same(char32_t codePoint, std::size_t count) {
  return std::u32string(count, codePoint);
}

struct Mapping {
  const char* name;
  std::string glyphs;
  std::u32string expected;  // one code point per glyph
  friend void PrintTo(const Mapping& m, std::ostream* os) {
    *os << m.name << ": " << Notation(m.glyphs);
  }
};

// The reference table, row by row, written from the table itself.
const std::vector<Mapping>& ReferenceRows() {
  static const std::vector<Mapping> rows = {
      {"grid letters", "1qaz2wsx3edc4rfv5tgb6yhn", InOrder(0xE000, 24)},
      {"extended stems", "!QAZ@WSX", InOrder(0xE018, 8)},
      {"romen arda lambe alda", "7ujm", InOrder(0xE020, 4)},
      {"silme and esse", "8ik,", InOrder(0xE024, 4)},
      {"alternate silme and esse", "*IK", U"\uE024\uE025\uE026"},
      {"hyarmen hwesta-sindarinwa yanta ure", "9ol.", InOrder(0xE028, 4)},
      {"long carrier", "~", U"\uE02C"},
      {"short carrier", Glyphs("0x60"), U"\uE02E"},
      {"A sign", "#EDC", Same(0xE040, 4)},
      {"following y", Glyphs("0xCC 0xCD 0xCE 0xCF"), Same(0xE043, 4)},
      {"I sign", "%TGB", Same(0xE044, 4)},
      {"E sign", "$RFV", Same(0xE046, 4)},
      {"O sign", "^YHN", Same(0xE04A, 4)},
      {"U sign", "&UJM", Same(0xE04C, 4)},
      {"nasal bar above", "{[", Same(0xE050, 2)},
      {"bar below and doubling", "\"':;?/", Same(0xE051, 6)},
      {"one dot, two dots", "=-", U"\uE060\uE061"},
      {"exclamation, question", Glyphs("0xFB 0xFA"), U"\uE065\uE066"},
      {"numerals 0-11", Glyphs("0x8C 0xBF 0xC0 0xC1 0xC2 0x91 0x92 0x93 0x94 0x95 0x96 0x97"),
       InOrder(0xE070, 12)},
      {"numerals 0-9 at 0xF0", Glyphs("0xF0 0xF1 0xF2 0xF3 0xF4 0xF5 0xF6 0xF7 0xF8 0xF9"),
       InOrder(0xE070, 10)},
      {"blank", " ", U" "},
  };
  return rows;
}

class ReferenceRowTest : public ::testing::TestWithParam<Mapping> {};

TEST_P(ReferenceRowTest, EachGlyphBecomesItsCodePoint) {
  const Mapping& row = GetParam();
  ASSERT_EQ(row.glyphs.size(), row.expected.size()) << "the row is written wrong";
  EXPECT_EQ(CodePoints(GlyphTextToUnicode(row.glyphs)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ReferenceRowTest, ::testing::ValuesIn(ReferenceRows()),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// Every glyph of the reference table with its code point, typed from the
// table one glyph at a time (not by row and offset, as the converter holds
// them).
struct Glyph {
  unsigned char byte;
  char32_t codePoint;
  friend void PrintTo(const Glyph& g, std::ostream* os) {
    *os << Notation(std::string(1, static_cast<char>(g.byte)));
  }
};

constexpr Glyph kReferenceGlyphs[] = {
    {'1', 0xE000},  {'q', 0xE001},  {'a', 0xE002},  {'z', 0xE003},  {'2', 0xE004},  {'w', 0xE005},
    {'s', 0xE006},  {'x', 0xE007},  {'3', 0xE008},  {'e', 0xE009},  {'d', 0xE00A},  {'c', 0xE00B},
    {'4', 0xE00C},  {'r', 0xE00D},  {'f', 0xE00E},  {'v', 0xE00F},  {'5', 0xE010},  {'t', 0xE011},
    {'g', 0xE012},  {'b', 0xE013},  {'6', 0xE014},  {'y', 0xE015},  {'h', 0xE016},  {'n', 0xE017},
    {'!', 0xE018},  {'Q', 0xE019},  {'A', 0xE01A},  {'Z', 0xE01B},  {'@', 0xE01C},  {'W', 0xE01D},
    {'S', 0xE01E},  {'X', 0xE01F},  {'7', 0xE020},  {'u', 0xE021},  {'j', 0xE022},  {'m', 0xE023},
    {'8', 0xE024},  {'i', 0xE025},  {'k', 0xE026},  {',', 0xE027},  {'*', 0xE024},  {'I', 0xE025},
    {'K', 0xE026},  {'9', 0xE028},  {'o', 0xE029},  {'l', 0xE02A},  {'.', 0xE02B},  {'~', 0xE02C},
    {'`', 0xE02E},  {'#', 0xE040},  {'E', 0xE040},  {'D', 0xE040},  {'C', 0xE040},  {0xCC, 0xE043},
    {0xCD, 0xE043}, {0xCE, 0xE043}, {0xCF, 0xE043}, {'%', 0xE044},  {'T', 0xE044},  {'G', 0xE044},
    {'B', 0xE044},  {'$', 0xE046},  {'R', 0xE046},  {'F', 0xE046},  {'V', 0xE046},  {'^', 0xE04A},
    {'Y', 0xE04A},  {'H', 0xE04A},  {'N', 0xE04A},  {'&', 0xE04C},  {'U', 0xE04C},  {'J', 0xE04C},
    {'M', 0xE04C},  {'{', 0xE050},  {'[', 0xE050},  {'"', 0xE051},  {'\'', 0xE051}, {':', 0xE051},
    {';', 0xE051},  {'?', 0xE051},  {'/', 0xE051},  {'=', 0xE060},  {'-', 0xE061},  {0xFB, 0xE065},
    {0xFA, 0xE066}, {0x8C, 0xE070}, {0xBF, 0xE071}, {0xC0, 0xE072}, {0xC1, 0xE073}, {0xC2, 0xE074},
    {0x91, 0xE075}, {0x92, 0xE076}, {0x93, 0xE077}, {0x94, 0xE078}, {0x95, 0xE079}, {0x96, 0xE07A},
    {0x97, 0xE07B}, {0xF0, 0xE070}, {0xF1, 0xE071}, {0xF2, 0xE072}, {0xF3, 0xE073}, {0xF4, 0xE074},
    {0xF5, 0xE075}, {0xF6, 0xE076}, {0xF7, 0xE077}, {0xF8, 0xE078}, {0xF9, 0xE079}, {' ', 0x0020},
};

class ReferenceGlyphTest : public ::testing::TestWithParam<Glyph> {};

TEST_P(ReferenceGlyphTest, BecomesItsCodePoint) {
  const Glyph& g = GetParam();
  EXPECT_EQ(CodePoints(GlyphTextToUnicode(std::string(1, static_cast<char>(g.byte)))),
            std::u32string(1, g.codePoint));
}

INSTANTIATE_TEST_SUITE_P(Table, ReferenceGlyphTest, ::testing::ValuesIn(kReferenceGlyphs),
                         [](const auto& info) {
                           return testsupport::CaseName(
                               std::string(1, static_cast<char>(info.param.byte)));
                         });

// Any byte of no row keeps its Windows-1252 character: one character per
// byte, so nothing vanishes.
TEST(OtherBytesTest, EveryByteOfNoRowKeepsItsWindows1252Character) {
  std::array<bool, 256> inTable{};
  for (const Glyph& g : kReferenceGlyphs) inTable[g.byte] = true;

  int others = 0;
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (inTable[byte]) continue;
    ++others;
    SCOPED_TRACE(byte);
    const char glyph = static_cast<char>(byte);
    EXPECT_EQ(CodePoints(GlyphTextToUnicode(std::string(1, glyph))),
              std::u32string(1, testsupport::Win1252Character(static_cast<unsigned char>(byte))));
  }
  EXPECT_EQ(others, 256 - 108);  // 107 glyphs in the table and the blank
}

struct Line {
  const char* name;
  std::string glyphs;
  std::u32string expected;
  friend void PrintTo(const Line& l, std::ostream* os) {
    *os << l.name << ": " << Notation(l.glyphs);
  }
};

class LineTest : public ::testing::TestWithParam<Line> {};

TEST_P(LineTest, ConvertsGlyphByGlyphInOrder) {
  EXPECT_EQ(CodePoints(GlyphTextToUnicode(GetParam().glyphs)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(Line{"empty", "", U""},
                      // 1944 and 23, least significant digit first, as the translator
                      // writes them; then a full stop.
                      Line{"numerals", Glyphs("0x8C 0x92 0xBF 0xBF 0x20 0x97 0xBF ="),
                           U"\uE070\uE076\uE071\uE071 \uE07B\uE071\uE060"},
                      // "tana" with the A signs after their letters, a blank, then bytes
                      // of no glyph: the euro sign and one of the five undefined bytes.
                      Line{"blank and unknown bytes", Glyphs("1 E 5 E 0x20 0x80 0x81 0 P"),
                           U"\uE000\uE040\uE010\uE040 \u20AC\u00810P"},
                      // A line end inside the text stays what it was.
                      Line{"line ends", Glyphs("` C 0x0D 0x0A 0x09 ~ V"),
                           U"\uE02E\uE040\r\n\t\uE02C\uE046"}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// The UTF-8 bytes themselves, one of each length.
TEST(Utf8Test, WritesOneTwoAndThreeByteSequences) {
  EXPECT_EQ(GlyphTextToUnicode("1"), "\xEE\x80\x80");
  EXPECT_EQ(GlyphTextToUnicode(" "), " ");
  EXPECT_EQ(GlyphTextToUnicode("\xE9"), "\xC3\xA9");
  EXPECT_EQ(GlyphTextToUnicode("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(GlyphTextToUnicode(std::string(1, '\0')), std::string(1, '\0'));
}

TEST(LongTextTest, EveryByteGivesOneCharacter) {
  std::string all;
  for (int round = 0; round < 1000; ++round)
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(CodePoints(GlyphTextToUnicode(all)).size(), all.size());
}

// A long text, appended after existing text, is its glyphs' characters one
// after the other: texts of one-, two- and three-byte characters and of
// any bytes, of lengths whose characters fill the 4 KiB that the
// conversion gathers before it appends, and cross it, at every offset.
TEST(LongTextTest, IsEachGlyphsCharacterInTurn) {
  std::mt19937 random(12);
  for (const std::string_view kinds : {"1", " ", "\xE9", "1 \xE9", ""}) {
    for (std::size_t length = 1360; length <= 1370; ++length) {
      for (const std::size_t more : {std::size_t{0}, std::size_t{2731}, std::size_t{4096}}) {
        std::string glyphs(length + more, '\0');
        for (char& glyph : glyphs)
          glyph =
              kinds.empty() ? static_cast<char>(random() % 256) : kinds[random() % kinds.size()];
        std::string expected = "x";
        for (const char glyph : glyphs) expected += GlyphTextToUnicode(std::string(1, glyph));
        std::string appended = "x";
        GlyphTextToUnicodeInto(glyphs, appended);
        ASSERT_EQ(appended, expected) << length + more;
      }
    }
  }
}

}  // namespace
}  // namespace lumic::unicode
