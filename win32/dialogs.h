// SPDX-License-Identifier: MIT
#pragma once
// session::Dialogs answered with Windows' own dialogs: the common file
// dialogs, message boxes and a small input box; a long task's progress in
// a small window with a bar and Cancel ("LumicProgress"), shown once the
// task has taken a moment.

#include <windows.h>

#include "session/dialogs.h"

namespace lumic::win32 {

class Dialogs final : public session::Dialogs {
 public:
  // The window the dialogs belong to (none before it exists).
  void setOwner(HWND owner) { owner_ = owner; }

  std::optional<std::string> openFileName(const session::FileDialogOptions& options) override;
  std::optional<session::SaveChoice> saveFileName(
      const session::FileDialogOptions& options) override;
  session::Answer askYesNoCancel(const std::string& title, const std::string& text) override;
  void showError(const std::string& title, const std::string& text) override;
  void showInformation(const std::string& title, const std::string& text) override;
  void showMessage(const std::string& title, const std::string& text) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& preset = {}) override;
  std::optional<int> askNumber(const std::string& title, const std::string& prompt, int value,
                               int minimum, int maximum) override;
  std::unique_ptr<session::Progress> startProgress(const std::string& title,
                                                   const std::string& label,
                                                   std::int64_t total) override;

 private:
  HWND owner_ = nullptr;
};

// A dialog filter ("Text files (*.txt);;All files (*)") as the common file
// dialogs take it: description and pattern pairs, each ended by a NUL, the
// whole ended by another.
std::wstring FileDialogFilter(const std::string& filter);

}  // namespace lumic::win32
