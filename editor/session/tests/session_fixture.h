// SPDX-License-Identifier: MIT
#pragma once
// What the session suites share: an EditorSession whose dialogs answer
// from a script, a view that records what it heard, a temporary folder for
// real files, and the user's typing as the window passes it on.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/session/editor_session.h"
#include "session/testing/scripted_dialogs.h"

namespace lumic::editor::session::testing {

using Lines = std::vector<std::string>;
using lumic::session::Answer;
using lumic::session::testing::ScriptedDialogs;

// Glyph text lines written by the editor's own encoder from Latin words.
Lines Encoded(std::initializer_list<const char*> latin);
std::string Enc(const char* latin);
// A document file's bytes: every line followed by CR LF.
std::string CrLf(const Lines& lines);

// The view's side: how often each thing was told.
struct RecordingView final : EditorView {
  void lineLoaded() override { ++loads; }
  void closing() override { closedBeforeMessage = true; }
  int loads = 0;
  bool closedBeforeMessage = false;
};

class SessionTest : public ::testing::Test {
 public:
  SessionTest();
  ~SessionTest() override;

  // A file `name` in the temporary folder holding `bytes`; its path.
  std::string file(const std::string& name, const std::string& bytes);
  std::string pathOf(const std::string& name) const;
  static std::string ReadAll(const std::string& path);
  // Starts on `lines` written to doc.txt (the program's argument).
  void startOn(const Lines& lines);
  // The keys of `latin` typed at the end of the line editor, each a
  // character key pressed (the flag), the text changed and stored, the key
  // released and the text stored again.
  void type(const std::string& latin);
  // The line editor's text replaced by `latin`, as a paste or a drop does.
  void replaceText(const std::string& latin);

  std::filesystem::path folder_;
  ScriptedDialogs dialogs_;
  RecordingView view_;
  EditorSession session_{dialogs_};
};

}  // namespace lumic::editor::session::testing
