// SPDX-License-Identifier: MIT
#pragma once
// InputView: LumTrans's input pane, an editable window over the session's
// input lines drawn by the program. The editing itself is InputEditor's
// (caret, selection, edits, undo); the view turns keys, characters and the
// mouse into its calls and draws the lines on the screen, and only those:
// a text of half a million lines is no slower to show, scroll or resize
// than ten, where an edit box lays out every line it holds.
//
// Lines are not wrapped: a horizontal scroll bar reaches the widest line
// measured so far (the longest line's, and each one drawn or edited).
// Each line is shown as the UTF-16 of its UTF-8 text.
//
// Like an edit box it asks its parent for its colours (WM_CTLCOLOREDIT),
// takes its font with WM_SETFONT, tells its parent when it gets the focus
// (EN_SETFOCUS) and answers WM_GETTEXT with its text, the lines joined by
// CR LF. Undo, Cut, Copy and Paste are the parent's commands (its menu and
// shortcuts), which call the view's; its context menu has them too.

#include <windows.h>

#include <string>
#include <vector>

#include "translator/session/input_editor.h"
#include "translator/win32/row_view.h"

namespace lumic::translator::win32 {

class InputView : public RowView {
 public:
  static constexpr const wchar_t* kClassName = L"LumicInputView";
  using Position = InputEditor::Position;

  // Edits through `editor`, which must outlive the view.
  explicit InputView(InputEditor& editor);
  ~InputView() override;

  // Makes the view's window, a child of `parent` with the control id `id`.
  // Null when Windows refused it.
  HWND create(HWND parent, int id, DWORD extendedStyle);

  // The session replaced every line (New, Open): the caret at the start,
  // the view scrolled to the top.
  void linesReset();
  // Lines [first, first + removed) became `added` lines by an edit.
  void linesReplaced(int first, int removed, int added);

  void undo();
  void cut();
  void copy() const;
  // The clipboard's text in place of the selection; nothing when the
  // clipboard has no text.
  void paste();

 private:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  const std::vector<std::string>& lines() const { return editor_.lines(); }
  int lineCount() const override { return static_cast<int>(lines().size()); }
  void paintRows(HDC dc, int width, int height, COLORREF ink) override;
  void setFont(HFONT font) override;
  void focusChanged(bool gained) override;
  void scrolled() override { placeCaret(); }
  int widthOf(const std::wstring& text) const;
  // Where a position lies from its line's start, in pixels.
  int xOf(Position position) const;
  // The position of a line nearest to `x` pixels from its start.
  Position atX(int line, int x) const;
  Position positionAt(int x, int y) const;
  void onKey(WPARAM key);
  void onChar(wchar_t c);
  // Up and Down by `rows`, keeping the x they started from.
  void moveByRows(int rows, bool extend);
  void typed(const std::wstring& text);
  // After the caret moved or the text changed: the caret in sight, and
  // the view drawn again.
  void caretMoved();
  void placeCaret() const;
  void showMenu(LPARAM point) override;
  std::wstring shownText() const override;

  InputEditor& editor_;
  HDC measure_ = nullptr;      // a screen-like DC with the font in it, to measure text
  wchar_t highSurrogate_ = 0;  // the first half of a character typed in two
};

}  // namespace lumic::translator::win32
