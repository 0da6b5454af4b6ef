// SPDX-License-Identifier: MIT
#pragma once
// RowView: what LumTrans's program-drawn panes share. It owns the child
// window and its window procedure, the font and the height of a row (one
// uniform row a line), and where the view is scrolled, with the scroll
// bars, the wheel and the focus notifications an edit box sends its
// parent (EN_SETFOCUS, EN_KILLFOCUS). A view over lines says how many
// there are, draws the rows in sight, and handles the messages of its own
// (keys, mouse, menu) before handing the rest to this class.

#include <windows.h>

#include <string>
#include <string_view>

namespace lumic::translator::win32 {

class RowView {
 public:
  RowView(const RowView&) = delete;
  RowView& operator=(const RowView&) = delete;

  HWND window() const { return window_; }
  int rowHeight() const { return rowHeight_; }
  // The first line shown at the top, and how many rows fit wholly.
  int firstVisibleLine() const { return top_; }
  int visibleRows() const;

 protected:
  // The room left of the text and right of the widest line, in pixels.
  static constexpr int kMargin = 4;

  // `colourMessage` is what the view asks its parent for its colours with
  // (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC).
  explicit RowView(UINT colourMessage) : colourMessage_(colourMessage) {}
  virtual ~RowView();

  // Makes the window of class `className` (registered the first time), a
  // child of `parent` with the control id `id`. Null when Windows refused.
  HWND createWindow(const wchar_t* className, HWND parent, int id, DWORD extendedStyle);
  // The window goes, without calling the view any more.
  void destroyWindow();

  virtual int lineCount() const = 0;
  virtual void setFont(HFONT font) = 0;
  // The rows in sight, onto `dc` of `width` by `height` pixels, filled
  // with the view's ground and holding its font; `ink` is the text's.
  virtual void paintRows(HDC dc, int width, int height, COLORREF ink) = 0;
  // The text as WM_GETTEXT gives it.
  virtual std::wstring shownText() const = 0;
  virtual void showMenu(LPARAM point) = 0;
  // The focus came (true) or went, before the parent is told.
  virtual void focusChanged(bool gained) = 0;
  // The view was scrolled or its scroll bars set again.
  virtual void scrolled() {}
  // The view's own messages, the rest to RowView::handle.
  virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

  // `font_` and the row's measures from `dc`, which holds the font.
  void takeFont(HFONT font, HDC dc);
  void scrollTo(int top, int left);
  // The first line to show so that `line` is in sight, scrolling as little
  // as it can.
  int topShowing(int line) const;
  void updateScrollBars();
  // Where a context menu opens: at `point` from the mouse, or from the
  // keyboard below the caret, which is `x` pixels into line `line`.
  POINT menuPoint(LPARAM point, int line, int x) const;
  // The command chosen from `menu` opened at `at` (0 for none); the menu
  // is destroyed.
  UINT chooseFrom(HMENU menu, POINT at) const;
  void notifyParent(WORD code) const;

  HFONT font_ = nullptr;
  int rowHeight_ = 1;
  int ascent_ = 0;
  int averageWidth_ = 1;
  int widest_ = 0;  // the widest line's width in pixels
  int top_ = 0;     // the first line shown
  int left_ = 0;    // how far the view is scrolled sideways, in pixels
  int goalX_ = -1;  // where Up and Down keep the caret, while they go on
  bool dragging_ = false;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void paint();
  void onScroll(int bar, WORD request);

  const UINT colourMessage_;
  HWND window_ = nullptr;
  int wheelRest_ = 0;
  bool updatingBars_ = false;
};

}  // namespace lumic::translator::win32
