// SPDX-License-Identifier: MIT
#include "session/testing/scripted_dialogs.h"

namespace lumic::session::testing {

// Stands in for the user in tests: a call first appends what it was shown to `shown`, and the
// asking dialogs then take the front of their own answer queue through TakeNextAnswer. A test
// queues its answers before running the code, then reads `shown`, `unexpected` and
// `progressSteps`. The three message dialogs only record, since they return nothing.
std::vector<ScriptedDialogs::Shown> ScriptedDialogs::of(const std::string& kind) const {
  std::vector<Shown> result;
  for (const Shown& s : shown)
    if (s.kind == kind) result.push_back(s);
  return result;
}

std::optional<std::string> ScriptedDialogs::openFileName(const FileDialogOptions& options) {
  shown.push_back({"open", options.title, options.filter, options});
  // A queued "" and an empty queue both end as nullopt, but only the empty queue raises
  // `unexpected`.
  std::string path = TakeNextAnswer(openAnswers, unexpected).value_or(std::string());
  if (path.empty()) return std::nullopt;
  return path;
}

std::optional<SaveChoice> ScriptedDialogs::saveFileName(const FileDialogOptions& options) {
  shown.push_back({"save", options.title, options.filter, options});
  // Without ";;" find() gives npos and substr keeps the whole filter; "A (*.a);;B (*.b)" gives "A
  // (*.a)".
  std::string filter = options.filter.substr(0, options.filter.find(";;"));
  // Taken before the path is known, so a cancelled save uses up a queued filter too; an empty
  // queue here does not count as unexpected.
  if (!saveFilterAnswers.empty()) {
    filter = saveFilterAnswers.front();
    saveFilterAnswers.pop_front();
  }
  std::string path = TakeNextAnswer(saveAnswers, unexpected).value_or(std::string());
  if (path.empty()) return std::nullopt;
  return SaveChoice{std::move(path), std::move(filter)};
}

Answer ScriptedDialogs::askYesNoCancel(const std::string& title, const std::string& text) {
  shown.push_back({"question", title, text});
  return TakeNextAnswer(questionAnswers, unexpected).value_or(Answer::Cancel);
}

void ScriptedDialogs::showError(const std::string& title, const std::string& text) {
  shown.push_back({"error", title, text});
}

void ScriptedDialogs::showInformation(const std::string& title, const std::string& text) {
  shown.push_back({"information", title, text});
}

void ScriptedDialogs::showMessage(const std::string& title, const std::string& text) {
  shown.push_back({"message", title, text});
}

std::optional<std::string> ScriptedDialogs::askText(const std::string& title,
                                                    const std::string& prompt,
                                                    const std::string& preset) {
  shown.push_back({"text", title, prompt, {}, preset});
  // The queued values are optionals themselves: value_or removes the outer layer, so a queued
  // nullopt cancels without being counted.
  return TakeNextAnswer(textAnswers, unexpected).value_or(std::nullopt);
}

std::optional<int> ScriptedDialogs::askNumber(const std::string& title, const std::string& prompt,
                                              int value, int minimum, int maximum) {
  // The numbers become part of the recorded text: "Copies" with 1, 1 and 99 reads "Copies [1, 1,
  // 99]".
  shown.push_back({"number", title,
                   prompt + " [" + std::to_string(value) + ", " + std::to_string(minimum) + ", " +
                       std::to_string(maximum) + "]"});
  return TakeNextAnswer(numberAnswers, unexpected).value_or(std::nullopt);
}

std::unique_ptr<Progress> ScriptedDialogs::startProgress(const std::string& title,
                                                         const std::string& label,
                                                         std::int64_t total) {
  shown.push_back({"progress", title, label});
  progressSteps.push_back(total);
  // The progress holds references to both members, so it must not outlive this object; a later
  // change of `cancelProgressAt` still reaches it.
  return std::make_unique<ScriptedProgress>(progressSteps, cancelProgressAt);
}

}  // namespace lumic::session::testing
