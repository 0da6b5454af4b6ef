// SPDX-License-Identifier: MIT
#pragma once
// DocumentHistory: the undo and redo steps of a document of lines, kept in
// plain C++ so that any window over such a document can share it.
//
// The window makes each change to its lines itself and then records it
// here as a step: the lines it replaced, inserted or removed (with their
// bytes before and after), and the current line before and after. Undo and
// redo make the changes of one step again, backwards or forwards, through
// the LineStore the caller gives them, and say which line to make current.
//
// Consecutive typing on one line makes one step: a typing step merges into
// the typing step before it while the user stays on that line. Moving to
// another line, undo, redo and saving seal the last step.
//
// The history also knows which of its states was last saved, so after undo
// or redo `modified()` says whether the lines differ from the file.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lumic::editor::session {

// One change of the document's lines.
struct LineChange {
  enum class Kind { Replace, Insert, Remove };
  Kind kind = Kind::Replace;
  std::size_t row = 0;
  std::string before;  // Replace and Remove: the line as it was
  std::string after;   // Replace and Insert: the line as it became
};

// What the user did in one go: its changes in the order they were made.
struct Step {
  std::vector<LineChange> changes;
  int currentBefore = 0;  // the current line before the step
  int currentAfter = 0;   // and after it
  bool typing = false;    // may merge with the typing step before it
};

// The document's lines as undo and redo change them.
class LineStore {
 public:
  virtual ~LineStore() = default;
  virtual void replaceLine(std::size_t row, std::string bytes) = 0;
  virtual void insertLine(std::size_t row, std::string bytes) = 0;
  virtual void removeLine(std::size_t row) = 0;
};

class DocumentHistory {
 public:
  // Keeps at most `limit` steps; the oldest go first.
  explicit DocumentHistory(std::size_t limit = 1000);

  // Forgets every step. `modified`: whether the lines as they are now differ
  // from the document's file (a new document that is still marked modified
  // has no saved state to come back to).
  void reset(bool modified);
  // Records a step the caller has made to its lines. Undone steps that were
  // not redone are forgotten.
  void record(Step step);
  // The lines as they are now were written to the document's file.
  void markSaved();
  // The next typing step starts a step of its own.
  void seal() { sealed_ = true; }

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }
  // Takes back the last step on `lines`; the line to make current, or
  // nothing when there was nothing to undo.
  std::optional<int> undo(LineStore& lines);
  // Makes the last undone step again; likewise.
  std::optional<int> redo(LineStore& lines);

  // Whether the lines differ from the saved state (always true when that
  // state is out of reach).
  bool modified() const { return !savedAt_ || *savedAt_ != position_; }
  std::size_t stepCount() const { return steps_.size(); }

 private:
  bool mergesWithLast(const Step& step) const;

  std::size_t limit_;
  std::vector<Step> steps_;
  std::size_t position_ = 0;  // steps_[0, position_) are done
  std::optional<std::size_t> savedAt_ = 0;
  bool sealed_ = true;
};

}  // namespace lumic::editor::session
