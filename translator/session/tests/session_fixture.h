// SPDX-License-Identifier: MIT
#pragma once
// A TranslatorSession with no window: its dialogs answered by
// ScriptedDialogs, a view that keeps what a front end would show, and a
// temporary folder of real files.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/testing/scripted_dialogs.h"
#include "translator/session/translator_session.h"

namespace lumic::translator::testing {

// The conversion error of a number too large for the base-12 numerals.
inline const std::string kTooLarge = "'2147483648' is not a valid integer value";
// A word with accented vowels, in UTF-8 as the input holds it.
inline const std::string kNamarie = "Nam\xC3\xA1ri\xC3\xAB";

// The input's text split into lines at '\n', as a front end holds it.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// What a front end shows: the output as it applied the session's answers
// and notices, and how often it was told what.
class ShowingView : public TranslatorSession::View {
 public:
  void inputReplaced() override { ++inputShown; }
  void outputReplaced() override {
    ++outputShown;
    output = session->outputLines();
  }
  void statusChanged() override { ++statusShown; }

  // Applies an edit's answer as a front end does: only the lines it names.
  void apply(const OutputChange& change) {
    if (change.whole) {
      EXPECT_TRUE(change.lines.empty());
      output = session->outputLines();
      return;
    }
    ASSERT_EQ(output.size(), static_cast<std::size_t>(change.countBefore));
    ASSERT_LE(change.first + change.removed, change.countBefore);
    const auto at = output.begin() + change.first;
    output.erase(at, at + change.removed);
    output.insert(output.begin() + change.first, change.lines.begin(), change.lines.end());
  }

  const TranslatorSession* session = nullptr;
  std::vector<std::string> output;
  int inputShown = 0;
  int outputShown = 0;
  int statusShown = 0;
};

class SessionFixture : public ::testing::Test {
 protected:
  SessionFixture() {
    static int count = 0;
    const auto unique = std::to_string(std::random_device()()) + "-" + std::to_string(++count);
    dir_ = std::filesystem::temp_directory_path() / ("lumtrans-session-" + unique);
    std::filesystem::create_directories(dir_);
    view_.session = &session_;
  }
  ~SessionFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  void TearDown() override { EXPECT_EQ(dialogs_.unexpected, 0) << "a dialog nobody answered"; }

  std::string path(const std::string& name) const {
    if (name.empty()) return name;  // cancels a file dialog
    const std::u8string text = (dir_ / name).u8string();
    return std::string(text.begin(), text.end());
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return path(name);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    if (!in) return "<unreadable>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The user replaces the whole input with `text` ('\n' between lines).
  void type(const std::string& text) { edit(0, -1, text, EditKind::kTyped); }
  // The front end sets the whole input itself.
  void setText(const std::string& text) { edit(0, -1, text, EditKind::kReplaced); }
  // Input lines [first, first + removed) replaced by the lines of `text`
  // (none when `text` is empty and `noLines`); removed -1 is to the end.
  void edit(int first, int removed, const std::string& text, EditKind kind = EditKind::kTyped,
            bool noLines = false) {
    InputEdit e;
    e.first = first;
    e.removed = removed < 0 ? static_cast<int>(session_.inputLines().size()) - first : removed;
    if (!noLines) e.lines = LinesOf(text);
    if (const auto change = session_.editInput(e, kind)) {
      view_.apply(*change);
      EXPECT_EQ(change->status, session_.status());
    }
  }

  std::vector<std::string> questionsAsked() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs_.of("question")) texts.push_back(shown.text);
    return texts;
  }

  std::filesystem::path dir_;
  session::testing::ScriptedDialogs dialogs_;
  ShowingView view_;
  TranslatorSession session_{dialogs_, view_};
};

}  // namespace lumic::translator::testing
