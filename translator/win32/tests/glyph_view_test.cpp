// SPDX-License-Identifier: MIT
// The output pane's view of glyph lines alone, in a window of its own,
// driven with real keys and mouse through the system's input queue.

#include "translator/win32/glyph_view.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "text/cp1252.h"
#include "translator/translum/translum.h"
#include "translator/win32/tests/view_fixture.h"
#include "unicode/unicode_tengwar.h"
#include "win32/clipboard.h"
#include "win32/tengwar_font.h"
#include "win32/wide_text.h"

namespace lumic::translator::win32 {
namespace {

using lumic::win32::testing::MouseInput;
using lumic::win32::testing::Press;
using lumic::win32::testing::Send;
using Lines = std::vector<std::string>;
using Position = GlyphView::Position;

std::wstring ShownText(const std::string& glyphs) {
  std::wstring text;
  for (const char byte : glyphs) {
    if (byte == '\n')
      text += L"\r\n";
    else
      text += static_cast<wchar_t>(text::Win1252ToUnicode(static_cast<unsigned char>(byte)));
  }
  return text;
}

class GlyphViewTest : public testing::ViewFixture<GlyphView> {
 protected:
  // The view over `lines` in a window of 600 by 300, with the focus.
  void show(Lines lines) {
    lines_ = std::move(lines);
    ASSERT_NE(openHost(L"GlyphView"), nullptr);
    view_ = std::make_unique<GlyphView>(lines_);
    ASSERT_NE(view_->create(host_, 1, WS_EX_CLIENTEDGE), nullptr);
    fitView(lumic::win32::CreateTengwarFont(27));
    view_->linesReset();
    bringUp();
  }

  Lines lines_;
};

// Every line of the view's fixture is the glyph text of a Latin line.
const Lines kLatin = {"Elen sila", "lumenn' omentielvo", "", "namarie"};

Lines Glyphs() {
  Lines glyphs;
  for (const std::string& line : kLatin) glyphs.push_back(TranscribeLine(line));
  return glyphs;
}

struct Key {
  std::vector<WORD> modifiers;
  WORD key;
};

Key Plain(WORD key) { return {{}, key}; }
Key Shift(WORD key) { return {{VK_SHIFT}, key}; }
Key Ctrl(WORD key) { return {{VK_CONTROL}, key}; }
Key CtrlShift(WORD key) { return {{VK_CONTROL, VK_SHIFT}, key}; }
std::vector<Key> Times(int n, const Key& key) { return std::vector<Key>(n, key); }
std::vector<Key> Then(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct KeyCase {
  const char* name;
  std::vector<Key> keys;  // from the start of the first line
  // What is then selected, of the fixture's glyph lines.
  std::function<std::string(const Lines&)> selected;
};

const KeyCase kKeyCases[] = {
    {"ShiftRightThrice", Times(3, Shift(VK_RIGHT)),
     [](const Lines& g) { return g[0].substr(0, 3); }},
    {"ShiftEnd", {Shift(VK_END)}, [](const Lines& g) { return g[0]; }},
    {"EndThenShiftHome", {Plain(VK_END), Shift(VK_HOME)}, [](const Lines& g) { return g[0]; }},
    {"ShiftRightOverTheLineBreak",
     {Plain(VK_END), Shift(VK_RIGHT)},
     [](const Lines&) { return std::string("\n"); }},
    {"ShiftDownAndEnd",
     {Shift(VK_DOWN), Shift(VK_END)},
     [](const Lines& g) { return g[0] + "\n" + g[1]; }},
    {"ShiftDownToAnEmptyLine",
     {Plain(VK_DOWN), Shift(VK_DOWN), Shift(VK_END)},
     [](const Lines& g) { return g[1] + "\n"; }},
    {"ShiftUpBack", Then(Times(3, Plain(VK_DOWN)), {Shift(VK_HOME), Shift(VK_UP), Shift(VK_HOME)}),
     [](const Lines&) { return std::string("\n"); }},
    {"ShiftPageDownToTheLastLine",
     {Shift(VK_NEXT), Shift(VK_NEXT)},
     [](const Lines& g) { return g[0] + "\n" + g[1] + "\n" + g[2] + "\n"; }},
    {"ShiftPageUpFromTheEnd",
     {Ctrl(VK_END), Plain(VK_HOME), Shift(VK_PRIOR), Shift(VK_PRIOR)},
     [](const Lines& g) { return g[0] + "\n" + g[1] + "\n" + g[2] + "\n"; }},
    {"CtrlA", {Ctrl('A')}, [](const Lines& g) { return g[0] + "\n" + g[1] + "\n\n" + g[3]; }},
    {"CtrlShiftEnd",
     {CtrlShift(VK_END)},
     [](const Lines& g) { return g[0] + "\n" + g[1] + "\n\n" + g[3]; }},
    {"CtrlEndThenCtrlShiftHome",
     {Ctrl(VK_END), CtrlShift(VK_HOME)},
     [](const Lines& g) { return g[0] + "\n" + g[1] + "\n\n" + g[3]; }},
    {"ShiftLeftAtTheStartSelectsNothing",
     {Shift(VK_LEFT)},
     [](const Lines&) { return std::string(); }},
    {"AnArrowWithoutShiftDropsTheSelection",
     {Shift(VK_END), Plain(VK_LEFT)},
     [](const Lines&) { return std::string(); }},
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class GlyphViewKeyTest : public GlyphViewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GlyphViewKeyTest, SelectsWithTheKeys) {
  const KeyCase& c = GetParam();
  show(Glyphs());
  for (const Key& key : c.keys) Press(key.modifiers, key.key);
  pump();
  EXPECT_EQ(view_->selectedGlyphs(), c.selected(lines_));
}

INSTANTIATE_TEST_SUITE_P(Keys, GlyphViewKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Dragged from left of the first line to right of the second's end.
TEST_F(GlyphViewTest, MouseDragSelectsAcrossLines) {
  show(Glyphs());
  const POINT from = at(0, 1);
  const POINT to = at(1, rightEdge());
  Send({MouseInput(from, 0), MouseInput(from, MOUSEEVENTF_LEFTDOWN)});
  pump();
  Send({MouseInput(at(1, 40), 0), MouseInput(to, 0), MouseInput(to, MOUSEEVENTF_LEFTUP)});
  pump();
  EXPECT_EQ(view_->selectedGlyphs(), lines_[0] + "\n" + lines_[1]);
  EXPECT_EQ(GetFocus(), view_->window());
}

TEST_F(GlyphViewTest, ShiftClickExtendsTheSelection) {
  show(Glyphs());
  click(at(1, 1));
  click(at(3, rightEdge()), true);
  EXPECT_EQ(view_->selectedGlyphs(), lines_[1] + "\n\n" + lines_[3]);
  click(at(0, rightEdge()));
  EXPECT_FALSE(view_->hasSelection());
  EXPECT_EQ(view_->cursor(), (Position{0, static_cast<int>(lines_[0].size())}));
}

TEST_F(GlyphViewTest, DoubleClickSelectsAWord) {
  show(Glyphs());
  const POINT p = at(0, 8);
  Send({MouseInput(p, 0), MouseInput(p, MOUSEEVENTF_LEFTDOWN), MouseInput(p, MOUSEEVENTF_LEFTUP),
        MouseInput(p, MOUSEEVENTF_LEFTDOWN), MouseInput(p, MOUSEEVENTF_LEFTUP)});
  pump();
  EXPECT_EQ(view_->selectedGlyphs(), lines_[0].substr(0, lines_[0].find(' ')));
}

// Ctrl+C: the selection as the characters the font shows; Ctrl+Shift+C:
// as Unicode Tengwar; CR LF between lines either way.
TEST_F(GlyphViewTest, CopiesTheSelection) {
  show(Glyphs());
  Press({VK_SHIFT}, VK_DOWN);
  Press({VK_SHIFT}, VK_END);
  Press({VK_CONTROL}, 'C');
  pump();
  const std::string selected = lines_[0] + "\n" + lines_[1];
  ASSERT_EQ(view_->selectedGlyphs(), selected);
  EXPECT_EQ(lumic::win32::ClipboardText(nullptr), ShownText(selected));
  Press({VK_CONTROL, VK_SHIFT}, 'C');
  pump();
  EXPECT_EQ(lumic::win32::ClipboardText(nullptr),
            lumic::win32::Widen(unicode::GlyphTextToUnicode(lines_[0] + "\r\n" + lines_[1])));
}

TEST_F(GlyphViewTest, CopyWithoutASelectionLeavesTheClipboard) {
  show(Glyphs());
  lumic::win32::PutTextOnClipboard(nullptr, L"before");
  Press({VK_CONTROL}, 'C');
  Press({VK_CONTROL, VK_SHIFT}, 'C');
  pump();
  EXPECT_EQ(lumic::win32::ClipboardText(nullptr), L"before");
}

// Rows replaced after the selection leave it; rows replaced above it move
// it with its lines.
TEST_F(GlyphViewTest, ReplacedRowsMoveTheSelection) {
  show(Glyphs());
  Press({}, VK_DOWN);
  Press({VK_SHIFT}, VK_END);
  pump();
  const std::string selected = lines_[1];
  lines_.insert(lines_.begin(), {"ab", "cd"});
  view_->linesReplaced(0, 1, 3);
  EXPECT_EQ(view_->selectedGlyphs(), selected);
  lines_.back() = "xyz";
  view_->linesReplaced(static_cast<int>(lines_.size()) - 1, 1, 1);
  EXPECT_EQ(view_->selectedGlyphs(), selected);
}

// 300,000 rows: the scroll bar's thumb dragged to its end shows the last
// rows, and Ctrl+Home and Ctrl+End go to either end.
TEST_F(GlyphViewTest, ThreeHundredThousandRowsScrollToTheEnd) {
  constexpr int kRows = 300'000;
  Lines many(kRows, TranscribeLine("Elen sila lumenn' omentielvo"));
  many.back() = TranscribeLine("namarie");
  show(std::move(many));
  const int lastTop = kRows - view_->visibleRows();

  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(view_->window(), OBJID_VSCROLL, &bar));
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  const POINT thumb{x, bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
  const POINT end{x, bar.rcScrollBar.bottom - 2};
  // The whole drag at once: the scroll bar follows the mouse in a loop of
  // its own until the button is let go.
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
  Press({VK_CONTROL, VK_SHIFT}, VK_END);
  pump();
  EXPECT_EQ(view_->firstVisibleLine(), lastTop);
  EXPECT_EQ(GetScrollPos(view_->window(), SB_VERT), lastTop);
  EXPECT_EQ(view_->cursor(), (Position{kRows - 1, static_cast<int>(lines_.back().size())}));
  EXPECT_EQ(view_->anchor(), (Position{0, 0}));
  UpdateWindow(view_->window());
}

}  // namespace
}  // namespace lumic::translator::win32
