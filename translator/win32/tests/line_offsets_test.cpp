// SPDX-License-Identifier: MIT
// LineOffsets against the sums it stands for, after each of a table of
// changes.

#include "translator/win32/line_offsets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace lumic::translator::win32 {
namespace {

using Line = LineOffsets::Line;

// What the offsets must answer, by adding up.
void ExpectSums(const LineOffsets& offsets, const std::vector<Line>& lines) {
  // The ASSERT leaves this helper at once, so a wrong count does not go on to query lines that are
  // not there.
  ASSERT_EQ(offsets.count(), static_cast<int>(lines.size()));
  std::int64_t start = 0;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const Line& line = lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(offsets.start(i), start) << "line " << i;
    for (std::int64_t at = start; at < start + line.length + line.breakLength; ++at)
      EXPECT_EQ(offsets.lineAt(at), i) << "offset " << at;
    start += line.length + line.breakLength;
  }
  EXPECT_EQ(offsets.textLength(), start);
  // The offset just past the text, 9 in that example, still answers the last line. For an empty
  // last line this is the only lineAt check, as the loop above has no offsets to try.
  EXPECT_EQ(offsets.lineAt(start), offsets.count() - 1);
}

// A change to `before`: the `removed` lines from `first` on give way to `lines`, and `after` is
// the whole list expected then.
struct ReplaceCase {
  const char* name;
  std::vector<Line> before;
  int first;
  int removed;
  std::vector<Line> lines;
  std::vector<Line> after;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

// Each pair is a length and a break length, and a full list ends in a line with no break. In
// LineSplit the last line's start moves from 5 + 6 = 11 to 5 + 3 + 5 = 13.
const ReplaceCase kReplaceCases[] = {
    {"OneLineLonger", {{3, 2}, {4, 2}, {5, 0}}, 1, 1, {{6, 2}}, {{3, 2}, {6, 2}, {5, 0}}},
    {"LineSplit",
     {{3, 2}, {4, 2}, {5, 0}},
     1,
     1,
     {{1, 2}, {3, 2}},
     {{3, 2}, {1, 2}, {3, 2}, {5, 0}}},
    {"LinesJoined", {{3, 2}, {4, 2}, {5, 0}}, 0, 2, {{7, 2}}, {{7, 2}, {5, 0}}},
    {"LastLineEmptied", {{3, 2}, {0, 0}}, 1, 1, {{0, 0}}, {{3, 2}, {0, 0}}},
    {"EmptyLinesInserted", {{3, 0}}, 0, 0, {{0, 2}, {0, 2}}, {{0, 2}, {0, 2}, {3, 0}}},
    {"LoneBreaks", {{3, 1}, {4, 0}}, 1, 1, {{2, 1}, {2, 0}}, {{3, 1}, {2, 1}, {2, 0}}},
    {"EverythingRemovedLeavesOneLine", {{3, 2}, {4, 0}}, 0, 2, {}, {{0, 0}}},
};

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTest, AnswersAsTheSums) {
  const ReplaceCase& c = GetParam();
  LineOffsets offsets;
  offsets.reset(c.before);
  // Checked before the change too, so that a fault in reset is not taken for one in replace.
  ExpectSums(offsets, c.before);
  offsets.replace(c.first, c.removed, c.lines);
  ExpectSums(offsets, c.after);
}

INSTANTIATE_TEST_SUITE_P(Changes, ReplaceTest, ::testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineOffsetsTest, RandomChangesAnswerAsTheSums) {
  // The fixed seed gives the same changes on each run, so a failing round can be repeated.
  std::mt19937 random(7);
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  // The offsets are not reset first: a new LineOffsets must already answer as one empty line.
  std::vector<Line> lines = {{0, 0}};
  LineOffsets offsets;
  for (int round = 0; round < 300; ++round) {
    const int first = below(static_cast<int>(lines.size()));
    // From 0 up to all the lines left: of 5 lines with `first` 3, at most 2 are removed.
    const int removed = below(static_cast<int>(lines.size()) - first + 1);
    std::vector<Line> fresh;
    for (int n = below(4); n > 0; --n) fresh.push_back({below(6), 2});
    if (first + removed == static_cast<int>(lines.size()) && !fresh.empty())
      fresh.back().breakLength = 0;
    offsets.replace(first, removed, fresh);
    lines.erase(lines.begin() + first, lines.begin() + first + removed);
    lines.insert(lines.begin() + first, fresh.begin(), fresh.end());
    if (lines.empty()) lines.push_back({0, 0});
    // Removing the tail with nothing in its place makes an earlier line the last, its break still
    // 2. The model drops that break here, and the offsets follow through a second replace.
    lines.back().breakLength = 0;
    if (offsets.line(offsets.count() - 1).breakLength != 0)
      offsets.replace(offsets.count() - 1, 1, {lines.back()});
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectSums(offsets, lines);
    // Each round builds on the one before, so the rounds after a failure would only repeat it.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace lumic::translator::win32
