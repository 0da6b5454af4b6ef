// SPDX-License-Identifier: MIT
// The searches over the document's lines: which line holds a glyph text,
// and where Find and Find next go on from.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/session/line_search.h"
#include "testsupport/case_name.h"

namespace lumic::editor {
namespace {

using Lines = std::vector<std::string>;
constexpr int kNone = -1;

struct FindCase {
  const char* name;
  Lines lines;
  std::size_t start;
  std::string glyphs;
  int found;  // kNone: no line
};

class FindGlyphTextTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindGlyphTextTest, FindsTheFirstLineAtOrAfterTheStart) {
  const FindCase& c = GetParam();
  const auto found = FindGlyphText(c.lines, c.start, c.glyphs);
  EXPECT_EQ(found ? static_cast<int>(*found) : kNone, c.found);
}

const Lines kDoc = {"1`B", "q`C5", "a`V", "q`C"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FindGlyphTextTest,
    ::testing::Values(FindCase{"first match", kDoc, 0, "q`C", 1},
                      FindCase{"match at start itself", kDoc, 1, "q`C", 1},
                      FindCase{"after start", kDoc, 2, "q`C", 3},
                      FindCase{"only before start", kDoc, 1, "1`", kNone},
                      FindCase{"start past the end", kDoc, 4, "1", kNone},
                      FindCase{"case folded both ways", kDoc, 0, "Q`c", 1},
                      FindCase{"high bytes fold in Windows 1252", {"x\xe9y"}, 0, "\xc9", 0},
                      FindCase{"empty search text", kDoc, 0, "", kNone},
                      FindCase{"longer than every line", kDoc, 0, "q`C5q`C5", kNone}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// A run of searches for "q`C" in one document: F is Find, N Find next, R a
// restart (new document, a key typed in the line list); `found` lists what
// each F and N found, `start` the find start at the end.
struct RunCase {
  const char* name;
  std::string searches;
  std::vector<int> found;
  std::size_t start;
};

class FindAndFindNextTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(FindAndFindNextTest, KeepTheFindStart) {
  const RunCase& c = GetParam();
  const Lines doc = {"q`C", "1`B", "Q`C5", "a`V", "q`C"};
  LineSearch search;
  std::vector<int> got;
  for (const char step : c.searches) {
    if (step == 'R') {
      search.restart();
      continue;
    }
    const auto result = step == 'F' ? search.find(doc, "q`C") : search.findNext(doc, "q`C");
    got.push_back(result ? static_cast<int>(*result) : kNone);
  }
  EXPECT_EQ(got, c.found);
  EXPECT_EQ(search.findStart(), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindAndFindNextTest,
    ::testing::Values(RunCase{"Find again finds the same line", "FF", {0, 0}, 0},
                      RunCase{"Find next reaches every match", "NNNN", {0, 2, 4, kNone}, 4},
                      RunCase{"Find next after Find", "FN", {0, 2}, 2},
                      RunCase{"Find after Find next stays", "NNF", {0, 2, 2}, 2},
                      RunCase{
                          "nothing found keeps the place", "NNNNNF", {0, 2, 4, kNone, kNone, 4}, 4},
                      RunCase{"restart goes back to the top", "NNRN", {0, 2, 0}, 0},
                      RunCase{"restart after the last match", "NNNRF", {0, 2, 4, 0}, 0}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
}  // namespace lumic::editor
