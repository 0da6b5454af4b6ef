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
#include "editor/win32/tests/window_fixture.h"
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
using namespace testing;

std::string G(std::string_view latin) { return LatinToGlyphLine(latin); }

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
