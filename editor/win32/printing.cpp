// SPDX-License-Identifier: MIT
#include "editor/win32/printing.h"

#include <cderr.h>
#include <commdlg.h>
#include <winspool.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/session/editor_session.h"
#include "session/dialogs.h"
#include "text/cp1252.h"
#include "win32/tengwar_font.h"
#include "win32/wide_text.h"

namespace lumic::editor::win32 {

namespace {

using lumic::win32::Narrow;
using lumic::win32::Widen;

// At most this many characters of a line are measured at once, so that a
// line of megabytes needs no measuring of megabytes.
constexpr std::size_t kMeasureChunk = 4096;

// The printer's pages go up to here in the print dialog's page range.
constexpr WORD kLastPage = 9999;

std::wstring GlyphText(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (const char byte : bytes)
    text += static_cast<wchar_t>(text::Win1252ToUnicode(static_cast<unsigned char>(byte)));
  return text;
}

// The system's text for an error code, without its line end.
std::string Reason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = length && text ? std::wstring(text, length) : std::wstring();
  if (text) LocalFree(text);
  while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                             reason.back() == L' ' || reason.back() == L'.'))
    reason.pop_back();
  if (reason.empty()) return "error " + std::to_string(error);
  return Narrow(reason);
}

std::string PrinterFailure(const std::wstring& printer, DWORD error) {
  const std::string reason =
      error ? Reason(error) : std::string("the printing system did not take the job");
  return "Cannot print on the printer \"" + Narrow(printer) + "\": " + reason + ".";
}

std::string FileFailure(const std::string& file, DWORD error) {
  return "Cannot print to the file \"" + file + "\": " + Reason(error) + ".";
}

// A DC's measure in device pixels of a length in hundredths of a
// millimetre.
int Pixels(int hundredthsMm, int dotsPerInch) { return MulDiv(hundredthsMm, dotsPerInch, 2540); }

// Where the rows go on a page of `dc`: inside the margins, measured from the
// paper's edge, in the device's pixels from its printable area's corner.
RECT PrintArea(HDC dc, const PrintMargins& margins) {
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  int paperWidth = GetDeviceCaps(dc, PHYSICALWIDTH);
  int paperHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
  int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX);
  int offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
  if (paperWidth <= 0 || paperHeight <= 0) {
    // Not a printer (a metafile): its whole surface is the paper.
    paperWidth = GetDeviceCaps(dc, HORZRES);
    paperHeight = GetDeviceCaps(dc, VERTRES);
    offsetX = offsetY = 0;
  }
  RECT area;
  area.left = Pixels(margins.left, dpiX) - offsetX;
  area.top = Pixels(margins.top, dpiY) - offsetY;
  area.right = paperWidth - Pixels(margins.right, dpiX) - offsetX;
  area.bottom = paperHeight - Pixels(margins.bottom, dpiY) - offsetY;
  // Margins wider than the paper leave room for a glyph at least.
  area.right = std::max(area.right, area.left + 1);
  area.bottom = std::max(area.bottom, area.top + 1);
  return area;
}

// The Tengwar font in points, not pixels: a pixel of a printer is one of its
// dots (at 1,200 dpi, 19 of them make a glyph 1.1 mm high).
HFONT CreatePrintFont(HDC dc) {
  lumic::win32::RegisterTengwarFont();
  const int hundredthsPt = static_cast<int>(std::lround(kPrintPointSize * 100));
  const int height = MulDiv(hundredthsPt, GetDeviceCaps(dc, LOGPIXELSY), 7200);
  return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, lumic::win32::kTengwarFamily);
}

// The file a job to `path` is written to first: beside it, so that
// replacing the file stays on its disk. Empty when none could be made.
std::wstring TemporaryBeside(const std::wstring& path, DWORD& error) {
  std::wstring folder = path;
  const std::size_t slash = folder.find_last_of(L"\\/");
  folder = slash == std::wstring::npos ? L"." : folder.substr(0, slash + 1);
  wchar_t name[MAX_PATH + 1] = {};
  if (!GetTempFileNameW(folder.c_str(), L"lum", 0, name)) {
    error = GetLastError();
    return {};
  }
  return name;
}

// Whether the system has a printer at all. The print dialogs say it
// themselves where they were asked not to (Wine's), and would say it twice.
bool AnyPrinter() {
  DWORD needed = 0;
  DWORD count = 0;
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed,
                &count);
  return needed > 0;
}

constexpr const char* kNoPrinter = "Cannot print: no printer is installed.";

// Reads a DEVNAMES's strings.
std::wstring DevNamesString(const DEVNAMES* names, WORD offset) {
  return reinterpret_cast<const wchar_t*>(names) + offset;
}

}  // namespace

// --- The dialogs --------------------------------------------------------------

CommonPrintDialogs::~CommonPrintDialogs() {
  if (devMode_) GlobalFree(devMode_);
  if (devNames_) GlobalFree(devNames_);
}

std::optional<PrintRequest> CommonPrintDialogs::askPrint(HWND owner) {
  if (!devNames_ && !AnyPrinter()) {
    dialogs_.showError(session::EditorSession::kTitle, kNoPrinter);
    return std::nullopt;
  }
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hDevMode = devMode_;
  dialog.hDevNames = devNames_;
  // The program prints the copies itself, each as a job of its own; it
  // says itself when there is no printer, in its own words.
  dialog.Flags = PD_NOSELECTION | PD_NOWARNING;
  dialog.nCopies = 1;
  dialog.nFromPage = 1;
  dialog.nToPage = 1;
  dialog.nMinPage = 1;
  dialog.nMaxPage = kLastPage;
  const BOOL chosen = PrintDlgW(&dialog);
  devMode_ = dialog.hDevMode;
  devNames_ = dialog.hDevNames;
  if (!chosen) {
    const DWORD error = CommDlgExtendedError();
    if (error == PDERR_NODEFAULTPRN || error == PDERR_PRINTERNOTFOUND)
      dialogs_.showError(session::EditorSession::kTitle, kNoPrinter);
    else if (error != 0)
      dialogs_.showError(
          session::EditorSession::kTitle,
          "Cannot print: the print dialog failed (error " + std::to_string(error) + ").");
    return std::nullopt;
  }
  PrintRequest request;
  if (devNames_) {
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames_));
    request.printer = DevNamesString(names, names->wDeviceOffset);
    const std::wstring port = DevNamesString(names, names->wOutputOffset);
    request.portWritesFile = port == L"FILE:" || port == L"PORTPROMPT:";
    GlobalUnlock(devNames_);
  }
  if (devMode_) {
    const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(devMode_));
    const auto* bytes = reinterpret_cast<const BYTE*>(mode);
    request.devMode.assign(bytes, bytes + mode->dmSize + mode->dmDriverExtra);
    if (request.printer.empty()) request.printer = mode->dmDeviceName;
    GlobalUnlock(devMode_);
  }
  request.copies = dialog.nCopies;
  if (dialog.Flags & PD_PAGENUMS) request.pages = {dialog.nFromPage, dialog.nToPage};
  request.margins = margins_;
  if (dialog.Flags & PD_PRINTTOFILE) {
    const std::optional<lumic::session::SaveChoice> file =
        dialogs_.saveFileName({"Print to file", "Printer files (*.prn);;All files (*)", "prn", ""});
    if (!file) return std::nullopt;
    request.outputFile = file->path;
  }
  return request;
}

void CommonPrintDialogs::setUpPage(HWND owner) {
  if (!devNames_ && !AnyPrinter()) {
    dialogs_.showError(session::EditorSession::kTitle, kNoPrinter);
    return;
  }
  PAGESETUPDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hDevMode = devMode_;
  dialog.hDevNames = devNames_;
  dialog.Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS;
  dialog.rtMargin = {margins_.left, margins_.top, margins_.right, margins_.bottom};
  const BOOL chosen = PageSetupDlgW(&dialog);
  devMode_ = dialog.hDevMode;
  devNames_ = dialog.hDevNames;
  if (!chosen) return;
  margins_ = {static_cast<int>(dialog.rtMargin.left), static_cast<int>(dialog.rtMargin.top),
              static_cast<int>(dialog.rtMargin.right), static_cast<int>(dialog.rtMargin.bottom)};
}

// --- Drawing ------------------------------------------------------------------

std::size_t RowLength(std::wstring_view text,
                      const std::function<std::size_t(std::wstring_view)>& fitting) {
  if (text.empty()) return 0;
  const std::size_t fits = std::min(fitting(text.substr(0, kMeasureChunk)), text.size());
  if (fits == 0) return 1;  // a glyph wider than the row has a row of its own
  if (fits == text.size()) return fits;
  // A blank where the row ends stays on it (it takes no room at the end).
  if (text[fits] == L' ') return fits + 1;
  const std::size_t blank = text.substr(0, fits).find_last_of(L' ');
  return blank == std::wstring_view::npos ? fits : blank + 1;
}

PaintResult PaintLines(HDC dc, const std::vector<std::string>& lines, int copies,
                       const PrintMargins& margins, PageRange pages,
                       const PrintProgress& progress) {
  HFONT font = CreatePrintFont(dc);
  HGDIOBJ oldFont = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int rowHeight = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
  const RECT area = PrintArea(dc, margins);
  const int width = static_cast<int>(area.right - area.left);
  const int rowsPerPage = static_cast<int>(area.bottom - area.top) / rowHeight;
  const auto fitting = [dc, width](std::wstring_view part) {
    INT fits = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, part.data(), static_cast<int>(part.size()), width, &fits, nullptr,
                          &size);
    return static_cast<std::size_t>(std::max(0, fits));
  };

  std::int64_t done = 0;  // lines laid out, of all copies
  bool pageOpen = false;
  PaintResult result = PaintResult::kDone;
  // Puts one row on paper; false when the copy or the job ends here.
  const auto paintRow = [&](RowPager& pager, std::wstring_view row, bool& pastRange) {
    const RowPager::Place place = pager.next();
    if (place.pageTurned && !progress(done)) {
      result = PaintResult::kCancelled;
      return false;
    }
    if (place.pastRange) {
      pastRange = true;
      return false;
    }
    if (!place.printed) return true;
    if (place.newSheet) {
      if (pageOpen && EndPage(dc) <= 0) {
        pageOpen = false;
        result = PaintResult::kFailed;
        return false;
      }
      if (StartPage(dc) <= 0) {
        pageOpen = false;
        result = PaintResult::kFailed;
        return false;
      }
      pageOpen = true;
      SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(0, 0, 0));
      SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    }
    ExtTextOutW(dc, static_cast<int>(area.left), static_cast<int>(area.top) + place.row * rowHeight,
                0, nullptr, row.data(), static_cast<UINT>(row.size()), nullptr);
    return true;
  };

  for (int copy = 0; copy < copies && result == PaintResult::kDone; ++copy) {
    RowPager pager(rowsPerPage, pages);
    bool pastRange = false;
    for (const std::string& line : lines) {
      const std::wstring text = GlyphText(line);
      std::wstring_view rest = text;
      bool going = true;
      do {
        const std::size_t length = RowLength(rest, fitting);
        going = paintRow(pager, rest.substr(0, length), pastRange);
        rest.remove_prefix(length);
      } while (going && !rest.empty());
      if (!going) break;
      ++done;
    }
    if (result != PaintResult::kDone) break;
    done = static_cast<std::int64_t>(lines.size()) * (copy + 1);
  }
  if (result == PaintResult::kDone && pageOpen && EndPage(dc) <= 0) result = PaintResult::kFailed;
  SelectObject(dc, oldFont);
  DeleteObject(font);
  if (result == PaintResult::kDone) progress(done);  // all painted: too late to cancel
  return result;
}

// --- Jobs ---------------------------------------------------------------------

namespace {

// One job of `copies` copies on the request's printer, into `output` when
// that is not empty; the error message, or empty.
std::string PrintJob(const std::vector<std::string>& lines, const PrintRequest& request, int copies,
                     const std::wstring& output, const PrintProgress& progress, bool& cancelled) {
  // The copies are the program's own: the driver must not multiply them.
  std::vector<BYTE> modeBytes = request.devMode;
  DEVMODEW* mode = nullptr;
  if (modeBytes.size() >= offsetof(DEVMODEW, dmCopies) + sizeof(short)) {
    mode = reinterpret_cast<DEVMODEW*>(modeBytes.data());
    mode->dmCopies = 1;
    mode->dmFields |= DM_COPIES;
  }
  SetLastError(0);
  HDC dc = CreateDCW(L"WINSPOOL", request.printer.c_str(), nullptr, mode);
  if (!dc) return PrinterFailure(request.printer, GetLastError());
  const std::wstring title = Widen(kPrintJobName);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = title.c_str();
  document.lpszOutput = output.empty() ? nullptr : output.c_str();
  SetLastError(0);
  if (StartDocW(dc, &document) <= 0) {
    const DWORD error = GetLastError();
    DeleteDC(dc);
    // Windows' own question for a file (a FILE: port) was cancelled.
    if (error == ERROR_CANCELLED) {
      cancelled = true;
      return {};
    }
    return PrinterFailure(request.printer, error);
  }
  const PaintResult result =
      PaintLines(dc, lines, copies, request.margins, request.pages, progress);
  std::string error;
  if (result == PaintResult::kDone) {
    SetLastError(0);
    if (EndDoc(dc) <= 0) error = PrinterFailure(request.printer, GetLastError());
  } else {
    const DWORD failure = GetLastError();
    AbortDoc(dc);
    if (result == PaintResult::kCancelled)
      cancelled = true;
    else
      error = PrinterFailure(request.printer, failure);
  }
  DeleteDC(dc);
  return error;
}

}  // namespace

std::string PrintDocument(const std::vector<std::string>& lines, const PrintRequest& request,
                          lumic::session::Progress& progress) {
  const bool toFile = !request.outputFile.empty();
  const JobPlan plan = PlanJobs(request.copies, toFile || request.portWritesFile);
  const auto linesPerJob = static_cast<std::int64_t>(lines.size()) * plan.copiesPerJob;
  for (int job = 0; job < plan.jobs; ++job) {
    const std::int64_t before = job * linesPerJob;
    const PrintProgress told = [&progress, before](std::int64_t done) {
      return progress.advance(before + done);
    };
    bool cancelled = false;
    if (!toFile) {
      const std::string error = PrintJob(lines, request, plan.copiesPerJob, {}, told, cancelled);
      if (!error.empty() || cancelled) return error;
      continue;
    }
    const std::wstring target = Widen(request.outputFile);
    DWORD failure = 0;
    const std::wstring partial = TemporaryBeside(target, failure);
    if (partial.empty()) return FileFailure(request.outputFile, failure);
    std::string error = PrintJob(lines, request, plan.copiesPerJob, partial, told, cancelled);
    if (error.empty() && !cancelled &&
        !MoveFileExW(partial.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      error = FileFailure(request.outputFile, GetLastError());
    DeleteFileW(partial.c_str());  // gone already when it became the file
    if (!error.empty() || cancelled) return error;
  }
  return {};
}

}  // namespace lumic::editor::win32
