// SPDX-License-Identifier: MIT
#include "text/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "testsupport/hostile_contents.h"

namespace lumic::text {
namespace {

using namespace std::string_literals;

// Checks the line reading and writing of textfile.h against hand-written answers and a plain
// search. A Reading pairs a text with the lines it must give, and the parameterized tests run it
// through both SplitTextLines and ForEachTextLine, in one suite with a NUL ending the text, in the
// other with it kept. LineEndFinder, which searches for them, is then tested alone across its
// block edges, and JoinLinesCrLf by reading its output back.
struct Reading {
  std::string name;
  std::string content;
  std::vector<std::string> lines;
  friend void PrintTo(const Reading& r, std::ostream* os) { *os << r.name; }
};

// Copies the views into strings, since a vector of views has no == with a Reading's vector of
// strings.
std::vector<std::string> Owned(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

class SplitTextLinesTest : public ::testing::TestWithParam<Reading> {};

TEST_P(SplitTextLinesTest, GivesTheLinesOfTheContent) {
  const Reading& r = GetParam();
  const std::vector<std::string_view> lines = SplitTextLines(r.content);
  EXPECT_EQ(Owned(lines), r.lines);
  // The s suffix keeps the NUL in the set; a plain literal would stop before it.
  for (const std::string_view line : lines)
    EXPECT_EQ(line.find_first_of("\r\n\0"s), std::string_view::npos);

  std::vector<std::string_view> visited;
  ForEachTextLine(r.content, [&visited](std::string_view line) { visited.push_back(line); });
  EXPECT_EQ(visited, lines);
}

// Bytes 1 to 255 without CR and LF: everything a line may hold.
using testsupport::EveryLineByte;

// Only CR followed by LF is one end: in "a\n\rb" the LF at 1 closes "a", the CR at 2 closes an
// empty line, and "b" is left. Contents with a NUL need the s suffix, or the string would stop
// there.
INSTANTIATE_TEST_SUITE_P(
    Ordinary, SplitTextLinesTest,
    ::testing::Values(Reading{"Empty", "", {}},
                      Reading{"OneLineWithoutEnd", "namarie", {"namarie"}},
                      Reading{"CrLf", "Nqua\r\nQuenya\r\n", {"Nqua", "Quenya"}},
                      Reading{"LoneCr", "Nqua\rQuenya\r", {"Nqua", "Quenya"}},
                      Reading{"LoneLf", "Nqua\nQuenya\n", {"Nqua", "Quenya"}},
                      Reading{"TrailingEndStartsNoLine", "a\r\n", {"a"}},
                      Reading{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
                      Reading{"MixedEnds", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      Reading{"EmptyLines", "\r\n\r\na\r\n\r\n", {"", "", "a", ""}},
                      Reading{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                      Reading{"CrCrLfIsTwoEnds", "a\r\r\nb", {"a", "", "b"}},
                      Reading{"NulEndsTheText", "namarie\r\n\0ignored\r\n"s, {"namarie"}},
                      Reading{"NulInsideALine", "nama\0rie"s, {"nama"}},
                      Reading{"BlanksAndTabsStay", " \ta \t", {" \ta \t"}}),
    [](const auto& info) { return info.param.name; });

// OnlyCrLfs is 1000 CRs and then one LF: the last CR takes the LF, so the answer is 1000 empty
// lines, not 1001.
INSTANTIATE_TEST_SUITE_P(
    Hostile, SplitTextLinesTest,
    ::testing::Values(
        Reading{"NulFirst", "\0namarie\r\n"s, {}}, Reading{"OnlyNuls", std::string(64, '\0'), {}},
        Reading{"FfRunWithoutLineEnd", std::string(5000, '\xFF'), {std::string(5000, '\xFF')}},
        Reading{"BinaryUpToItsFirstNul",
                "\xFF\xFE\x01\x02\r\x80\0\r\n\xFF"s,
                {"\xFF\xFE\x01\x02", "\x80"}},
        Reading{"OnlyCrs", std::string(1000, '\r'), std::vector<std::string>(1000)},
        Reading{"OnlyLfs", std::string(1000, '\n'), std::vector<std::string>(1000)},
        Reading{"OnlyCrLfs", std::string(1000, '\r') + "\n", std::vector<std::string>(1000)},
        Reading{"EveryByteInOneLine", EveryLineByte() + "\r\n", {EveryLineByte()}},
        Reading{"EveryByteOnALineOfItsOwn",
                [] {
                  std::string s;
                  for (const char c : EveryLineByte()) (s += c) += '\n';
                  return s;
                }(),
                [] {
                  std::vector<std::string> lines;
                  for (const char c : EveryLineByte()) lines.emplace_back(1, c);
                  return lines;
                }()}),
    [](const auto& info) { return info.param.name; });

// A reader that keeps NUL bytes gets every byte but the line ends back.
class NulKeptInLineTest : public ::testing::TestWithParam<Reading> {};

TEST_P(NulKeptInLineTest, KeepsTheNulAsAByteOfItsLine) {
  const Reading& r = GetParam();
  EXPECT_EQ(Owned(SplitTextLines(r.content, NulByte::KeptInLine)), r.lines);
  std::vector<std::string_view> visited;
  ForEachTextLine(
      r.content, [&visited](std::string_view line) { visited.push_back(line); },
      NulByte::KeptInLine);
  EXPECT_EQ(Owned(visited), r.lines);
}

// In "a\0\r\nb" the NUL at 1 stays in the first line and the CR LF at 2 and 3 closes it; with
// EndsText the answer would be just "a".
INSTANTIATE_TEST_SUITE_P(
    Kept, NulKeptInLineTest,
    ::testing::Values(Reading{"NulInsideALine", "nama\0rie"s, {"nama\0rie"s}},
                      Reading{"NulAfterALine", "namarie\r\n\0kept\r\n"s, {"namarie", "\0kept"s}},
                      Reading{"NulFirst", "\0namarie\r\n"s, {"\0namarie"s}},
                      Reading{"OnlyNuls", std::string(64, '\0'), {std::string(64, '\0')}},
                      Reading{"NulBeforeCrLf", "a\0\r\nb"s, {"a\0"s, "b"}},
                      Reading{"NoNul", "a\rb\nc", {"a", "b", "c"}}),
    [](const auto& info) { return info.param.name; });

TEST(SplitTextLinesLongLineTest, ALineOfMillionsOfCharactersIsOneLine) {
  // The 'z' lands at index 16777218, after 262144 whole blocks without a line end, so one call of
  // Next has to load block after block.
  const std::size_t length = (std::size_t{1} << 24) + 3;  // far beyond 16-bit positions
  std::string content(length, 'a');
  content.back() = 'z';
  content += "\r\nb";
  const std::vector<std::string_view> lines = SplitTextLines(content);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), length);
  EXPECT_EQ(lines[0].back(), 'z');
  EXPECT_EQ(lines[1], "b");
}

// The finder against a plain search, on texts whose line ends sit on
// either side of its 64-byte blocks, looked up from every position and
// from positions that skip ahead.
std::size_t PlainNextLineEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && text[from] != '\r' && text[from] != '\n') ++from;
  // A start past the end gives the size, as Next does.
  return std::min(from, text.size());
}

TEST(LineEndFinderTest, AgreesWithAPlainSearchAcrossItsBlocks) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(18);
  std::uniform_int_distribution<int> pick(0, 99);
  for (std::size_t length = 0; length <= 260; ++length) {
    // Percent of bytes that are line ends: 0 leaves none, 100 leaves nothing else. At 2, a draw of
    // 0 gives CR and 1 gives LF.
    for (int density : {0, 2, 30, 100}) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) {
        const int p = pick(random);
        text += p >= density ? 'a' : p % 2 == 0 ? '\r' : '\n';
      }
      // One line end just before and just after each block edge.
      if (density == 2)
        for (std::size_t edge = 64; edge < length; edge += 64) {
          // For edge 64 this sets bit 63 of the first block's mask and bit 0 of the second's.
          text[edge - 1] = '\n';
          text[edge] = '\r';
        }
      // Each walk needs a finder of its own, because `from` may not go back and both walks start
      // at 0.
      LineEndFinder every(text);
      for (std::size_t from = 0; from <= length + 1; ++from)
        ASSERT_EQ(every.Next(from), PlainNextLineEnd(text, from)) << length << ' ' << from;
      LineEndFinder skipping(text);
      // Steps run from 1 to 90, so some jump over a whole block, which Next must then skip without
      // loading.
      for (std::size_t from = 0; from <= length; from += 1 + pick(random) % 90)
        ASSERT_EQ(skipping.Next(from), PlainNextLineEnd(text, from)) << length << ' ' << from;
    }
  }
}

TEST(JoinLinesCrLfTest, EndsEveryLineWithCrLfAndReadsBackTheSame) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {""}, {"a"}, {"a", "", "b"}, {"", ""}, {EveryLineByte()}};
  for (const auto& lines : cases) {
    const std::string written = JoinLinesCrLf(lines);
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    EXPECT_EQ(written, expected);
    // No lines and one empty line stay distinct: {} is written as nothing, {""} as one CR LF.
    EXPECT_EQ(Owned(SplitTextLines(written)), lines);
  }
}

}  // namespace
}  // namespace lumic::text
