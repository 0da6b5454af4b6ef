// SPDX-License-Identifier: MIT
#include "gui/testing/scripted_dialogs.h"

namespace lumic::gui::testing {

// Stands in for the user in window tests. Each dialog is first recorded in `shown`; those that ask
// something then take the front answer of their own queue, and a missing answer acts as a cancel.
// Boxes that only inform, and the printer setup, need no answer. Tests queue answers before the
// window acts and look through the record afterwards.
std::vector<ScriptedDialogs::Shown> ScriptedDialogs::of(const QString& kind) const {
  std::vector<Shown> result;
  for (const Shown& s : shown)
    if (s.kind == kind) result.push_back(s);
  return result;
}

QString ScriptedDialogs::openFileName(QWidget*, const FileDialogOptions& options) {
  shown.push_back({"open", options.title, options.filter, options});
  return session::testing::TakeNextAnswer(openAnswers, unexpected).value_or(QString());
}

QString ScriptedDialogs::saveFileName(QWidget*, const FileDialogOptions& options,
                                      QString* selectedFilter) {
  shown.push_back({"save", options.title, options.filter, options});
  // The first entry of the list: "PNG image (*.png);;SVG image (*.svg)" gives "PNG image (*.png)".
  QString filter = options.filter.section(QStringLiteral(";;"), 0, 0);
  // Unlike a missing path, a missing filter answer is not counted in `unexpected`.
  if (!saveFilterAnswers.empty()) {
    filter = saveFilterAnswers.front();
    saveFilterAnswers.pop_front();
  }
  // Set even when the path turns out empty, so callers must judge a cancel by the path.
  if (selectedFilter) *selectedFilter = filter;
  return session::testing::TakeNextAnswer(saveAnswers, unexpected).value_or(QString());
}

QMessageBox::StandardButton ScriptedDialogs::askYesNoCancel(QWidget*, const QString& title,
                                                            const QString& text) {
  shown.push_back({"question", title, text, {}});
  return session::testing::TakeNextAnswer(questionAnswers, unexpected)
      .value_or(QMessageBox::Cancel);
}

void ScriptedDialogs::showError(QWidget*, const QString& title, const QString& text) {
  shown.push_back({"error", title, text, {}});
}

void ScriptedDialogs::showInformation(QWidget*, const QString& title, const QString& text) {
  shown.push_back({"information", title, text, {}});
}

void ScriptedDialogs::showMessage(QWidget*, const QString& title, const QString& text) {
  shown.push_back({"message", title, text, {}});
}

std::optional<QString> ScriptedDialogs::askText(QWidget*, const QString& title,
                                                const QString& prompt, const QString& preset) {
  shown.push_back({"text", title, prompt, {}, preset});
  // The result is an optional in an optional: the outer one is empty when nothing was queued, the
  // inner one when the test queued a cancel. value_or flattens both to nullopt.
  return session::testing::TakeNextAnswer(textAnswers, unexpected).value_or(std::nullopt);
}

std::optional<int> ScriptedDialogs::askNumber(QWidget*, const QString& title, const QString& prompt,
                                              int value, int minimum, int maximum) {
  // The text also records the numbers in the order value, minimum, maximum, as in "Height: [40,
  // 10, 200]", so a test can check them with the prompt.
  shown.push_back(
      {"number",
       title,
       QStringLiteral("%1 [%2, %3, %4]").arg(prompt).arg(value).arg(minimum).arg(maximum),
       {}});
  return session::testing::TakeNextAnswer(numberAnswers, unexpected).value_or(std::nullopt);
}

std::optional<int> ScriptedDialogs::askPrintCopies(QWidget*, QPrinter&) {
  // The printer is left as it was, and the entry has only its kind.
  shown.push_back({"print", {}, {}, {}});
  return session::testing::TakeNextAnswer(printAnswers, unexpected).value_or(std::nullopt);
}

void ScriptedDialogs::setUpPrinter(QWidget*, QPrinter&) {
  shown.push_back({"printer setup", {}, {}, {}});
}

std::unique_ptr<Progress> ScriptedDialogs::startProgress(QWidget*, const QString& title,
                                                         const QString& label, std::int64_t total) {
  shown.push_back({"progress", title, label, {}});
  // The total goes in before the progress gets the same list, which keeps it ahead of that
  // progress's steps.
  progressSteps.push_back(total);
  return std::make_unique<session::testing::ScriptedProgress>(progressSteps, cancelProgressAt);
}

}  // namespace lumic::gui::testing
