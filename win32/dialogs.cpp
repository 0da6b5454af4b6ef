// SPDX-License-Identifier: MIT
#include "win32/dialogs.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "win32/resource_ids.h"
#include "win32/wide_text.h"
#include "win32/window_text.h"

namespace lumic::win32 {

namespace {

// Runs the modal dialogs and the progress window, widening texts on the way into Windows and
// narrowing the answers on the way out. A filter string is cut at each ";;" here, both to build
// the list Windows shows and to turn the index it reports back into an entry, so the two must keep
// the same order. A request for a number goes through askNumber and askText to InputBoxProc, which
// fills an InputBox on askText's stack. A dismissed dialog comes back as nullopt, or as Cancel
// from the three-way question.
std::vector<std::string> FilterEntries(const std::string& filter) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start <= filter.size() && !filter.empty()) {
    const std::size_t end = filter.find(";;", start);
    entries.push_back(filter.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return entries;
}

// "Text files (*.txt *.text)" -> "*.txt;*.text"; an entry without
// parentheses matches every file.
std::string Patterns(const std::string& entry) {
  // Searching from the end picks the last pair, so a name with parentheses of its own keeps them:
  // "Text (old) (*.txt)" gives "*.txt".
  const std::size_t open = entry.rfind('(');
  const std::size_t close = entry.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return "*.*";
  std::string patterns = entry.substr(open + 1, close - open - 1);
  for (char& c : patterns)
    if (c == ' ') c = ';';
  // A lone "*" becomes "*.*", the form the other catch-all case returns too.
  return patterns == "*" ? "*.*" : patterns;
}

// Counted in wide characters, the ending NUL included.
constexpr DWORD kPathRoom = 32768;

// A common file dialog's set-up for `options`: the wide texts and the path
// buffer it points into live as long as it does.
class FileDialog {
 public:
  FileDialog(HWND owner, const session::FileDialogOptions& options, DWORD flags)
      : title_(Widen(options.title)),
        filter_(FileDialogFilter(options.filter)),
        suffix_(Widen(options.defaultSuffix)),
        path_(kPathRoom, L'\0') {
    const std::wstring preset = Widen(options.presetName);
    // A preset that would leave no room for the NUL is dropped whole, not cut, and the dialog then
    // opens with an empty name. The buffer starts out all NULs, so a copied preset is already
    // terminated.
    if (preset.size() < path_.size()) preset.copy(path_.data(), preset.size());
    dialog_.lStructSize = sizeof dialog_;
    dialog_.hwndOwner = owner;
    // A null pointer means no filter list at all; the same goes for the default suffix below,
    // where null means none is added.
    dialog_.lpstrFilter = filter_.empty() ? nullptr : filter_.c_str();
    dialog_.nFilterIndex = 1;
    // Windows reads the preset from this buffer and writes the chosen path over it, which is why
    // path() has a meaning only after the dialog succeeded.
    dialog_.lpstrFile = path_.data();
    dialog_.nMaxFile = static_cast<DWORD>(path_.size());
    dialog_.lpstrTitle = title_.c_str();
    dialog_.lpstrDefExt = suffix_.empty() ? nullptr : suffix_.c_str();
    dialog_.Flags = flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  }
  // A copy would keep pointers into the texts and path buffer of the object it was copied from.
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;

  OPENFILENAMEW* get() { return &dialog_; }
  // The path chosen (UTF-8), once the dialog was answered.
  std::string path() const { return Narrow(path_.data()); }
  // The filter entry chosen, counted from 1.
  DWORD filterIndex() const { return dialog_.nFilterIndex; }

 private:
  std::wstring title_;
  std::wstring filter_;
  std::wstring suffix_;
  std::vector<wchar_t> path_;
  OPENFILENAMEW dialog_{};
};

// Carries the texts into the input dialog and the typed text back out; `text` holds the preset
// until OK replaces it.
struct InputBox {
  std::wstring title;
  std::wstring prompt;
  std::wstring text;
};

// Works for one modal run: the InputBox arrives as lParam of WM_INITDIALOG and must outlive the
// dialog, which holds because DialogBoxParamW returns only after EndDialog.
INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* box = reinterpret_cast<InputBox*>(lParam);
      // Later messages do not carry the pointer, so it is kept in the dialog's own slot for the OK
      // branch to fetch.
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, box->title.c_str());
      SetDlgItemTextW(dialog, LUMIC_RC_INPUT_PROMPT, box->prompt.c_str());
      SetDlgItemTextW(dialog, LUMIC_RC_INPUT_TEXT, box->text.c_str());
      // Selects the whole preset, so that typing replaces it.
      SendDlgItemMessageW(dialog, LUMIC_RC_INPUT_TEXT, EM_SETSEL, 0, -1);
      return TRUE;  // the focus goes to the text
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* box = reinterpret_cast<InputBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
        HWND edit = GetDlgItem(dialog, LUMIC_RC_INPUT_TEXT);
        // Read before EndDialog, while the edit control still exists. Cancel skips this and leaves
        // the preset in place.
        box->text = WindowText(edit);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    default: break;
  }
  return FALSE;
}

// A long task's progress in a small window of its own beside the owner: a
// label, a bar and Cancel. It appears only once the task has taken a
// moment, and lets Windows' messages through at every step so that it
// draws and hears Cancel; the owner takes no input meanwhile, so the task's
// data cannot change under it.
class ProgressWindow final : public session::Progress {
 public:
  static constexpr const wchar_t* kClassName = L"LumicProgress";
  static constexpr ULONGLONG kDelayMs = 400;
  static constexpr int kBarSteps = 1000;

  ProgressWindow(HWND owner, std::wstring title, std::wstring label, std::int64_t total)
      : owner_(owner),
        title_(std::move(title)),
        label_(std::move(label)),
        total_(total),
        started_(GetTickCount64()) {
    // EnableWindow returns nonzero when the window was already disabled, hence the negation. An
    // owner that something else had disabled is then left disabled by the destructor.
    if (owner_) ownerWasEnabled_ = !EnableWindow(owner_, FALSE);
  }
  ~ProgressWindow() override {
    // The owner takes the input back before this window goes, so that
    // Windows activates it again.
    if (owner_ && ownerWasEnabled_) EnableWindow(owner_, TRUE);
    // The window goes before the font, which its controls use until they are destroyed.
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
  }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Called by the task as it proceeds, on the thread that owns the window; returns false once
  // Cancel was heard, and on every later call too, since cancelled_ is never reset.
  bool advance(std::int64_t done) override {
    if (!window_ && GetTickCount64() - started_ >= kDelayMs) show();
    if (window_ && total_ > 0) {
      // Multiplies before dividing to keep the fraction: 50 of 200 gives 50 * 1000 / 200 = 250. A
      // count past the total is held at the full bar, and the check above keeps a total of zero
      // from being a divisor.
      const auto step = static_cast<int>(std::min<std::int64_t>(total_, done) * kBarSteps / total_);
      SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(step), 0);
    }
    MSG message;
    while (!cancelled_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // For the program's own loop, once the task is over.
        PostQuitMessage(static_cast<int>(message.wParam));
        // Without leaving the loop, the next PeekMessageW would fetch the quit message just
        // posted, and so on without end.
        break;
      }
      // Gives the window dialog keys, among them Escape, which arrives in Proc as the IDCANCEL
      // command.
      if (window_ && IsDialogMessageW(window_, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return !cancelled_;
  }

 private:
  // The self pointer is null for messages sent while CreateWindowExW runs, so those take the
  // default path.
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ProgressWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE)) {
      self->cancelled_ = true;
      // WM_CLOSE stops here because the default handling would destroy the window, while window_
      // and bar_ are still in use; the destructor does that instead.
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  // Every failure before window_ is set just returns, so the task goes on without a visible window
  // and the next advance tries again.
  void show() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // A window class is registered once per process, so the result is kept for all later progress
    // windows, a failure included.
    static const bool registered = [instance] {
      INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
      InitCommonControlsEx(&controls);
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof windowClass;
      windowClass.lpfnWndProc = Proc;
      windowClass.hInstance = instance;
      windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      // A system colour given as a class brush must be its index plus one.
      windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
      windowClass.lpszClassName = kClassName;
      return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) return;
    const int width = 360;
    const int height = 140;
    RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner_) GetWindowRect(owner_, &over);
    // Centres over the owner, or over the screen without one: an owner from 100 to 900 gives left
    // = (100 + 900 - 360) / 2 = 320.
    const int left = static_cast<int>(over.left + over.right - width) / 2;
    const int top = static_cast<int>(over.top + over.bottom - height) / 2;
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU, left, top, width, height, owner_,
                              nullptr, instance, nullptr);
    if (!window_) return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
      font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    RECT client;
    GetClientRect(window_, &client);
    // Leaves a margin of 12 on each side, as the controls start at 12.
    const int inner = static_cast<int>(client.right) - 24;
    HWND label = CreateWindowExW(0, L"STATIC", label_.c_str(), WS_CHILD | WS_VISIBLE, 12, 10, inner,
                                 20, window_, nullptr, instance, nullptr);
    bar_ = CreateWindowExW(0, PROGRESS_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 12, 34, inner, 18,
                           window_, nullptr, instance, nullptr);
    HWND cancel = CreateWindowExW(
        0, L"BUTTON", L"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        static_cast<int>(client.right) - 12 - 88, 62, 88, 26, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), instance, nullptr);
    for (HWND control : {label, cancel})
      if (font_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // Matches the scale advance computes its steps in, from 0 to kBarSteps.
    SendMessageW(bar_, PBM_SETRANGE32, 0, kBarSteps);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetFocus(cancel);
    // Paints at once, as the task may not let messages through again for a while.
    UpdateWindow(window_);
  }

  HWND owner_;
  std::wstring title_;
  std::wstring label_;
  std::int64_t total_;
  ULONGLONG started_;
  bool ownerWasEnabled_ = false;
  HWND window_ = nullptr;
  HWND bar_ = nullptr;
  HFONT font_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace

// Builds the list Windows expects: each name and its patterns end in a NUL, and one more NUL
// closes the list. "All (*)" becomes "All (*)", NUL, "*.*", NUL, NUL. An empty filter stays empty,
// which FileDialog passes as null.
std::wstring FileDialogFilter(const std::string& filter) {
  std::wstring result;
  for (const std::string& entry : FilterEntries(filter)) {
    result += Widen(entry);
    result += L'\0';
    result += Widen(Patterns(entry));
    result += L'\0';
  }
  if (!result.empty()) result += L'\0';
  return result;
}

std::optional<std::string> Dialogs::openFileName(const session::FileDialogOptions& options) {
  FileDialog dialog(owner_, options, OFN_FILEMUSTEXIST);
  // Cancelling and a failure of the dialog look the same here: both give nullopt.
  if (!GetOpenFileNameW(dialog.get())) return std::nullopt;
  return dialog.path();
}

std::optional<session::SaveChoice> Dialogs::saveFileName(
    const session::FileDialogOptions& options) {
  FileDialog dialog(owner_, options, OFN_OVERWRITEPROMPT);
  if (!GetSaveFileNameW(dialog.get())) return std::nullopt;
  // Split again from the same string, so that Windows' index, counted from 1, finds its entry:
  // index 2 is entries[1]. An index outside the list leaves the chosen filter empty.
  const std::vector<std::string> entries = FilterEntries(options.filter);
  std::string chosen;
  if (dialog.filterIndex() >= 1 && dialog.filterIndex() <= entries.size())
    chosen = entries[dialog.filterIndex() - 1];
  return session::SaveChoice{dialog.path(), chosen};
}

session::Answer Dialogs::askYesNoCancel(const std::string& title, const std::string& text) {
  switch (MessageBoxW(owner_, Widen(text).c_str(), Widen(title).c_str(),
                      MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return session::Answer::Yes;
    case IDNO: return session::Answer::No;
    // Covers Escape, the close button and a box that could not be shown, so that none of them
    // counts as a yes or a no.
    default: return session::Answer::Cancel;
  }
}

void Dialogs::showError(const std::string& title, const std::string& text) {
  MessageBoxW(owner_, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}

void Dialogs::showInformation(const std::string& title, const std::string& text) {
  MessageBoxW(owner_, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONINFORMATION);
}

void Dialogs::showMessage(const std::string& title, const std::string& text) {
  MessageBoxW(owner_, Widen(text).c_str(), Widen(title).c_str(), MB_OK);
}

std::optional<std::string> Dialogs::askText(const std::string& title, const std::string& prompt,
                                            const std::string& preset) {
  InputBox box{Widen(title), Widen(prompt), Widen(preset)};
  // Anything but IDOK gives nullopt, a dialog that could not be created included. Empty text
  // confirmed with OK is still an answer.
  if (DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(LUMIC_RC_INPUT_BOX), owner_,
                      InputBoxProc, reinterpret_cast<LPARAM>(&box)) != IDOK)
    return std::nullopt;
  return Narrow(box.text);
}

// Asks until the number fits or the user cancels. The starting value is only shown, not checked,
// until it is confirmed with OK.
std::optional<int> Dialogs::askNumber(const std::string& title, const std::string& prompt,
                                      int value, int minimum, int maximum) {
  std::string preset = std::to_string(value);
  for (;;) {
    const std::optional<std::string> text = askText(title, prompt, preset);
    if (!text) return std::nullopt;
    int number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // The whole text must be the number: "12a" stops before the end, an empty text or a leading
    // blank fails to parse, and digits too large for an int report an error.
    if (error == std::errc() && stop == end && number >= minimum && number <= maximum)
      return number;
    showError(title, "Please enter a whole number from " + std::to_string(minimum) + " to " +
                         std::to_string(maximum) + ".");
    // Shows the rejected text again, to be corrected instead of retyped.
    preset = *text;
  }
}

std::unique_ptr<session::Progress> Dialogs::startProgress(const std::string& title,
                                                          const std::string& label,
                                                          std::int64_t total) {
  // The owner is disabled from here until the returned object is destroyed, so the caller should
  // let go of it as soon as the task ends. The delay before the window appears also counts from
  // here.
  return std::make_unique<ProgressWindow>(owner_, Widen(title), Widen(label), total);
}

}  // namespace lumic::win32
