// SPDX-License-Identifier: MIT
#pragma once
// GlyphView: a read-only window over glyph lines (LumTrans's output pane),
// drawn by the program: one uniform row per line, and only the rows on the
// screen drawn. It shows the lines without holding a copy of them, so a
// text of half a million lines costs no more to show than ten lines, where
// an edit box lays out (and under Wine measures) every line it is given.
//
// It behaves as a read-only text pane to the user: the text is selected
// with the mouse (drag, Shift+click, double-click for a word) and with the
// keys (the arrows, Home, End, Page Up, Page Down, with Ctrl for the whole
// text and Shift to extend the selection; Ctrl+A selects all); Ctrl+C
// copies the selection as glyph text (each byte as the Windows-1252
// character the Tengwar font draws for it), Ctrl+Shift+C as Unicode
// Tengwar, and so does its context menu. Lines are not wrapped: a
// horizontal scroll bar reaches the end of the widest one.
//
// Like an edit box it asks its parent for its colours (WM_CTLCOLORSTATIC,
// as a read-only edit box does), takes its font with WM_SETFONT, tells its
// parent when it gets and loses the focus (EN_SETFOCUS, EN_KILLFOCUS) and
// answers WM_GETTEXT with its text, the lines joined by CR LF.
//
// Positions are (line, byte) pairs: each glyph byte is one character of
// the shown text.

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "text/line_span.h"
#include "translator/win32/row_view.h"

namespace lumic::translator::win32 {

class GlyphView : public RowView {
 public:
  static constexpr const wchar_t* kClassName = L"LumicGlyphView";

  using Position = text::LinePosition;

  // Shows `lines`, which must outlive the view.
  explicit GlyphView(const std::vector<std::string>& lines);

  // Makes the view's window, a child of `parent` with the control id `id`.
  // Null when Windows refused it.
  HWND create(HWND parent, int id, DWORD extendedStyle);

  // Every line may have changed: nothing is selected, the view stays
  // scrolled where it was as far as the lines reach.
  void linesReset();
  // Lines [first, first + removed) were replaced by `added` lines; the
  // rest keep their selection and their place on the screen.
  void linesReplaced(int first, int removed, int added);

  int lineCount() const override { return static_cast<int>(lines_.size()); }
  bool hasSelection() const { return anchor_ != cursor_; }
  Position anchor() const { return anchor_; }
  Position cursor() const { return cursor_; }
  // The selected glyph bytes, lines joined by '\n'.
  std::string selectedGlyphs() const;
  void select(Position anchor, Position cursor);
  void selectAll();
  // The selection to the clipboard as glyph text, and as Unicode Tengwar;
  // nothing without a selection.
  void copy() const;
  void copyUnicode() const;

  // The text as shown: the lines joined by CR LF, each byte as its
  // Windows-1252 character.
  std::wstring shownText() const override;

 private:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void paintRows(HDC dc, int width, int height, COLORREF ink) override;
  void setFont(HFONT font) override;
  void focusChanged(bool gained) override;
  int widthOf(int line) const;
  int lineLength(int line) const;
  // Where a column of a line lies from the line's start, in pixels.
  int xOf(Position position) const;
  Position positionAt(int x, int y) const;
  Position valid(Position position) const;
  void moveCursor(Position to, bool keepAnchor);
  void ensureVisible(Position position);
  void onKey(WPARAM key);
  void selectWordAt(Position position);
  void showMenu(LPARAM point) override;

  const std::vector<std::string>& lines_;
  std::array<int, 256> advance_{};  // each byte's width in the font
  Position anchor_;
  Position cursor_;
};

}  // namespace lumic::translator::win32
