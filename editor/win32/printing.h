// SPDX-License-Identifier: MIT
#pragma once
// Printing the document on a Windows printer with GDI: each line one row in
// the embedded Tengwar font at the size the screen shows it (a line wider
// than the page goes on in the rows below it), inside the margins of Page
// setup and nothing else on the paper. Every copy is a job of its own named
// "Lumic text"; printed to a file, one job holds every copy, and the file
// appears only once the job is whole.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/session/print_plan.h"

namespace lumic::session {
class Dialogs;
class Progress;
}  // namespace lumic::session

namespace lumic::editor::win32 {

// The paper left blank on each side, in hundredths of a millimetre, as Page
// setup gives it.
struct PrintMargins {
  static constexpr int kDefault = static_cast<int>(kDefaultPrintMarginMm * 100);
  int left = kDefault;
  int top = kDefault;
  int right = kDefault;
  int bottom = kDefault;
};

// What the print dialog chose.
struct PrintRequest {
  std::wstring printer;         // the printer's name
  std::vector<BYTE> devMode;    // its settings (a DEVMODEW and the driver's part); empty: its own
  bool portWritesFile = false;  // the printer's port is a file (FILE:), which Windows asks for
  std::string outputFile;       // UTF-8; the dialog's Print to file chose this file
  int copies = 1;
  PageRange pages;
  PrintMargins margins;
};

// The print and page set-up dialogs, apart from the window so that tests
// answer them.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // The printer, copies and pages chosen; nothing when the user cancelled
  // (or no printer could be offered, which the dialogs have said).
  virtual std::optional<PrintRequest> askPrint(HWND owner) = 0;
  // Page setup: the paper, its margins and the printer.
  virtual void setUpPage(HWND owner) = 0;
};

// Windows' own PrintDlgW and PageSetupDlgW, which share the printer and its
// settings; Print to file asks for the file through `dialogs`.
class CommonPrintDialogs final : public PrintDialogs {
 public:
  explicit CommonPrintDialogs(lumic::session::Dialogs& dialogs) : dialogs_(dialogs) {}
  ~CommonPrintDialogs() override;
  CommonPrintDialogs(const CommonPrintDialogs&) = delete;
  CommonPrintDialogs& operator=(const CommonPrintDialogs&) = delete;

  std::optional<PrintRequest> askPrint(HWND owner) override;
  void setUpPage(HWND owner) override;

 private:
  lumic::session::Dialogs& dialogs_;
  HGLOBAL devMode_ = nullptr;
  HGLOBAL devNames_ = nullptr;
  PrintMargins margins_;
};

// How many characters of `text` make its next row: as many as `fitting`
// says fit the row (at least one), ending after the last blank among them
// when the row would otherwise end inside a word. `fitting(part)` is how
// many characters from the start of `part` fit the row's width.
std::size_t RowLength(std::wstring_view text,
                      const std::function<std::size_t(std::wstring_view)>& fitting);

enum class PaintResult { kDone, kCancelled, kFailed };

// Told, page by page, how many of a job's lines are on paper so far (all
// its copies counted); returns false when the job is to stop.
using PrintProgress = std::function<bool(std::int64_t linesDone)>;

// Draws `copies` copies of `lines` on the printer `dc`, whose document is
// started, each copy from a new page: a row per line from the top left
// corner inside `margins`, as many rows as fit above the bottom margin. Of
// each copy only the pages in `pages` are printed. Calls `progress` after
// each page and stops when it says so. kFailed: the printer refused a page.
PaintResult PaintLines(HDC dc, const std::vector<std::string>& lines, int copies,
                       const PrintMargins& margins, PageRange pages, const PrintProgress& progress);

// Prints `lines` as `request` asks: `request.copies` jobs named "Lumic
// text" of one copy each, or one job of every copy when it writes a file.
// A job to a chosen file goes to a temporary file beside it that replaces
// the file only once the job is whole; a job cancelled is aborted. The
// error message when a job failed (naming the printer or file and the
// reason), else empty.
std::string PrintDocument(const std::vector<std::string>& lines, const PrintRequest& request,
                          lumic::session::Progress& progress);

}  // namespace lumic::editor::win32
