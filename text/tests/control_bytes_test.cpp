// SPDX-License-Identifier: MIT
// The control bytes' names and pictures.

#include "text/control_bytes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lumic::text {
namespace {

// Checks a table of bytes for being a control byte, for short name and for picture, taking each
// picture back to its byte, then tries characters that must map to no byte. An empty name marks a
// row whose byte must not count as a control byte.
struct ControlByteCase {
  const char* name;
  unsigned char byte;
  std::string_view shortName;  // empty: not a control byte
  char16_t picture;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
void PrintTo(const ControlByteCase& c, std::ostream* out) { *out << c.name; }

const ControlByteCase kCases[] = {
    {"Nul", 0x00, "NUL", u'\u2400'},
    {"Tab", 0x09, "HT", u'\u2409'},
    {"LineFeed", 0x0A, "LF", u'\u240A'},
    {"Escape", 0x1B, "ESC", u'\u241B'},
    {"UnitSeparator", 0x1F, "US", u'\u241F'},
    {"Delete", 0x7F, "DEL", u'\u2421'},
    {"Space", 0x20, "", 0},
    {"LetterA", 'A', "", 0},
    {"HighByte", 0x81, "", 0},
    {"LastByte", 0xFF, "", 0},
};

class ControlByteTest : public ::testing::TestWithParam<ControlByteCase> {};

TEST_P(ControlByteTest, NameAndPicture) {
  const ControlByteCase& c = GetParam();
  EXPECT_EQ(IsControlByte(c.byte), !c.shortName.empty());
  EXPECT_EQ(ControlByteName(c.byte), c.shortName);
  EXPECT_EQ(ControlPicture(c.byte), c.picture);
  // Zero means no picture, so there is nothing to map back.
  if (c.picture != 0) {
    EXPECT_EQ(ControlPictureByte(c.picture), c.byte);
  }
}

// Row names become test names: keep them unique, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Bytes, ControlByteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pictures between and around the control bytes' stand for none.
TEST(ControlPictureTest, OtherCharactersStandForNoByte) {
  // U+2420 and U+2422 enclose Delete's U+2421; -1 stays distinct from NUL's byte 0.
  for (const char32_t c : {U'\u23FF', U'\u2420', U'\u2422', U'\u2424', U'A', U'\0'})
    EXPECT_EQ(ControlPictureByte(c), -1) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace lumic::text
