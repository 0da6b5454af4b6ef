// SPDX-License-Identifier: MIT
// The window's byte-level helpers: which encoding a Latin file is read in,
// and how a pane's text splits into the lines that get translated.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "translator/window/latin_encoding.h"
#include "translator/window/transcribe_pane.h"

namespace lumic::translator {
namespace {

struct EncodingCase {
  const char* name;
  std::string bytes;
  LatinEncoding expected;
};

class DetectLatinEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DetectLatinEncodingTest, ChoosesUtf8OnlyForValidUtf8WithNonAscii) {
  EXPECT_EQ(DetectLatinEncoding(GetParam().bytes), GetParam().expected);
}

constexpr auto kUtf8 = LatinEncoding::Utf8;
constexpr auto kWin = LatinEncoding::Windows1252;

INSTANTIATE_TEST_SUITE_P(
    Files, DetectLatinEncodingTest,
    ::testing::Values(
        EncodingCase{"empty", "", kWin},
        EncodingCase{"ascii", "Elen sila\r\n", kWin},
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
    ::testing::Values(SplitCase{"empty", "", {}},
                      SplitCase{"one", "ONE", {"ONE"}},
                      SplitCase{"middle_empty", "ONE\n\nTWO", {"ONE", "", "TWO"}},
                      SplitCase{"final_break", "ONE\n", {"ONE"}},
                      SplitCase{"only_break", "\n", {""}},
                      SplitCase{"two_final_breaks", "ONE\n\n", {"ONE", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::translator
