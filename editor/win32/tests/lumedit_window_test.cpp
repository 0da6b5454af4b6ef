// SPDX-License-Identifier: MIT
// LumEdit's Win32 window driven as a user drives it: the real window and
// its real controls, keys sent through the system's input queue to the
// focused control, the dialogs answered by a script, files real files in a
// temporary folder. It needs a display (under Wine, an X server).

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/translum/translum.h"
#include "editor/win32/editor_frame.h"
#include "editor/win32/resource.h"
#include "session/testing/scripted_dialogs.h"
#include "testsupport/case_name.h"
#include "text/textfile.h"
#include "win32/tengwar_font.h"
#include "win32/wide_text.h"

namespace lumic::editor::win32 {
namespace {

using lumic::session::Answer;
using lumic::session::testing::ScriptedDialogs;
using Lines = std::vector<std::string>;

std::string G(std::string_view latin) { return LatinToGlyphLine(latin); }

// --- Input -------------------------------------------------------------------

INPUT KeyInput(WORD key, WORD unicode, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = unicode;
  input.ki.dwFlags = (unicode ? KEYEVENTF_UNICODE : 0) | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// One step of what the user does.
struct Step {
  enum Kind { Type, Key, CtrlKey, ClickRow, Menu } kind;
  std::wstring text = {};
  WORD key = 0;  // for ClickRow, the row
};

Step Type(std::wstring text) { return {Step::Type, std::move(text)}; }
Step Key(WORD key) { return {Step::Key, {}, key}; }
Step Ctrl(WORD key) { return {Step::CtrlKey, {}, key}; }
// A menu command by its keys: Alt with the menu's letter, then the item's.
Step Menu(WORD menu, WORD item) {
  return {Step::Menu, std::wstring(1, static_cast<wchar_t>(item)), menu};
}
// A click with the left mouse button in the middle of a row of the list,
// then a click into the line editor to go on typing there.
Step Click(WORD row) { return {Step::ClickRow, {}, row}; }

// A left click at a point of the screen.
void ClickAt(POINT point) {
  const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
  const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT input[3] = {};
  for (INPUT& i : input) {
    i.type = INPUT_MOUSE;
    i.mi.dx = MulDiv(point.x, 65535, width);
    i.mi.dy = MulDiv(point.y, 65535, height);
  }
  input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(3, input, sizeof(INPUT));
}

POINT Middle(HWND window, RECT rect) {
  POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ClientToScreen(window, &point);
  return point;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("lumedit-win32-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made_));
    std::filesystem::create_directories(folder_);
    // Each window starts with the options as a first run has them.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Lumic\\LumEdit", L"AccentedVowels");
  }
  void TearDown() override {
    frame_.reset();
    pump();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string path(const char* name) const { return (folder_ / name).string(); }

  void startOn(const std::optional<Lines>& lines) {
    std::string file;
    if (lines) {
      file = path("start.txt");
      std::ofstream(file, std::ios::binary) << text::JoinLinesCrLf(*lines);
    }
    frame_ = std::make_unique<EditorFrame>(dialogs_);
    ASSERT_NE(frame_->create(file), nullptr);
    ShowWindow(frame_->window(), SW_SHOWNORMAL);
    SetForegroundWindow(frame_->window());
    SetFocus(frame_->lineEditor());
    pump();
  }

  // Handles what is queued until the window has been idle for a moment:
  // the keys sent reach the window through the system, not at once.
  void pump() {
    using Clock = std::chrono::steady_clock;
    auto idleSince = Clock::now();
    const auto deadline = idleSince + std::chrono::seconds(5);
    while (Clock::now() < deadline && Clock::now() - idleSince < std::chrono::milliseconds(150)) {
      MSG message;
      bool handled = false;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        handled = true;
        if (message.message == WM_QUIT) continue;
        if (frame_)
          frame_->dispatch(message);
        else {
          TranslateMessage(&message);
          DispatchMessageW(&message);
        }
      }
      if (handled) idleSince = Clock::now();
      Sleep(10);
    }
  }

  void perform(const Step& step) {
    switch (step.kind) {
      case Step::Type:
        for (const wchar_t c : step.text)
          Send({KeyInput(0, static_cast<WORD>(c), false), KeyInput(0, static_cast<WORD>(c), true)});
        break;
      case Step::Key: Send({KeyInput(step.key, 0, false), KeyInput(step.key, 0, true)}); break;
      case Step::CtrlKey:
        Send({KeyInput(VK_CONTROL, 0, false), KeyInput(step.key, 0, false),
              KeyInput(step.key, 0, true), KeyInput(VK_CONTROL, 0, true)});
        break;
      case Step::Menu: {
        const auto item = static_cast<WORD>(step.text.front());
        Send({KeyInput(VK_MENU, 0, false), KeyInput(step.key, 0, false),
              KeyInput(step.key, 0, true), KeyInput(VK_MENU, 0, true), KeyInput(item, 0, false),
              KeyInput(item, 0, true)});
        break;
      }
      case Step::ClickRow: {
        RECT row{};
        SendMessageW(frame_->lineList(), LB_GETITEMRECT, step.key, reinterpret_cast<LPARAM>(&row));
        ClickAt(Middle(frame_->lineList(), row));
        pump();
        RECT editor{};
        GetClientRect(frame_->lineEditor(), &editor);
        ClickAt(Middle(frame_->lineEditor(), editor));
        break;
      }
    }
    pump();
  }

  std::wstring lineEditorText() const {
    wchar_t text[512] = {};
    GetWindowTextW(frame_->lineEditor(), text, 512);
    return text;
  }

  std::wstring statusText(int part) const {
    wchar_t text[256] = {};
    SendMessageW(frame_->statusBar(), SB_GETTEXTW, static_cast<WPARAM>(part),
                 reinterpret_cast<LPARAM>(text));
    // A leading tab only centres the text.
    return text[0] == L'\t' ? text + 1 : text;
  }

  std::wstring title() const {
    wchar_t text[512] = {};
    GetWindowTextW(frame_->window(), text, 512);
    return text;
  }

  static inline int made_ = 0;
  std::filesystem::path folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<EditorFrame> frame_;
};

// --- The scenarios ---------------------------------------------------------------

struct Scenario {
  const char* name;
  std::optional<Lines> start;  // the file opened at start; none for untitled
  // The dialogs' answers; `folder` names the test's temporary folder.
  std::function<void(ScriptedDialogs&, const std::string& folder)> answers;
  std::vector<Step> steps;
  Lines lines;  // the document afterwards
  int current;
  bool modified;
  std::vector<std::string> shown;  // the kinds of dialogs shown, in order
  std::string saved = {};          // a file the test's folder holds afterwards
  bool closed = false;             // the window is gone
};

void NoAnswers(ScriptedDialogs&, const std::string&) {}

const Lines kThree = {G("ando"), G("tinco"), G("vala")};

const Scenario kScenarios[] = {
    {"TypingChangesTheRow", Lines{""}, NoAnswers, {Type(L"tenna")}, {G("tenna")}, 0, true, {}},
    {"EnterAddsALineAfter",
     Lines{""},
     NoAnswers,
     {Type(L"ando"), Key(VK_RETURN), Type(L"vala")},
     {G("ando"), G("vala")},
     1,
     true,
     {}},
    {"DownMovesAndTypingChangesThatRow",
     kThree,
     NoAnswers,
     {Key(VK_DOWN), Key(VK_END), Type(L"n")},
     {G("ando"), G("tincon"), G("vala")},
     1,
     true,
     {}},
    {"ClickedRowTakesTheTyping",
     kThree,
     NoAnswers,
     {Click(2), Key(VK_END), Type(L"r")},
     {G("ando"), G("tinco"), G("valar")},
     2,
     true,
     {}},
    {"AccentedVowelsOptionKeepsAccents",
     Lines{""},
     NoAnswers,
     {Menu('O', 'A'), Type(L"\u00E1r")},
     {G("a'r")},
     0,
     true,
     {}},
    {"AccentsLeftOutWithoutTheOption",
     Lines{""},
     NoAnswers,
     {Type(L"\u00E1r")},
     {G("\xE1r")},
     0,
     true,
     {}},
    {"TabToTheListMovesThereAndBack",
     kThree,
     NoAnswers,
     {Key(VK_TAB), Key(VK_DOWN), Key(VK_DOWN), Key(VK_TAB), Key(VK_END), Type(L"r")},
     {G("ando"), G("tinco"), G("valar")},
     2,
     true,
     {}},
    {"UndoTakesTheTypingBack",
     kThree,
     NoAnswers,
     {Key(VK_END), Type(L"r"), Ctrl('Z')},
     kThree,
     0,
     false,
     {}},
    {"OpenReadsTheChosenFile",
     Lines{""},
     [](ScriptedDialogs& d, const std::string& folder) {
       std::ofstream(folder + "/other.txt", std::ios::binary) << text::JoinLinesCrLf(kThree);
       d.openAnswers.push_back(folder + "/other.txt");
     },
     {Ctrl('O')},
     kThree,
     0,
     false,
     {"open"}},
    {"CtrlDeleteDeletesTheLine",
     kThree,
     NoAnswers,
     {Key(VK_DOWN), Ctrl(VK_DELETE)},
     {G("ando"), G("vala")},
     0,
     true,
     {}},
    {"FindGoesToTheLine",
     kThree,
     [](ScriptedDialogs& d, const std::string&) { d.textAnswers.push_back("vala"); },
     {Ctrl('F')},
     kThree,
     2,
     false,
     {"text"}},
    {"SaveWritesTheFile",
     std::nullopt,
     [](ScriptedDialogs& d, const std::string& folder) {
       d.saveAnswers.push_back(folder + "/saved.txt");
     },
     {Type(L"tenna"), Key(VK_RETURN), Type(L"ando"), Ctrl('S')},
     {G("tenna"), G("ando")},
     1,
     false,
     {"save"},
     "saved.txt"},
    {"ExitAsksToSaveAndCloses",
     Lines{""},
     [](ScriptedDialogs& d, const std::string&) { d.questionAnswers.push_back(Answer::No); },
     {Type(L"a"), Ctrl('Q')},
     {G("a")},
     0,
     true,
     {"question", "message"},
     {},
     true},
    {"ExitCancelledKeepsTheWindow",
     Lines{""},
     [](ScriptedDialogs& d, const std::string&) { d.questionAnswers.push_back(Answer::Cancel); },
     {Type(L"a"), Ctrl('Q')},
     {G("a")},
     0,
     true,
     {"question"}},
    {"UnmodifiedExitAsksNothing",
     kThree,
     NoAnswers,
     {Ctrl('Q')},
     kThree,
     0,
     false,
     {"message"},
     {},
     true},
};

void PrintTo(const Scenario& c, std::ostream* out) { *out << c.name; }

class ScenarioTest : public WindowTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ScenarioTest, DrivesTheWindow) {
  const Scenario& c = GetParam();
  c.answers(dialogs_, folder_.string());
  startOn(c.start);
  for (const Step& step : c.steps) perform(step);

  const auto& session = frame_->session();
  EXPECT_EQ(session.lines(), c.lines);
  EXPECT_EQ(session.currentLine(), c.current);
  EXPECT_EQ(session.isModified(), c.modified);
  std::vector<std::string> shown;
  for (const auto& dialog : dialogs_.shown) shown.push_back(dialog.kind);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(dialogs_.unexpected, 0);
  if (!c.saved.empty()) {
    std::ifstream file(folder_ / c.saved, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(bytes, text::JoinLinesCrLf(c.lines));
  }
  EXPECT_EQ(frame_->window() == nullptr, c.closed);
  if (c.closed) return;

  // The controls show the session: a row per line, the current one
  // selected, its Latin text in the line editor, the status and the title.
  EXPECT_EQ(SendMessageW(frame_->lineList(), LB_GETCOUNT, 0, 0),
            static_cast<LRESULT>(c.lines.size()));
  EXPECT_EQ(SendMessageW(frame_->lineList(), LB_GETCURSEL, 0, 0), c.current);
  EXPECT_EQ(lumic::win32::Narrow(lineEditorText()), session.lineText());
  EXPECT_EQ(statusText(0), L"Line " + std::to_wstring(c.current));
  EXPECT_EQ(statusText(1), c.modified ? L"Modified" : L"");
  EXPECT_EQ(title().find(L"*") != std::wstring::npos, c.modified);
  EXPECT_EQ(lumic::win32::Narrow(statusText(2)), session.accentsHint());
  const UINT accents = GetMenuState(GetMenu(frame_->window()), IDM_ACCENTS, MF_BYCOMMAND);
  EXPECT_EQ((accents & MF_CHECKED) != 0, session.accentedVowels());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// The glyph text is drawn in the embedded Tengwar font, not a stand-in.
TEST(TengwarFont, IsRegisteredFromTheProgram) {
  ASSERT_TRUE(lumic::win32::RegisterTengwarFont());
  HFONT font = lumic::win32::CreateTengwarFont(EditorFrame::kFontPixels);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  EXPECT_STREQ(face, lumic::win32::kTengwarFamily);
}

}  // namespace
}  // namespace lumic::editor::win32
