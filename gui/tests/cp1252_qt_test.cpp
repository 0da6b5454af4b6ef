// SPDX-License-Identifier: MIT
#include "gui/cp1252_qt.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/win1252_reference.h"

namespace lumic::gui {
namespace {

// Checks the conversion between Windows-1252 bytes and QString in both directions. A round trip
// alone would also accept a wrong but reversible mapping, so further tests pin the characters
// themselves, and the last covers text the code page cannot hold.
TEST(Cp1252QtTest, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const QString text = FromWin1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_TRUE(FitsWin1252(text));
  EXPECT_EQ(ToWin1252(text), all);
}

TEST(Cp1252QtTest, BytesShowTheirWindows1252Characters) {
  const std::pair<unsigned char, char16_t> cases[] = {
      {0x41, u'A'},
      {0x80, u'\u20AC'},
      {0x8C, u'\u0152'},
      {0x91, u'\u2018'},
      {0x9F, u'\u0178'},
      {0xCD, u'\u00CD'},
      {0xFA, u'\u00FA'},
      // The five bytes the code page leaves undefined keep their value.
      {0x81, u'\u0081'},
      {0x8D, u'\u008D'},
      {0x8F, u'\u008F'},
      {0x90, u'\u0090'},
      {0x9D, u'\u009D'},
  };
  for (const auto& [byte, ch] : cases) {
    const QString text = FromWin1252(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(text, QString(QChar(ch))) << int(byte);
  }
}

// Every byte against the code page typed out in testsupport, both ways.
TEST(Cp1252QtTest, EveryByteShowsTheCharacterOfTheCodePage) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const QChar ch(testsupport::Win1252Character(byte));
    // The counted constructor keeps byte 0, which a C string would take as its end.
    EXPECT_EQ(FromWin1252(std::string(1, static_cast<char>(byte))), QString(ch)) << b;
    EXPECT_EQ(ToWin1252(QString(ch)), std::string(1, static_cast<char>(byte))) << b;
  }
}

TEST(Cp1252QtTest, CharactersTheCodePageCannotHoldAreDropped) {
  // Some literals are split before "b" because it is a hex digit and would be read as part of the
  // escape.
  const std::pair<QString, std::string> cases[] = {
      {QString::fromUtf8("na\xE2\x80\x9Cm\xC3\xA1rie\xE2\x80\x9D"), "na\x93m\xE1rie\x94"},
      {QString::fromUtf8("a\xCE\xA9"
                         "b"),
       "ab"},  // Greek omega
      {QString::fromUtf8("a\xF0\x9F\x99\x82"
                         "b"),
       "ab"},                                                             // a surrogate pair
      {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), "ab"},  // a lone surrogate
      {QString(), ""},
  };
  for (const auto& [text, bytes] : cases) {
    EXPECT_EQ(ToWin1252(text), bytes);
    // Text fits exactly when nothing was dropped: "a", omega, "b" is 3 units but 2 bytes, so it
    // does not fit, while empty text does.
    EXPECT_EQ(FitsWin1252(text), text.size() == static_cast<qsizetype>(bytes.size()));
  }
}

}  // namespace
}  // namespace lumic::gui
