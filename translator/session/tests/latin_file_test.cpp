// SPDX-License-Identifier: MIT
// The session's byte-level helpers: which encoding a Latin file is read in,
// how the input's text splits into the lines that get translated, and what
// Save as writes.
#include "translator/session/latin_file.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "text/latin_encoding.h"
#include "text/textfile.h"
#include "translator/session/transcribe_pane.h"

namespace lumic::translator {
namespace {

using text::DetectLatinEncoding;
using text::LatinEncoding;

constexpr auto kUtf8 = LatinEncoding::Utf8;
constexpr auto kWin = LatinEncoding::Windows1252;

struct EncodingCase {
  const char* name;
  std::string bytes;
  LatinEncoding expected;
};

class DetectLatinEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DetectLatinEncodingTest, ChoosesUtf8OnlyForValidUtf8WithNonAscii) {
  EXPECT_EQ(DetectLatinEncoding(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DetectLatinEncodingTest,
    ::testing::Values(EncodingCase{"empty", "", kWin}, EncodingCase{"ascii", "Elen sila\r\n", kWin},
                      EncodingCase{"two_byte", "Nam\xC3\xA1ri\xC3\xAB", kUtf8},
                      EncodingCase{"three_byte_euro", "\xE2\x82\xAC", kUtf8},
                      EncodingCase{"four_byte", "\xF0\x9F\x98\x80", kUtf8},
                      EncodingCase{"bom", "\xEF\xBB\xBFyeni", kUtf8},
                      EncodingCase{"win1252_accent", "Nam\xE1ri\xEB", kWin},
                      EncodingCase{"win1252_pair_that_is_not_utf8", "\xE9t\xE9", kWin},
                      EncodingCase{"stray_continuation", "a\x80", kWin},
                      EncodingCase{"truncated_at_end", "a\xC3", kWin},
                      EncodingCase{"truncated_three_byte", "\xE2\x82", kWin},
                      EncodingCase{"overlong_slash", "\xC0\xAF", kWin},
                      EncodingCase{"overlong_three_byte", "\xE0\x80\xAF", kWin},
                      EncodingCase{"surrogate", "\xED\xA0\x80", kWin},
                      EncodingCase{"above_10ffff", "\xF4\x90\x80\x80", kWin},
                      EncodingCase{"lead_f5", "\xF5\x80\x80\x80", kWin},
                      EncodingCase{"bad_third_byte", "\xE2\x82\x41", kWin}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class SplitPaneLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPaneLinesTest, SplitsAtLineBreaks) {
  const std::vector<std::string_view> got = SplitPaneLines(GetParam().text);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Panes, SplitPaneLinesTest,
    ::testing::Values(SplitCase{"empty", "", {}}, SplitCase{"one", "ONE", {"ONE"}},
                      SplitCase{"middle_empty", "ONE\n\nTWO", {"ONE", "", "TWO"}},
                      SplitCase{"final_break", "ONE\n", {"ONE"}},
                      SplitCase{"only_break", "\n", {""}},
                      SplitCase{"two_final_breaks", "ONE\n\n", {"ONE", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// lumic reads a Latin file as text::LatinFileToWin1252 gives it and splits
// that into text-file lines; LumTrans opens it with DecodeLatinFile and
// translates the input's lines, every line end it shows ending one. Both
// must give the same lines of the same bytes.
struct ReadingCase {
  const char* name;
  std::string content;
};

class LatinFileReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(LatinFileReadingTest, WindowAndToolReadTheSameLines) {
  const std::string& content = GetParam().content;
  const std::string toolBytes = text::LatinFileToWin1252(content);
  std::vector<std::string> tool;
  for (const std::string_view line : text::SplitTextLines(toolBytes)) tool.emplace_back(line);

  const std::string inputBytes = Utf8ToWin1252(DecodeLatinFile(content).text);
  std::vector<std::string> session;
  for (const std::string_view line : SplitPaneLines(inputBytes)) session.emplace_back(line);

  EXPECT_EQ(tool, session);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LatinFileReadingTest,
    ::testing::Values(
        ReadingCase{"empty", ""}, ReadingCase{"ascii_crlf", "Elen sila\r\nlumenn'\r\n"},
        ReadingCase{"utf8_accents", "Nam\xC3\xA1ri\xC3\xAB\r\n\xC3\x91oldor\n"},
        ReadingCase{"win1252_accents", "Nam\xE1ri\xEB\r\n\xD1oldor"},
        ReadingCase{"utf8_then_win1252", "Nam\xC3\xA1ri\xC3\xAB\n\xE9"},
        ReadingCase{"utf8_without_bytes", "\xEF\xBB\xBF\xE2\x82\xAC\xF0\x9F\x98\x80 \xCE\xA9"},
        ReadingCase{"utf8_separators",
                    "a\xE2\x80\xA8"
                    "b\xE2\x80\xA9"
                    "c\xC2\x85"
                    "d"},
        ReadingCase{"utf8_separator_at_the_end", "\xC3\xA1\xE2\x80\xA8"},
        ReadingCase{"utf8_separator_before_the_last_break", "\xC3\xA1\xE2\x80\xA8\r\n"},
        ReadingCase{"utf8_separator_on_an_empty_line", "\xC3\xA1\n\xC2\x85\n\n"},
        ReadingCase{"empty_lines_at_the_end", "\xC3\xA1\r\n\r\n\r\n"},
        ReadingCase{"lone_cr_and_nul", std::string("\xC3\xA1\rb\r\0\xE9", 8)},
        ReadingCase{"win1252_byte_0x85",
                    "a\x85"
                    "b"}),
    [](const auto& info) { return std::string(info.param.name); });

// What Save as writes for the input's text (UTF-8, '\n' between lines) and
// the encoding it came in: Windows-1252 while every character has a byte
// there and it did not come as UTF-8; UTF-8 otherwise; CR LF between lines.
struct SaveCase {
  const char* name;
  std::string text;
  LatinEncoding cameIn;
  std::string written;
};

class EncodeLatinFileTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(EncodeLatinFileTest, WritesTheEncodingThatKeepsEveryCharacter) {
  EXPECT_EQ(EncodeLatinFile(GetParam().text, GetParam().cameIn), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, EncodeLatinFileTest,
    ::testing::Values(
        SaveCase{"empty", "", kWin, ""}, SaveCase{"ascii_lines", "a\nb\n", kWin, "a\r\nb\r\n"},
        SaveCase{"fits_win1252", "Nam\xC3\xA1ri\xC3\xAB \xE2\x82\xAC", kWin, "Nam\xE1ri\xEB \x80"},
        SaveCase{"omega_has_no_byte", "ta\xCE\xA9na\nx", kWin, "ta\xCE\xA9na\r\nx"},
        SaveCase{"came_as_utf8", "Nam\xC3\xA1ri\xC3\xAB\nx", kUtf8, "Nam\xC3\xA1ri\xC3\xAB\r\nx"},
        SaveCase{"c1_controls_round_trip", "\xC2\x81\xC2\x9D\xC3\xBF", kWin, "\x81\x9D\xFF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every Windows-1252 byte survives the way to UTF-8 and back.
TEST(Win1252Test, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
  EXPECT_TRUE(FitsWin1252(Win1252ToUtf8(all)));
}

}  // namespace
}  // namespace lumic::translator
