// SPDX-License-Identifier: MIT
#pragma once
// The sessions' dialogs (session::Dialogs) answered by a Qt window's own
// dialogs (gui::Dialogs, the seam its tests replace), each shown over the
// window `parent`. Texts and paths cross between UTF-8 and QString here and
// nowhere else.

#include "gui/dialogs.h"
#include "session/dialogs.h"

namespace lumic::gui {

class SessionDialogs final : public session::Dialogs {
 public:
  SessionDialogs(gui::Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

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
  gui::Dialogs& dialogs_;
  QWidget* parent_;
};

}  // namespace lumic::gui
