// SPDX-License-Identifier: MIT
// How the printout's copies become jobs and its rows pages, whichever
// window prints.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/session/print_plan.h"
#include "testsupport/case_name.h"

namespace lumic::editor {
namespace {

struct JobCase {
  const char* name;
  int copies;
  bool writesFile;
  int jobs;
  int copiesPerJob;
};

class PlanJobsTest : public ::testing::TestWithParam<JobCase> {};

TEST_P(PlanJobsTest, MakesACopyAJobUnlessAFileIsWritten) {
  const JobCase& c = GetParam();
  const JobPlan plan = PlanJobs(c.copies, c.writesFile);
  EXPECT_EQ(plan.jobs, c.jobs);
  EXPECT_EQ(plan.copiesPerJob, c.copiesPerJob);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanJobsTest,
                         ::testing::Values(JobCase{"one copy", 1, false, 1, 1},
                                           JobCase{"three copies three jobs", 3, false, 3, 1},
                                           JobCase{"three copies to a file", 3, true, 1, 3},
                                           JobCase{"no copies", 0, false, 0, 0},
                                           JobCase{"no copies to a file", 0, true, 0, 0},
                                           JobCase{"negative copies", -2, false, 0, 0}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// Each row of a copy as the pager places it: "T" a page turned before it,
// "P" printed, "S" the first row of a printed sheet, "-" not printed, "X"
// the copy ends there; rows joined by blanks.
struct PagerCase {
  const char* name;
  int rowsPerPage;
  PageRange pages;
  int rows;
  std::string places;
};

std::string Placed(RowPager& pager, int rows) {
  std::string places;
  for (int i = 0; i < rows; ++i) {
    const RowPager::Place place = pager.next();
    if (!places.empty()) places += ' ';
    if (place.pageTurned) places += 'T';
    if (place.pastRange) {
      places += 'X';
      break;
    }
    if (place.newSheet) places += 'S';
    places += place.printed ? 'P' : '-';
    places += std::to_string(place.row);
  }
  return places;
}

class RowPagerTest : public ::testing::TestWithParam<PagerCase> {};

TEST_P(RowPagerTest, PlacesRowsOnPages) {
  const PagerCase& c = GetParam();
  RowPager pager(c.rowsPerPage, c.pages);
  EXPECT_EQ(Placed(pager, c.rows), c.places);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowPagerTest,
    ::testing::Values(PagerCase{"one page", 3, {}, 2, "SP0 P1"},
                      PagerCase{"a full page and one row", 2, {}, 3, "SP0 P1 TSP0"},
                      PagerCase{"at least one row a page", 0, {}, 2, "SP0 TSP0"},
                      PagerCase{"from page two", 2, {2, 0}, 5, "-0 -1 TSP0 P1 TSP0"},
                      PagerCase{"page two only", 2, {2, 2}, 6, "-0 -1 TSP0 P1 TX"},
                      PagerCase{"range beyond the copy", 2, {4, 5}, 3, "-0 -1 T-0"},
                      PagerCase{"first page only", 1, {1, 1}, 3, "SP0 TX"}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
}  // namespace lumic::editor
