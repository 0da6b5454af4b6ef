// SPDX-License-Identifier: MIT
// The line stream that lumic reads its input through must give the lines
// that text::ForEachTextLine gives for the whole text, however the text is
// cut into pieces.
#include "text/text_line_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/textfile.h"

namespace lumic::text {
namespace {

std::vector<std::string> WholeTextLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachTextLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// Feeds `text` in pieces of the given sizes (the last piece takes the rest)
// and stops after a NUL, as lumic does.
std::vector<std::string> StreamedLines(std::string_view text,
                                       const std::vector<std::size_t>& cuts) {
  std::vector<std::string> lines;
  auto onLine = [&lines](std::string_view line) { lines.emplace_back(line); };
  TextLineStream stream;
  std::size_t at = 0;
  for (const std::size_t cut : cuts) {
    if (at >= text.size() || stream.Ended()) break;
    const std::size_t size = std::min(cut, text.size() - at);
    stream.Feed(text.substr(at, size), onLine);
    at += size;
  }
  if (at < text.size() && !stream.Ended()) stream.Feed(text.substr(at), onLine);
  stream.Finish(onLine);
  return lines;
}

TEST(TextLineStreamTest, LineEndsSplitBetweenPiecesCountOnce) {
  // CR in one piece and its LF in the next are one line end.
  EXPECT_EQ(StreamedLines("a\r\nb", {2}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(StreamedLines("a\r\r\nb", {2, 1}), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(StreamedLines("ab\r", {3}), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(StreamedLines("abc\0def\nx", {2, 2}), (std::vector<std::string>{"abc"}));
  EXPECT_EQ(StreamedLines("", {}), (std::vector<std::string>{}));
  EXPECT_EQ(StreamedLines("\n", {1}), (std::vector<std::string>{""}));
}

// Short texts cut into small pieces, and texts of a few hundred bytes with
// few line ends cut into pieces that cross the line-end finder's 64-byte
// blocks (a CR LF falls on a cut now and then).
struct RandomTexts {
  const char* name;
  std::string alphabet;
  std::size_t maxLength;
  std::size_t maxCut;
};

class TextLineStreamRandomTest : public ::testing::TestWithParam<RandomTexts> {};

TEST_P(TextLineStreamRandomTest, AgreesWithTheWholeTextOnRandomTextsAndCuts) {
  const std::string& alphabet = GetParam().alphabet;
  std::mt19937 random(5);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, GetParam().maxLength);
  std::uniform_int_distribution<std::size_t> cut(0, GetParam().maxCut);
  std::uniform_int_distribution<int> nul(0, 30 * static_cast<int>(GetParam().maxLength / 40));
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n)
      text += nul(random) == 0 ? '\0' : alphabet[pick(random)];
    std::vector<std::size_t> cuts;
    for (int k = 0; k < 12; ++k) cuts.push_back(cut(random));
    ASSERT_EQ(StreamedLines(text, cuts), WholeTextLines(text)) << round;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLineStreamRandomTest,
    ::testing::Values(RandomTexts{"Short", std::string("ab\r\n\r\n", 6), 40, 6},
                      RandomTexts{"AcrossBlocks", std::string(20, 'a') + "\r\n\r\n", 400, 140}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::text
