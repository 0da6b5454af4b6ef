// SPDX-License-Identifier: MIT
// The input pane's view alone, over a session's input lines in a window of
// its own, driven with real keys and mouse through the system's input
// queue.

#include "translator/win32/input_view.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "session/testing/scripted_dialogs.h"
#include "translator/session/input_editor.h"
#include "translator/session/translator_session.h"
#include "translator/win32/tests/view_fixture.h"
#include "win32/clipboard.h"

namespace lumic::translator::win32 {
namespace {

using lumic::win32::testing::KeyInput;
using lumic::win32::testing::MouseInput;
using lumic::win32::testing::Press;
using lumic::win32::testing::Send;
using Lines = std::vector<std::string>;
using Position = InputEditor::Position;

struct NoView : TranslatorSession::View {
  void inputReplaced() override {}
  void outputReplaced() override {}
  void statusChanged() override {}
};

class InputViewTest : public testing::ViewFixture<InputView> {
 protected:
  // The view over `lines` in a window of 600 by 300, in Tahoma 21 px, with
  // the focus and the caret at the start.
  void show(Lines lines) {
    session_.editInput(InputEdit{0, 1, std::move(lines)}, EditKind::kReplaced);
    editor_.reset();
    ASSERT_NE(openHost(L"InputView"), nullptr);
    view_ = std::make_unique<InputView>(editor_);
    ASSERT_NE(view_->create(host_, 1, WS_EX_CLIENTEDGE), nullptr);
    fitView(CreateFontW(-21, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"Tahoma"));
    editor_.setOnChanged([this](int first, int removed, int added, const auto&) {
      view_->linesReplaced(first, removed, added);
    });
    bringUp();
  }

  lumic::session::testing::ScriptedDialogs dialogs_;
  NoView sessionView_;
  TranslatorSession session_{dialogs_, sessionView_};
  InputEditor editor_{session_};
};

const Lines kLines = {"Elen sila", "lumenn' omentielvo", "", "namarie"};

// A key with its modifiers, or characters typed (as an input method or the
// keyboard sends them: KEYEVENTF_UNICODE, a character beyond the first
// plane as its two halves).
struct Stroke {
  std::vector<WORD> modifiers;
  WORD key = 0;
  std::wstring text = {};
};

Stroke Plain(WORD key) { return {{}, key}; }
Stroke Shift(WORD key) { return {{VK_SHIFT}, key}; }
Stroke Ctrl(WORD key) { return {{VK_CONTROL}, key}; }
Stroke CtrlShift(WORD key) { return {{VK_CONTROL, VK_SHIFT}, key}; }
Stroke Type(std::wstring text) { return {{}, 0, std::move(text)}; }

void Perform(const Stroke& stroke) {
  if (stroke.text.empty()) return Press(stroke.modifiers, stroke.key);
  std::vector<INPUT> inputs;
  for (const wchar_t c : stroke.text) {
    inputs.push_back(KeyInput(0, static_cast<WORD>(c), false));
    inputs.push_back(KeyInput(0, static_cast<WORD>(c), true));
  }
  Send(inputs);
}

struct KeyCase {
  const char* name;
  std::vector<Stroke> strokes;  // from the start of kLines
  std::string text;             // the input afterwards, '\n' between lines
  std::string selected;         // and its selection
};

const KeyCase kKeyCases[] = {
    {"TypedCharacters", {Type(L"ab")}, "abElen sila\nlumenn' omentielvo\n\nnamarie", ""},
    {"AccentedAndBeyondTheFirstPlane",
     {Plain(VK_END), Type(L"\u00E9\U0001D11E")},
     "Elen sila\xC3\xA9\xF0\x9D\x84\x9E\nlumenn' omentielvo\n\nnamarie",
     ""},
    {"EnterBreaksTheLine",
     {Plain(VK_RIGHT), Plain(VK_RIGHT), Plain(VK_RIGHT), Plain(VK_RIGHT), Plain(VK_RETURN)},
     "Elen\n sila\nlumenn' omentielvo\n\nnamarie",
     ""},
    {"BackspaceJoinsLines",
     {Plain(VK_DOWN), Plain(VK_BACK)},
     "Elen silalumenn' omentielvo\n\nnamarie",
     ""},
    {"DeleteTakesTheNextCharacter",
     {Plain(VK_DELETE)},
     "len sila\nlumenn' omentielvo\n\nnamarie",
     ""},
    {"CtrlDeleteTakesAWord", {Ctrl(VK_DELETE)}, "sila\nlumenn' omentielvo\n\nnamarie", ""},
    {"ShiftRightSelects",
     {Shift(VK_RIGHT), Shift(VK_RIGHT)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "El"},
    {"ShiftEndSelectsTheLine",
     {Shift(VK_END)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen sila"},
    {"EndThenShiftHome",
     {Plain(VK_END), Shift(VK_HOME)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen sila"},
    {"CtrlShiftRightSelectsAWord",
     {CtrlShift(VK_RIGHT)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen "},
    {"ShiftDownToAnEmptyLine",
     {Plain(VK_DOWN), Shift(VK_DOWN)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "lumenn' omentielvo\n"},
    {"ShiftPageDownToTheEnd",
     {Shift(VK_NEXT), Shift(VK_NEXT)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen sila\nlumenn' omentielvo\n\nnamarie"},
    {"ShiftPageUpToTheStart",
     {Ctrl(VK_END), Shift(VK_PRIOR), Shift(VK_PRIOR)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen sila\nlumenn' omentielvo\n\nnamarie"},
    {"CtrlEndThenCtrlShiftHome",
     {Ctrl(VK_END), CtrlShift(VK_HOME)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen sila\nlumenn' omentielvo\n\nnamarie"},
    {"CtrlA",
     {Ctrl('A')},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen sila\nlumenn' omentielvo\n\nnamarie"},
    {"TypingReplacesTheSelection",
     {Shift(VK_DOWN), Type(L"x")},
     "xlumenn' omentielvo\n\nnamarie",
     ""},
    {"BackspaceTakesTheSelection", {Ctrl('A'), Plain(VK_BACK)}, "", ""},
    {"LeftCollapsesTheSelection",
     {Shift(VK_END), Plain(VK_LEFT), Type(L"x")},
     "xElen sila\nlumenn' omentielvo\n\nnamarie",
     ""},
    {"ShiftDeleteCutsAndShiftInsertPastes",
     {Shift(VK_END), Shift(VK_DELETE), Ctrl(VK_END), Shift(VK_INSERT)},
     "\nlumenn' omentielvo\n\nnamarieElen sila",
     ""},
    // The clipboard is empty at the start of each case.
    {"ShiftInsertWithAnEmptyClipboardDoesNothing",
     {Shift(VK_END), Shift(VK_INSERT)},
     "Elen sila\nlumenn' omentielvo\n\nnamarie",
     "Elen sila"},
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class InputViewKeyTest : public InputViewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(InputViewKeyTest, EditsWithTheKeys) {
  const KeyCase& c = GetParam();
  show(kLines);
  for (const Stroke& stroke : c.strokes) {
    Perform(stroke);
    pump();
  }
  EXPECT_EQ(session_.inputText(), c.text);
  EXPECT_EQ(editor_.selectedText(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Keys, InputViewKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Dragged from left of the first line to right of the second's end.
TEST_F(InputViewTest, MouseDragSelectsAcrossLines) {
  show(kLines);
  const POINT from = at(0, 1);
  const POINT to = at(1, rightEdge());
  Send({MouseInput(from, 0), MouseInput(from, MOUSEEVENTF_LEFTDOWN)});
  pump();
  Send({MouseInput(at(1, 40), 0), MouseInput(to, 0), MouseInput(to, MOUSEEVENTF_LEFTUP)});
  pump();
  EXPECT_EQ(editor_.selectedText(), kLines[0] + "\n" + kLines[1]);
  EXPECT_EQ(GetFocus(), view_->window());
}

TEST_F(InputViewTest, ShiftClickExtendsTheSelection) {
  show(kLines);
  click(at(1, 1));
  click(at(3, rightEdge()), true);
  EXPECT_EQ(editor_.selectedText(), kLines[1] + "\n\n" + kLines[3]);
  click(at(0, rightEdge()));
  EXPECT_FALSE(editor_.hasSelection());
  EXPECT_EQ(editor_.cursor(), (Position{0, static_cast<int>(kLines[0].size())}));
}

TEST_F(InputViewTest, DoubleClickSelectsAWord) {
  show(kLines);
  const POINT p = at(1, 20);
  Send({MouseInput(p, 0), MouseInput(p, MOUSEEVENTF_LEFTDOWN), MouseInput(p, MOUSEEVENTF_LEFTUP),
        MouseInput(p, MOUSEEVENTF_LEFTDOWN), MouseInput(p, MOUSEEVENTF_LEFTUP)});
  pump();
  EXPECT_EQ(editor_.selectedText(), "lumenn'");
}

// A click puts the caret where it was clicked, typing goes there, and the
// system's caret stands at it.
TEST_F(InputViewTest, ClickThenTypeGoesWhereClicked) {
  show(kLines);
  click(at(3, 1));
  Perform(Type(L"x"));
  pump();
  EXPECT_EQ(session_.inputLines()[3], "xnamarie");
  POINT caret{};
  GetCaretPos(&caret);
  EXPECT_EQ(caret.y, 3 * view_->rowHeight());
  EXPECT_GT(caret.x, 4);
}

// The context menu, opened with the right button and its item chosen by
// its letter: Cut, then Undo. A menu left open is closed after a while, so
// that a failure cannot hang the suite.
TEST_F(InputViewTest, ContextMenuCutsAndUndoes) {
  show(kLines);
  const UINT_PTR guard = SetTimer(nullptr, 0, 3000, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
  const auto choose = [this](WORD letter) {
    const POINT p = at(0, 20);
    Send({MouseInput(p, 0), MouseInput(p, MOUSEEVENTF_RIGHTDOWN),
          MouseInput(p, MOUSEEVENTF_RIGHTUP)});
    Press({}, letter);
    pump();
  };
  Press({VK_SHIFT}, VK_END);
  pump();
  choose('T');
  EXPECT_EQ(session_.inputLines()[0], "");
  EXPECT_EQ(lumic::win32::ClipboardText(nullptr), L"Elen sila");
  choose('U');
  EXPECT_EQ(session_.inputLines()[0], "Elen sila");
  KillTimer(nullptr, guard);
}

// 300,000 lines: the scroll bar's thumb dragged to its end shows the last
// lines; Ctrl+End and typing there keep the end in sight.
TEST_F(InputViewTest, ThreeHundredThousandLinesScrolledToTheEndAndTypedIn) {
  constexpr int kLineCount = 300'000;
  Lines many(kLineCount, "Elen sila lumenn' omentielvo");
  many.back() = "namarie";
  show(std::move(many));
  const int lastTop = kLineCount - view_->visibleRows();

  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(view_->window(), OBJID_VSCROLL, &bar));
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  const POINT thumb{x, bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
  const POINT end{x, bar.rcScrollBar.bottom - 2};
  Send({MouseInput(thumb, 0), MouseInput(thumb, MOUSEEVENTF_LEFTDOWN),
        MouseInput(POINT{x, thumb.y + 30}, 0), MouseInput(end, 0),
        MouseInput(end, MOUSEEVENTF_LEFTUP)});
  pump();
  EXPECT_EQ(view_->firstVisibleLine(), lastTop);
  EXPECT_EQ(GetScrollPos(view_->window(), SB_VERT), lastTop);

  SetFocus(view_->window());
  Press({VK_CONTROL}, VK_HOME);
  pump();
  EXPECT_EQ(view_->firstVisibleLine(), 0);
  Press({VK_CONTROL}, VK_END);
  Perform(Type(L"\u00EB"));
  Press({}, VK_RETURN);
  Perform(Type(L"vala"));
  pump();
  EXPECT_EQ(session_.inputLines().size(), static_cast<std::size_t>(kLineCount + 1));
  EXPECT_EQ(session_.inputLines()[kLineCount - 1], "namarie\xC3\xAB");
  EXPECT_EQ(session_.inputLines().back(), "vala");
  EXPECT_EQ(view_->firstVisibleLine(), lastTop + 1);
  EXPECT_EQ(GetScrollPos(view_->window(), SB_VERT), lastTop + 1);
  EXPECT_EQ(editor_.cursor(), (Position{kLineCount, 4}));
  UpdateWindow(view_->window());
}

}  // namespace
}  // namespace lumic::translator::win32
