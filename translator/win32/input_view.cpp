// SPDX-License-Identifier: MIT
#include "translator/win32/input_view.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "win32/clipboard.h"
#include "win32/wide_text.h"

namespace lumic::translator::win32 {

namespace {

using lumic::win32::Narrow;
using lumic::win32::Widen;
using lumic::win32::WithCrLf;
using Move = InputEditor::Move;

// Asks the view to fit its scroll bars to a line found wider while drawing.
constexpr UINT kWidened = WM_APP + 1;
// The context menu's commands.
constexpr UINT kMenuUndo = 1;
constexpr UINT kMenuCut = 2;
constexpr UINT kMenuCopy = 3;
constexpr UINT kMenuPaste = 4;
constexpr UINT kMenuDelete = 5;
constexpr UINT kMenuSelectAll = 6;
// Edits bringing more lines than this are measured by their longest line
// only.
constexpr int kMeasuredLines = 1000;

// UTF-16 writes a character beyond U+FFFF as a high half followed by a low half: U+1F600 is D83D
// DE00. Code that moves through a wide string or takes in typed characters has to keep the two
// together.
bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

InputView::InputView(InputEditor& editor) : RowView(WM_CTLCOLOREDIT), editor_(editor) {}

InputView::~InputView() {
  // The window goes first, while this object is still whole. Destroying it sends messages that may
  // reach handle() and focusChanged(), and the measuring DC has to outlast them.
  destroyWindow();
  if (measure_) DeleteDC(measure_);
}

HWND InputView::create(HWND parent, int id, DWORD extendedStyle) {
  if (createWindow(kClassName, parent, id, extendedStyle))
    setFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  return window();
}

// --- The lines -------------------------------------------------------------

void InputView::linesReset() {
  top_ = left_ = 0;
  goalX_ = -1;
  widest_ = 0;
  // Without a window there is nothing to redraw, and the measuring DC is only made by setFont,
  // which calls this function again once it has one.
  if (!window()) return;
  // The longest line in bytes stands for the widest until others are drawn.
  const auto longest = std::max_element(
      lines().begin(), lines().end(),
      [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  if (longest != lines().end()) widest_ = widthOf(Widen(*longest));
  updateScrollBars();
  InvalidateRect(window(), nullptr, FALSE);
  // The caret's place depends on top_ and left_, which were reset above.
  placeCaret();
}

void InputView::linesReplaced(int first, int removed, int added) {
  (void)removed;
  if (!window()) return;
  const int stop = std::min(lineCount(), first + added);
  // An edit of 1000 lines measures each one; at 1001 only the line with the most bytes is
  // measured. A line with fewer bytes but wider letters is picked up by paintRows when it comes
  // into sight.
  if (added <= kMeasuredLines) {
    for (int line = first; line < stop; ++line)
      widest_ = std::max(widest_, widthOf(Widen(lines()[static_cast<std::size_t>(line)])));
  } else {
    const auto begin = lines().begin() + first;
    const auto longest =
        std::max_element(begin, lines().begin() + stop,
                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
    widest_ = std::max(widest_, widthOf(Widen(*longest)));
  }
  updateScrollBars();
  InvalidateRect(window(), nullptr, FALSE);
}

std::wstring InputView::shownText() const { return WithCrLf(Widen(editor_.text())); }

// --- Clipboard and undo ----------------------------------------------------

void InputView::undo() {
  editor_.undo();
  caretMoved();
}

void InputView::cut() {
  // The test matters because deleteForward also serves the Delete key when nothing is selected.
  // The copy must come before the deletion, which takes the selected text away.
  if (!editor_.hasSelection()) return;
  copy();
  editor_.deleteForward();
  caretMoved();
}

void InputView::copy() const {
  if (!editor_.hasSelection()) return;
  lumic::win32::PutTextOnClipboard(window(), WithCrLf(Widen(editor_.selectedText())));
}

void InputView::paste() {
  const std::wstring text = lumic::win32::ClipboardText(window());
  // Returning before the insert leaves the text and the selection as they were when the clipboard
  // holds no text.
  if (text.empty()) return;
  editor_.insert(Narrow(text));
  caretMoved();
}

// --- Geometry --------------------------------------------------------------

void InputView::setFont(HFONT font) {
  // The memory DC is made once and kept until the destructor, so that text can be measured at any
  // time and not only while painting.
  if (!measure_) {
    HDC screen = GetDC(window());
    measure_ = CreateCompatibleDC(screen);
    ReleaseDC(window(), screen);
  }
  takeFont(font, measure_);
  // A caret's height is fixed when it is created, so a new font needs a new caret if the view has
  // the focus. CreateCaret replaces the old one and leaves the new one hidden until ShowCaret.
  // linesReset below then puts it in place.
  if (GetFocus() == window()) {
    CreateCaret(window(), nullptr, 1, rowHeight_);
    ShowCaret(window());
  }
  linesReset();
}

// The string is measured as a whole by GDI, not from a table of widths as in GlyphView. Call it
// only after setFont has made measure_.
int InputView::widthOf(const std::wstring& text) const {
  if (text.empty()) return 0;
  SIZE size{0, 0};
  GetTextExtentPoint32W(measure_, text.data(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

int InputView::xOf(Position position) const {
  const std::string& line = lines()[static_cast<std::size_t>(position.line)];
  // A column counts bytes of the stored line, so the line is cut first and widened afterwards.
  // Cutting the widened text would go wrong where a character takes more than one byte.
  return widthOf(
      Widen(std::string_view(line).substr(0, static_cast<std::size_t>(position.column))));
}

InputView::Position InputView::atX(int line, int x) const {
  const std::string& bytes = lines()[static_cast<std::size_t>(line)];
  const std::wstring wide = Widen(bytes);
  // Anything at or left of the text's start is column 0, and an empty line has no extents to ask
  // for.
  if (wide.empty() || x <= 0) return {line, 0};
  std::vector<INT> ends(wide.size());
  SIZE size{0, 0};
  // Fills `ends` with the distance from the text's start to the end of each wide character. The 0
  // for the greatest width has no effect, since no count of fitting characters is asked for.
  GetTextExtentExPointW(measure_, wide.data(), static_cast<int>(wide.size()), 0, nullptr,
                        ends.data(), &size);
  // The character boundary nearest to x, never inside a surrogate pair.
  std::size_t index = 0;
  int left = 0;
  while (index < wide.size()) {
    std::size_t next = index + 1;
    // Both halves of a pair are stepped over together, and the right edge is taken from the second
    // one.
    if (IsHighSurrogate(wide[index]) && next < wide.size() && IsLowSurrogate(wide[next])) ++next;
    const int right = ends[next - 1];
    // The nearer edge wins: for a character from 20 to 29 the limit is 20 + 5, so x 24 stays
    // before it and x 25 goes past it.
    if (x < left + (right - left + 1) / 2) break;
    left = right;
    index = next;
  }
  // The index counts wide characters while a column counts bytes, so the text before the index is
  // narrowed again to get its length.
  const auto column = static_cast<int>(Narrow(std::wstring_view(wide).substr(0, index)).size());
  return editor_.valid({line, column});
}

InputView::Position InputView::positionAt(int x, int y) const {
  // A y above the window, as in a captured drag, gives row -1 and so the line before the top one.
  // The division alone would round small negative values to row 0.
  const int row = y < 0 ? -1 : y / rowHeight_;
  // This needs at least one line, as the upper bound of the clamp would otherwise lie below the
  // lower one.
  const int line = std::clamp(top_ + row, 0, lineCount() - 1);
  return atX(line, x - kMargin + left_);
}

// To be called after the editor's cursor or text has changed. It brings the caret into sight,
// repaints the window and moves the system caret.
void InputView::caretMoved() {
  if (!window()) return;
  const Position caret = editor_.cursor();
  const int top = topShowing(caret.line);
  RECT client;
  GetClientRect(window(), &client);
  const int x = xOf(caret);
  // The line may have grown beyond the widest one measured so far. Raising widest_ before
  // updateScrollBars makes the bars take in the caret's place before the view is scrolled to it.
  widest_ = std::max(widest_, x);
  int left = left_;
  // Scrolling goes a third of the width further than needed, so that typing on does not scroll at
  // every character. With a width of 300, a margin of 4, left at 0 and x at 600, left becomes 608
  // - 300 + 100 = 408, and the caret shows at 196. Towards the left the result is held at 0 or
  // more.
  if (x < left)
    left = std::max(0, x - static_cast<int>(client.right) / 3);
  else if (x + 2 * kMargin > left + static_cast<int>(client.right))
    left = x + 2 * kMargin - static_cast<int>(client.right) + static_cast<int>(client.right) / 3;
  updateScrollBars();
  scrollTo(top, left);
  InvalidateRect(window(), nullptr, FALSE);
  // Last, because it reads the top_ and left_ that scrollTo may have changed.
  placeCaret();
}

void InputView::placeCaret() const {
  // Windows keeps one caret for all windows of a thread, so without the focus the call could move
  // the caret of another window.
  if (!window() || GetFocus() != window()) return;
  const Position caret = editor_.cursor();
  SetCaretPos(xOf(caret) + kMargin - left_, (caret.line - top_) * rowHeight_);
}

// --- Drawing ---------------------------------------------------------------

// Only the lines on the screen are drawn.
void InputView::paintRows(HDC dc, int /*width*/, int height, COLORREF ink) {
  const Position from = std::min(editor_.anchor(), editor_.cursor());
  const Position to = std::max(editor_.anchor(), editor_.cursor());
  const COLORREF selectedInk = GetSysColor(COLOR_HIGHLIGHTTEXT);
  HBRUSH selectedGround = GetSysColorBrush(COLOR_HIGHLIGHT);
  // Kept so that the end of the function can tell whether a row drawn here was wider than any
  // measured before.
  const int widestBefore = widest_;
  const int last = std::min(lineCount(), top_ + height / rowHeight_ + 1);
  for (int line = top_; line < last; ++line) {
    const std::string& bytes = lines()[static_cast<std::size_t>(line)];
    const std::wstring wide = Widen(bytes);
    const int rowTop = (line - top_) * rowHeight_;
    const int baseline = rowTop + ascent_;
    // The whole line is drawn from its start, even when that lies left of the window, and GDI
    // clips what is out of sight.
    const int x = kMargin - left_;
    const int lineWidth = widthOf(wide);
    widest_ = std::max(widest_, lineWidth);
    SetTextColor(dc, ink);
    if (!wide.empty())
      ExtTextOutW(dc, x, baseline, 0, nullptr, wide.data(), static_cast<UINT>(wide.size()),
                  nullptr);
    if (editor_.hasSelection() && line >= from.line && line <= to.line) {
      // A selection that goes on past the line's end covers its line
      // break too, as text panes show it.
      const int startX = line == from.line ? xOf(from) : 0;
      const int endX = line == to.line ? xOf(to) : lineWidth + averageWidth_;
      const RECT band{x + startX, rowTop, x + endX, rowTop + rowHeight_};
      // The fill covers the text just drawn, so the line is drawn once more in the selection's
      // ink. Clipping to the band leaves the rest of the line in the ordinary ink.
      FillRect(dc, &band, selectedGround);
      if (!wide.empty()) {
        SetTextColor(dc, selectedInk);
        ExtTextOutW(dc, x, baseline, ETO_CLIPPED, &band, wide.data(),
                    static_cast<UINT>(wide.size()), nullptr);
      }
    }
  }
  // Posted and not done here, so that the scroll bars change only after this painting is over. As
  // widest_ only grows while drawing, repainting the same rows posts nothing further.
  if (widest_ > widestBefore) PostMessageW(window(), kWidened, 0, 0);
}

// --- Input -----------------------------------------------------------------

void InputView::moveByRows(int rows, bool extend) {
  const Position caret = editor_.cursor();
  // The first vertical move of a run notes the caret's x, and later ones reuse it, so short lines
  // on the way do not pull the caret to the left for good.
  if (goalX_ < 0) goalX_ = xOf(caret);
  const int goal = goalX_;
  const int target = caret.line + rows;
  if ((target < 0 && caret.line == 0) || (target >= lineCount() && caret.line == lineCount() - 1)) {
    // Past the first line or the last: to the start or the end, as text
    // panes go.
    editor_.move(rows < 0 ? Move::kTextStart : Move::kTextEnd, extend);
  } else {
    editor_.setCursor(atX(std::clamp(target, 0, lineCount() - 1), goal), extend);
  }
  caretMoved();
  goalX_ = goal;
}

void InputView::onKey(WPARAM key) {
  const bool extend = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const auto move = [&](Move m) {
    editor_.move(m, extend);
    goalX_ = -1;
    caretMoved();
  };
  switch (key) {
    case VK_LEFT: return move(control ? Move::kWordLeft : Move::kLeft);
    case VK_RIGHT: return move(control ? Move::kWordRight : Move::kRight);
    case VK_HOME: return move(control ? Move::kTextStart : Move::kLineStart);
    case VK_END: return move(control ? Move::kTextEnd : Move::kLineEnd);
    case VK_UP: return moveByRows(-1, extend);
    case VK_DOWN: return moveByRows(1, extend);
    case VK_PRIOR:
    case VK_NEXT: {
      // The view goes a page with the caret.
      const int page = key == VK_PRIOR ? -visibleRows() : visibleRows();
      // The view scrolls a page before the caret moves, so caretMoved only has to correct what is
      // still out of sight.
      scrollTo(top_ + page, left_);
      return moveByRows(page, extend);
    }
    case VK_BACK:
      editor_.deleteBackward(control);
      goalX_ = -1;
      return caretMoved();
    case VK_DELETE:
      // Shift+Delete cuts, and with nothing selected it does nothing, as cut() returns early.
      // Plain Delete then removes text after the caret.
      if (extend && !control) return cut();
      editor_.deleteForward(control);
      goalX_ = -1;
      return caretMoved();
    case VK_INSERT:
      if (control && !extend) return copy();
      if (extend && !control) return paste();
      return;
    case 'A':
      // The view stays where it is, so caretMoved is not used; the caret still has to be placed,
      // since selecting moves the cursor. The control character that Ctrl+A also sends is dropped
      // by onChar.
      if (control) {
        editor_.selectAll();
        goalX_ = -1;
        InvalidateRect(window(), nullptr, FALSE);
        placeCaret();
      }
      return;
    default: return;
  }
}

// Characters as the keyboard or an input method makes them: Enter breaks
// the line, other control characters are keys handled above (or the
// parent's, as Tab), and a character beyond the first plane comes in two
// halves.
void InputView::onChar(wchar_t c) {
  if (IsHighSurrogate(c)) {
    highSurrogate_ = c;
    return;
  }
  // The held half is cleared whatever follows, so one that is not completed by the next character
  // is dropped and cannot join a later one.
  const wchar_t high = std::exchange(highSurrogate_, 0);
  if (IsLowSurrogate(c)) {
    // Both halves go to the editor in one insert, as D83D and DE00 for U+1F600, because neither
    // can be narrowed to a character by itself. A low half with none before it is ignored.
    if (high) typed(std::wstring{high, c});
    return;
  }
  if (c == L'\r' || c == L'\n') return typed(L"\n");
  // Backspace arrives here as 0x08, and with Ctrl as 0x7F, after onKey has already done the
  // deletion. Letting them through would insert them as text.
  if (c < 0x20 || c == 0x7F) return;
  typed(std::wstring(1, c));
}

void InputView::typed(const std::wstring& text) {
  editor_.insert(Narrow(text));
  goalX_ = -1;
  caretMoved();
}

// The edit commands at hand, as an edit box has them.
void InputView::showMenu(LPARAM point) {
  const Position caret = editor_.cursor();
  const POINT at = menuPoint(point, caret.line, xOf(caret));
  const UINT selection = editor_.hasSelection() ? MF_ENABLED : MF_GRAYED;
  // The clipboard is only asked for the format and is not opened.
  const bool pastable = IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING | (editor_.canUndo() ? MF_ENABLED : MF_GRAYED), kMenuUndo,
              L"&Undo\tCtrl+Z");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | selection, kMenuCut, L"Cu&t\tCtrl+X");
  AppendMenuW(menu, MF_STRING | selection, kMenuCopy, L"&Copy\tCtrl+C");
  AppendMenuW(menu, MF_STRING | (pastable ? MF_ENABLED : MF_GRAYED), kMenuPaste, L"&Paste\tCtrl+V");
  AppendMenuW(menu, MF_STRING | selection, kMenuDelete, L"&Delete\tDel");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kMenuSelectAll, L"Select &All\tCtrl+A");
  switch (chooseFrom(menu, at)) {
    case kMenuUndo: undo(); break;
    case kMenuCut: cut(); break;
    case kMenuCopy: copy(); break;
    case kMenuPaste: paste(); break;
    case kMenuDelete:
      // The entry is greyed without a selection, so this deletes the selected text and not a
      // single character.
      editor_.deleteForward();
      caretMoved();
      break;
    case kMenuSelectAll:
      editor_.selectAll();
      InvalidateRect(window(), nullptr, FALSE);
      placeCaret();
      break;
    default: break;
  }
}

// --- Messages --------------------------------------------------------------

void InputView::focusChanged(bool gained) {
  if (gained) {
    // The caret is created when the focus comes and destroyed when it goes, as it is shared
    // between windows. It is placed before it is shown, so it does not appear at an old position.
    CreateCaret(window(), nullptr, 1, rowHeight_);
    placeCaret();
    ShowCaret(window());
  } else {
    DestroyCaret();
  }
}

LRESULT InputView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kWidened: updateScrollBars(); return 0;
    // The text is built to be counted, because widening and the CR LF pairs make its length differ
    // from the number of bytes stored.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(shownText().size());
    // Asking for all keys keeps Enter in the view, where it breaks the line, and away from a
    // dialog's default button.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
    case WM_KEYDOWN: onKey(wParam); return 0;
    case WM_CHAR: onChar(static_cast<wchar_t>(wParam)); return 0;
    case WM_LBUTTONDOWN:
      // The focus comes first: it creates the caret that caretMoved places below.
      SetFocus(window());
      SetCapture(window());
      dragging_ = true;
      goalX_ = -1;
      editor_.setCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)),
                        (wParam & MK_SHIFT) != 0);
      caretMoved();
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) {
        // The anchor set by the button press is kept, so the selection stretches from there to the
        // pointer.
        editor_.setCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), true);
        caretMoved();
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      editor_.selectWord(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      goalX_ = -1;
      caretMoved();
      return 0;
    default: return RowView::handle(message, wParam, lParam);
  }
}

}  // namespace lumic::translator::win32
