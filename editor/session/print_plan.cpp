// SPDX-License-Identifier: MIT
#include "editor/session/print_plan.h"

#include <algorithm>

namespace lumic::editor {

JobPlan PlanJobs(int copies, bool writesFile) {
  if (copies <= 0) return {};
  return writesFile ? JobPlan{1, copies} : JobPlan{copies, 1};
}

RowPager::RowPager(int rowsPerPage, PageRange pages)
    : rowsPerPage_(std::max(1, rowsPerPage)), pages_(pages) {}

RowPager::Place RowPager::next() {
  Place place;
  // The turn is reported with the first row of the next page, not with the last row of the full
  // one: at 2 rows to a page the third call sets pageTurned, and a copy of exactly 2 rows turns
  // none.
  if (row_ == rowsPerPage_) {
    place.pageTurned = true;
    ++page_;
    row_ = 0;
    onSheet_ = false;
  }
  if (pages_.last > 0 && page_ > pages_.last) {
    place.pastRange = true;
    return place;
  }
  place.row = row_++;
  place.printed = page_ >= pages_.first;
  if (place.printed && !onSheet_) {
    place.newSheet = true;
    onSheet_ = true;
  }
  return place;
}

}  // namespace lumic::editor
