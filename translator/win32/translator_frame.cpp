// SPDX-License-Identifier: MIT
#include "translator/win32/translator_frame.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "translator/win32/resource.h"
#include "win32/clipboard.h"
#include "win32/options.h"
#include "win32/tengwar_font.h"
#include "win32/wide_text.h"
#include "win32/window_text.h"

namespace lumic::translator::win32 {

namespace {

using lumic::win32::ClipboardText;
using lumic::win32::Narrow;
using lumic::win32::PutTextOnClipboard;
using lumic::win32::ReadOption;
using lumic::win32::Widen;
using lumic::win32::WindowText;
using lumic::win32::WithCrLf;
using lumic::win32::WriteOption;

// What the input pane keeps at least when the output pane takes its height.
constexpr int kMinInputHeight = 60;

// Where the options are remembered between runs.
constexpr const wchar_t* kSettingsKey = L"Software\\Lumic\\LumTrans";
constexpr const wchar_t* kAccentsValue = L"AccentedVowels";
constexpr const wchar_t* kLiveValue = L"TranslateAsYouType";

}  // namespace

TranslatorFrame::TranslatorFrame(lumic::session::Dialogs& dialogs)
    : dialogs_(dialogs), session_(dialogs, *this) {
  // Each edit's lines in the input pane, and translation as you type's
  // answer in the output pane.
  inputEditor_.setOnChanged(
      [this](int first, int removed, int added, const std::optional<OutputChange>& change) {
        inputView_.linesReplaced(first, removed, added);
        if (change) {
          changeOutput(*change);
          statusChanged();
        }
      });
}

TranslatorFrame::~TranslatorFrame() {
  if (window_) DestroyWindow(window_);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(latinFont_), static_cast<HGDIOBJ>(glyphFont_),
                         static_cast<HGDIOBJ>(statusFont_), static_cast<HGDIOBJ>(paneBrush_)})
    if (object) DeleteObject(object);
}

HWND TranslatorFrame::create() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  static HBRUSH background = CreateSolidBrush(kWindowColour);
  static const bool registered = [instance] {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW frameClass{};
    frameClass.cbSize = sizeof frameClass;
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    // The program's icon is its resource 1, when it has one.
    frameClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    if (!frameClass.hIcon) frameClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    frameClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The window's colour shows between the panes.
    frameClass.hbrBackground = background;
    frameClass.lpszMenuName = MAKEINTRESOURCEW(IDR_LUMTRANS_MENU);
    frameClass.lpszClassName = kClassName;
    return RegisterClassExW(&frameClass) != 0;
  }();
  if (!registered) return nullptr;
  shortcuts_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_LUMTRANS_KEYS));

  // 696 by 484, in the middle of the screen.
  RECT work{0, 0, 1024, 768};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = 696;
  const int height = 484;
  const int left = static_cast<int>(work.left) +
                   std::max(0, static_cast<int>(work.right - work.left) - width) / 2;
  const int top = static_cast<int>(work.top) +
                  std::max(0, static_cast<int>(work.bottom - work.top) - height) / 2;
  if (!CreateWindowExW(0, kClassName, kCaption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, left, top,
                       width, height, nullptr, nullptr, instance, this))
    return nullptr;

  HMENU menu = GetMenu(window_);
  ModifyMenuW(menu, IDM_ACCENTS, MF_BYCOMMAND | MF_STRING, IDM_ACCENTS,
              L"&Accented vowels (\u00E1 = a')");
  // Both options start as they were left, off the first time.
  setAccentedVowels(ReadOption(kSettingsKey, kAccentsValue));
  setTranslateAsYouType(ReadOption(kSettingsKey, kLiveValue));
  statusChanged();
  SetFocus(inputPane_);
  return window_;
}

int TranslatorFrame::run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) dispatch(message);
  return static_cast<int>(message.wParam);
}

void TranslatorFrame::dispatch(MSG& message) {
  if (window_ && shortcuts_ && TranslateAcceleratorW(window_, shortcuts_, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// --- Building the window ---------------------------------------------------

void TranslatorFrame::createChildren() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  latinFont_ = CreateFontW(-kLatinPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  glyphFont_ = lumic::win32::CreateTengwarFont(kGlyphPixels);
  paneBrush_ = CreateSolidBrush(kPaneColour);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    statusFont_ = CreateFontIndirectW(&metrics.lfStatusFont);

  // Both panes show a line a row, scrolled sideways to the widest.
  inputPane_ = inputView_.create(window_, IDC_INPUT_PANE, WS_EX_CLIENTEDGE);
  outputPane_ = outputView_.create(window_, IDC_OUTPUT_PANE, WS_EX_CLIENTEDGE);
  statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | SBARS_SIZEGRIP, 0, 0, 0, 0,
                               window_, reinterpret_cast<HMENU>(IDC_STATUS_BAR), instance, nullptr);
  SendMessageW(inputPane_, WM_SETFONT, reinterpret_cast<WPARAM>(latinFont_), FALSE);
  SendMessageW(outputPane_, WM_SETFONT, reinterpret_cast<WPARAM>(glyphFont_), FALSE);
  if (statusFont_)
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont_), FALSE);
  SetWindowSubclass(inputPane_, PaneProc, 1, reinterpret_cast<DWORD_PTR>(this));
  SetWindowSubclass(outputPane_, PaneProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

RECT TranslatorFrame::splitterRect() const {
  RECT output;
  GetWindowRect(outputPane_, &output);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&output), 2);
  RECT client;
  GetClientRect(window_, &client);
  return RECT{0, output.top - kSplitterHeight, client.right, output.top};
}

bool TranslatorFrame::onSplitter(LPARAM point) const {
  const RECT splitter = splitterRect();
  const POINT p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  return PtInRect(&splitter, p) != FALSE;
}

// The output pane keeps its height (the first one, or where the user last
// dragged the border) while there is room for it; the input pane takes
// what is left, at least kMinInputHeight.
void TranslatorFrame::layOut() {
  if (!inputPane_) return;
  RECT client;
  GetClientRect(window_, &client);
  int bottom = static_cast<int>(client.bottom);
  if (IsWindowVisible(statusBar_)) {
    SendMessageW(statusBar_, WM_SIZE, 0, 0);
    RECT status;
    GetWindowRect(statusBar_, &status);
    bottom -= static_cast<int>(status.bottom - status.top);
  }
  const int width = static_cast<int>(client.right);
  const int room = std::max(0, bottom - kSplitterHeight);
  const int output = std::clamp(outputHeight_, 0, std::max(0, room - kMinInputHeight));
  const int input = room - output;
  MoveWindow(inputPane_, 0, 0, width, input, TRUE);
  MoveWindow(outputPane_, 0, input + kSplitterHeight, width, output, TRUE);
  RECT gap{0, input, width, input + kSplitterHeight};
  InvalidateRect(window_, &gap, TRUE);
}

// --- Messages ----------------------------------------------------------------

LRESULT CALLBACK TranslatorFrame::FrameProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* frame =
        static_cast<TranslatorFrame*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
    frame->window_ = window;
  }
  auto* frame = reinterpret_cast<TranslatorFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!frame) return DefWindowProcW(window, message, wParam, lParam);
  return frame->handle(message, wParam, lParam);
}

LRESULT TranslatorFrame::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: createChildren(); return 0;
    case WM_SIZE: layOut(); return 0;
    // The focus goes back to the pane that had it (after a dialog, or when
    // the window is activated again).
    case WM_SETFOCUS: SetFocus(focusedPane_ ? focusedPane_ : inputPane_); return 0;
    case WM_COMMAND:
      if (lParam != 0 && HIWORD(wParam) == EN_SETFOCUS) {
        focusedPane_ = reinterpret_cast<HWND>(lParam);
        return 0;
      }
      // A shortcut's command comes with 1 above its id.
      if (lParam == 0) command(LOWORD(wParam), HIWORD(wParam) == 1);
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      // Both panes on the same pale ground: Latin text in black, glyph
      // text in orange (the output pane asks as a read-only edit box does,
      // as a static one).
      const auto control = reinterpret_cast<HWND>(lParam);
      if (control != inputPane_ && control != outputPane_) break;
      auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, control == outputPane_ ? kGlyphColour : RGB(0, 0, 0));
      SetBkColor(dc, kPaneColour);
      return reinterpret_cast<LRESULT>(paneBrush_);
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(window_, &p);
        if (onSplitter(MAKELPARAM(p.x, p.y))) {
          SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
          return TRUE;
        }
      }
      break;
    case WM_LBUTTONDOWN:
      if (onSplitter(lParam)) {
        dragging_ = true;
        grip_ = GET_Y_LPARAM(lParam) - static_cast<int>(splitterRect().top);
        SetCapture(window_);
      }
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) {
        RECT output;
        GetWindowRect(outputPane_, &output);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&output), 2);
        const int splitterTop = GET_Y_LPARAM(lParam) - grip_;
        outputHeight_ =
            std::max(0, static_cast<int>(output.bottom) - (splitterTop + kSplitterHeight));
        layOut();
        // Where the layout put it: the pane's real height from now on.
        GetWindowRect(outputPane_, &output);
        outputHeight_ = static_cast<int>(output.bottom - output.top);
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (dragging_) {
        dragging_ = false;
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_CLOSE:
      // The save questions; the window stays when one is cancelled.
      if (session_.mayExit()) DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// Tab goes from one pane to the other, as the window has no dialog manager
// to do it (and the translation has no use for a tab character).
LRESULT CALLBACK TranslatorFrame::PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
  auto& frame = *reinterpret_cast<TranslatorFrame*>(self);
  if (message == WM_KEYDOWN && wParam == VK_TAB) {
    SetFocus(window == frame.inputPane_ ? frame.outputPane_ : frame.inputPane_);
    return 0;
  }
  if (message == WM_CHAR && wParam == L'\t') return 0;
  return DefSubclassProc(window, message, wParam, lParam);
}

// --- The session's view --------------------------------------------------------

// New or Open: the pane shows the new lines from their start.
void TranslatorFrame::inputReplaced() {
  inputEditor_.reset();
  inputView_.linesReset();
}

void TranslatorFrame::outputReplaced() { showOutput(); }

// The output pane shows the session's lines; it stays scrolled where it
// was, so that typing at the end of a long text keeps its end in sight.
void TranslatorFrame::showOutput() { outputView_.linesReset(); }

// The session has replaced its output lines already: the pane redraws the
// rows that changed, and keeps its selection and its scrolling.
void TranslatorFrame::changeOutput(const OutputChange& change) {
  if (change.whole) {
    showOutput();
    return;
  }
  outputView_.linesReplaced(change.first, change.removed, static_cast<int>(change.lines.size()));
}

void TranslatorFrame::statusChanged() {
  if (!window_) return;
  const bool shown = session_.statusShown();
  SendMessageW(statusBar_, SB_SETTEXTW, 0,
               reinterpret_cast<LPARAM>(Widen(session_.status()).c_str()));
  if ((IsWindowVisible(statusBar_) != FALSE) != shown) {
    ShowWindow(statusBar_, shown ? SW_SHOW : SW_HIDE);
    layOut();
  }
}

// --- The user's commands ---------------------------------------------------------

// Unicode Tengwar for other programs: the output pane's selection when it
// has the focus and one, else the whole output. An empty output has
// nothing to copy and leaves the clipboard as it was.
void TranslatorFrame::copyUnicode() {
  if (outputSelectionFocused()) {
    outputView_.copyUnicode();
    return;
  }
  const std::string unicodeText = session_.outputAsUnicode();
  if (!unicodeText.empty()) PutTextOnClipboard(window_, WithCrLf(Widen(unicodeText)));
}

void TranslatorFrame::setAccentedVowels(bool on) {
  CheckMenuItem(GetMenu(window_), IDM_ACCENTS, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  session_.setAccentedVowels(on);
}

void TranslatorFrame::setTranslateAsYouType(bool on) {
  CheckMenuItem(GetMenu(window_), IDM_TRANSLATE_AS_YOU_TYPE,
                MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  session_.setTranslateAsYouType(on);
}

bool TranslatorFrame::outputSelectionFocused() const {
  return GetFocus() == outputPane_ && outputView_.hasSelection();
}

void TranslatorFrame::command(int id, bool fromKeys) {
  switch (id) {
    case IDM_NEW: session_.newText(); break;
    case IDM_OPEN: session_.open(); break;
    case IDM_SAVE_AS: session_.saveAs(); break;
    case IDM_EXPORT: session_.exportGlyphs(); break;
    case IDM_EXPORT_UNICODE: session_.exportUnicode(); break;
    case IDM_EXIT: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    // The Edit commands act on the input pane whichever pane has the focus.
    case IDM_UNDO: inputView_.undo(); break;
    case IDM_CUT: inputView_.cut(); break;
    case IDM_COPY:
      if (fromKeys && outputSelectionFocused())
        outputView_.copy();
      else
        inputView_.copy();
      break;
    case IDM_PASTE: inputView_.paste(); break;
    case IDM_COPY_UNICODE: copyUnicode(); break;
    case IDM_TRANSLATE: session_.translate(); break;
    case IDM_ACCENTS: {
      const bool on = !session_.accentedVowels();
      setAccentedVowels(on);
      WriteOption(kSettingsKey, kAccentsValue, on);
      break;
    }
    case IDM_TRANSLATE_AS_YOU_TYPE: {
      const bool on = !session_.translateAsYouType();
      setTranslateAsYouType(on);
      WriteOption(kSettingsKey, kLiveValue, on);
      break;
    }
    default: break;
  }
}

}  // namespace lumic::translator::win32
