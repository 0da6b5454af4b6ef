// SPDX-License-Identifier: MIT
#pragma once
// A Dialogs for tests: each dialog takes the next answer that the test
// queued and records what it was shown. A dialog without a queued answer
// fails the test (it would have blocked a real user) and is cancelled.

#include <deque>
#include <optional>
#include <vector>

#include <QString>

#include "gui/dialogs.h"
#include "session/testing/scripted_dialogs.h"

namespace lumic::gui::testing {

class ScriptedDialogs final : public Dialogs {
 public:
  struct Shown {
    // "open", "save", "question", "error", "information", "message", "text",
    // "number", "print", "printer setup", "progress"
    QString kind;
    QString title;
    QString text;  // message or prompt; for file dialogs the filter
    FileDialogOptions file;
    QString preset = {};  // the text an input box started with
  };

  std::deque<QString> openAnswers;  // "" cancels
  std::deque<QString> saveAnswers;  // "" cancels
  // The file type chosen in each save dialog, as an entry of its filter;
  // when none is queued, the filter's first entry (as a real dialog
  // starts).
  std::deque<QString> saveFilterAnswers;
  std::deque<QMessageBox::StandardButton> questionAnswers;
  std::deque<std::optional<QString>> textAnswers;  // nullopt cancels
  std::deque<std::optional<int>> numberAnswers;    // nullopt cancels
  std::deque<std::optional<int>> printAnswers;     // copies; nullopt cancels

  // A progress is never cancelled unless a test says at which step: the
  // first advance() reaching `cancelProgressAt` answers "cancelled".
  std::optional<std::int64_t> cancelProgressAt;
  // The steps every progress reported, in order (for each progress, its
  // total first).
  std::vector<std::int64_t> progressSteps;

  std::vector<Shown> shown;
  int unexpected = 0;  // dialogs shown without a queued answer

  // The dialogs of one kind, in order.
  std::vector<Shown> of(const QString& kind) const;

  QString openFileName(QWidget* parent, const FileDialogOptions& options) override;
  QString saveFileName(QWidget* parent, const FileDialogOptions& options,
                       QString* selectedFilter = nullptr) override;
  QMessageBox::StandardButton askYesNoCancel(QWidget* parent, const QString& title,
                                             const QString& text) override;
  void showError(QWidget* parent, const QString& title, const QString& text) override;
  void showInformation(QWidget* parent, const QString& title, const QString& text) override;
  void showMessage(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& preset = {}) override;
  std::optional<int> askNumber(QWidget* parent, const QString& title, const QString& prompt,
                               int value, int minimum, int maximum) override;
  std::optional<int> askPrintCopies(QWidget* parent, QPrinter& printer) override;
  void setUpPrinter(QWidget* parent, QPrinter& printer) override;
  std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& title,
                                          const QString& label, std::int64_t total) override;
};

}  // namespace lumic::gui::testing
