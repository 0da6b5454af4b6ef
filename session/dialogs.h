// SPDX-License-Identifier: MIT
#pragma once
// The dialogs a window's session asks through, in plain C++: file choosers,
// questions, messages, input boxes and progress. Texts and paths are UTF-8.
// Each front end answers them with its own toolkit (gui::SessionDialogs for
// the Qt windows); tests answer them with session::testing::ScriptedDialogs.
// Dialogs that need a toolkit's own objects (the print dialog and printer
// set-up) stay with the front end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumic::session {

// A long task's progress, shown to the user with a Cancel button while the
// task runs (a real one appears only when the task lasts more than a
// moment). Ends when destroyed.
class Progress {
 public:
  virtual ~Progress() = default;
  // `done` of the task's total steps are done; false once the user has
  // cancelled, and the task then stops.
  virtual bool advance(std::int64_t done) = 0;
};

struct FileDialogOptions {
  std::string title;
  std::string filter;         // e.g. "Text files (*.txt)"; entries joined by ";;"
  std::string defaultSuffix;  // e.g. "txt"
  std::string presetName;     // the file name the dialog starts with
};

// A chosen file to write and the file type it was chosen as.
struct SaveChoice {
  std::string path;
  std::string filter;  // the entry of the dialog's filter chosen last
};

enum class Answer { Yes, No, Cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The chosen path; nothing when the dialog was cancelled.
  virtual std::optional<std::string> openFileName(const FileDialogOptions& options) = 0;
  // The chosen path with the file type chosen (the entry of
  // `options.filter`, which a name typed without a suffix is meant to be);
  // nothing when the dialog was cancelled.
  virtual std::optional<SaveChoice> saveFileName(const FileDialogOptions& options) = 0;

  // A question with Yes, No and Cancel; closing the box answers Cancel.
  virtual Answer askYesNoCancel(const std::string& title, const std::string& text) = 0;
  // An error message with an OK button.
  virtual void showError(const std::string& title, const std::string& text) = 0;
  // An information message with an OK button.
  virtual void showInformation(const std::string& title, const std::string& text) = 0;
  // A plain message: no icon, one OK button.
  virtual void showMessage(const std::string& title, const std::string& text) = 0;

  // A line of text from an input box that starts holding `preset`;
  // nothing when it was cancelled.
  virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                             const std::string& preset = {}) = 0;
  // A whole number from an input box, starting at `value`, within
  // [`minimum`, `maximum`]; nothing when it was cancelled.
  virtual std::optional<int> askNumber(const std::string& title, const std::string& prompt,
                                       int value, int minimum, int maximum) = 0;

  // Progress of a task of `total` steps, titled `title`, described by
  // `label`.
  virtual std::unique_ptr<Progress> startProgress(const std::string& title,
                                                  const std::string& label, std::int64_t total) = 0;
};

}  // namespace lumic::session
