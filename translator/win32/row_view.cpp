// SPDX-License-Identifier: MIT
#include "translator/win32/row_view.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace lumic::translator::win32 {

// Keeps a child window in step with a scrolled list of equally tall rows. The window procedure
// finds the object through the window's user data and passes messages to the virtual handle(),
// which ends here for whatever a derived view leaves over. Scrolling by bar or wheel goes through
// scrollTo(), which clamps the position, sets the bars, asks for a repaint and calls scrolled().
// Painting prepares a bitmap with the parent's colours and lets the derived paintRows() fill it.
// takeFont() supplies the row height that the scrolling and visibility arithmetic divides by.
RowView::~RowView() { destroyWindow(); }

void RowView::destroyWindow() {
  if (!window_) return;
  // Cleared first, so the messages DestroyWindow sends go to DefWindowProcW. From the destructor
  // the derived part is already gone, and handle() would reach pure virtual functions.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(std::exchange(window_, nullptr));
}

HWND RowView::createWindow(const wchar_t* className, HWND parent, int id, DWORD extendedStyle) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW viewClass{};
  viewClass.cbSize = sizeof viewClass;
  if (!GetClassInfoExW(instance, className, &viewClass)) {
    viewClass.style = CS_DBLCLKS;
    viewClass.lpfnWndProc = Proc;
    viewClass.hInstance = instance;
    viewClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    viewClass.lpszClassName = className;
    if (!RegisterClassExW(&viewClass)) return nullptr;
  }
  // The returned handle is not needed: Proc stores it in window_ at WM_NCCREATE, and WM_NCDESTROY
  // sets it back to null if creation fails after that.
  CreateWindowExW(extendedStyle, className, L"",
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
  return window_;
}

void RowView::takeFont(HFONT font, HDC dc) {
  font_ = font;
  SelectObject(dc, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // At least 1, because visibleRows() and updateScrollBars() divide by it.
  rowHeight_ = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
  ascent_ = static_cast<int>(metrics.tmAscent);
  averageWidth_ = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
}

int RowView::visibleRows() const {
  RECT client;
  GetClientRect(window_, &client);
  // Rounds down, so a row cut off at the bottom is not counted: 100 pixels with rows of 16 give 6.
  // A view lower than one row still counts 1.
  return std::max(1, static_cast<int>(client.bottom) / rowHeight_);
}

void RowView::updateScrollBars() {
  // SetScrollInfo can show or hide a bar, which resizes the client area and sends WM_SIZE, whose
  // handler calls this method again. The flag stops that nested call; the loop below deals with
  // the new size instead.
  if (!window_ || updatingBars_) return;
  updatingBars_ = true;
  // A scroll bar shown or hidden changes the room for the other: again
  // until the client area stays as it is.
  for (int round = 0; round < 3; ++round) {
    RECT before;
    GetClientRect(window_, &before);
    const int rows = std::max(1, static_cast<int>(before.bottom) / rowHeight_);
    const int width = static_cast<int>(before.right);
    // The last page stays full: 100 lines with 20 rows allow a top of 80 at most, and fewer lines
    // than rows allow only 0.
    top_ = std::clamp(top_, 0, std::max(0, lineCount() - rows));
    left_ = std::clamp(left_, 0, std::max(0, widest_ + 2 * kMargin - width));
    SCROLLINFO vertical{};
    vertical.cbSize = sizeof vertical;
    // SIF_DISABLENOSCROLL greys the vertical bar when all lines fit instead of hiding it, so the
    // width does not change with the number of lines. The horizontal bar lacks the flag and does
    // come and go.
    vertical.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    vertical.nMax = std::max(0, lineCount() - 1);
    vertical.nPage = static_cast<UINT>(rows);
    vertical.nPos = top_;
    SetScrollInfo(window_, SB_VERT, &vertical, TRUE);
    SCROLLINFO horizontal{};
    horizontal.cbSize = sizeof horizontal;
    horizontal.fMask = SIF_ALL;
    // nMax is inclusive, hence the 1 taken off. With widest_ 500 the content is 508 pixels and
    // nMax 507; a page of 300 then lets the bar reach 507 - 300 + 1 = 208, the same limit as the
    // clamp on left_.
    horizontal.nMax = widest_ + 2 * kMargin - 1;
    horizontal.nPage = static_cast<UINT>(std::max(1, width));
    horizontal.nPos = left_;
    SetScrollInfo(window_, SB_HORZ, &horizontal, TRUE);
    RECT after;
    GetClientRect(window_, &after);
    if (EqualRect(&before, &after)) break;
  }
  updatingBars_ = false;
  scrolled();
}

int RowView::topShowing(int line) const {
  if (line < top_) return line;
  if (line >= top_ + visibleRows()) return line - visibleRows() + 1;
  return top_;
}

void RowView::scrollTo(int top, int left) {
  RECT client;
  GetClientRect(window_, &client);
  top = std::clamp(top, 0, std::max(0, lineCount() - visibleRows()));
  left = std::clamp(left, 0, std::max(0, widest_ + 2 * kMargin - static_cast<int>(client.right)));
  // Compared after clamping, so scrolling on at either end neither repaints nor calls scrolled().
  if (top == top_ && left == left_) return;
  top_ = top;
  left_ = left;
  SetScrollPos(window_, SB_VERT, top_, TRUE);
  SetScrollPos(window_, SB_HORZ, left_, TRUE);
  InvalidateRect(window_, nullptr, FALSE);
  scrolled();
}

void RowView::onScroll(int bar, WORD request) {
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
    // Past the last valid top; scrollTo() clamps it, as it does a negative position from the steps
    // above.
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  if (vertical)
    scrollTo(position, left_);
  else
    scrollTo(top_, position);
}

POINT RowView::menuPoint(LPARAM point, int line, int x) const {
  POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  if (point == -1) {
    at = {x + kMargin - left_, (line - top_ + 1) * rowHeight_};
    ClientToScreen(window_, &at);
  }
  return at;
}

UINT RowView::chooseFrom(HMENU menu, POINT at) const {
  // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND, so the caller
  // must carry the command out.
  const auto chosen = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window_, nullptr));
  DestroyMenu(menu);
  return chosen;
}

void RowView::notifyParent(WORD code) const {
  SendMessageW(GetParent(window_), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window_)), code),
               reinterpret_cast<LPARAM>(window_));
}

// The rows are drawn into a bitmap that is then put on the screen at once.
void RowView::paint() {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(window_, &ps);
  RECT client;
  GetClientRect(window_, &client);
  const int width = std::max(1, static_cast<int>(client.right));
  const int height = std::max(1, static_cast<int>(client.bottom));
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible with
  // it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font_);

  // The colours as the parent gives them to an edit box.
  auto ground = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window_), colourMessage_,
                                                      reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(window_)));
  if (!ground) ground = GetSysColorBrush(COLOR_WINDOW);
  // Read only after the parent has answered, since it sets the text colour on this DC while
  // handling the message.
  const COLORREF ink = GetTextColor(dc);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, ground);
  SetBkMode(dc, TRANSPARENT);
  // With TA_BASELINE the y given to text calls is the baseline, so paintRows() has to add the
  // ascent to a row's top.
  SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  paintRows(dc, width, height, ink);

  BitBlt(screen, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  // The bitmap must be out of the DC before DeleteObject can free it.
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window_, &ps);
}

LRESULT CALLBACK RowView::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* view = static_cast<RowView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    // Set before handle() runs, because further messages arrive while CreateWindowExW is still
    // working and their handlers use window_.
    view->window_ = window;
  }
  auto* view = reinterpret_cast<RowView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!view) return DefWindowProcW(window, message, wParam, lParam);
  return view->handle(message, wParam, lParam);
}

LRESULT RowView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_GETTEXT: {
      // wParam counts the terminating null, so 0 leaves no room even for that and would wrap in
      // wParam - 1 below. A buffer of 5 gets 4 characters and the null, and 4 is returned.
      if (wParam == 0) return 0;
      const std::wstring text = shownText();
      const std::size_t count = std::min<std::size_t>(text.size(), wParam - 1);
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      std::copy_n(text.begin(), count, out);
      out[count] = L'\0';
      return static_cast<LRESULT>(count);
    }
    case WM_SETFOCUS:
      focusChanged(true);
      notifyParent(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focusChanged(false);
      notifyParent(EN_KILLFOCUS);
      return 0;
    case WM_VSCROLL: onScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: onScroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: {
      UINT lines = 3;
      SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
      // Fine wheels send less than a notch at a time, so the remainder is kept: three deltas of 50
      // make 150, which scrolls one notch of 120 and leaves 30. Turning back works alike, as the
      // division truncates toward zero.
      wheelRest_ += GET_WHEEL_DELTA_WPARAM(wParam);
      const int notches = wheelRest_ / WHEEL_DELTA;
      wheelRest_ -= notches * WHEEL_DELTA;
      // WHEEL_PAGESCROLL is the largest UINT; cast to int it would be -1 and scroll one line the
      // wrong way.
      if (lines == WHEEL_PAGESCROLL)
        scrollTo(top_ - notches * visibleRows(), left_);
      else
        scrollTo(top_ - notches * static_cast<int>(lines), left_);
      return 0;
    }
    case WM_LBUTTONUP:
      if (dragging_) {
        // Cleared before ReleaseCapture, which itself sends WM_CAPTURECHANGED.
        dragging_ = false;
        ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED: dragging_ = false; return 0;
    case WM_CONTEXTMENU: showMenu(lParam); return 0;
    case WM_NCDESTROY: {
      // The parent may destroy the window before the view goes; with window_ null, destroyWindow()
      // then does nothing. The handle is kept in a local for the default handling of this last
      // message.
      HWND self = std::exchange(window_, nullptr);
      return DefWindowProcW(self, message, wParam, lParam);
    }
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace lumic::translator::win32
