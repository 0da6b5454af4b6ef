// SPDX-License-Identifier: MIT
#include "translator/win32/glyph_view.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "text/cp1252.h"
#include "unicode/unicode_tengwar.h"
#include "win32/clipboard.h"
#include "win32/wide_text.h"

namespace lumic::translator::win32 {

namespace {

// The room left of the text and right of the widest line, in pixels.
constexpr int kMargin = 4;
// The context menu's commands.
constexpr UINT kMenuCopy = 1;
constexpr UINT kMenuCopyUnicode = 2;
constexpr UINT kMenuSelectAll = 3;

bool IsWordByte(char c) { return c != ' ' && c != '\t'; }

wchar_t Shown(char byte) {
  return static_cast<wchar_t>(text::Win1252ToUnicode(static_cast<unsigned char>(byte)));
}

// '\n' between lines made CR LF, for the clipboard.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size() + text.size() / 16);
  for (const wchar_t c : text) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

}  // namespace

GlyphView::GlyphView(const std::vector<std::string>& lines) : lines_(lines) {}

GlyphView::~GlyphView() {
  if (window_) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

HWND GlyphView::create(HWND parent, int id, DWORD extendedStyle) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  static const bool registered = [instance] {
    WNDCLASSEXW viewClass{};
    viewClass.cbSize = sizeof viewClass;
    viewClass.style = CS_DBLCLKS;
    viewClass.lpfnWndProc = Proc;
    viewClass.hInstance = instance;
    viewClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    viewClass.lpszClassName = kClassName;
    return RegisterClassExW(&viewClass) != 0;
  }();
  if (!registered) return nullptr;
  CreateWindowExW(extendedStyle, kClassName, L"",
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
  if (window_) {
    setFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    updateScrollBars();
  }
  return window_;
}

// --- The lines -------------------------------------------------------------

void GlyphView::linesReset() {
  anchor_ = cursor_ = {};
  goalX_ = -1;
  widest_ = 0;
  for (int line = 0; line < lineCount(); ++line) widest_ = std::max(widest_, widthOf(line));
  updateScrollBars();
  InvalidateRect(window_, nullptr, FALSE);
}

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
    return valid(p);
  };
  anchor_ = moved(anchor_);
  cursor_ = moved(cursor_);
  goalX_ = -1;
  updateScrollBars();
  InvalidateRect(window_, nullptr, FALSE);
}

int GlyphView::lineLength(int line) const {
  if (line < 0 || line >= lineCount()) return 0;
  return static_cast<int>(lines_[static_cast<std::size_t>(line)].size());
}

int GlyphView::widthOf(int line) const {
  int width = 0;
  for (const char byte : lines_[static_cast<std::size_t>(line)])
    width += advance_[static_cast<unsigned char>(byte)];
  return width;
}

std::wstring GlyphView::shownText() const {
  std::size_t size = 0;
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
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  std::string text;
  for (int line = from.line; line <= to.line && line < lineCount(); ++line) {
    const std::string& bytes = lines_[static_cast<std::size_t>(line)];
    const std::size_t start = line == from.line ? static_cast<std::size_t>(from.column) : 0;
    const std::size_t end = line == to.line ? static_cast<std::size_t>(to.column) : bytes.size();
    if (line > from.line) text += '\n';
    if (start < end) text.append(bytes, start, end - start);
  }
  return text;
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
  InvalidateRect(window_, nullptr, FALSE);
}

// The view stays where it is, as text panes do.
void GlyphView::selectAll() {
  const int last = std::max(0, lineCount() - 1);
  anchor_ = {0, 0};
  cursor_ = {last, lineLength(last)};
  goalX_ = -1;
  InvalidateRect(window_, nullptr, FALSE);
}

void GlyphView::copy() const {
  if (!hasSelection()) return;
  std::wstring text;
  for (const char byte : selectedGlyphs()) text += byte == '\n' ? L'\n' : Shown(byte);
  lumic::win32::PutTextOnClipboard(window_, WithCrLf(text));
}

void GlyphView::copyUnicode() const {
  if (!hasSelection()) return;
  lumic::win32::PutTextOnClipboard(
      window_, WithCrLf(lumic::win32::Widen(unicode::GlyphTextToUnicode(selectedGlyphs()))));
}

void GlyphView::moveCursor(Position to, bool keepAnchor) {
  cursor_ = valid(to);
  if (!keepAnchor) anchor_ = cursor_;
  ensureVisible(cursor_);
  InvalidateRect(window_, nullptr, FALSE);
}

void GlyphView::selectWordAt(Position at) {
  if (lineCount() == 0) return;
  const std::string& bytes = lines_[static_cast<std::size_t>(at.line)];
  int start = at.column;
  int end = at.column;
  while (start > 0 && IsWordByte(bytes[static_cast<std::size_t>(start - 1)])) --start;
  while (end < static_cast<int>(bytes.size()) && IsWordByte(bytes[static_cast<std::size_t>(end)]))
    ++end;
  select({at.line, start}, {at.line, end});
}

// --- Geometry --------------------------------------------------------------

void GlyphView::setFont(HFONT font) {
  font_ = font;
  HDC dc = GetDC(window_);
  HGDIOBJ old = SelectObject(dc, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  rowHeight_ = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
  ascent_ = static_cast<int>(metrics.tmAscent);
  spaceWidth_ = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
  for (int byte = 0; byte < 256; ++byte) {
    const wchar_t c = Shown(static_cast<char>(byte));
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, &c, 1, &size);
    advance_[static_cast<std::size_t>(byte)] = static_cast<int>(size.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(window_, dc);
  widest_ = 0;
  for (int line = 0; line < lineCount(); ++line) widest_ = std::max(widest_, widthOf(line));
  updateScrollBars();
  InvalidateRect(window_, nullptr, FALSE);
}

int GlyphView::visibleRows() const {
  RECT client;
  GetClientRect(window_, &client);
  return std::max(1, static_cast<int>(client.bottom) / rowHeight_);
}

int GlyphView::xOf(Position position) const {
  const std::string& bytes = lines_[static_cast<std::size_t>(position.line)];
  int x = 0;
  for (int i = 0; i < position.column; ++i)
    x += advance_[static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])];
  return x;
}

GlyphView::Position GlyphView::positionAt(int x, int y) const {
  if (lineCount() == 0) return {};
  const int row = y < 0 ? -1 : y / rowHeight_;
  const int line = std::clamp(top_ + row, 0, lineCount() - 1);
  const std::string& bytes = lines_[static_cast<std::size_t>(line)];
  // The column whose left edge is nearest to the point.
  int at = x - kMargin + left_;
  int column = 0;
  for (const char byte : bytes) {
    const int advance = advance_[static_cast<unsigned char>(byte)];
    if (at < advance - advance / 2) break;
    at -= advance;
    ++column;
  }
  return {line, column};
}

void GlyphView::updateScrollBars() {
  if (!window_ || updatingBars_) return;
  updatingBars_ = true;
  // A scroll bar shown or hidden changes the room for the other: again
  // until the client area stays as it is.
  for (int round = 0; round < 3; ++round) {
    RECT before;
    GetClientRect(window_, &before);
    const int rows = std::max(1, static_cast<int>(before.bottom) / rowHeight_);
    const int width = static_cast<int>(before.right);
    top_ = std::clamp(top_, 0, std::max(0, lineCount() - rows));
    left_ = std::clamp(left_, 0, std::max(0, widest_ + 2 * kMargin - width));
    SCROLLINFO vertical{};
    vertical.cbSize = sizeof vertical;
    vertical.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    vertical.nMax = std::max(0, lineCount() - 1);
    vertical.nPage = static_cast<UINT>(rows);
    vertical.nPos = top_;
    SetScrollInfo(window_, SB_VERT, &vertical, TRUE);
    SCROLLINFO horizontal{};
    horizontal.cbSize = sizeof horizontal;
    horizontal.fMask = SIF_ALL;
    horizontal.nMax = widest_ + 2 * kMargin - 1;
    horizontal.nPage = static_cast<UINT>(std::max(1, width));
    horizontal.nPos = left_;
    SetScrollInfo(window_, SB_HORZ, &horizontal, TRUE);
    RECT after;
    GetClientRect(window_, &after);
    if (EqualRect(&before, &after)) break;
  }
  updatingBars_ = false;
}

void GlyphView::scrollTo(int top, int left) {
  RECT client;
  GetClientRect(window_, &client);
  top = std::clamp(top, 0, std::max(0, lineCount() - visibleRows()));
  left = std::clamp(left, 0, std::max(0, widest_ + 2 * kMargin - static_cast<int>(client.right)));
  if (top == top_ && left == left_) return;
  top_ = top;
  left_ = left;
  SetScrollPos(window_, SB_VERT, top_, TRUE);
  SetScrollPos(window_, SB_HORZ, left_, TRUE);
  InvalidateRect(window_, nullptr, FALSE);
}

void GlyphView::ensureVisible(Position position) {
  int top = top_;
  if (position.line < top)
    top = position.line;
  else if (position.line >= top + visibleRows())
    top = position.line - visibleRows() + 1;
  RECT client;
  GetClientRect(window_, &client);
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
// in sight to its last, into a bitmap that is then put on the screen at
// once.
void GlyphView::paint() {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(window_, &ps);
  RECT client;
  GetClientRect(window_, &client);
  const int width = std::max(1, static_cast<int>(client.right));
  const int height = std::max(1, static_cast<int>(client.bottom));
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font_);

  // The colours as the parent gives them to a read-only edit box.
  auto ground = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window_), WM_CTLCOLORSTATIC,
                                                      reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(window_)));
  if (!ground) ground = GetSysColorBrush(COLOR_WINDOW);
  const COLORREF ink = GetTextColor(dc);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, ground);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);

  const bool focused = GetFocus() == window_;
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  const COLORREF selectedInk = GetSysColor(COLOR_HIGHLIGHTTEXT);
  HBRUSH selectedGround = GetSysColorBrush(COLOR_HIGHLIGHT);
  std::wstring run;
  std::vector<INT> advances;
  const int last = std::min(lineCount(), top_ + height / rowHeight_ + 1);
  for (int line = top_; line < last; ++line) {
    const std::string& bytes = lines_[static_cast<std::size_t>(line)];
    const int rowTop = (line - top_) * rowHeight_;
    const int baseline = rowTop + ascent_;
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
                   : (end > lineLength(line) && !cut ? x + spaceWidth_ : width);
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
    if (focused && line == cursor_.line) {
      const int caretX = xOf(cursor_) + kMargin - left_;
      const RECT caret{caretX, rowTop, caretX + 1, rowTop + rowHeight_};
      HBRUSH caretBrush = CreateSolidBrush(ink);
      FillRect(dc, &caret, caretBrush);
      DeleteObject(caretBrush);
    }
  }
  if (focused && lineCount() == 0) {
    const RECT caret{kMargin, 0, kMargin + 1, rowHeight_};
    HBRUSH caretBrush = CreateSolidBrush(ink);
    FillRect(dc, &caret, caretBrush);
    DeleteObject(caretBrush);
  }

  BitBlt(screen, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window_, &ps);
}

// --- Input -----------------------------------------------------------------

void GlyphView::onKey(WPARAM key) {
  const bool extend = GetKeyState(VK_SHIFT) < 0;
  const bool whole = GetKeyState(VK_CONTROL) < 0;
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
    default: return;
  }
  moveCursor(to, extend);
  goalX_ = goalX;
}

void GlyphView::onScroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  const bool vertical = bar == SB_VERT;
  const int line = vertical ? 1 : spaceWidth_ * 2;
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= std::max(1, page); break;
    case SB_PAGEDOWN: position += std::max(1, page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  if (vertical)
    scrollTo(position, left_);
  else
    scrollTo(top_, position);
}

void GlyphView::showMenu(LPARAM point) {
  POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  if (point == -1) {
    // From the keyboard: below the caret.
    at = {kMargin, rowHeight_};
    if (lineCount() > 0)
      at = {xOf(cursor_) + kMargin - left_, (cursor_.line - top_ + 1) * rowHeight_};
    ClientToScreen(window_, &at);
  }
  HMENU menu = CreatePopupMenu();
  const UINT selection = hasSelection() ? MF_ENABLED : MF_GRAYED;
  AppendMenuW(menu, MF_STRING | selection, kMenuCopy, L"&Copy\tCtrl+C");
  AppendMenuW(menu, MF_STRING | selection, kMenuCopyUnicode, L"Copy U&nicode\tCtrl+Shift+C");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | (lineCount() > 0 ? MF_ENABLED : MF_GRAYED), kMenuSelectAll,
              L"Select &All\tCtrl+A");
  const auto chosen = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window_, nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kMenuCopy: copy(); break;
    case kMenuCopyUnicode: copyUnicode(); break;
    case kMenuSelectAll: selectAll(); break;
    default: break;
  }
}

void GlyphView::notifyParent(WORD code) const {
  SendMessageW(GetParent(window_), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window_)), code),
               reinterpret_cast<LPARAM>(window_));
}

// --- Messages --------------------------------------------------------------

LRESULT CALLBACK GlyphView::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* view = static_cast<GlyphView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    view->window_ = window;
  }
  auto* view = reinterpret_cast<GlyphView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!view) return DefWindowProcW(window, message, wParam, lParam);
  return view->handle(message, wParam, lParam);
}

LRESULT GlyphView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;  // the rows are drawn over the whole view
    case WM_SIZE:
      // The rows may move when the view grows at the end of its lines.
      updateScrollBars();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_SETFONT: setFont(reinterpret_cast<HFONT>(wParam)); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_GETTEXTLENGTH: {
      // A character a byte, two between lines.
      std::size_t length = lines_.empty() ? 0 : 2 * (lines_.size() - 1);
      for (const std::string& line : lines_) length += line.size();
      return static_cast<LRESULT>(length);
    }
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      const std::wstring text = shownText();
      const std::size_t count = std::min<std::size_t>(text.size(), wParam - 1);
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      std::copy_n(text.begin(), count, out);
      out[count] = L'\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      InvalidateRect(window_, nullptr, FALSE);
      notifyParent(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(window_, nullptr, FALSE);
      notifyParent(EN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN: onKey(wParam); return 0;
    case WM_VSCROLL: onScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: onScroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: {
      UINT lines = 3;
      SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
      wheelRest_ += GET_WHEEL_DELTA_WPARAM(wParam);
      const int notches = wheelRest_ / WHEEL_DELTA;
      wheelRest_ -= notches * WHEEL_DELTA;
      if (lines == WHEEL_PAGESCROLL)
        scrollTo(top_ - notches * visibleRows(), left_);
      else
        scrollTo(top_ - notches * static_cast<int>(lines), left_);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(window_);
      SetCapture(window_);
      dragging_ = true;
      goalX_ = -1;
      moveCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), (wParam & MK_SHIFT) != 0);
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) moveCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), true);
      return 0;
    case WM_LBUTTONUP:
      if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED: dragging_ = false; return 0;
    case WM_LBUTTONDBLCLK:
      selectWordAt(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_CONTEXTMENU: showMenu(lParam); return 0;
    case WM_NCDESTROY: {
      HWND self = std::exchange(window_, nullptr);
      return DefWindowProcW(self, message, wParam, lParam);
    }
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace lumic::translator::win32
