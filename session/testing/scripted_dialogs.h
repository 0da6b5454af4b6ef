// SPDX-License-Identifier: MIT
#pragma once
// A session::Dialogs for tests: each dialog takes the next answer that the
// test queued and records what it was shown. A dialog without a queued
// answer counts as unexpected (it would have blocked a real user) and is
// cancelled.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/dialogs.h"

namespace lumic::session::testing {

// The next queued answer, taken from the queue; nothing, counted in
// `unexpected`, when the test queued none.
template <typename T>
std::optional<T> TakeNextAnswer(std::deque<T>& answers, int& unexpected) {
  if (answers.empty()) {
    ++unexpected;
    return std::nullopt;
  }
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

// A progress that records every step in `steps` and answers "cancelled"
// from the first step reaching `cancelAt`, when that is set.
class ScriptedProgress final : public Progress {
 public:
  ScriptedProgress(std::vector<std::int64_t>& steps, const std::optional<std::int64_t>& cancelAt)
      : steps_(steps), cancelAt_(cancelAt) {}
  bool advance(std::int64_t done) override {
    steps_.push_back(done);
    return !(cancelAt_ && done >= *cancelAt_);
  }

 private:
  std::vector<std::int64_t>& steps_;
  const std::optional<std::int64_t>& cancelAt_;
};

class ScriptedDialogs final : public Dialogs {
 public:
  struct Shown {
    // "open", "save", "question", "error", "information", "message", "text",
    // "number", "progress"
    std::string kind;
    std::string title;
    std::string text;  // message or prompt; for file dialogs the filter
    FileDialogOptions file = {};
    std::string preset = {};  // the text an input box started with
  };

  std::deque<std::string> openAnswers;  // "" cancels
  std::deque<std::string> saveAnswers;  // "" cancels
  // The file type chosen in each save dialog, as an entry of its filter;
  // when none is queued, the filter's first entry (as a real dialog
  // starts).
  std::deque<std::string> saveFilterAnswers;
  std::deque<Answer> questionAnswers;
  std::deque<std::optional<std::string>> textAnswers;  // nullopt cancels
  std::deque<std::optional<int>> numberAnswers;        // nullopt cancels

  // A progress is never cancelled unless a test says at which step: the
  // first advance() reaching `cancelProgressAt` answers "cancelled".
  std::optional<std::int64_t> cancelProgressAt;
  // The steps every progress reported, in order (for each progress, its
  // total first).
  std::vector<std::int64_t> progressSteps;

  std::vector<Shown> shown;
  int unexpected = 0;  // dialogs shown without a queued answer

  // The dialogs of one kind, in order.
  std::vector<Shown> of(const std::string& kind) const;

  std::optional<std::string> openFileName(const FileDialogOptions& options) override;
  std::optional<SaveChoice> saveFileName(const FileDialogOptions& options) override;
  Answer askYesNoCancel(const std::string& title, const std::string& text) override;
  void showError(const std::string& title, const std::string& text) override;
  void showInformation(const std::string& title, const std::string& text) override;
  void showMessage(const std::string& title, const std::string& text) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& preset = {}) override;
  std::optional<int> askNumber(const std::string& title, const std::string& prompt, int value,
                               int minimum, int maximum) override;
  std::unique_ptr<Progress> startProgress(const std::string& title, const std::string& label,
                                          std::int64_t total) override;
};

}  // namespace lumic::session::testing
