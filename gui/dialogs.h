// SPDX-License-Identifier: MIT
#pragma once
// Every modal dialog the windows show goes through this interface, so that
// tests can answer them. QtDialogs is the real one; tests use
// lumic::gui::testing::ScriptedDialogs.

#include <cstdint>
#include <memory>
#include <optional>

#include <QMessageBox>
#include <QString>

#include "session/dialogs.h"

class QPrinter;
class QWidget;

namespace lumic::gui {

// A long task's progress: the sessions' own (session/dialogs.h), so that a
// progress shown here can be handed to a session as it is.
using Progress = session::Progress;

struct FileDialogOptions {
  QString title;
  QString filter;         // e.g. "Text files (*.txt)"
  QString defaultSuffix;  // e.g. "txt"
  QString presetName;     // the file name the dialog starts with
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The chosen path, or an empty string when the dialog was cancelled.
  virtual QString openFileName(QWidget* parent, const FileDialogOptions& options) = 0;
  // The same for a file to write; `selectedFilter`, when given, receives
  // the entry of `options.filter` chosen last (the file type), which a name
  // typed without a suffix is meant to be.
  virtual QString saveFileName(QWidget* parent, const FileDialogOptions& options,
                               QString* selectedFilter = nullptr) = 0;

  // A question with Yes, No and Cancel; closing the box answers Cancel.
  virtual QMessageBox::StandardButton askYesNoCancel(QWidget* parent, const QString& title,
                                                     const QString& text) = 0;
  // An error message with an OK button.
  virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
  // An information message with an OK button.
  virtual void showInformation(QWidget* parent, const QString& title, const QString& text) = 0;
  // A plain message: no icon, one OK button.
  virtual void showMessage(QWidget* parent, const QString& title, const QString& text) = 0;

  // A line of text from an input box that starts holding `preset`;
  // nothing when it was cancelled.
  virtual std::optional<QString> askText(QWidget* parent, const QString& title,
                                         const QString& prompt, const QString& preset = {}) = 0;

  // A whole number from an input box, starting at `value`, within
  // [`minimum`, `maximum`]; nothing when it was cancelled.
  virtual std::optional<int> askNumber(QWidget* parent, const QString& title, const QString& prompt,
                                       int value, int minimum, int maximum) = 0;

  // The print dialog for `printer`: the number of copies chosen, or nothing
  // when it was cancelled.
  virtual std::optional<int> askPrintCopies(QWidget* parent, QPrinter& printer) = 0;
  // The printer set-up dialog for `printer`.
  virtual void setUpPrinter(QWidget* parent, QPrinter& printer) = 0;

  // Progress of a task of `total` steps, titled `title`, described by
  // `label`.
  virtual std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& title,
                                                  const QString& label, std::int64_t total) = 0;
};

// The suffix an entry of a file dialog's filter stands for when it names
// exactly one: "svg" for "SVG image (*.svg)"; empty for "All files (*)" or
// an entry of several patterns.
QString FilterSuffix(const QString& filterEntry);

// The real dialogs: Qt's standard ones.
class QtDialogs final : public Dialogs {
 public:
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

}  // namespace lumic::gui
