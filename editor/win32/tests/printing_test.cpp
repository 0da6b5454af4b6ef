// SPDX-License-Identifier: MIT
// LumEdit's Print command in the real window, on a real printer: Wine's
// PostScript driver, installed here as a printer whose port appends every
// job to a file, or a job printed to a file of its own. The print dialog is
// answered by a script; the jobs are read back from the PostScript (their
// titles and page counts). Also the progress window with its Cancel button.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <winspool.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "editor/translum/translum.h"
#include "editor/win32/printing.h"
#include "editor/win32/resource.h"
#include "editor/win32/tests/window_fixture.h"
#include "win32/dialogs.h"
#include "win32/wide_text.h"

namespace lumic::editor::win32 {
namespace {

using namespace testing;

// --- A printer under Wine ------------------------------------------------------

// The least a PostScript printer's description needs: A4 paper, 600 dpi.
constexpr const char* kPpd =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"LUMICTST.PPD\"\n"
    "*Manufacturer: \"Lumic\"\n"
    "*Product: \"(Lumic test printer)\"\n"
    "*ModelName: \"Lumic test printer\"\n"
    "*ShortNickName: \"Lumic test printer\"\n"
    "*NickName: \"Lumic test printer\"\n"
    "*PSVersion: \"(3010) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: False\n"
    "*DefaultColorSpace: Gray\n"
    "*TTRasterizer: Type42\n"
    "*DefaultResolution: 600dpi\n"
    "*OpenUI *PageSize: PickOne\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n"
    "*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"0 0 595 842\"\n"
    "*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n";

constexpr const wchar_t* kPrinter = L"Lumic Test Printer";
constexpr const wchar_t* kDriver = L"Wine PostScript Driver";

// Where Wine keeps a Windows path on the Linux side.
std::string UnixPath(const std::filesystem::path& path) {
  using Converter = char*(CDECL*)(const wchar_t*);
  const auto convert = reinterpret_cast<Converter>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!convert) return {};
  char* unix = convert(path.wstring().c_str());
  if (!unix) return {};
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

// Installs Wine's PostScript driver with the description above and a
// printer on it whose port appends each job to `jobs`; false when this
// Windows cannot (it is not Wine).
bool InstallPrinter(const std::filesystem::path& jobs) {
  const std::string unixJobs = UnixPath(jobs);
  if (unixJobs.empty()) return false;
  wchar_t folder[MAX_PATH] = {};
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                  sizeof folder, &needed))
    return false;
  const std::filesystem::path ppd = std::filesystem::path(folder) / "3" / "lumic-test.ppd";
  std::filesystem::create_directories(ppd.parent_path());
  std::ofstream(ppd, std::ios::binary) << kPpd;
  std::wstring ppdPath = ppd.wstring();
  DRIVER_INFO_3W driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<wchar_t*>(kDriver);
  driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
  driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
  driver.pDataFile = ppdPath.data();
  if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES))
    return false;
  // A printer left by an earlier run appends to a file of that run.
  HANDLE old = nullptr;
  if (OpenPrinterW(const_cast<wchar_t*>(kPrinter), &old, nullptr)) {
    DeletePrinter(old);
    ClosePrinter(old);
  }
  std::wstring port = lumic::win32::Widen("|cat >> '" + unixJobs + "'");
  PRINTER_INFO_2W printer{};
  printer.pPrinterName = const_cast<wchar_t*>(kPrinter);
  printer.pPortName = port.data();
  printer.pDriverName = const_cast<wchar_t*>(kDriver);
  printer.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
  printer.pDatatype = const_cast<wchar_t*>(L"RAW");
  printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
  if (!added) return false;
  ClosePrinter(added);
  return true;
}

// --- Reading the PostScript back ----------------------------------------------------

struct Job {
  std::string title;
  int pages;
  bool operator==(const Job&) const = default;
};

void PrintTo(const Job& job, std::ostream* out) {
  *out << "{\"" << job.title << "\", " << job.pages << " pages}";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The jobs of a PostScript file, in order: each begins with "%!PS", names
// its title in "%%Title:" and its number of pages in "%%Pages:" at its end.
std::vector<Job> JobsIn(const std::string& postscript) {
  std::vector<Job> jobs;
  static const std::regex comment(R"((%!PS)|%%Title: ([^\r\n]*)|%%Pages: (\d+))");
  for (auto it = std::sregex_iterator(postscript.begin(), postscript.end(), comment);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    if (match[1].matched)
      jobs.push_back({"", 0});
    else if (jobs.empty())
      continue;
    else if (match[2].matched)
      jobs.back().title = match[2];
    else
      jobs.back().pages = std::stoi(match[3]);
  }
  return jobs;
}

// --- The print dialog answered by a script ------------------------------------------

class ScriptedPrintDialogs final : public PrintDialogs {
 public:
  std::deque<std::optional<PrintRequest>> answers;
  int printShown = 0;
  int setUpShown = 0;

  std::optional<PrintRequest> askPrint(HWND) override {
    ++printShown;
    if (answers.empty()) return std::nullopt;
    std::optional<PrintRequest> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void setUpPage(HWND) override { ++setUpShown; }
};

// `count` lines of tengwar; `wide` lines run across several rows of a page.
Lines Document(int count, bool wide = false) {
  const std::string word = LatinToGlyphLine("tinco");
  Lines lines;
  for (int i = 0; i < count; ++i) {
    std::string line = LatinToGlyphLine("ando " + std::to_string(i % 8 + 1));
    if (wide)
      for (int w = 0; w < 60; ++w) line += " " + word;
    lines.push_back(line);
  }
  return lines;
}

class PrintingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Installed once: Wine's driver keeps what it read of a printer for
    // the rest of the process, so a printer made anew would not print.
    static const std::filesystem::path jobs =
        std::filesystem::temp_directory_path() /
        ("lumedit-printer-" + std::to_string(GetCurrentProcessId())) / "jobs.ps";
    static const bool installed = [] {
      std::filesystem::create_directories(jobs.parent_path());
      return InstallPrinter(jobs);
    }();
    ASSERT_TRUE(installed) << "Wine's PostScript driver could not be installed";
    jobs_ = jobs;
    std::filesystem::remove(jobs_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove(jobs_, ignored);
    WindowTest::TearDown();
  }

  void start(const Lines& lines) {
    startOn(lines);
    frame_->setPrintDialogs(printDialogs_);
  }

  PrintRequest request(int copies, std::string file = {}, PageRange pages = {}) const {
    PrintRequest r;
    r.printer = kPrinter;
    r.copies = copies;
    r.outputFile = std::move(file);
    r.pages = pages;
    return r;
  }

  // The jobs the printer took, once `count` of them are in (the port's
  // command writes them after each job ends).
  std::vector<Job> printerJobs(std::size_t count) {
    std::vector<Job> jobs;
    for (int wait = 0; wait < 100; ++wait) {
      jobs = JobsIn(ReadFile(jobs_));
      if (jobs.size() >= count && (jobs.empty() || jobs.back().pages > 0)) break;
      Sleep(50);
    }
    return jobs;
  }

  std::filesystem::path jobs_;
  ScriptedPrintDialogs printDialogs_;
};

// --- The cases ------------------------------------------------------------------

struct PrintCase {
  const char* name;
  Lines lines;
  std::optional<int> copies;  // none: the print dialog is cancelled
  bool toFile;
  PageRange pages;
  Step command;
  std::vector<Job> printed;  // on the printer, or in the file
};

const Job kOnePage{"Lumic text", 1};

const PrintCase kPrintCases[] = {
    {"CtrlPPrintsEachCopyAsAJob",
     Document(3),
     3,
     false,
     {},
     Ctrl('P'),
     {kOnePage, kOnePage, kOnePage}},
    {"FileMenuPrints", Document(3), 1, false, {}, Menu('F', 'P'), {kOnePage}},
    {"NoCopiesPrintNothing", Document(3), 0, false, {}, Ctrl('P'), {}},
    {"CancelledDialogPrintsNothing", Document(3), std::nullopt, false, {}, Ctrl('P'), {}},
    {"PrintToFileHoldsEveryCopyInOneJob", Document(3), 3, true, {}, Ctrl('P'), {{"Lumic text", 3}}},
    {"ManyLinesFillSeveralPages", Document(300), 1, true, {}, Ctrl('P'), {{"Lumic text", 9}}},
    {"PageRangePrintsThosePagesOfEachCopy",
     Document(300),
     2,
     true,
     {2, 3},
     Ctrl('P'),
     {{"Lumic text", 4}}},
    {"PagesFromThereToTheEnd", Document(300), 1, true, {7, 0}, Ctrl('P'), {{"Lumic text", 3}}},
};

void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }

class PrintCaseTest : public PrintingTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintCaseTest, PrintsTheJobs) {
  const PrintCase& c = GetParam();
  const std::filesystem::path file = folder_ / "printed.prn";
  if (c.copies)
    printDialogs_.answers.push_back(request(*c.copies, c.toFile ? file.string() : "", c.pages));
  else
    printDialogs_.answers.push_back(std::nullopt);
  start(c.lines);
  perform(c.command);

  EXPECT_EQ(printDialogs_.printShown, 1);
  if (c.toFile) {
    EXPECT_EQ(JobsIn(ReadFile(file)), c.printed);
    EXPECT_FALSE(std::filesystem::exists(jobs_));
  } else {
    EXPECT_EQ(printerJobs(c.printed.size()), c.printed);
  }
  for (const auto& error : dialogs_.of("error")) ADD_FAILURE() << error.text;
  // Printing changes nothing in the document.
  EXPECT_EQ(frame_->session().lines(), c.lines);
  EXPECT_FALSE(frame_->session().isModified());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintCaseTest, ::testing::ValuesIn(kPrintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintingTest, WrapsALineWiderThanThePage) {
  const std::filesystem::path narrow = folder_ / "narrow.prn";
  const std::filesystem::path wide = folder_ / "wide.prn";
  printDialogs_.answers.push_back(request(1, narrow.string()));
  printDialogs_.answers.push_back(request(1, wide.string()));
  start(Document(60));
  perform(Ctrl('P'));
  start(Document(60, true));
  perform(Ctrl('P'));
  const std::vector<Job> narrowJobs = JobsIn(ReadFile(narrow));
  const std::vector<Job> wideJobs = JobsIn(ReadFile(wide));
  ASSERT_EQ(narrowJobs.size(), 1u);
  ASSERT_EQ(wideJobs.size(), 1u);
  // Each wide line takes several rows: none of it is cut off at the margin.
  EXPECT_GE(wideJobs[0].pages, 3 * narrowJobs[0].pages);
}

TEST_F(PrintingTest, CancelledPrintToAFileLeavesTheOlderFile) {
  const std::filesystem::path file = folder_ / "printed.prn";
  std::ofstream(file, std::ios::binary) << "older";
  printDialogs_.answers.push_back(request(2, file.string()));
  dialogs_.cancelProgressAt = 1;
  start(Document(300));
  perform(Ctrl('P'));
  EXPECT_EQ(ReadFile(file), "older");
  // Nothing else is left in the folder: no partial job.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"printed.prn", "start.txt"}));
  EXPECT_EQ(dialogs_.of("error").size(), 0u);
}

TEST_F(PrintingTest, CancelStopsTheCopiesLeft) {
  printDialogs_.answers.push_back(request(3));
  // The first copy's first page is done when the cancel comes.
  dialogs_.cancelProgressAt = 1;
  start(Document(300));
  perform(Ctrl('P'));
  Sleep(500);
  // The job cancelled is aborted; no other copy follows.
  EXPECT_EQ(JobsIn(ReadFile(jobs_)).size(), 0u);
}

TEST_F(PrintingTest, FailedPrintSaysWhy) {
  const std::filesystem::path file = folder_ / "no such folder" / "printed.prn";
  printDialogs_.answers.push_back(request(1, file.string()));
  start(Document(3));
  perform(Ctrl('P'));
  const auto errors = dialogs_.of("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text.rfind("Cannot print to the file \"" + file.string() + "\": ", 0), 0u)
      << errors[0].text;
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrintingTest, MissingPrinterSaysWhy) {
  PrintRequest r = request(1);
  r.printer = L"No Such Printer";
  printDialogs_.answers.push_back(r);
  start(Document(3));
  perform(Ctrl('P'));
  const auto errors = dialogs_.of("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text.rfind("Cannot print on the printer \"No Such Printer\": ", 0), 0u)
      << errors[0].text;
}

TEST_F(PrintingTest, PrintSetupShowsPageSetup) {
  start(Document(3));
  perform(Menu('F', 'T'));
  EXPECT_EQ(printDialogs_.setUpShown, 1);
}

TEST_F(PrintingTest, PrintIsOnTheMenuAndTheToolBar) {
  start(Document(3));
  HMENU menu = GetMenu(frame_->window());
  EXPECT_EQ(GetMenuState(menu, IDM_PRINT, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_EQ(GetMenuState(menu, IDM_PRINT_SETUP, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_NE(SendMessageW(frame_->toolBar(), TB_ISBUTTONENABLED, IDM_PRINT, 0), 0);
  // A click on the tool bar's button prints.
  printDialogs_.answers.push_back(std::nullopt);
  RECT button{};
  const auto index = SendMessageW(frame_->toolBar(), TB_COMMANDTOINDEX, IDM_PRINT, 0);
  SendMessageW(frame_->toolBar(), TB_GETITEMRECT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(&button));
  ClickAt(Middle(frame_->toolBar(), button));
  pump();
  EXPECT_EQ(printDialogs_.printShown, 1);
}

// --- The progress window ----------------------------------------------------------

TEST(ProgressWindow, AppearsAndCancels) {
  lumic::win32::Dialogs dialogs;
  const std::unique_ptr<lumic::session::Progress> progress =
      dialogs.startProgress("Lumic Text Editor", "Printing...", 1000);
  HWND window = nullptr;
  HWND cancel = nullptr;
  std::int64_t step = 0;
  // It appears once the task has taken a moment.
  for (; step < 200 && !window; ++step) {
    ASSERT_TRUE(progress->advance(step));
    Sleep(20);
    window = FindWindowW(L"LumicProgress", L"Lumic Text Editor");
  }
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  cancel = FindWindowExW(window, nullptr, L"BUTTON", L"Cancel");
  ASSERT_NE(cancel, nullptr);
  RECT box{};
  GetClientRect(cancel, &box);
  ClickAt(Middle(cancel, box));
  bool going = true;
  for (int i = 0; i < 100 && going; ++i) {
    going = progress->advance(++step);
    Sleep(20);
  }
  EXPECT_FALSE(going);
}

}  // namespace
}  // namespace lumic::editor::win32
