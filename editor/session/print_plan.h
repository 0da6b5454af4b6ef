// SPDX-License-Identifier: MIT
#pragma once
// What both of LumEdit's windows print the same way, whatever draws it: the
// job's name, the size of the glyphs on paper, the margins until the user
// chooses others, how the copies become jobs, and which page of a copy each
// row of the printout goes on.

namespace lumic::editor {

inline constexpr const char* kPrintJobName = "Lumic text";

// The printout shows the Tengwar text as large as the screen does: the line
// list's 19 pixels at the usual logical resolution of a screen, 96 dots per
// inch, which is 14.25 points on paper whatever the printer's resolution.
inline constexpr int kScreenGlyphPixels = 19;
inline constexpr double kScreenDotsPerInch = 96.0;
inline constexpr double kPrintPointSize = kScreenGlyphPixels * 72.0 / kScreenDotsPerInch;

// The paper left blank all round until Print setup chooses other margins.
inline constexpr double kDefaultPrintMarginMm = 20.0;

// The pages of each copy to print, numbered from 1; `last` 0 for all from
// `first` on.
struct PageRange {
  int first = 1;
  int last = 0;
};

// How `copies` copies go out: every copy a job of its own, so that the
// printer's queue shows each; a printer that writes a file gets one job
// holding every copy instead, since each job would write the file anew.
// No jobs for 0 copies or less.
struct JobPlan {
  int jobs = 0;
  int copiesPerJob = 0;
};
JobPlan PlanJobs(int copies, bool writesFile);

// Puts the rows of one copy on its pages, `rowsPerPage` to a page (at least
// one), and says which of them reach the paper when only `pages` are
// printed.
class RowPager {
 public:
  RowPager(int rowsPerPage, PageRange pages);

  // Where the next row goes.
  struct Place {
    bool pageTurned = false;  // it begins the copy's next page: the one before is done
    bool pastRange = false;   // it is past the last page printed: the copy ends here
    bool printed = false;     // it is on a printed page
    bool newSheet = false;    // it is the first row of a printed page
    int row = 0;              // its row on the page, from 0
  };
  Place next();

  // The copy's page the last row went on, from 1.
  int page() const { return page_; }

 private:
  int rowsPerPage_;
  PageRange pages_;
  int page_ = 1;
  int row_ = 0;  // rows on the page so far
  bool onSheet_ = false;
};

}  // namespace lumic::editor
