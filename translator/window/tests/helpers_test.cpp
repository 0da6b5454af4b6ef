// SPDX-License-Identifier: MIT
// The window's byte-level helpers: which encoding a Latin file is read in,
// and how a pane's text splits into the lines that get translated.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include "gui/cp1252_qt.h"
#include "text/latin_encoding.h"
#include "text/textfile.h"
#include "translator/window/latin_file.h"
#include "translator/window/placement.h"
#include "translator/window/transcribe_pane.h"

namespace lumic::translator {
namespace {

using text::DetectLatinEncoding;
using text::LatinEncoding;

// One input and the encoding the detector must pick for it; the bytes go in raw, so malformed
// sequences can be written out as escapes.
struct EncodingCase {
  // Becomes the last part of the test's name through the lambda below, so it must be unique in its
  // suite and hold just letters, digits and underscores.
  const char* name;
  std::string bytes;
  LatinEncoding expected;
};

class DetectLatinEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

// Plain ASCII reads the same in both encodings and counts as Windows-1252; UTF-8 needs at least
// one non-ASCII sequence and no malformed one.
TEST_P(DetectLatinEncodingTest, ChoosesUtf8OnlyForValidUtf8WithNonAscii) {
  EXPECT_EQ(DetectLatinEncoding(GetParam().bytes), GetParam().expected);
}

constexpr auto kUtf8 = LatinEncoding::Utf8;
constexpr auto kWin = LatinEncoding::Windows1252;

// The rejected sequences probe the edges of valid UTF-8: C0 AF and E0 80 AF are overlong forms of
// a slash, ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be U+110000, one past the
// last code point. A byte order mark alone is enough for UTF-8, even with only ASCII after it.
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
  // The result holds views, which are copied into strings so that the two vectors have the same
  // type and compare by content.
  const std::vector<std::string_view> got = SplitPaneLines(GetParam().text);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), GetParam().lines);
}

// A break ends a line and does not start another: "ONE\n" is one line, "\n" is one empty line, and
// "ONE\n\n" is ONE and an empty line. Empty text has no lines at all.
INSTANTIATE_TEST_SUITE_P(
    Panes, SplitPaneLinesTest,
    ::testing::Values(SplitCase{"empty", "", {}}, SplitCase{"one", "ONE", {"ONE"}},
                      SplitCase{"middle_empty", "ONE\n\nTWO", {"ONE", "", "TWO"}},
                      SplitCase{"final_break", "ONE\n", {"ONE"}},
                      SplitCase{"only_break", "\n", {""}},
                      SplitCase{"two_final_breaks", "ONE\n\n", {"ONE", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// lumic reads a Latin file as text::LatinFileToWin1252 gives it and splits
// that into text-file lines; the window opens it with DecodeLatinFile and
// translates the pane's lines, every break it shows ending one. Both must
// give the same lines of the same bytes.
struct ReadingCase {
  const char* name;
  // A std::string and not a C string, because one case holds a NUL and has to be built with an
  // explicit length.
  std::string content;
};

class LatinFileReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(LatinFileReadingTest, WindowAndToolReadTheSameLines) {
  const std::string& content = GetParam().content;
  // Kept in a named variable because the loop below walks string_views, which do not own their
  // bytes.
  const std::string toolBytes = text::LatinFileToWin1252(content);
  std::vector<std::string> tool;
  for (const std::string_view line : text::SplitTextLines(toolBytes)) tool.emplace_back(line);

  QString pane = DecodeLatinFile(content).text;
  // Stands in for the breaks the pane shows. This has to come before the conversion to bytes,
  // since U+2028 and U+2029 have no Windows-1252 byte to be recognised by afterwards. So a,
  // U+2028, b, U+2029, c, U+0085, d becomes four lines.
  for (const QChar lineBreak :
       {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(0x0085)})
    pane.replace(lineBreak, QLatin1Char('\n'));
  const std::string paneBytes = gui::ToWin1252(pane);
  std::vector<std::string> window;
  for (const std::string_view line : SplitPaneLines(paneBytes)) window.emplace_back(line);

  // Compares the number of lines, their order and their bytes, so an extra empty line at the end
  // on either side fails too.
  EXPECT_EQ(tool, window);
}

// Some literals are split in two because a hex escape takes every hex digit after it: "\x85b"
// would be read as one escape. In Windows-1252 the byte 0x85 is an ellipsis, not a break, whereas
// U+0085 in a UTF-8 file does end a line.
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

// All sizes share one unit; client is the expected rectangle without the frame, whose margins lie
// outside it.
struct PlacementCase {
  const char* name;
  QSize wanted;
  QMargins frame;
  QRect available;
  QRect client;
};

class CentredClientRectTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CentredClientRectTest, CentresAndKeepsTheFrameOnTheScreen) {
  const PlacementCase& c = GetParam();
  const QRect got = CentredClientRect(c.wanted, c.frame, c.available);
  EXPECT_EQ(got, c.client) << got.x() << "," << got.y() << " " << got.width() << "x"
                           << got.height();
  // An empty result is left out because its frame alone can exceed the screen: margins of 4 + 4 by
  // 30 + 4 need 8 x 34, more than the 6 x 20 of tiny_screen.
  if (!got.isEmpty()) {
    EXPECT_TRUE(c.available.contains(got.marginsAdded(c.frame)));
  }
}

// With the frame, the outer size 704 x 518 is centred: (1280 - 704) / 2 + 4 = 292 and (1024 - 518)
// / 2 + 30 = 283. Where the wanted size does not fit, the client shrinks to what the frame leaves,
// as in 640 - 8 = 632 by 512 - 34 = 478, and never below zero. An available area that does not
// start at 0,0 shifts the result: 40 + (984 - 484) / 2 = 290.
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredClientRectTest,
    ::testing::Values(PlacementCase{"fits", QSize(696, 484), QMargins(), QRect(0, 0, 1280, 1024),
                                    QRect(292, 270, 696, 484)},
                      PlacementCase{"fits_with_frame", QSize(696, 484), QMargins(4, 30, 4, 4),
                                    QRect(0, 0, 1280, 1024), QRect(292, 283, 696, 484)},
                      PlacementCase{"panel_at_the_top", QSize(696, 484), QMargins(),
                                    QRect(0, 40, 1280, 984), QRect(292, 290, 696, 484)},
                      // 1280 x 1024 pixels at a scale factor of 2.
                      PlacementCase{"scale_factor_2", QSize(696, 484), QMargins(4, 30, 4, 4),
                                    QRect(0, 0, 640, 512), QRect(4, 30, 632, 478)},
                      PlacementCase{"second_screen", QSize(696, 484), QMargins(),
                                    QRect(1280, 0, 640, 480), QRect(1280, 0, 640, 480)},
                      PlacementCase{"tiny_screen", QSize(696, 484), QMargins(4, 30, 4, 4),
                                    QRect(0, 0, 6, 20), QRect(4, 30, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::translator
