// SPDX-License-Identifier: MIT
#include "win32/dialogs.h"

#include <commdlg.h>

#include <charconv>
#include <vector>

#include "win32/resource_ids.h"
#include "win32/wide_text.h"

namespace lumic::win32 {

namespace {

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
  const std::size_t open = entry.rfind('(');
  const std::size_t close = entry.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return "*.*";
  std::string patterns = entry.substr(open + 1, close - open - 1);
  for (char& c : patterns)
    if (c == ' ') c = ';';
  return patterns == "*" ? "*.*" : patterns;
}

constexpr DWORD kPathRoom = 32768;

OPENFILENAMEW FileDialog(HWND owner, const std::wstring& title, const std::wstring& filter,
                         const std::wstring& suffix, std::vector<wchar_t>& path) {
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
  return dialog;
}

struct InputBox {
  std::wstring title;
  std::wstring prompt;
  std::wstring text;
};

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* box = reinterpret_cast<InputBox*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, box->title.c_str());
      SetDlgItemTextW(dialog, LUMIC_RC_INPUT_PROMPT, box->prompt.c_str());
      SetDlgItemTextW(dialog, LUMIC_RC_INPUT_TEXT, box->text.c_str());
      SendDlgItemMessageW(dialog, LUMIC_RC_INPUT_TEXT, EM_SETSEL, 0, -1);
      return TRUE;  // the focus goes to the text
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* box = reinterpret_cast<InputBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
        HWND edit = GetDlgItem(dialog, LUMIC_RC_INPUT_TEXT);
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        box->text = std::move(text);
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

class NoProgress final : public session::Progress {
 public:
  bool advance(std::int64_t) override { return true; }
};

}  // namespace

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
  std::vector<wchar_t> path(kPathRoom, L'\0');
  const std::wstring title = Widen(options.title);
  const std::wstring filter = FileDialogFilter(options.filter);
  const std::wstring suffix = Widen(options.defaultSuffix);
  const std::wstring preset = Widen(options.presetName);
  if (preset.size() < path.size()) preset.copy(path.data(), preset.size());
  OPENFILENAMEW dialog = FileDialog(owner_, title, filter, suffix, path);
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return Narrow(path.data());
}

std::optional<session::SaveChoice> Dialogs::saveFileName(
    const session::FileDialogOptions& options) {
  std::vector<wchar_t> path(kPathRoom, L'\0');
  const std::wstring title = Widen(options.title);
  const std::wstring filter = FileDialogFilter(options.filter);
  const std::wstring suffix = Widen(options.defaultSuffix);
  const std::wstring preset = Widen(options.presetName);
  if (preset.size() < path.size()) preset.copy(path.data(), preset.size());
  OPENFILENAMEW dialog = FileDialog(owner_, title, filter, suffix, path);
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  const std::vector<std::string> entries = FilterEntries(options.filter);
  std::string chosen;
  if (dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= entries.size())
    chosen = entries[dialog.nFilterIndex - 1];
  return session::SaveChoice{Narrow(path.data()), chosen};
}

session::Answer Dialogs::askYesNoCancel(const std::string& title, const std::string& text) {
  switch (MessageBoxW(owner_, Widen(text).c_str(), Widen(title).c_str(),
                      MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return session::Answer::Yes;
    case IDNO: return session::Answer::No;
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
  if (DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(LUMIC_RC_INPUT_BOX), owner_,
                      InputBoxProc, reinterpret_cast<LPARAM>(&box)) != IDOK)
    return std::nullopt;
  return Narrow(box.text);
}

std::optional<int> Dialogs::askNumber(const std::string& title, const std::string& prompt,
                                      int value, int minimum, int maximum) {
  std::string preset = std::to_string(value);
  for (;;) {
    const std::optional<std::string> text = askText(title, prompt, preset);
    if (!text) return std::nullopt;
    int number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error == std::errc() && stop == end && number >= minimum && number <= maximum)
      return number;
    showError(title, "Please enter a whole number from " + std::to_string(minimum) + " to " +
                         std::to_string(maximum) + ".");
    preset = *text;
  }
}

std::unique_ptr<session::Progress> Dialogs::startProgress(const std::string&, const std::string&,
                                                          std::int64_t) {
  return std::make_unique<NoProgress>();
}

}  // namespace lumic::win32
