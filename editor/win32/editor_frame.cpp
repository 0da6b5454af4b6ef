// SPDX-License-Identifier: MIT
#include "editor/win32/editor_frame.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "editor/win32/resource.h"
#include "session/dialogs.h"
#include "text/cp1252.h"
#include "win32/clipboard.h"
#include "win32/options.h"
#include "win32/tengwar_font.h"
#include "win32/wide_text.h"
#include "win32/window_text.h"

namespace lumic::editor::win32 {

namespace {

using lumic::win32::Narrow;
using lumic::win32::PutTextOnClipboard;
using lumic::win32::ReadOption;
using lumic::win32::Widen;
using lumic::win32::WindowText;
using lumic::win32::WriteOption;

// A row shows at most this many bytes of its line: a line of megabytes
// would otherwise be laid out whole at every paint.
constexpr std::size_t kShownBytes = 1 << 16;

// Where the options are remembered between runs.
constexpr const wchar_t* kSettingsKey = L"Software\\Lumic\\LumEdit";
constexpr const wchar_t* kAccentsValue = L"AccentedVowels";

// Where the caret stands in an edit box (the end of its selection).
int Caret(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end);
}

void SetCaret(HWND edit, int position) { SendMessageW(edit, EM_SETSEL, position, position); }

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

EditorFrame::EditorFrame(lumic::session::Dialogs& dialogs)
    : dialogs_(dialogs), session_(dialogs), commonPrintDialogs_(dialogs) {}

EditorFrame::~EditorFrame() {
  session_.setView(nullptr);
  if (window_) DestroyWindow(window_);
  if (glyphFont_) DeleteObject(glyphFont_);
  if (textFont_) DeleteObject(textFont_);
  if (nameFont_) DeleteObject(nameFont_);
}

HWND EditorFrame::create(const std::string& path) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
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
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszMenuName = MAKEINTRESOURCEW(IDR_LUMEDIT_MENU);
    frameClass.lpszClassName = kClassName;
    return RegisterClassExW(&frameClass) != 0;
  }();
  if (!registered) return nullptr;
  shortcuts_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_LUMEDIT_KEYS));

  // 640 by 480, in the middle of the screen.
  RECT work{0, 0, 1024, 768};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = 640;
  const int height = 480;
  const int left = static_cast<int>(work.left) +
                   std::max(0, static_cast<int>(work.right - work.left) - width) / 2;
  const int top = static_cast<int>(work.top) +
                  std::max(0, static_cast<int>(work.bottom - work.top) - height) / 2;
  if (!CreateWindowExW(0, kClassName, Widen(session::EditorSession::kTitle).c_str(),
                       WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, left, top, width, height, nullptr,
                       nullptr, instance, this))
    return nullptr;

  HMENU menu = GetMenu(window_);
  ModifyMenuW(menu, IDM_ACCENTS, MF_BYCOMMAND | MF_STRING, IDM_ACCENTS,
              L"&Accented vowels (\u00E1 = a')");
  setAccentedVowels(ReadOption(kSettingsKey, kAccentsValue));

  session_.setView(this);
  session_.start(path);
  SetFocus(lineEditor_);
  return window_;
}

int EditorFrame::run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) dispatch(message);
  return static_cast<int>(message.wParam);
}

void EditorFrame::dispatch(MSG& message) {
  if (window_ && shortcuts_ && TranslateAcceleratorW(window_, shortcuts_, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// --- Building the window ---------------------------------------------------

void EditorFrame::createChildren() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    textFont_ = CreateFontIndirectW(&metrics.lfMessageFont);
  glyphFont_ = lumic::win32::CreateTengwarFont(kFontPixels);
  // Control bytes' names, at three quarters of the text's size.
  LOGFONTW nameFont = metrics.lfMessageFont;
  nameFont.lfHeight = nameFont.lfHeight * 3 / 4;
  nameFont_ = CreateFontIndirectW(&nameFont);

  // Every row has the same height and is drawn from its line on demand: the
  // list box holds no copy of the document.
  lineList_ = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"LISTBOX", L"",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY |
          LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_NOINTEGRALHEIGHT,
      0, 0, 0, 0, window_, reinterpret_cast<HMENU>(IDC_LINE_LIST), instance, nullptr);
  {
    HDC dc = GetDC(lineList_);
    painter_ = std::make_unique<RowPainter>(dc, glyphFont_, nameFont_);
    ReleaseDC(lineList_, dc);
  }
  lineEditor_ = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0,
      0, window_, reinterpret_cast<HMENU>(IDC_LINE_EDITOR), instance, nullptr);
  statusBar_ =
      CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                      window_, reinterpret_cast<HMENU>(IDC_STATUS_BAR), instance, nullptr);
  createToolBar();
  if (textFont_) {
    SendMessageW(lineEditor_, WM_SETFONT, reinterpret_cast<WPARAM>(textFont_), FALSE);
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(textFont_), FALSE);
  }
  // As many characters as the session puts in: it shows a longer line cut
  // short.
  SendMessageW(lineEditor_, EM_SETLIMITTEXT,
               static_cast<WPARAM>(session::EditorSession::kLineEditorRoom), 0);
  SetWindowSubclass(lineEditor_, LineEditorProc, 1, reinterpret_cast<DWORD_PTR>(this));
  SetWindowSubclass(lineList_, LineListProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

// New, Open, Save and Print, then Undo, Cut, Copy and Paste, with Windows'
// own pictures for them.
void EditorFrame::createToolBar() {
  toolBar_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                             WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP, 0,
                             0, 0, 0, window_, reinterpret_cast<HMENU>(IDC_TOOL_BAR),
                             GetModuleHandleW(nullptr), nullptr);
  SendMessageW(toolBar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBADDBITMAP pictures{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  SendMessageW(toolBar_, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&pictures));
  const auto button = [](int picture, int command, BYTE state = TBSTATE_ENABLED) {
    TBBUTTON b{};
    b.iBitmap = picture;
    b.idCommand = command;
    b.fsState = state;
    b.fsStyle = BTNS_BUTTON;
    return b;
  };
  TBBUTTON separator{};
  separator.fsStyle = BTNS_SEP;
  TBBUTTON buttons[] = {button(STD_FILENEW, IDM_NEW),
                        button(STD_FILEOPEN, IDM_OPEN),
                        button(STD_FILESAVE, IDM_SAVE),
                        button(STD_PRINT, IDM_PRINT),
                        separator,
                        button(STD_UNDO, IDM_UNDO),
                        button(STD_CUT, IDM_CUT),
                        button(STD_COPY, IDM_COPY),
                        button(STD_PASTE, IDM_PASTE)};
  SendMessageW(toolBar_, TB_ADDBUTTONSW, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
  SendMessageW(toolBar_, TB_AUTOSIZE, 0, 0);
}

const wchar_t* EditorFrame::ToolTip(UINT_PTR command) {
  switch (command) {
    case IDM_NEW: return L"New (Ctrl+N)";
    case IDM_OPEN: return L"Open (Ctrl+O)";
    case IDM_SAVE: return L"Save (Ctrl+S)";
    case IDM_PRINT: return L"Print... (Ctrl+P)";
    case IDM_UNDO: return L"Undo (Ctrl+Z)";
    case IDM_CUT: return L"Cut (Ctrl+X)";
    case IDM_COPY: return L"Copy (Ctrl+C)";
    case IDM_PASTE: return L"Paste (Ctrl+V)";
    default: return nullptr;
  }
}

void EditorFrame::layOut() {
  RECT client;
  GetClientRect(window_, &client);
  SendMessageW(statusBar_, WM_SIZE, 0, 0);
  RECT status;
  GetWindowRect(statusBar_, &status);
  const int statusHeight = status.bottom - status.top;
  SendMessageW(toolBar_, TB_AUTOSIZE, 0, 0);
  RECT tools;
  GetWindowRect(toolBar_, &tools);
  const int top = static_cast<int>(tools.bottom - tools.top);
  const int editorHeight = 24;
  const int width = static_cast<int>(client.right - client.left);
  const int bottom = static_cast<int>(client.bottom) - statusHeight;
  MoveWindow(lineEditor_, 0, bottom - editorHeight, width, editorHeight, TRUE);
  MoveWindow(lineList_, 0, top, width, std::max(0, bottom - editorHeight - 2 - top), TRUE);
  stateChanged();
}

// --- Messages ----------------------------------------------------------------

LRESULT CALLBACK EditorFrame::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<EditorFrame*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<EditorFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

LRESULT EditorFrame::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: createChildren(); return 0;
    case WM_SIZE: layOut(); return 0;
    case WM_SETFOCUS: SetFocus(lineEditor_); return 0;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kRowHeight;
      return TRUE;
    case WM_DRAWITEM: drawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->code == TTN_GETDISPINFOW) {
        auto* tip = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        tip->hinst = nullptr;
        tip->lpszText = const_cast<wchar_t*>(ToolTip(header->idFrom));
      }
      return 0;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (id == IDC_LINE_EDITOR && lParam) {
        // Every change the user makes to the line editor's text reaches the
        // document at once; loading a line is no such change.
        if (code == EN_CHANGE && !loading_) storeLineEditor();
        return 0;
      }
      if (id == IDC_LINE_LIST && lParam) {
        if (code == LBN_SELCHANGE && !selectingByProgram_) {
          const auto row = SendMessageW(lineList_, LB_GETCURSEL, 0, 0);
          if (row >= 0) session_.goToLine(static_cast<int>(row));
          stateChanged();
        }
        return 0;
      }
      command(id);
      return 0;
    }
    case WM_CLOSE:
      if (session_.exit() && window_) DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK EditorFrame::LineEditorProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto& frame = *reinterpret_cast<EditorFrame*>(self);
  if ((message == WM_KEYDOWN || message == WM_CHAR) && frame.lineEditorKey(message, wParam))
    return 0;
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  switch (message) {
    case WM_KEYUP:
      // The text is handed back when a key is released too (not Ctrl, nor
      // the Delete of Ctrl+Delete: the line is gone).
      if (wParam != VK_CONTROL && wParam != VK_DELETE) frame.storeLineEditor();
      break;
    case WM_LBUTTONUP: frame.storeLineEditor(); break;
    default: break;
  }
  return result;
}

bool EditorFrame::lineEditorKey(UINT message, WPARAM wParam) {
  if (message == WM_KEYDOWN) {
    const bool control = KeyDown(VK_CONTROL);
    const bool other = KeyDown(VK_SHIFT) || KeyDown(VK_MENU);
    switch (wParam) {
      case VK_TAB:
        // Tab goes between the line editor and the line list, as the
        // window has no dialog manager to do it.
        SetFocus(lineList_);
        return true;
      case VK_RETURN: {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(lineEditor_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        session_.insertLine(start == 0 && end == 0);
        return true;
      }
      case VK_DELETE:
        // Ctrl+Delete deletes the line; the edit box's own deletion of a
        // word would then change the next line.
        if (!control) return false;
        session_.deleteCurrentLine();
        return true;
      case VK_UP:
      case VK_DOWN:
      case VK_PRIOR:
      case VK_NEXT: {
        if (control || other) return false;
        const int page = linesPerPage();
        const int delta = wParam == VK_UP      ? -1
                          : wParam == VK_DOWN  ? 1
                          : wParam == VK_PRIOR ? -page
                                               : page;
        moveToLine(delta);
        return true;
      }
      default: return false;
    }
  }
  // A character that types: the document counts as modified at once,
  // before the text changes. Ctrl with a letter gives a control character,
  // which types nothing.
  const auto ch = static_cast<wchar_t>(wParam);
  if (ch == L'\t') return true;
  if (ch == L'\r') {
    session_.characterTyped();
    return true;  // an edit box of one line only beeps at it
  }
  if ((ch >= 0x20 && ch != 0x7F) || ch == L'\b') session_.characterTyped();
  return false;
}

LRESULT CALLBACK EditorFrame::LineListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
  auto& frame = *reinterpret_cast<EditorFrame*>(self);
  if (message == WM_KEYDOWN && wParam == VK_TAB) {
    SetFocus(frame.lineEditor_);
    return 0;
  }
  if (message == WM_CHAR && wParam == L'\t') return 0;
  // A key that types (not an arrow key) starts the next Find at the top.
  if (message == WM_CHAR && static_cast<wchar_t>(wParam) >= 0x20) frame.session_.restartFind();
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  switch (message) {
    case WM_KEYUP: frame.stateChanged(); break;
    case WM_LBUTTONUP: {
      // A click on the current row loads it again.
      const auto row = SendMessageW(window, LB_GETCURSEL, 0, 0);
      if (row >= 0) frame.session_.goToLine(static_cast<int>(row));
      break;
    }
    default: break;
  }
  return result;
}

void EditorFrame::drawRow(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const auto& lines = session_.lines();
  if (item.itemID != static_cast<UINT>(-1) && item.itemID < lines.size()) {
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::string_view bytes = std::string_view(lines[item.itemID]).substr(0, kShownBytes);
    painter_->draw(dc, static_cast<int>(item.rcItem.left) + 3, static_cast<int>(item.rcItem.top),
                   static_cast<int>(item.rcItem.bottom), static_cast<int>(item.rcItem.right),
                   bytes);
  }
  // Where the next key goes, while the list has the keyboard focus.
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

int EditorFrame::widthOf(const std::string& bytes) {
  return painter_->widthOf(std::string_view(bytes).substr(0, kShownBytes)) + 6;
}

// --- The session's view --------------------------------------------------------

void EditorFrame::showLineCount() {
  {
    const bool before = std::exchange(selectingByProgram_, true);
    SendMessageW(lineList_, LB_SETCOUNT, session_.lines().size(), 0);
    selectingByProgram_ = before;
  }
  SendMessageW(lineList_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest_), 0);
  selectCurrentLine();
  InvalidateRect(lineList_, nullptr, TRUE);
}

void EditorFrame::endResetLines() {
  widest_ = 0;
  for (const std::string& line : session_.lines()) widest_ = std::max(widest_, widthOf(line));
  showLineCount();
}

void EditorFrame::beginInsertLines(std::size_t row, std::size_t count) {
  insertedFirst_ = row;
  insertedCount_ = count;
}

void EditorFrame::endInsertLines() {
  // Only the inserted lines can widen the document; measuring each line
  // again would make every Enter slower the longer the document.
  const auto& lines = session_.lines();
  for (std::size_t row = insertedFirst_;
       row < insertedFirst_ + insertedCount_ && row < lines.size(); ++row)
    widest_ = std::max(widest_, widthOf(lines[row]));
  showLineCount();
}

void EditorFrame::endRemoveLine() { showLineCount(); }

void EditorFrame::lineChanged(std::size_t row, std::string_view) {
  const int width = widthOf(session_.lines()[row]);
  if (width > widest_) {
    widest_ = width;
    SendMessageW(lineList_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest_), 0);
  }
  RECT rect;
  if (SendMessageW(lineList_, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect)) != LB_ERR)
    InvalidateRect(lineList_, &rect, TRUE);
}

void EditorFrame::currentLineChanged() { selectCurrentLine(); }

void EditorFrame::selectCurrentLine() {
  const bool before = std::exchange(selectingByProgram_, true);
  SendMessageW(lineList_, LB_SETCURSEL, static_cast<WPARAM>(session_.currentLine()), 0);
  selectingByProgram_ = before;
}

void EditorFrame::lineLoaded() {
  const bool before = std::exchange(loading_, true);
  SetWindowTextW(lineEditor_, Widen(session_.lineText()).c_str());
  loading_ = before;
  SendMessageW(lineEditor_, EM_SETREADONLY, session_.lineShownShortened() ? TRUE : FALSE, 0);
}

void EditorFrame::stateChanged() {
  if (!window_) return;
  const std::string& hint = session_.accentsHint();
  // The line number's panel lends the hint the width its text does not
  // use, so the hint shows whole in a window of the first size.
  const int first = hint.empty() ? 300 : 100;
  const int edges[3] = {first, first + 100, -1};
  SendMessageW(statusBar_, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
  // A tab before a part's text centres it: the modified state stands in
  // the middle of its panel.
  const std::string texts[3] = {session_.lineStatus(), session_.modifiedStatus(), hint};
  for (WPARAM part = 0; part < 3; ++part) {
    std::wstring shown(part == 1 ? L"\t" : L"");
    shown.append(Widen(texts[part]));
    SendMessageW(statusBar_, SB_SETTEXTW, part, reinterpret_cast<LPARAM>(shown.c_str()));
  }
  const std::wstring title = Widen(session_.title(session_.isModified() ? "*" : ""));
  if (WindowText(window_) != title) SetWindowTextW(window_, title.c_str());
  HMENU menu = GetMenu(window_);
  EnableMenuItem(menu, IDM_UNDO, MF_BYCOMMAND | (session_.canUndo() ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(menu, IDM_REDO, MF_BYCOMMAND | (session_.canRedo() ? MF_ENABLED : MF_GRAYED));
  SendMessageW(toolBar_, TB_ENABLEBUTTON, IDM_UNDO,
               MAKELPARAM(session_.canUndo() ? TRUE : FALSE, 0));
}

// The closing message comes once the window is gone from the screen. What
// is left of the keys that answered the save question (a key release, the
// character of Enter) must not answer the closing message as well.
void EditorFrame::closing() {
  ShowWindow(window_, SW_HIDE);
  MSG leftover;
  while (PeekMessageW(&leftover, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
}

// --- The user's actions ----------------------------------------------------------

void EditorFrame::storeLineEditor() {
  const std::wstring text = WindowText(lineEditor_);
  const int caret = Caret(lineEditor_);
  if (!session_.storeLineText(Narrow(text))) return;
  // Pasted lines: the caret stands after the pasted text, so after the last
  // line end, in the line now shown.
  const int shown = GetWindowTextLengthW(lineEditor_);
  SetCaret(lineEditor_, std::max(0, shown - (static_cast<int>(text.size()) - caret)));
}

void EditorFrame::moveToLine(int delta) {
  const int column = Caret(lineEditor_);
  if (!session_.moveBy(delta)) return;
  SetCaret(lineEditor_, std::min(column, GetWindowTextLengthW(lineEditor_)));
}

int EditorFrame::linesPerPage() const {
  RECT client;
  GetClientRect(lineList_, &client);
  return std::max(1, static_cast<int>(client.bottom - client.top) / kRowHeight);
}

// The print dialog, then the jobs with their progress. The progress window
// keeps the document from changing while it is printed.
void EditorFrame::printDocument() {
  const std::optional<PrintRequest> request = printDialogs_->askPrint(window_);
  if (!request || request->copies <= 0) return;
  const auto& lines = session_.lines();
  std::string error;
  {
    const std::unique_ptr<lumic::session::Progress> progress =
        dialogs_.startProgress(session::EditorSession::kTitle, "Printing...",
                               static_cast<std::int64_t>(lines.size()) * request->copies);
    error = PrintDocument(lines, *request, *progress);
  }
  if (!error.empty()) dialogs_.showError(session::EditorSession::kTitle, error);
}

// Unicode Tengwar for other programs: the current line to the clipboard.
void EditorFrame::copyLineAsUnicode() {
  PutTextOnClipboard(window_, Widen(session_.currentLineAsUnicode()));
}

void EditorFrame::setAccentedVowels(bool on) {
  CheckMenuItem(GetMenu(window_), IDM_ACCENTS, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  session_.setAccentedVowels(on);
}

void EditorFrame::command(int id) {
  switch (id) {
    case IDM_NEW: session_.newDocument(); break;
    case IDM_OPEN: session_.openDocument(); break;
    case IDM_IMPORT_UNICODE: session_.importUnicode(); break;
    case IDM_SAVE: session_.saveDocument(); break;
    case IDM_SAVE_AS: session_.saveDocumentAs(); break;
    case IDM_EXPORT_UNICODE: session_.exportUnicode(); break;
    case IDM_PRINT: printDocument(); break;
    case IDM_PRINT_SETUP: printDialogs_->setUpPage(window_); break;
    case IDM_EXIT: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    case IDM_UNDO: session_.undo(); break;
    case IDM_REDO: session_.redo(); break;
    case IDM_CUT: SendMessageW(lineEditor_, WM_CUT, 0, 0); break;
    case IDM_COPY: SendMessageW(lineEditor_, WM_COPY, 0, 0); break;
    case IDM_PASTE: SendMessageW(lineEditor_, WM_PASTE, 0, 0); break;
    case IDM_COPY_UNICODE: copyLineAsUnicode(); break;
    case IDM_FIND: session_.find(); break;
    case IDM_FIND_NEXT: session_.findNext(); break;
    case IDM_ACCENTS: {
      const bool on = !session_.accentedVowels();
      setAccentedVowels(on);
      WriteOption(kSettingsKey, kAccentsValue, on);
      break;
    }
    default: break;
  }
}

}  // namespace lumic::editor::win32
