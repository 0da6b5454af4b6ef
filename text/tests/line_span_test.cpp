// SPDX-License-Identifier: MIT
#include "text/line_span.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumic::text {
namespace {

// Checks how a span of text and a word are cut out of lines by byte positions. TextBetween runs
// over three fixed lines, the middle one empty, and WordAround over one fixed line with blanks and
// a tab; the rows give only positions and results. Lines and columns count from 0, and the end of
// a span or range is not part of it.
struct SpanCase {
  const char* name;
  LinePosition from;
  LinePosition to;
  std::string expected;
};

class TextBetweenTest : public testing::TestWithParam<SpanCase> {};

TEST_P(TextBetweenTest, TakesTheBytesBetweenAndJoinsLinesByLineFeeds) {
  const std::vector<std::string> lines = {"alda", "", "lasse"};
  EXPECT_EQ(TextBetween(lines, GetParam().from, GetParam().to), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Spans, TextBetweenTest,
                         testing::Values(SpanCase{"Empty", {0, 2}, {0, 2}, ""},
                                         SpanCase{"WithinALine", {0, 1}, {0, 3}, "ld"},
                                         SpanCase{"ToTheLineBreak", {0, 2}, {1, 0}, "da\n"},
                                         SpanCase{"OverAnEmptyLine", {0, 4}, {2, 2}, "\n\nla"},
                                         SpanCase{"Everything", {0, 0}, {2, 5}, "alda\n\nlasse"},
                                         SpanCase{"PastTheLastLine", {2, 3}, {5, 0}, "se"}),
                         [](const testing::TestParamInfo<SpanCase>& info) {
                           return info.param.name;
                         });

struct WordCase {
  const char* name;
  int column;
  ByteRange expected;
};

class WordAroundTest : public testing::TestWithParam<WordCase> {};

TEST_P(WordAroundTest, TakesTheRunOfBytesOtherThanBlankAndTab) {
  const ByteRange word = WordAround("`V \tjR5  8", GetParam().column);
  EXPECT_EQ(word.start, GetParam().expected.start);
  EXPECT_EQ(word.end, GetParam().expected.end);
}

// A column just after a word still belongs to it: column 2 is a blank, yet gives {0, 2}. Column 8
// has blanks on both sides, so its range is empty, {8, 8}; column 10 is the line's length.
INSTANTIATE_TEST_SUITE_P(
    Words, WordAroundTest,
    testing::Values(WordCase{"AtTheStart", 0, {0, 2}}, WordCase{"AtAWordsEnd", 2, {0, 2}},
                    WordCase{"AfterATab", 4, {4, 7}}, WordCase{"InsideAWord", 5, {4, 7}},
                    WordCase{"BetweenTwoBlanks", 8, {8, 8}}, WordCase{"AtTheLineEnd", 10, {9, 10}}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumic::text
