// SPDX-License-Identifier: MIT
#pragma once
// Printing the document: page by page, each line one row in the Tengwar font
// (a line wider than the page goes on in the rows below it), inside the
// margins of the printer's page layout and nothing else on the paper. Only
// one page's rows are laid out at a time, so a document of any length prints
// in the same little memory. Every copy is a job of its own named "Lumic
// text"; a printer that writes a file gets one job holding every copy
// instead, since each job would write the file anew.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "editor/session/print_plan.h"

class QFont;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace lumic::session {
class Progress;
}
namespace lumic::gui {
using Progress = session::Progress;
}

namespace lumic::editor {

// The font of the printout.
QFont PrintFont();

// Told, page by page, how many of a job's lines are on paper so far (all
// its copies counted); returns false when the job is to stop.
using PrintProgress = std::function<bool(std::int64_t linesDone)>;

// How a job ended.
struct PrintOutcome {
  bool cancelled = false;
  QString error;  // the platform's message when the job failed
};

enum class PaintResult { kDone, kCancelled, kFailed };

// Paints `copies` copies of `lines` on `device`, whose painter `painter` is
// active, from its current page on, each copy from a new page: a row per
// line from the top left corner inside the page layout's margins, as many
// rows as fit above the bottom margin. Of each copy only the pages in
// `pages` reach the device. Calls `progress` after each page and stops when
// it says so. kFailed: the device would not start a new page.
PaintResult PaintLines(QPainter& painter, QPagedPaintDevice& device,
                       const std::vector<std::string>& lines, int copies,
                       const PrintProgress& progress, PageRange pages = {});

// Sends one print job. The real one prints on the printer (or its file);
// tests record the jobs instead.
class PrintJobs {
 public:
  virtual ~PrintJobs() = default;
  // Prints `copies` copies of `lines` in one job on `printer`, each copy
  // from a new page, only the pages of the printer's page range when the
  // print dialog chose one.
  virtual PrintOutcome print(const std::vector<std::string>& lines, int copies, QPrinter& printer,
                             const PrintProgress& progress) = 0;
};

// A job to a file goes to a temporary file beside it that replaces the file
// only once the job is whole: a job cancelled or failed leaves the file that
// was there. A job that the user cancels on a printer is aborted; where the
// printing system cannot abort one (CUPS), the pages painted so far go out.
class QtPrintJobs final : public PrintJobs {
 public:
  PrintOutcome print(const std::vector<std::string>& lines, int copies, QPrinter& printer,
                     const PrintProgress& progress) override;
};

// Prints `lines` `copies` times (none for 0 or less), each copy one job named
// "Lumic text" on a printer set to one copy: the copies are jobs of their
// own, so the driver must not multiply them again. When the printer writes a
// file, one job holds all the copies, each starting on a new page, so the
// file keeps every copy. `progress` counts the lines of all the copies.
// Stops at the first failing job and returns its message, or when the user
// cancels; empty unless a job failed.
QString PrintCopies(const std::vector<std::string>& lines, QPrinter& printer, int copies,
                    PrintJobs& jobs, gui::Progress& progress);

}  // namespace lumic::editor
