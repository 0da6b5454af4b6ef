// SPDX-License-Identifier: MIT
#include "translator/win32/glyph_view.h"

#include <windowsx.h>

#include <algorithm>

#include "text/cp1252.h"
#include "unicode/unicode_tengwar.h"
#include "win32/clipboard.h"
#include "win32/wide_text.h"

namespace lumic::translator::win32 {

using lumic::win32::WithCrLf;

namespace {

// The context menu's commands.
constexpr UINT kMenuCopy = 1;
constexpr UINT kMenuCopyUnicode = 2;
constexpr UINT kMenuSelectAll = 3;

// The cast to unsigned char matters where char is signed: byte 0x80 would otherwise turn into a
// negative number before the look-up. In Windows-1252 that byte is the euro sign, U+20AC, and
// every character of that code page fits in one wchar_t, so a byte and a shown character always
// pair up.
wchar_t Shown(char byte) {
  return static_cast<wchar_t>(text::Win1252ToUnicode(static_cast<unsigned char>(byte)));
}

}  // namespace

GlyphView::GlyphView(const std::vector<std::string>& lines)
    : RowView(WM_CTLCOLORSTATIC), lines_(lines) {}

HWND GlyphView::create(HWND parent, int id, DWORD extendedStyle) {
  if (createWindow(kClassName, parent, id, extendedStyle)) {
    // advance_ starts as all zeros and is filled by setFont, so the default font is set here at
    // once. Until then every line would measure as 0 pixels wide.
    setFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    updateScrollBars();
  }
  return window();
}

// --- The lines -------------------------------------------------------------

void GlyphView::linesReset() {
  anchor_ = cursor_ = {};
  // A goalX_ of -1 means that no run of Up and Down keys is under way, so the next one starts from
  // the caret's own place.
  goalX_ = -1;
  widest_ = 0;
  // Measuring every line anew lets widest_ shrink here, as it does in setFont. linesReplaced only
  // lets it grow.
  for (int line = 0; line < lineCount(); ++line) widest_ = std::max(widest_, widthOf(line));
  updateScrollBars();
  InvalidateRect(window(), nullptr, FALSE);
}

// Call this after lines_ has changed: it measures the new lines in place, and valid() clamps
// against the new line count. Only the added lines are measured, so the cost follows the size of
// the change and not that of the text.
void GlyphView::linesReplaced(int first, int removed, int added) {
  for (int line = first; line < first + added && line < lineCount(); ++line)
    widest_ = std::max(widest_, widthOf(line));
  // A position after the change moves with its line; one inside it goes to
  // the start of the first new line.
  const auto moved = [&](Position p) {
    if (p.line >= first + removed) {
      p.line += added - removed;
    } else if (p.line >= first) {
      p = {first, 0};
    }
    // When lines at the end are removed and none added, `first` can equal the new line count. The
    // clamp then puts the position on the last line that is left.
    return valid(p);
  };
  anchor_ = moved(anchor_);
  cursor_ = moved(cursor_);
  goalX_ = -1;
  updateScrollBars();
  InvalidateRect(window(), nullptr, FALSE);
}

int GlyphView::lineLength(int line) const {
  if (line < 0 || line >= lineCount()) return 0;
  return static_cast<int>(lines_[static_cast<std::size_t>(line)].size());
}

// Adds up the same table of widths that paintRows hands to the drawing call, so the measured and
// the drawn width agree. The line must exist; it is not checked here.
int GlyphView::widthOf(int line) const {
  int width = 0;
  for (const char byte : lines_[static_cast<std::size_t>(line)])
    width += advance_[static_cast<unsigned char>(byte)];
  return width;
}

std::wstring GlyphView::shownText() const {
  std::size_t size = 0;
  // Counts a line break for each line, one more than is written, so the string never has to grow
  // while it is filled.
  for (const std::string& line : lines_) size += line.size() + 2;
  std::wstring text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += L"\r\n";
    for (const char byte : lines_[i]) text += Shown(byte);
  }
  return text;
}

// --- Selection -------------------------------------------------------------

std::string GlyphView::selectedGlyphs() const {
  if (!hasSelection()) return {};
  // The anchor stays where the selection began and may lie after the cursor, as in a drag upwards,
  // so the two are put in order first.
  return text::TextBetween(lines_, std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

GlyphView::Position GlyphView::valid(Position p) const {
  p.line = std::clamp(p.line, 0, std::max(0, lineCount() - 1));
  p.column = std::clamp(p.column, 0, lineLength(p.line));
  return p;
}

void GlyphView::select(Position anchor, Position cursor) {
  anchor_ = valid(anchor);
  cursor_ = valid(cursor);
  goalX_ = -1;
  ensureVisible(cursor_);
  InvalidateRect(window(), nullptr, FALSE);
}

// The view stays where it is, as text panes do.
void GlyphView::selectAll() {
  const int last = std::max(0, lineCount() - 1);
  anchor_ = {0, 0};
  cursor_ = {last, lineLength(last)};
  goalX_ = -1;
  InvalidateRect(window(), nullptr, FALSE);
}

void GlyphView::copy() const {
  if (!hasSelection()) return;
  std::wstring text;
  // selectedGlyphs joins lines with '\n', which is a separator and not a glyph, so it passes
  // through without the look-up.
  for (const char byte : selectedGlyphs()) text += byte == '\n' ? L'\n' : Shown(byte);
  lumic::win32::PutTextOnClipboard(window(), WithCrLf(text));
}

void GlyphView::copyUnicode() const {
  if (!hasSelection()) return;
  lumic::win32::PutTextOnClipboard(
      window(), WithCrLf(lumic::win32::Widen(unicode::GlyphTextToUnicode(selectedGlyphs()))));
}

// Without keepAnchor the anchor follows the cursor and the selection collapses. goalX_ is left
// alone, so a caller that ends a run of Up and Down keys must reset it itself.
void GlyphView::moveCursor(Position to, bool keepAnchor) {
  cursor_ = valid(to);
  if (!keepAnchor) anchor_ = cursor_;
  ensureVisible(cursor_);
  InvalidateRect(window(), nullptr, FALSE);
}

void GlyphView::selectWordAt(Position at) {
  if (lineCount() == 0) return;
  const text::ByteRange word =
      text::WordAround(lines_[static_cast<std::size_t>(at.line)], at.column);
  select({at.line, word.start}, {at.line, word.end});
}

// --- Geometry --------------------------------------------------------------

void GlyphView::setFont(HFONT font) {
  HDC dc = GetDC(window());
  // The DC's own font is noted before takeFont uses the DC and selected again before the release,
  // so the view's font is not left in it.
  HGDIOBJ old = GetCurrentObject(dc, OBJ_FONT);
  takeFont(font, dc);
  // Each byte is measured alone, so a line's width is a plain sum and any column can be placed
  // without asking GDI again.
  for (int byte = 0; byte < 256; ++byte) {
    const wchar_t c = Shown(static_cast<char>(byte));
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, &c, 1, &size);
    advance_[static_cast<std::size_t>(byte)] = static_cast<int>(size.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(window(), dc);
  // A new font changes every width, so the old maximum says nothing and all lines are summed again
  // from the new table.
  widest_ = 0;
  for (int line = 0; line < lineCount(); ++line) widest_ = std::max(widest_, widthOf(line));
  updateScrollBars();
  InvalidateRect(window(), nullptr, FALSE);
}

// The result counts neither the margin nor the scroll offset; callers add kMargin and take off
// left_ where they need a place in the window. The line must exist, and the column may equal its
// length.
int GlyphView::xOf(Position position) const {
  const std::string& bytes = lines_[static_cast<std::size_t>(position.line)];
  int x = 0;
  for (int i = 0; i < position.column; ++i)
    x += advance_[static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])];
  return x;
}

GlyphView::Position GlyphView::positionAt(int x, int y) const {
  if (lineCount() == 0) return {};
  // While the mouse is captured, y can be negative. Plain division would round -5 / 16 to 0, the
  // top row; -1 picks the line above it instead, so a drag over the upper edge goes on to earlier
  // lines.
  const int row = y < 0 ? -1 : y / rowHeight_;
  const int line = std::clamp(top_ + row, 0, lineCount() - 1);
  const std::string& bytes = lines_[static_cast<std::size_t>(line)];
  // The column whose left edge is nearest to the point.
  int at = x - kMargin + left_;
  int column = 0;
  for (const char byte : bytes) {
    const int advance = advance_[static_cast<unsigned char>(byte)];
    // The nearer edge wins. For a byte 9 pixels wide the limit is 9 - 4 = 5, so offsets 0 to 4
    // stay before it and 5 or more go past it. A point beyond the text ends at the line's length.
    if (at < advance - advance / 2) break;
    at -= advance;
    ++column;
  }
  return {line, column};
}

void GlyphView::ensureVisible(Position position) {
  const int top = topShowing(position.line);
  RECT client;
  GetClientRect(window(), &client);
  // x includes the margin but not the scroll offset. With a margin of 4, a client width of 300 and
  // a text offset of 500, x is 504 and left becomes 504 + 4 - 300 = 208. The caret is then drawn
  // at 296, one margin from the right edge.
  const int x = lineCount() > 0 ? xOf(position) + kMargin : kMargin;
  int left = left_;
  if (x - kMargin < left)
    left = x - kMargin;
  else if (x + kMargin > left + static_cast<int>(client.right))
    left = x + kMargin - static_cast<int>(client.right);
  scrollTo(top, left);
}

// --- Drawing ---------------------------------------------------------------

// Only the rows on the screen are drawn, each from its first byte that is
// in sight to its last.
void GlyphView::paintRows(HDC dc, int width, int height, COLORREF ink) {
  const bool focused = GetFocus() == window();
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  const COLORREF selectedInk = GetSysColor(COLOR_HIGHLIGHTTEXT);
  // This brush belongs to the system and must not be deleted, unlike the caret's brush below.
  HBRUSH selectedGround = GetSysColorBrush(COLOR_HIGHLIGHT);
  // Both buffers live outside the loop, so their memory is reused from row to row.
  std::wstring run;
  std::vector<INT> advances;
  // The extra row covers one that is cut off at the bottom: a height of 100 with rows of 16 gives
  // 6 whole rows and a seventh in part.
  const int last = std::min(lineCount(), top_ + height / rowHeight_ + 1);
  for (int line = top_; line < last; ++line) {
    const std::string& bytes = lines_[static_cast<std::size_t>(line)];
    const int rowTop = (line - top_) * rowHeight_;
    const int baseline = rowTop + ascent_;
    // Equal start and end mean that nothing on this row is selected.
    int start = 0;
    int end = 0;
    if (hasSelection() && line >= from.line && line <= to.line) {
      start = line == from.line ? from.column : 0;
      // A selection that goes on past the line's end covers its line break
      // too, as text panes show it.
      end = line == to.line ? to.column : lineLength(line) + 1;
    }
    // The bytes in sight: from the first that ends right of the left edge
    // to the last that starts left of the right edge.
    int x = kMargin - left_;
    std::size_t first = 0;
    while (first < bytes.size() && x + advance_[static_cast<unsigned char>(bytes[first])] <= 0)
      x += advance_[static_cast<unsigned char>(bytes[first++])];
    // This can be negative, when the left edge of the view cuts through the first byte drawn.
    const int firstX = x;
    run.clear();
    advances.clear();
    std::size_t stop = first;
    int startX = -1;
    int endX = -1;
    for (; stop <= bytes.size(); ++stop) {
      if (static_cast<int>(stop) == start) startX = x;
      if (static_cast<int>(stop) == end) endX = x;
      if (stop == bytes.size() || x >= width) break;
      const int advance = advance_[static_cast<unsigned char>(bytes[stop])];
      run += Shown(bytes[stop]);
      advances.push_back(advance);
      x += advance;
    }
    if (end > start) {
      // Ends of the selection out of sight lie at the view's edges; past
      // the line's end, a space's room after it.
      const bool cut = stop < bytes.size();
      if (startX < 0) startX = start < static_cast<int>(first) ? 0 : width;
      if (endX < 0)
        endX = end < static_cast<int>(first)
                   ? 0
                   : (end > lineLength(line) && !cut ? x + averageWidth_ : width);
      const RECT band{startX, rowTop, endX, rowTop + rowHeight_};
      FillRect(dc, &band, selectedGround);
    }
    if (!run.empty()) {
      SetTextColor(dc, ink);
      ExtTextOutW(dc, firstX, baseline, 0, nullptr, run.c_str(), static_cast<UINT>(run.size()),
                  advances.data());
      if (end > start) {
        // The selected part again in the selection's ink, clipped to it.
        const RECT band{startX, rowTop, endX, rowTop + rowHeight_};
        SetTextColor(dc, selectedInk);
        ExtTextOutW(dc, firstX, baseline, ETO_CLIPPED, &band, run.c_str(),
                    static_cast<UINT>(run.size()), advances.data());
      }
    }
    // The caret is painted as part of its row and is no system caret, so whatever moves it or
    // changes the focus has to invalidate the window.
    if (focused && line == cursor_.line) {
      const int caretX = xOf(cursor_) + kMargin - left_;
      const RECT caret{caretX, rowTop, caretX + 1, rowTop + rowHeight_};
      HBRUSH caretBrush = CreateSolidBrush(ink);
      FillRect(dc, &caret, caretBrush);
      DeleteObject(caretBrush);
    }
  }
  // With no lines the loop above draws nothing, so the caret gets the first row here.
  if (focused && lineCount() == 0) {
    const RECT caret{kMargin, 0, kMargin + 1, rowHeight_};
    HBRUSH caretBrush = CreateSolidBrush(ink);
    FillRect(dc, &caret, caretBrush);
    DeleteObject(caretBrush);
  }
}

// --- Input -----------------------------------------------------------------

void GlyphView::onKey(WPARAM key) {
  const bool extend = GetKeyState(VK_SHIFT) < 0;
  const bool whole = GetKeyState(VK_CONTROL) < 0;
  // Letter keys arrive as upper-case codes whatever the state of Shift, so one comparison serves
  // both Ctrl+C and Ctrl+Shift+C.
  if (whole && key == 'A') {
    selectAll();
    return;
  }
  if (whole && key == 'C') {
    if (extend)
      copyUnicode();
    else
      copy();
    return;
  }
  const int last = std::max(0, lineCount() - 1);
  Position to = cursor_;
  // Up and Down keep the caret at the same place across the screen while
  // they go on, as far as each line reaches.
  int goalX = -1;
  const auto lineAtGoal = [&](int line) {
    goalX = goalX_ >= 0 ? goalX_ : xOf(cursor_);
    Position p{line, 0};
    int x = 0;
    const std::string& bytes = lines_[static_cast<std::size_t>(line)];
    while (p.column < static_cast<int>(bytes.size())) {
      const int advance =
          advance_[static_cast<unsigned char>(bytes[static_cast<std::size_t>(p.column)])];
      if (goalX - x < advance - advance / 2) break;
      x += advance;
      ++p.column;
    }
    return p;
  };
  switch (key) {
    case VK_LEFT:
      // At the very start `to` stays as it was, yet moveCursor still runs below, so Left without
      // Shift drops a selection even there.
      if (to.column > 0)
        --to.column;
      else if (to.line > 0)
        to = {to.line - 1, lineLength(to.line - 1)};
      break;
    case VK_RIGHT:
      if (to.column < lineLength(to.line))
        ++to.column;
      else if (to.line < last)
        to = {to.line + 1, 0};
      break;
    case VK_UP:
      if (lineCount() > 0) to = lineAtGoal(std::max(0, to.line - 1));
      break;
    case VK_DOWN:
      if (lineCount() > 0) to = lineAtGoal(std::min(last, to.line + 1));
      break;
    case VK_PRIOR:
      if (lineCount() > 0) {
        to = lineAtGoal(std::max(0, to.line - visibleRows()));
        // The view is moved a page first; moveCursor then scrolls again only as far as the caret
        // still needs it.
        scrollTo(top_ - visibleRows(), left_);
      }
      break;
    case VK_NEXT:
      if (lineCount() > 0) {
        to = lineAtGoal(std::min(last, to.line + visibleRows()));
        scrollTo(top_ + visibleRows(), left_);
      }
      break;
    case VK_HOME: to = whole ? Position{0, 0} : Position{to.line, 0}; break;
    case VK_END:
      to = whole ? Position{last, lineLength(last)} : Position{to.line, lineLength(to.line)};
      break;
    // Other keys leave before moveCursor. Otherwise pressing Shift or Ctrl alone could disturb the
    // selection or the goal.
    default: return;
  }
  moveCursor(to, extend);
  // Only lineAtGoal sets the local value, so any other movement key stores -1 here and ends the
  // run.
  goalX_ = goalX;
}

void GlyphView::showMenu(LPARAM point) {
  const bool empty = lineCount() == 0;
  // xOf would index a line that does not exist when the text is empty.
  const POINT at = menuPoint(point, empty ? top_ : cursor_.line, empty ? 0 : xOf(cursor_));
  HMENU menu = CreatePopupMenu();
  const UINT selection = hasSelection() ? MF_ENABLED : MF_GRAYED;
  AppendMenuW(menu, MF_STRING | selection, kMenuCopy, L"&Copy\tCtrl+C");
  AppendMenuW(menu, MF_STRING | selection, kMenuCopyUnicode, L"Copy U&nicode\tCtrl+Shift+C");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | (lineCount() > 0 ? MF_ENABLED : MF_GRAYED), kMenuSelectAll,
              L"Select &All\tCtrl+A");
  switch (chooseFrom(menu, at)) {
    case kMenuCopy: copy(); break;
    case kMenuCopyUnicode: copyUnicode(); break;
    case kMenuSelectAll: selectAll(); break;
    default: break;
  }
}

// --- Messages --------------------------------------------------------------

void GlyphView::focusChanged(bool) { InvalidateRect(window(), nullptr, FALSE); }

LRESULT GlyphView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETTEXTLENGTH: {
      // A character a byte, two between lines.
      std::size_t length = lines_.empty() ? 0 : 2 * (lines_.size() - 1);
      for (const std::string& line : lines_) length += line.size();
      return static_cast<LRESULT>(length);
    }
    // A dialog would otherwise take the arrow keys to move between its controls. Tab is not asked
    // for, so it still leaves the view.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN: onKey(wParam); return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window());
      // With the capture, mouse moves keep arriving when the pointer leaves the window. Their
      // coordinates may then be negative, which the GET_X_LPARAM and GET_Y_LPARAM macros preserve.
      SetCapture(window());
      dragging_ = true;
      goalX_ = -1;
      moveCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), (wParam & MK_SHIFT) != 0);
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) moveCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), true);
      return 0;
    case WM_LBUTTONDBLCLK:
      selectWordAt(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    default: return RowView::handle(message, wParam, lParam);
  }
}

}  // namespace lumic::translator::win32
