// SPDX-License-Identifier: MIT
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testsupport/unicode_oracle.h"
#include "testsupport/win1252_reference.h"

namespace lumic::text {
namespace {

// Upper-casing each byte is taken through Unicode: the byte's character,
// its upper case by an independent Unicode library, and back to the code page when the code page
// has that capital; otherwise the byte stays.
unsigned char UpperThroughUnicode(unsigned char byte) {
  const char32_t upper = testsupport::UpperCaseOf(static_cast<char32_t>(Win1252ToUnicode(byte)));
  return UnicodeToWin1252(upper).value_or(byte);
}

TEST(Win1252UpperCaseTest, EveryByteBecomesTheCapitalOfItsCharacter) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    SCOPED_TRACE(b);
    EXPECT_EQ(static_cast<unsigned char>(UpperWin1252(static_cast<char>(byte))),
              UpperThroughUnicode(byte));
    EXPECT_EQ(kUpperWin1252[byte], UpperThroughUnicode(byte));
  }
}

TEST(Win1252UpperCaseTest, NamedCasesAndAStringOfEveryByte) {
  // Letters whose capitals lie elsewhere in the code page, and lower-case
  // letters whose capitals it lacks (sharp s, micro sign, f with hook).
  const struct {
    unsigned char lower, upper;
  } cases[] = {{'a', 'A'},   {'z', 'Z'},   {0xE9, 0xC9}, {0xFF, 0x9F}, {0x9A, 0x8A}, {0x9C, 0x8C},
               {0x9E, 0x8E}, {0xF7, 0xF7}, {0xDF, 0xDF}, {0xB5, 0xB5}, {0x83, 0x83}, {'1', '1'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.lower});
    EXPECT_EQ(kUpperWin1252[c.lower], c.upper);
  }

  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string upper = ToUpperWin1252(all);
  ASSERT_EQ(upper.size(), 256u);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(upper[static_cast<std::size_t>(b)], UpperWin1252(all[static_cast<std::size_t>(b)]));
  EXPECT_EQ(ToUpperWin1252(upper), upper) << "upper-casing twice changes nothing more";
}

TEST(Win1252UnicodeTest, EveryByteSurvivesTheRoundTripThroughItsOwnCharacter) {
  std::set<char16_t> characters;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    SCOPED_TRACE(b);
    const char16_t ch = Win1252ToUnicode(byte);
    characters.insert(ch);
    EXPECT_EQ(UnicodeToWin1252(ch), byte);
  }
  EXPECT_EQ(characters.size(), 256u) << "no two bytes share a character";
}

TEST(Win1252UnicodeTest, KnownCharactersAndCharactersOutsideTheCodePage) {
  const struct {
    unsigned char byte;
    char16_t ch;
  } known[] = {{'A', u'A'},       {0x80, u'\u20AC'}, {0x81, 0x0081},    {0x8A, u'\u0160'},
               {0x9F, u'\u0178'}, {0xA0, 0x00A0},    {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'}};
  for (const auto& k : known) {
    SCOPED_TRACE(int{k.byte});
    EXPECT_EQ(Win1252ToUnicode(k.byte), k.ch);
  }
  for (const char32_t outside : {char32_t{0x0100}, char32_t{0x20AD}, char32_t{0xFFFD},
                                 char32_t{0x1F600}, char32_t{0x10FFFF}, char32_t{0x110000}})
    EXPECT_EQ(UnicodeToWin1252(outside), std::nullopt)
        << std::hex << static_cast<unsigned>(outside);
}

// The code page's own tables, typed out, against every byte: each byte's
// character, the byte back from that character, each byte's capital, and
// a string of all 256 bytes upper-cased at once.
TEST(Win1252ReferenceTest, EveryByteHasTheCharacterOfTheCodePage) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    SCOPED_TRACE(b);
    EXPECT_EQ(Win1252ToUnicode(byte), testsupport::Win1252Character(byte));
    EXPECT_EQ(UnicodeToWin1252(testsupport::Win1252Character(byte)), byte);
  }
}

TEST(Win1252ReferenceTest, EveryByteUpperCasesToTheCapitalOfTheCodePage) {
  std::string all, capitals;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    SCOPED_TRACE(b);
    EXPECT_EQ(static_cast<unsigned char>(UpperWin1252(static_cast<char>(byte))),
              testsupport::Win1252Capital(byte));
    all += static_cast<char>(byte);
    capitals += static_cast<char>(testsupport::Win1252Capital(byte));
  }
  EXPECT_EQ(ToUpperWin1252(all), capitals);
  EXPECT_EQ(ToUpperWin1252("Nam\xE1ri\xEB \x9C\xFF\xDF\xB5\x83\xF7"),
            "NAM\xC1RI\xCB \x8C\x9F\xDF\xB5\x83\xF7");
}

}  // namespace
}  // namespace lumic::text
