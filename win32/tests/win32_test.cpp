// SPDX-License-Identifier: MIT
// What the Win32 windows share, without a window: the UTF-8 <-> UTF-16
// conversion and the file dialogs' filters.

#include <gtest/gtest.h>

#include <string>

#include "win32/dialogs.h"
#include "win32/wide_text.h"

namespace lumic::win32 {
namespace {

// Checks the text conversions and the filter builder against tables of literal cases. Each row's
// name becomes the suffix of its test, so it must be unique within its table and hold only
// characters googletest accepts.
struct WideCase {
  const char* name;
  std::string utf8;
  std::wstring utf16;
};

class WideTextTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideTextTest, ConvertsBothWays) {
  const WideCase& c = GetParam();
  EXPECT_EQ(Widen(c.utf8), c.utf16);
  EXPECT_EQ(Narrow(c.utf16), c.utf8);
}

// With Windows' 16-bit wchar_t the last case needs a surrogate pair: four UTF-8 bytes become D83D
// DE00.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideTextTest,
    ::testing::Values(WideCase{"Empty", "", L""}, WideCase{"Ascii", "ando.txt", L"ando.txt"},
                      WideCase{"Latin1", "Nam\xC3\xA1ri\xC3\xAB", L"Nam\u00E1ri\u00EB"},
                      WideCase{"Cyrillic", "\xD0\xAD\xD0\xBB", L"\u042D\u043B"},
                      WideCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80", L"\U0001F600"}),
    [](const auto& info) { return std::string(info.param.name); });

// A byte that is no UTF-8 shows as a replacement character, not as nothing.
TEST(WideText, IllFormedUtf8BecomesReplacementCharacters) {
  // The literal is split because a hex escape takes in every hex digit after it, and b is one.
  EXPECT_EQ(Widen("a\xFF"
                  "b"),
            L"a\uFFFD"
            L"b");
}

struct FilterCase {
  const char* name;
  std::string filter;
  std::wstring expected;
};

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, BecomesDescriptionAndPatternPairs) {
  EXPECT_EQ(FileDialogFilter(GetParam().filter), GetParam().expected);
}

using namespace std::string_literals;

// The s suffix keeps the embedded NULs, where a bare literal would end at the first. The literal's
// own terminator isn't counted, so both closing NULs are written out. An empty filter stays empty,
// a lone * becomes *.*, as does a missing pattern, and spaces between patterns become semicolons.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTest,
    ::testing::Values(FilterCase{"None", "", L""},
                      FilterCase{"OneType", "Text files (*.txt)",
                                 L"Text files (*.txt)\0*.txt\0\0"s},
                      FilterCase{"AllFiles", "Text files (*.txt);;All files (*)",
                                 L"Text files (*.txt)\0*.txt\0All files (*)\0*.*\0\0"s},
                      FilterCase{"SeveralPatterns", "Pictures (*.png *.bmp)",
                                 L"Pictures (*.png *.bmp)\0*.png;*.bmp\0\0"s},
                      FilterCase{"NoPatterns", "Everything", L"Everything\0*.*\0\0"s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::win32
