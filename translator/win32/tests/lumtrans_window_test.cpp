// SPDX-License-Identifier: MIT
// LumTrans's Win32 window driven as a user drives it: the real window and
// its real controls, keys and mouse sent through the system's input queue,
// the dialogs answered by a script, files real files in a temporary
// folder. It needs a display (under Wine, an X server).

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "session/testing/scripted_dialogs.h"
#include "text/cp1252.h"
#include "text/textfile.h"
#include "translator/session/tests/question_cases.h"
#include "translator/translum/translum.h"
#include "translator/win32/resource.h"
#include "translator/win32/translator_frame.h"
#include "unicode/unicode_tengwar.h"
#include "win32/clipboard.h"
#include "win32/tengwar_font.h"
#include "win32/testing/message_pump.h"
#include "win32/testing/real_input.h"
#include "win32/wide_text.h"

namespace lumic::translator::win32 {
namespace {

using lumic::session::testing::ScriptedDialogs;
using lumic::win32::Narrow;
using lumic::win32::Widen;
using Lines = std::vector<std::string>;

std::string G(std::string_view latin) { return TranscribeLine(latin); }

Lines GlyphsOf(const Lines& latinLines) {
  Lines glyphs;
  for (const std::string& line : latinLines) glyphs.push_back(G(line));
  return glyphs;
}

// What the output pane must show for glyph lines: each byte as its
// Windows-1252 character, CR LF between lines.
std::wstring Shown(const Lines& glyphLines) {
  std::wstring text;
  for (std::size_t i = 0; i < glyphLines.size(); ++i) {
    if (i > 0) text += L"\r\n";
    for (const char byte : glyphLines[i])
      text += static_cast<wchar_t>(text::Win1252ToUnicode(static_cast<unsigned char>(byte)));
  }
  return text;
}

// '\n' between lines, as the input pane's text has CR LF.
std::wstring WithCrLf(const std::string& utf8) {
  std::wstring text;
  for (const wchar_t c : Widen(utf8)) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  return text;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring Clipboard() { return lumic::win32::ClipboardText(nullptr); }

void SetClipboard(const std::wstring& text) { lumic::win32::PutTextOnClipboard(nullptr, text); }

void EmptyTheClipboard() {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

// --- Input -------------------------------------------------------------------

using lumic::win32::testing::KeyInput;
using lumic::win32::testing::MouseInput;
using lumic::win32::testing::Press;
using lumic::win32::testing::Send;

// One step of what the user does.
struct Step {
  enum Kind { Type, Keys, MenuKeys, Clip } kind;
  std::wstring text = {};            // Type: the characters, '\n' as Enter; Clip: the clipboard's
  std::vector<WORD> modifiers = {};  // Keys
  WORD key = 0;                      // Keys: the key; MenuKeys: the menu's letter
};

Step Type(std::wstring text) { return {Step::Type, std::move(text)}; }
Step Key(WORD key) { return {Step::Keys, {}, {}, key}; }
Step Ctrl(WORD key) { return {Step::Keys, {}, {VK_CONTROL}, key}; }
Step CtrlShift(WORD key) { return {Step::Keys, {}, {VK_CONTROL, VK_SHIFT}, key}; }
Step Shift(WORD key) { return {Step::Keys, {}, {VK_SHIFT}, key}; }
// Alt with a letter of the menu bar.
Step Alt(WORD key) { return {Step::Keys, {}, {VK_MENU}, key}; }
// A menu command by its keys: Alt with the menu's letter, then the item's.
Step Menu(WORD menu, wchar_t item) { return {Step::MenuKeys, std::wstring(1, item), {}, menu}; }
// Text put on the clipboard (by another program), empty for none.
Step Clip(std::wstring text) { return {Step::Clip, std::move(text)}; }
// A key pressed `times` times.
std::vector<Step> Repeat(int times, const Step& step) { return std::vector<Step>(times, step); }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("lumtrans-win32-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made_));
    std::filesystem::create_directories(folder_);
    // Each window starts with the options as a first run has them.
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Lumic\\LumTrans");
    EmptyTheClipboard();
  }
  void TearDown() override {
    EXPECT_EQ(dialogs_.unexpected, 0) << "a dialog nobody answered";
    frame_.reset();
    pump();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string path(const std::string& name) const {
    if (name.empty()) return name;  // cancels a file dialog
    return (folder_ / name).string();
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return path(name);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    if (!in) return "<unreadable>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void start() {
    frame_ = std::make_unique<TranslatorFrame>(dialogs_);
    ASSERT_NE(frame_->create(), nullptr);
    ShowWindow(frame_->window(), SW_SHOWNORMAL);
    SetForegroundWindow(frame_->window());
    SetFocus(frame_->inputPane());
    pump();
  }

  // Handles what is queued until the window has been idle for a moment:
  // the keys sent reach the window through the system, not at once.
  void pump() {
    lumic::win32::testing::PumpUntilIdle(frame_.get(), std::chrono::milliseconds(100));
  }

  void perform(const Step& step) {
    switch (step.kind) {
      case Step::Type: {
        // The characters in one go: each call into the system's input
        // queue costs a round trip to the X server under Wine.
        std::vector<INPUT> inputs;
        for (const wchar_t c : step.text) {
          const WORD key = c == L'\n' ? VK_RETURN : 0;
          const WORD unicode = c == L'\n' ? 0 : static_cast<WORD>(c);
          inputs.push_back(KeyInput(key, unicode, false));
          inputs.push_back(KeyInput(key, unicode, true));
        }
        Send(inputs);
        break;
      }
      case Step::Keys: Press(step.modifiers, step.key); break;
      case Step::MenuKeys:
        Press({VK_MENU}, step.key);
        Press({}, static_cast<WORD>(step.text.front()));
        break;
      case Step::Clip:
        if (step.text.empty())
          EmptyTheClipboard();
        else
          SetClipboard(step.text);
        break;
    }
    pump();
  }
  void perform(const std::vector<Step>& steps) {
    for (const Step& step : steps) perform(step);
  }

  std::wstring statusText() const {
    wchar_t text[512] = {};
    SendMessageW(frame_->statusBar(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
  }

  // The panes, the status bar and the options' marks show the session.
  void expectTheWindowShowsTheSession() {
    const TranslatorSession& session = frame_->session();
    EXPECT_EQ(TextOf(frame_->inputPane()), WithCrLf(session.inputText()));
    EXPECT_EQ(TextOf(frame_->outputPane()), Shown(session.outputLines()));
    EXPECT_EQ(IsWindowVisible(frame_->statusBar()) != FALSE, session.statusShown());
    if (session.statusShown()) {
      EXPECT_EQ(Narrow(statusText()), session.status());
    }
    HMENU menu = GetMenu(frame_->window());
    EXPECT_EQ((GetMenuState(menu, IDM_ACCENTS, MF_BYCOMMAND) & MF_CHECKED) != 0,
              session.accentedVowels());
    EXPECT_EQ((GetMenuState(menu, IDM_TRANSLATE_AS_YOU_TYPE, MF_BYCOMMAND) & MF_CHECKED) != 0,
              session.translateAsYouType());
  }

  static inline int made_ = 0;
  std::filesystem::path folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TranslatorFrame> frame_;
};

// --- Typing, Translate!, the files ---------------------------------------------

const std::string kTooLarge = "'2147483648' is not a valid integer value";

// What another session with accented vowels on makes of `latin`.
Lines WithAccentsKept(const std::string& latin) {
  struct NoView : TranslatorSession::View {
    void inputReplaced() override {}
    void outputReplaced() override {}
    void statusChanged() override {}
  } view;
  ScriptedDialogs dialogs;
  TranslatorSession session(dialogs, view);
  session.setAccentedVowels(true);
  session.editInput(InputEdit{0, 1, {latin}});
  session.translate();
  return session.outputLines();
}

struct Scenario {
  const char* name;
  // Files and the dialogs' answers; the argument makes a path in the
  // test's folder of a file name.
  std::function<void(ScriptedDialogs&, const std::function<std::string(const char*)>& path)>
      answers;
  std::vector<Step> steps;
  std::string input;  // UTF-8, '\n' between lines
  Lines output;       // glyph lines
  bool inputModified;
  bool outputModified;
  std::vector<std::string> shown;  // the kinds of dialogs shown, in order
  std::string message = {};        // the text of the one message shown
  std::string file = {};           // a file in the test's folder afterwards
  std::string bytes = {};          // and what it holds
  std::wstring clipboard = {};     // the clipboard afterwards, when not empty
};

void NoAnswers(ScriptedDialogs&, const std::function<std::string(const char*)>&) {}

void SaveTo(ScriptedDialogs& d, const std::function<std::string(const char*)>& path) {
  d.saveAnswers.push_back(path("out.txt"));
}

const std::string kSila = G("Elen sila");
const std::string kLumenn = G("lumenn' omentielvo");

const Scenario kScenarios[] = {
    {"TypingTranslatesAsYouType",
     NoAnswers,
     {Menu('O', L'Y'), Type(L"Elen sila")},
     "Elen sila",
     {kSila},
     true,
     true,
     {}},
    {"TypingAloneLeavesTheOutput",
     NoAnswers,
     {Type(L"Elen sila")},
     "Elen sila",
     {},
     true,
     false,
     {}},
    {"F5Translates",
     NoAnswers,
     {Type(L"Elen sila"), Key(VK_F5)},
     "Elen sila",
     {kSila},
     true,
     true,
     {}},
    {"TranslateOnTheMenuBar",
     NoAnswers,
     {Type(L"Elen sila"), Alt('T')},
     "Elen sila",
     {kSila},
     true,
     true,
     {}},
    {"ThreeLinesTheSecondEmpty",
     NoAnswers,
     {Type(L"ONE\n\nTWO"), Key(VK_F5)},
     "ONE\n\nTWO",
     GlyphsOf({"ONE", "", "TWO"}),
     true,
     true,
     {}},
    {"BadNumberStopsWithItsMessage",
     NoAnswers,
     {Type(L"ONE\n2147483648\nTWO"), Key(VK_F5)},
     "ONE\n2147483648\nTWO",
     GlyphsOf({"ONE"}),
     true,
     true,
     {"error"},
     kTooLarge},
    // As you type, the bad line gets an empty line and the status says why.
    {"BadNumberAsYouTypeGoesToTheStatus",
     NoAnswers,
     {Menu('O', L'Y'), Type(L"ONE\n2147483648\nTWO")},
     "ONE\n2147483648\nTWO",
     {G("ONE"), "", G("TWO")},
     true,
     true,
     {}},
    {"AccentedVowelsKept",
     NoAnswers,
     {Menu('O', L'A'), Type(L"Nam\u00E1ri\u00EB"), Key(VK_F5)},
     "Nam\xC3\xA1ri\xC3\xAB",
     WithAccentsKept("Nam\xC3\xA1ri\xC3\xAB"),
     true,
     true,
     {}},
    {"OpenTranslatesTheFile",
     [](ScriptedDialogs& d, const std::function<std::string(const char*)>& path) {
       std::ofstream(path("in.txt"), std::ios::binary) << "Elen sila\r\nlumenn' omentielvo\r\n";
       d.openAnswers.push_back(path("in.txt"));
     },
     {Ctrl('O')},
     "Elen sila\nlumenn' omentielvo",
     {kSila, kLumenn},
     false,
     true,
     {"open"}},
    {"SaveAsWritesTheLatinText",
     SaveTo,
     {Type(L"Elen sila\nlumenn' omentielvo"), Ctrl('S')},
     "Elen sila\nlumenn' omentielvo",
     {},
     false,
     false,
     {"save"},
     {},
     "out.txt",
     "Elen sila\r\nlumenn' omentielvo"},
    {"ExportWritesTheGlyphs",
     SaveTo,
     {Type(L"Elen sila\n\nlumenn' omentielvo\n1944"), Key(VK_F5), Ctrl('E')},
     "Elen sila\n\nlumenn' omentielvo\n1944",
     GlyphsOf({"Elen sila", "", "lumenn' omentielvo", "1944"}),
     true,
     false,
     {"save"},
     {},
     "out.txt",
     text::JoinLinesCrLf(GlyphsOf({"Elen sila", "", "lumenn' omentielvo", "1944"}))},
    {"ExportUnicodeWritesTengwar",
     SaveTo,
     {Type(L"Elen sila"), Key(VK_F5), CtrlShift('E')},
     "Elen sila",
     {kSila},
     true,
     true,
     {"save"},
     {},
     "out.txt",
     unicode::GlyphTextToUnicode(text::JoinLinesCrLf(Lines{kSila}))},
    // The Edit commands act on the input pane while the output pane has
    // the focus.
    {"CopyFromTheOutputPaneCopiesTheInput",
     NoAnswers,
     {Type(L"Elen sila"), Key(VK_F5), Shift(VK_HOME), Key(VK_TAB), Ctrl('C')},
     "Elen sila",
     {kSila},
     true,
     true,
     {},
     {},
     {},
     {},
     L"Elen sila"},
    {"CutFromTheOutputPaneCutsTheInput",
     NoAnswers,
     {Type(L"tinco"), Shift(VK_HOME), Key(VK_TAB), Ctrl('X')},
     "",
     {},
     true,
     false,
     {},
     {},
     {},
     {},
     L"tinco"},
    {"UndoFromTheOutputPaneUndoesTheInput",
     NoAnswers,
     {Type(L"tinco"), Key(VK_TAB), Ctrl('Z')},
     "",
     {},
     true,
     false,
     {}},
    {"PasteFromTheMenu",
     NoAnswers,
     {Type(L"tinco"), Shift(VK_HOME), Ctrl('C'), Key(VK_END), Menu('E', L'P')},
     "tincotinco",
     {},
     true,
     false,
     {},
     {},
     {},
     {},
     L"tinco"},
    // With the focus and a selection in the output pane, its shortcuts
    // copy that selection; the Edit menu's Copy still copies the input.
    {"CtrlCInTheOutputPaneCopiesItsSelection",
     NoAnswers,
     {Type(L"Elen sila\nlumenn' omentielvo"), Key(VK_F5), Key(VK_TAB), Shift(VK_END), Ctrl('C')},
     "Elen sila\nlumenn' omentielvo",
     {kSila, kLumenn},
     true,
     true,
     {},
     {},
     {},
     {},
     Shown({kSila})},
    {"CtrlShiftCInTheOutputPaneCopiesItsSelectionAsUnicode",
     NoAnswers,
     {Type(L"Elen sila\nlumenn' omentielvo"), Key(VK_F5), Key(VK_TAB), Key(VK_DOWN), Shift(VK_END),
      CtrlShift('C')},
     "Elen sila\nlumenn' omentielvo",
     {kSila, kLumenn},
     true,
     true,
     {},
     {},
     {},
     {},
     Widen(unicode::GlyphTextToUnicode(kLumenn))},
    {"MenuCopyWithAnOutputSelectionCopiesTheInput",
     NoAnswers,
     {Type(L"Elen sila"), Key(VK_F5), Shift(VK_HOME), Key(VK_TAB), Shift(VK_END), Menu('E', L'C')},
     "Elen sila",
     {kSila},
     true,
     true,
     {},
     {},
     {},
     {},
     L"Elen sila"},
    {"CopyUnicodeCopiesTheOutput",
     NoAnswers,
     {Type(L"Elen sila\nlumenn' omentielvo"), Key(VK_F5), CtrlShift('C')},
     "Elen sila\nlumenn' omentielvo",
     {kSila, kLumenn},
     true,
     true,
     {},
     {},
     {},
     {},
     Widen(unicode::GlyphTextToUnicode(kSila + "\r\n" + kLumenn))},
};

void PrintTo(const Scenario& c, std::ostream* out) { *out << c.name; }

class ScenarioTest : public WindowTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ScenarioTest, DrivesTheWindow) {
  const Scenario& c = GetParam();
  c.answers(dialogs_, [this](const char* name) { return path(name); });
  start();
  perform(c.steps);

  const TranslatorSession& session = frame_->session();
  EXPECT_EQ(session.inputText(), c.input);
  EXPECT_EQ(session.outputLines(), c.output);
  EXPECT_EQ(session.inputModified(), c.inputModified);
  EXPECT_EQ(session.outputModified(), c.outputModified);
  std::vector<std::string> shown;
  for (const auto& dialog : dialogs_.shown) shown.push_back(dialog.kind);
  EXPECT_EQ(shown, c.shown);
  if (!c.message.empty()) {
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, c.message);
  }
  if (!c.file.empty()) {
    EXPECT_EQ(read(c.file), c.bytes);
  }
  EXPECT_EQ(Clipboard(), c.clipboard);
  expectTheWindowShowsTheSession();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Translation as you type, line by line --------------------------------------

// The Latin lines of the input pane's text: its lines, less a last empty one.
Lines LatinLinesOf(const std::wstring& text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(L"\r\n", start)) != std::wstring::npos; start = at + 2)
    lines.push_back(Narrow(text.substr(start, at - start)));
  if (start < text.size()) lines.push_back(Narrow(text.substr(start)));
  return lines;
}

// A concatenation of steps.
std::vector<Step> Steps(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> steps;
  for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

const std::string kLiveText = "Elen sila\r\nlumenn' omentielvo\r\nnamarie";

class LiveWindowTest : public WindowTest {
 protected:
  // Translation as you type on, then kLiveText opened, the caret at its
  // start.
  void startLive() {
    start();
    perform(Menu('O', L'Y'));
    dialogs_.openAnswers.push_back(write("in.txt", kLiveText));
    perform({Ctrl('O'), Ctrl(VK_HOME)});
    ASSERT_TRUE(frame_->session().translateAsYouType());
  }

  // The output pane shows what Translate! gives for the input pane's text,
  // byte for byte.
  void expectTheOutputIsWhatTranslateGives() {
    const TranslatorSession& session = frame_->session();
    const std::wstring input = TextOf(frame_->inputPane());
    EXPECT_EQ(input, WithCrLf(session.inputText()));
    const std::wstring live = TextOf(frame_->outputPane());
    EXPECT_EQ(session.outputLines(), GlyphsOf(LatinLinesOf(input)));
    EXPECT_EQ(live, Shown(session.outputLines()));
  }
};

struct LiveEditCase {
  const char* name;
  std::vector<Step> steps;  // from the start of kLiveText
  std::string input;        // the input afterwards, '\n' between lines
};

const LiveEditCase kLiveEditCases[] = {
    {"TypingInTheMiddleOfALine", Steps({{Key(VK_DOWN)}, Repeat(6, Key(VK_RIGHT)), {Type(L"XY")}}),
     "Elen sila\nlumennXY' omentielvo\nnamarie"},
    {"EnterSplitsALine", Steps({Repeat(4, Key(VK_RIGHT)), {Type(L"\n")}}),
     "Elen\n sila\nlumenn' omentielvo\nnamarie"},
    {"BackspaceJoinsLines", {Key(VK_DOWN), Key(VK_BACK)}, "Elen silalumenn' omentielvo\nnamarie"},
    {"DeleteJoinsLines", {Key(VK_END), Key(VK_DELETE)}, "Elen silalumenn' omentielvo\nnamarie"},
    {"BackspaceEmptiesTheFirstLine", Steps({{Key(VK_END)}, Repeat(9, Key(VK_BACK))}),
     "\nlumenn' omentielvo\nnamarie"},
    {"PasteOfSeveralLines",
     {Clip(L"one\r\ntwo\nthree\rfour"), Key(VK_DOWN), Ctrl('V')},
     "Elen sila\none\ntwo\nthree\nfourlumenn' omentielvo\nnamarie"},
    {"PasteAfterTheEnd",
     {Clip(L"tinco\r\nparma\r\n"), Ctrl(VK_END), Type(L"\n"), Ctrl('V')},
     "Elen sila\nlumenn' omentielvo\nnamarie\ntinco\nparma\n"},
    {"EmptyClipboardPasteDoesNothing",
     {Clip(L""), Key(VK_DOWN), Ctrl('V'), Menu('E', L'P')},
     "Elen sila\nlumenn' omentielvo\nnamarie"},
    {"UndoOfTyping",
     {Key(VK_DOWN), Type(L"abc"), Ctrl('Z')},
     "Elen sila\nlumenn' omentielvo\nnamarie"},
    {"SelectAndDeleteAcrossLines",
     Steps({Repeat(5, Key(VK_RIGHT)), {Shift(VK_DOWN), Shift(VK_DOWN), Key(VK_DELETE)}}),
     // Down keeps the caret's place on the screen, not its column.
     "Elen arie"},
    {"UndoOfADeleteAcrossLines",
     Steps({Repeat(5, Key(VK_RIGHT)), {Shift(VK_DOWN), Shift(VK_DOWN), Key(VK_DELETE), Ctrl('Z')}}),
     "Elen sila\nlumenn' omentielvo\nnamarie"},
    {"CutOfAWholeLine", {Key(VK_DOWN), Shift(VK_DOWN), Ctrl('X')}, "Elen sila\nnamarie"},
    {"TypingOverASelectionAcrossLines",
     {Key(VK_END), Shift(VK_DOWN), Type(L"\ntinco\nparma")},
     "Elen sila\ntinco\nparmaomentielvo\nnamarie"},
    {"TypingAfterEnterAtTheEnd",
     {Ctrl(VK_END), Type(L"\n\nvala")},
     "Elen sila\nlumenn' omentielvo\nnamarie\n\nvala"},
    {"EverythingDeleted", {CtrlShift(VK_END), Key(VK_DELETE)}, ""},
};

void PrintTo(const LiveEditCase& c, std::ostream* out) { *out << c.name; }

class LiveEditTest : public LiveWindowTest, public ::testing::WithParamInterface<LiveEditCase> {};

// The output pane, changed line by line as the input is edited, is what
// Translate! then shows: Translate! changes nothing in it.
TEST_P(LiveEditTest, OutputIsWhatTranslateGives) {
  const LiveEditCase& c = GetParam();
  startLive();
  perform(c.steps);
  EXPECT_EQ(frame_->session().inputText(), c.input);
  expectTheOutputIsWhatTranslateGives();
  const std::wstring live = TextOf(frame_->outputPane());
  perform(Key(VK_F5));
  EXPECT_EQ(TextOf(frame_->outputPane()), live);
  expectTheWindowShowsTheSession();
}

INSTANTIATE_TEST_SUITE_P(Edits, LiveEditTest, ::testing::ValuesIn(kLiveEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An edit replaces only its rows of the output pane: a selection in other
// rows stays as it was, on the same lines.
TEST_F(LiveWindowTest, AnEditLeavesTheOutputSelectionOfOtherLines) {
  startLive();
  perform({Key(VK_TAB), Shift(VK_END)});
  const GlyphView& view = frame_->outputView();
  ASSERT_EQ(view.selectedGlyphs(), kSila);
  perform({Key(VK_TAB), Ctrl(VK_END), Type(L"\nvala")});
  EXPECT_EQ(view.selectedGlyphs(), kSila);
  perform({Ctrl(VK_HOME), Type(L"\n")});
  EXPECT_EQ(view.selectedGlyphs(), "");
  EXPECT_EQ(frame_->session().outputLines().back(), G("vala"));
  expectTheOutputIsWhatTranslateGives();
}

// Keys, pastes, cuts and undos at random, the output checked after each.
TEST_F(LiveWindowTest, RandomEditsKeepTheOutputWhatTranslateGives) {
  startLive();
  std::mt19937 random(16);
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const std::vector<std::wstring> words = {L"a", L"el", L"en ", L"sila", L"lumenn'", L"tinco"};
  const std::vector<std::wstring> pastes = {L"one\r\ntwo", L"\r\n", L"vala\r\n\r\nmaia", L"x"};
  const std::vector<WORD> moves = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END};
  constexpr int kSteps = 60;
  for (int round = 0; round < kSteps; ++round) {
    std::vector<Step> steps;
    switch (below(9)) {
      case 0:
      case 1: steps = {Type(words[static_cast<std::size_t>(below(6))])}; break;
      case 2: steps = {Type(L"\n")}; break;
      case 3: steps = {Key(below(2) ? VK_BACK : VK_DELETE)}; break;
      case 4:
      case 5: steps = {Key(moves[static_cast<std::size_t>(below(6))])}; break;
      case 6:
        steps = {Shift(below(2) ? VK_DOWN : VK_RIGHT), Key(below(2) ? VK_DELETE : VK_BACK)};
        break;
      case 7: steps = {Clip(pastes[static_cast<std::size_t>(below(4))]), Ctrl('V')}; break;
      case 8: steps = {below(2) ? Ctrl('Z') : Shift(VK_UP), Ctrl('X')}; break;
    }
    perform(steps);
    SCOPED_TRACE("step " + std::to_string(round) + ": " + frame_->session().inputText());
    expectTheOutputIsWhatTranslateGives();
    if (HasFailure()) return;
  }
}

// --- Long texts ------------------------------------------------------------------

// A text of over a million characters goes into the input pane at once,
// with no progress: the pane is a view over the lines, as its translation
// is.
TEST_F(WindowTest, LongTextGoesInAtOnce) {
  std::string latin;
  for (int i = 0; i < 110'000; ++i) latin += "elen sila\r\n";
  dialogs_.openAnswers.push_back(write("long.txt", latin));
  start();
  perform(Ctrl('O'));
  EXPECT_TRUE(dialogs_.of("progress").empty());
  EXPECT_EQ(frame_->session().outputLines(), Lines(110'000, kSila));
  EXPECT_FALSE(frame_->session().inputModified());
  expectTheWindowShowsTheSession();
}

// A text long enough (4 MiB) for its translation to show progress:
// cancelled, the input is all there and the output keeps the lines done so
// far.
TEST_F(WindowTest, LongTranslationCancelledKeepsTheInput) {
  constexpr int kLineCount = 450'000;
  std::string latin;
  for (int i = 0; i < kLineCount; ++i) latin += "elen sila\r\n";
  dialogs_.openAnswers.push_back(write("long.txt", latin));
  dialogs_.cancelProgressAt = 1;
  start();
  perform(Ctrl('O'));
  std::vector<std::string> labels;
  for (const auto& shown : dialogs_.of("progress")) labels.push_back(shown.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"Translating..."}));
  const TranslatorSession& session = frame_->session();
  EXPECT_EQ(session.inputLines().front(), "elen sila");
  EXPECT_GE(session.inputLines().size(), static_cast<std::size_t>(kLineCount));
  EXPECT_FALSE(session.inputModified());
  EXPECT_LT(session.outputLines().size(), static_cast<std::size_t>(kLineCount));
  expectTheWindowShowsTheSession();
}

// --- The save questions ------------------------------------------------------------

using testing::Command;
using testing::Input;
using testing::Output;
using testing::QuestionCase;
using enum testing::Start;

// The session suite's cases of New, Open and Exit, through the window: the
// state before made with the window's own commands and keys, the command
// given with its shortcut.
class QuestionsTest : public WindowTest, public ::testing::WithParamInterface<QuestionCase> {
 protected:
  // "OLD" opened (which translates it); the output emptied by New unless
  // it is to be modified; an x typed after it when the input is to be.
  void prepare(testing::Start state) {
    dialogs_.openAnswers.push_back(write("old.txt", "OLD"));
    perform(Ctrl('O'));
    if (!(state & OutputModified)) {
      dialogs_.questionAnswers.push_back(session::Answer::No);
      perform(Ctrl('N'));
    }
    if (state & InputModified) perform({Ctrl(VK_END), Type(L"x")});
    const TranslatorSession& session = frame_->session();
    ASSERT_EQ(session.inputModified(), bool(state & InputModified));
    ASSERT_EQ(session.outputModified(), bool(state & OutputModified));
    ASSERT_EQ(session.outputLines().empty(), !(state & OutputModified));
    dialogs_.shown.clear();
  }
};

TEST_P(QuestionsTest, AsksAndKeepsWhatWasNotSaved) {
  const QuestionCase& c = GetParam();
  write("sample.txt", testing::kSampleFile);
  start();
  prepare(c.start);
  for (const session::Answer answer : c.answers) dialogs_.questionAnswers.push_back(answer);
  for (const std::string& name : c.saves) dialogs_.saveAnswers.push_back(path(name));

  switch (c.command) {
    case Command::New: perform(Ctrl('N')); break;
    case Command::Open:
      dialogs_.openAnswers.push_back(path("sample.txt"));
      perform(Ctrl('O'));
      break;
    case Command::Exit: perform(Ctrl('Q')); break;
  }

  std::vector<std::string> questions;
  for (const auto& shown : dialogs_.shown) {
    if (shown.kind == "question") questions.push_back(shown.text);
  }
  EXPECT_EQ(questions, c.questions);
  const bool closed = frame_->window() == nullptr;
  EXPECT_EQ(closed, c.command == Command::Exit && c.goesOn);
  const TranslatorSession& session = frame_->session();
  switch (c.input) {
    case Input::Old:
      EXPECT_EQ(session.inputText(), c.start & InputModified ? "OLDx" : "OLD");
      EXPECT_EQ(session.inputModified(), bool(c.start & InputModified));
      break;
    case Input::OldSaved:
      EXPECT_EQ(session.inputText(), "OLDx");
      EXPECT_FALSE(session.inputModified());
      break;
    case Input::Empty:
      EXPECT_EQ(session.inputText(), "");
      EXPECT_FALSE(session.inputModified());
      break;
    case Input::File:
      EXPECT_EQ(session.inputText(), "Elen sila\nlumenn' omentielvo");
      EXPECT_FALSE(session.inputModified());
      break;
  }
  switch (c.output) {
    case Output::Old:
      EXPECT_EQ(session.outputLines(), GlyphsOf({"OLD"}));
      EXPECT_EQ(session.outputModified(), c.outputModified);
      break;
    case Output::Empty:
      EXPECT_TRUE(session.outputLines().empty());
      EXPECT_FALSE(session.outputModified());
      break;
    case Output::File:
      EXPECT_EQ(session.outputLines(), GlyphsOf({"Elen sila", "lumenn' omentielvo"}));
      EXPECT_TRUE(session.outputModified());
      break;
  }
  EXPECT_EQ(read("saved.txt"), c.latinSaved ? "OLDx" : "<unreadable>");
  EXPECT_EQ(read("export.txt"),
            c.glyphsExported ? text::JoinLinesCrLf(GlyphsOf({"OLD"})) : "<unreadable>");
  if (!closed) expectTheWindowShowsTheSession();
}

INSTANTIATE_TEST_SUITE_P(Commands, QuestionsTest, ::testing::ValuesIn(testing::kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- How the window looks and what the mouse does -------------------------------

std::wstring FaceOf(HWND control, LONG* height) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  *height = font.lfHeight;
  return font.lfFaceName;
}

TEST_F(WindowTest, LooksAsItShould) {
  start();
  HWND window = frame_->window();
  EXPECT_EQ(TextOf(window), TranslatorFrame::kCaption);
  RECT frame;
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.right - frame.left, 696);
  EXPECT_EQ(frame.bottom - frame.top, 484);

  LONG height = 0;
  EXPECT_EQ(FaceOf(frame_->inputPane(), &height), L"Tahoma");
  EXPECT_EQ(height, -21);
  EXPECT_EQ(FaceOf(frame_->outputPane(), &height), lumic::win32::kTengwarFamily);
  EXPECT_EQ(height, -27);
  // The output pane is the read-only glyph view, with its scroll bar.
  wchar_t className[64] = {};
  GetClassNameW(frame_->outputPane(), className, 64);
  EXPECT_STREQ(className, GlyphView::kClassName);
  EXPECT_TRUE(GetWindowLongW(frame_->outputPane(), GWL_STYLE) & WS_VSCROLL);
  // The input pane is the editable view over the input lines.
  GetClassNameW(frame_->inputPane(), className, 64);
  EXPECT_STREQ(className, InputView::kClassName);
  EXPECT_TRUE(GetWindowLongW(frame_->inputPane(), GWL_STYLE) & WS_VSCROLL);

  // The colours each pane is drawn in, as the window answers the pane.
  HDC dc = GetDC(frame_->outputPane());
  SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(frame_->outputPane()));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 128, 64));
  EXPECT_EQ(GetBkColor(dc), RGB(211, 205, 171));
  SendMessageW(window, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(frame_->inputPane()));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(211, 205, 171));
  ReleaseDC(frame_->outputPane(), dc);

  // The output pane's first height; the input pane above it fills the rest.
  RECT output;
  GetWindowRect(frame_->outputPane(), &output);
  EXPECT_EQ(output.bottom - output.top, TranslatorFrame::kOutputHeight);
  EXPECT_TRUE(IsWindowVisible(frame_->statusBar()) == FALSE);
}

// The border between the panes, dragged with the mouse, moves; the output
// pane keeps its new height when the window is made larger.
TEST_F(WindowTest, SplitterDraggedMovesTheBorder) {
  start();
  RECT input;
  GetWindowRect(frame_->inputPane(), &input);
  const POINT grip{(input.left + input.right) / 2,
                   input.bottom + TranslatorFrame::kSplitterHeight / 2};
  const POINT dropped{grip.x, grip.y - 50};
  Send({MouseInput(grip, 0), MouseInput(grip, MOUSEEVENTF_LEFTDOWN)});
  pump();
  Send({MouseInput(POINT{grip.x, grip.y - 25}, 0), MouseInput(dropped, 0),
        MouseInput(dropped, MOUSEEVENTF_LEFTUP)});
  pump();
  RECT output;
  GetWindowRect(frame_->outputPane(), &output);
  EXPECT_EQ(output.bottom - output.top, TranslatorFrame::kOutputHeight + 50);

  RECT window;
  GetWindowRect(frame_->window(), &window);
  SetWindowPos(frame_->window(), nullptr, 0, 0, window.right - window.left,
               window.bottom - window.top + 100, SWP_NOMOVE | SWP_NOZORDER);
  pump();
  GetWindowRect(frame_->outputPane(), &output);
  EXPECT_EQ(output.bottom - output.top, TranslatorFrame::kOutputHeight + 50);
}

}  // namespace
}  // namespace lumic::translator::win32
