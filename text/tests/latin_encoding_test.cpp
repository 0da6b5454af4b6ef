// SPDX-License-Identifier: MIT
// Latin files as Windows-1252 bytes: the whole-text rule, and the piecewise
// check and conversion that lumic streams with, which must agree with it
// however the text is cut. (That the translator window reads files the same
// way is checked with the window's helpers.)
#include "text/latin_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace lumic::text {
namespace {

struct FileCase {
  const char* name;
  std::string content;
  LatinEncoding encoding;
  std::string win1252;  // LatinFileToWin1252
};

class LatinFileTest : public ::testing::TestWithParam<FileCase> {};

constexpr auto kUtf8 = LatinEncoding::Utf8;
constexpr auto kWin = LatinEncoding::Windows1252;

TEST_P(LatinFileTest, ReadsTheFileInTheEncodingItsBytesShow) {
  const FileCase& c = GetParam();
  EXPECT_EQ(LatinFileToWin1252(c.content), c.win1252);
  const std::string text = c.content.substr(0, c.content.find('\0'));
  EXPECT_EQ(DetectLatinEncoding(text), c.encoding);
}

// Cut into two pieces at every position, and byte by byte, the check and
// the conversion give what they give for the whole text.
TEST_P(LatinFileTest, PiecesAgreeWithTheWholeText) {
  const std::string text = GetParam().content.substr(0, GetParam().content.find('\0'));
  const bool valid = IsValidUtf8(text);
  std::string whole;
  if (valid) Utf8ToWin1252().Feed(text, whole);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    SCOPED_TRACE(cut);
    Utf8Check check;
    check.Feed(std::string_view(text).substr(0, cut));
    check.Feed(std::string_view(text).substr(cut));
    EXPECT_EQ(check.ValidAtEnd(), valid);
    EXPECT_EQ(check.SawNonAscii() && check.ValidAtEnd(), DetectLatinEncoding(text) == kUtf8);
    if (!valid) continue;
    std::string out;
    Utf8ToWin1252 decoder;
    decoder.Feed(std::string_view(text).substr(0, cut), out);
    decoder.Feed(std::string_view(text).substr(cut), out);
    EXPECT_EQ(out, whole);
  }
  Utf8Check byByte;
  std::string out;
  Utf8ToWin1252 decoder;
  for (const char c : text) {
    byByte.Feed(std::string_view(&c, 1));
    if (valid) decoder.Feed(std::string_view(&c, 1), out);
  }
  EXPECT_EQ(byByte.ValidAtEnd(), valid);
  EXPECT_EQ(out, whole);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LatinFileTest,
    ::testing::Values(FileCase{"empty", "", kWin, ""},
                      FileCase{"ascii", "Elen sila\r\n", kWin, "Elen sila\r\n"},
                      FileCase{"utf8_accents", "Nam\xC3\xA1ri\xC3\xAB\r\n\xC3\x91oldor", kUtf8,
                               "Nam\xE1ri\xEB\r\n\xD1oldor"},
                      FileCase{"utf8_euro_and_quotes", "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D",
                               kUtf8, "\x80 \x93q\x94"},
                      // Characters Windows-1252 has no byte for are dropped, as the
                      // windows drop them: a bitcoin sign, an emoji, a byte-order mark;
                      // but the line and paragraph separators and NEL end lines, as in
                      // the translator window.
                      FileCase{"utf8_without_bytes",
                               "a\xE2\x82\xBF"
                               "b\xF0\x9F\x98\x80"
                               "c",
                               kUtf8, "abc"},
                      FileCase{"utf8_line_breaks",
                               "a\xE2\x80\xA8"
                               "b\xE2\x80\xA9"
                               "c\xC2\x85"
                               "d",
                               kUtf8, "a\nb\nc\nd"},
                      FileCase{"bom", "\xEF\xBB\xBFyeni", kUtf8, "yeni"},
                      FileCase{"c1_controls", "\xC2\x81\xC2\x8D\xC2\x8A", kUtf8, "\x81\x8D"},
                      FileCase{"win1252_accents", "Nam\xE1ri\xEB\r\n", kWin, "Nam\xE1ri\xEB\r\n"},
                      FileCase{"win1252_after_utf8", "Nam\xC3\xA1ri\xC3\xAB\n\xE9", kWin,
                               "Nam\xC3\xA1ri\xC3\xAB\n\xE9"},
                      FileCase{"stray_continuation", "a\x80", kWin, "a\x80"},
                      FileCase{"truncated_at_end", "a\xC3", kWin, "a\xC3"},
                      FileCase{"overlong", "\xC0\xAF\xE0\x80\xAF", kWin, "\xC0\xAF\xE0\x80\xAF"},
                      FileCase{"surrogate", "\xED\xA0\x80", kWin, "\xED\xA0\x80"},
                      FileCase{"above_10ffff", "\xF4\x90\x80\x80", kWin, "\xF4\x90\x80\x80"},
                      FileCase{"bad_third_byte", "\xE2\x82\x41", kWin, "\xE2\x82\x41"},
                      // A NUL ends the text: what follows it does not decide.
                      FileCase{"nul_hides_windows_byte", std::string("\xC3\xA1\0\xE9", 4), kUtf8,
                               "\xE1"},
                      FileCase{"nul_hides_utf8", std::string("a\0\xC3\xA1", 4), kWin, "a"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::text
