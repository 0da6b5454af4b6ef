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
using Move = InputEditor::Move;

// The room left of the text and right of the widest line, in pixels.
constexpr int kMargin = 4;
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

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// '\n' between lines made CR LF, for the clipboard and WM_GETTEXT.
std::wstring WithCrLf(std::string_view utf8) {
  std::wstring out;
  const std::wstring wide = Widen(utf8);
  out.reserve(wide.size() + wide.size() / 16);
  for (const wchar_t c : wide) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

}  // namespace

InputView::InputView(InputEditor& editor) : editor_(editor) {}

InputView::~InputView() {
  if (window_) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  if (measure_) DeleteDC(measure_);
}

HWND InputView::create(HWND parent, int id, DWORD extendedStyle) {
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
  if (window_) setFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  return window_;
}

// --- The lines -------------------------------------------------------------

void InputView::linesReset() {
  top_ = left_ = 0;
  goalX_ = -1;
  widest_ = 0;
  if (!window_) return;
  // The longest line in bytes stands for the widest until others are drawn.
  const auto longest = std::max_element(
      lines().begin(), lines().end(),
      [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  if (longest != lines().end()) widest_ = widthOf(Widen(*longest));
  updateScrollBars();
  InvalidateRect(window_, nullptr, FALSE);
  placeCaret();
}

void InputView::linesReplaced(int first, int removed, int added) {
  (void)removed;
  if (!window_) return;
  const int stop = std::min(lineCount(), first + added);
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
  InvalidateRect(window_, nullptr, FALSE);
}

std::wstring InputView::shownText() const { return WithCrLf(editor_.text()); }

// --- Clipboard and undo ----------------------------------------------------

void InputView::undo() {
  editor_.undo();
  caretMoved();
}

void InputView::cut() {
  if (!editor_.hasSelection()) return;
  copy();
  editor_.deleteForward();
  caretMoved();
}

void InputView::copy() const {
  if (!editor_.hasSelection()) return;
  lumic::win32::PutTextOnClipboard(window_, WithCrLf(editor_.selectedText()));
}

void InputView::paste() {
  const std::wstring text = lumic::win32::ClipboardText(window_);
  if (text.empty()) return;
  editor_.insert(Narrow(text));
  caretMoved();
}

// --- Geometry --------------------------------------------------------------

void InputView::setFont(HFONT font) {
  font_ = font;
  if (!measure_) {
    HDC screen = GetDC(window_);
    measure_ = CreateCompatibleDC(screen);
    ReleaseDC(window_, screen);
  }
  SelectObject(measure_, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(measure_, &metrics);
  rowHeight_ = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
  ascent_ = static_cast<int>(metrics.tmAscent);
  averageWidth_ = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
  if (GetFocus() == window_) {
    CreateCaret(window_, nullptr, 1, rowHeight_);
    ShowCaret(window_);
  }
  linesReset();
}

int InputView::widthOf(const std::wstring& text) const {
  if (text.empty()) return 0;
  SIZE size{0, 0};
  GetTextExtentPoint32W(measure_, text.data(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

int InputView::visibleRows() const {
  RECT client;
  GetClientRect(window_, &client);
  return std::max(1, static_cast<int>(client.bottom) / rowHeight_);
}

int InputView::xOf(Position position) const {
  const std::string& line = lines()[static_cast<std::size_t>(position.line)];
  return widthOf(
      Widen(std::string_view(line).substr(0, static_cast<std::size_t>(position.column))));
}

InputView::Position InputView::atX(int line, int x) const {
  const std::string& bytes = lines()[static_cast<std::size_t>(line)];
  const std::wstring wide = Widen(bytes);
  if (wide.empty() || x <= 0) return {line, 0};
  std::vector<INT> ends(wide.size());
  SIZE size{0, 0};
  GetTextExtentExPointW(measure_, wide.data(), static_cast<int>(wide.size()), 0, nullptr,
                        ends.data(), &size);
  // The character boundary nearest to x, never inside a surrogate pair.
  std::size_t index = 0;
  int left = 0;
  while (index < wide.size()) {
    std::size_t next = index + 1;
    if (IsHighSurrogate(wide[index]) && next < wide.size() && IsLowSurrogate(wide[next])) ++next;
    const int right = ends[next - 1];
    if (x < left + (right - left + 1) / 2) break;
    left = right;
    index = next;
  }
  const auto column = static_cast<int>(Narrow(std::wstring_view(wide).substr(0, index)).size());
  return editor_.valid({line, column});
}

InputView::Position InputView::positionAt(int x, int y) const {
  const int row = y < 0 ? -1 : y / rowHeight_;
  const int line = std::clamp(top_ + row, 0, lineCount() - 1);
  return atX(line, x - kMargin + left_);
}

void InputView::updateScrollBars() {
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
  placeCaret();
}

void InputView::scrollTo(int top, int left) {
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
  placeCaret();
}

void InputView::caretMoved() {
  if (!window_) return;
  const Position caret = editor_.cursor();
  int top = top_;
  if (caret.line < top)
    top = caret.line;
  else if (caret.line >= top + visibleRows())
    top = caret.line - visibleRows() + 1;
  RECT client;
  GetClientRect(window_, &client);
  const int x = xOf(caret);
  widest_ = std::max(widest_, x);
  int left = left_;
  if (x < left)
    left = std::max(0, x - static_cast<int>(client.right) / 3);
  else if (x + 2 * kMargin > left + static_cast<int>(client.right))
    left = x + 2 * kMargin - static_cast<int>(client.right) + static_cast<int>(client.right) / 3;
  updateScrollBars();
  scrollTo(top, left);
  InvalidateRect(window_, nullptr, FALSE);
  placeCaret();
}

void InputView::placeCaret() const {
  if (!window_ || GetFocus() != window_) return;
  const Position caret = editor_.cursor();
  SetCaretPos(xOf(caret) + kMargin - left_, (caret.line - top_) * rowHeight_);
}

// --- Drawing ---------------------------------------------------------------

// Only the lines on the screen are drawn, into a bitmap that is then put
// on the screen at once.
void InputView::paint() {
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

  // The colours as the parent gives them to an edit box.
  auto ground = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window_), WM_CTLCOLOREDIT,
                                                      reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(window_)));
  if (!ground) ground = GetSysColorBrush(COLOR_WINDOW);
  const COLORREF ink = GetTextColor(dc);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, ground);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);

  const Position from = std::min(editor_.anchor(), editor_.cursor());
  const Position to = std::max(editor_.anchor(), editor_.cursor());
  const COLORREF selectedInk = GetSysColor(COLOR_HIGHLIGHTTEXT);
  HBRUSH selectedGround = GetSysColorBrush(COLOR_HIGHLIGHT);
  const int widestBefore = widest_;
  const int last = std::min(lineCount(), top_ + height / rowHeight_ + 1);
  for (int line = top_; line < last; ++line) {
    const std::string& bytes = lines()[static_cast<std::size_t>(line)];
    const std::wstring wide = Widen(bytes);
    const int rowTop = (line - top_) * rowHeight_;
    const int baseline = rowTop + ascent_;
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
      FillRect(dc, &band, selectedGround);
      if (!wide.empty()) {
        SetTextColor(dc, selectedInk);
        ExtTextOutW(dc, x, baseline, ETO_CLIPPED, &band, wide.data(),
                    static_cast<UINT>(wide.size()), nullptr);
      }
    }
  }

  BitBlt(screen, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window_, &ps);
  if (widest_ > widestBefore) PostMessageW(window_, kWidened, 0, 0);
}

// --- Input -----------------------------------------------------------------

void InputView::moveByRows(int rows, bool extend) {
  const Position caret = editor_.cursor();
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
      scrollTo(top_ + page, left_);
      return moveByRows(page, extend);
    }
    case VK_BACK:
      editor_.deleteBackward(control);
      goalX_ = -1;
      return caretMoved();
    case VK_DELETE:
      if (extend && !control) return cut();
      editor_.deleteForward(control);
      goalX_ = -1;
      return caretMoved();
    case VK_INSERT:
      if (control && !extend) return copy();
      if (extend && !control) return paste();
      return;
    case 'A':
      if (control) {
        editor_.selectAll();
        goalX_ = -1;
        InvalidateRect(window_, nullptr, FALSE);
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
  const wchar_t high = std::exchange(highSurrogate_, 0);
  if (IsLowSurrogate(c)) {
    if (high) typed(std::wstring{high, c});
    return;
  }
  if (c == L'\r' || c == L'\n') return typed(L"\n");
  if (c < 0x20 || c == 0x7F) return;
  typed(std::wstring(1, c));
}

void InputView::typed(const std::wstring& text) {
  editor_.insert(Narrow(text));
  goalX_ = -1;
  caretMoved();
}

void InputView::onScroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  const bool vertical = bar == SB_VERT;
  const int line = vertical ? 1 : averageWidth_ * 2;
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

// The edit commands at hand, as an edit box has them.
void InputView::showMenu(LPARAM point) {
  POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  if (point == -1) {
    // From the keyboard: below the caret.
    const Position caret = editor_.cursor();
    at = {xOf(caret) + kMargin - left_, (caret.line - top_ + 1) * rowHeight_};
    ClientToScreen(window_, &at);
  }
  const UINT selection = editor_.hasSelection() ? MF_ENABLED : MF_GRAYED;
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
  const auto chosen = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window_, nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kMenuUndo: undo(); break;
    case kMenuCut: cut(); break;
    case kMenuCopy: copy(); break;
    case kMenuPaste: paste(); break;
    case kMenuDelete:
      editor_.deleteForward();
      caretMoved();
      break;
    case kMenuSelectAll:
      editor_.selectAll();
      InvalidateRect(window_, nullptr, FALSE);
      placeCaret();
      break;
    default: break;
  }
}

void InputView::notifyParent(WORD code) const {
  SendMessageW(GetParent(window_), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window_)), code),
               reinterpret_cast<LPARAM>(window_));
}

// --- Messages --------------------------------------------------------------

LRESULT CALLBACK InputView::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* view = static_cast<InputView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    view->window_ = window;
  }
  auto* view = reinterpret_cast<InputView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!view) return DefWindowProcW(window, message, wParam, lParam);
  return view->handle(message, wParam, lParam);
}

LRESULT InputView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;  // the rows are drawn over the whole view
    case WM_SIZE:
      updateScrollBars();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case kWidened: updateScrollBars(); return 0;
    case WM_SETFONT: setFont(reinterpret_cast<HFONT>(wParam)); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(shownText().size());
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      const std::wstring text = shownText();
      const std::size_t count = std::min<std::size_t>(text.size(), wParam - 1);
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      std::copy_n(text.begin(), count, out);
      out[count] = L'\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
    case WM_SETFOCUS:
      CreateCaret(window_, nullptr, 1, rowHeight_);
      placeCaret();
      ShowCaret(window_);
      notifyParent(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      notifyParent(EN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN: onKey(wParam); return 0;
    case WM_CHAR: onChar(static_cast<wchar_t>(wParam)); return 0;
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
      editor_.setCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)),
                        (wParam & MK_SHIFT) != 0);
      caretMoved();
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) {
        editor_.setCursor(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), true);
        caretMoved();
      }
      return 0;
    case WM_LBUTTONUP:
      if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED: dragging_ = false; return 0;
    case WM_LBUTTONDBLCLK:
      editor_.selectWord(positionAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      goalX_ = -1;
      caretMoved();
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
