// SPDX-License-Identifier: MIT
// A Latin file's bytes made readable: NUL bytes left out (and where the
// first was), UTF-16 with a byte-order mark turned into UTF-8.
#include <string>

#include <gtest/gtest.h>

#include "text/latin_content.h"

namespace lumic::text {
namespace {

using namespace std::string_literals;

// Runs MakeLatinReadable on one table row at a time and compares all it reports with the row: the
// bytes, the NULs left out, the line of the first and whether UTF-16 was converted. The rows share
// one test body, so a new input needs only a new row. Contents with NULs inside carry the s
// suffix, without which the string would end at the first NUL.
struct ContentCase {
  const char* name;
  std::string content;
  std::string bytes;
  // In UTF-16 content this counts NUL characters, not the zero halves of other characters:
  // utf16le_nul_character has five zero bytes but expects 1.
  std::size_t nulBytes;
  std::size_t firstNulLine;
  bool fromUtf16;
};

class MakeLatinReadableTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(MakeLatinReadableTest, KeepsTheTextAndSaysWhatChanged) {
  const ContentCase& c = GetParam();
  const ReadableLatin got = MakeLatinReadable(c.content);
  EXPECT_EQ(got.bytes, c.bytes);
  EXPECT_EQ(got.nulBytes, c.nulBytes);
  EXPECT_EQ(got.firstNulLine, c.firstNulLine);
  EXPECT_EQ(got.fromUtf16, c.fromUtf16);
  // A byte-order mark alone counts as altered, though no text comes out.
  EXPECT_EQ(got.altered(), c.nulBytes > 0 || c.fromUtf16);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MakeLatinReadableTest,
    ::testing::Values(
        ContentCase{"empty", "", "", 0, 0, false},
        ContentCase{"plain", "Elen sila\r\nlumenn'\r\n", "Elen sila\r\nlumenn'\r\n", 0, 0, false},
        ContentCase{"utf8_untouched", "Nam\xC3\xA1ri\xC3\xAB", "Nam\xC3\xA1ri\xC3\xAB", 0, 0,
                    false},
        ContentCase{"nul_in_the_first_line", "a\0b"s, "ab", 1, 1, false},
        ContentCase{"nul_on_line_2_after_crlf", "a\r\nb\0c"s, "a\r\nbc", 1, 2, false},
        ContentCase{"line_ends_of_every_kind", "a\rb\nc\r\n\0d\0\0"s, "a\rb\nc\r\nd", 3, 4, false},
        ContentCase{"only_nuls", "\0\0"s, "", 2, 1, false},
        ContentCase{"utf16le",
                    "\xFF\xFE"
                    "E\0l\0\r\0\n\0\xE1\0"s,
                    "El\r\n\xC3\xA1", 0, 0, true},
        ContentCase{"utf16be", "\xFE\xFF\0E\0l\x20\xAC"s, "El\xE2\x82\xAC", 0, 0, true},
        ContentCase{"utf16le_surrogate_pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", 0, 0,
                    true},
        ContentCase{"utf16le_unpaired_surrogate",
                    "\xFF\xFE\x3D\xD8"
                    "a\0"s,
                    "\xEF\xBF\xBD"
                    "a",
                    0, 0, true},
        ContentCase{"odd_length_is_no_utf16",
                    "\xFF\xFE"
                    "a\0b"s,
                    "\xFF\xFE"
                    "ab",
                    1, 1, false},
        ContentCase{"utf16le_nul_character",
                    "\xFF\xFE"
                    "a\0\n\0\0\0b\0"s,
                    "a\nb", 1, 2, true},
        ContentCase{"only_a_byte_order_mark", "\xFF\xFE", "", 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::text
