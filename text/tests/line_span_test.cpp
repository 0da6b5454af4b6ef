// SPDX-License-Identifier: MIT
#include "text/line_span.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumic::text {
namespace {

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

}  // namespace
}  // namespace lumic::text
