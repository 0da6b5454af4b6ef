// SPDX-License-Identifier: MIT
#include "editor/session/document_history.h"

#include <utility>

namespace lumic::editor::session {

// A limit of 0 becomes 1, so the step just recorded can always be undone.
DocumentHistory::DocumentHistory(std::size_t limit) : limit_(limit == 0 ? 1 : limit) {}

void DocumentHistory::reset(bool modified) {
  steps_.clear();
  position_ = 0;
  savedAt_ = modified ? std::nullopt : std::optional<std::size_t>(0);
  sealed_ = true;
}

bool DocumentHistory::mergesWithLast(const Step& step) const {
  if (sealed_ || !step.typing || position_ == 0 || position_ != steps_.size()) return false;
  // Merging into the saved state would lose the way back to it.
  if (savedAt_ == position_) return false;
  const Step& last = steps_.back();
  return last.typing && last.changes.size() == 1 && step.changes.size() == 1 &&
         last.changes[0].kind == LineChange::Kind::Replace &&
         step.changes[0].kind == LineChange::Kind::Replace &&
         last.changes[0].row == step.changes[0].row;
}

void DocumentHistory::record(Step step) {
  if (step.changes.empty()) return;
  if (position_ < steps_.size()) {
    steps_.resize(position_);
    // A saved state beyond position_ needed the dropped steps and can't be reached again;
    // modified() then stays true until markSaved() or reset(false).
    if (savedAt_ && *savedAt_ > position_) savedAt_.reset();
  }
  // Read now, because `step` may be moved from below.
  const bool typing = step.typing;
  if (mergesWithLast(step)) {
    Step& last = steps_.back();
    // The first `before` is kept, so "a" to "ab" and then "ab" to "abc" become one step from "a"
    // to "abc".
    last.changes[0].after = std::move(step.changes[0].after);
    last.currentAfter = step.currentAfter;
  } else {
    steps_.push_back(std::move(step));
    ++position_;
    if (steps_.size() > limit_) {
      steps_.erase(steps_.begin());
      --position_;
      // Dropping the oldest step renumbers the states: a save at 3 becomes 2, and one at 0 is
      // lost, since undo no longer reaches it.
      if (savedAt_) savedAt_ = *savedAt_ == 0 ? std::nullopt : std::optional(*savedAt_ - 1);
    }
  }
  sealed_ = !typing;
}

void DocumentHistory::markSaved() {
  savedAt_ = position_;
  sealed_ = true;
}

std::optional<int> DocumentHistory::undo(LineStore& lines) {
  if (!canUndo()) return std::nullopt;
  const Step& step = steps_[--position_];
  // Each row counts the lines as they stood when that change was made, so the later changes must
  // be taken back first.
  for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
    switch (change->kind) {
      case LineChange::Kind::Replace: lines.replaceLine(change->row, change->before); break;
      case LineChange::Kind::Insert: lines.removeLine(change->row); break;
      case LineChange::Kind::Remove: lines.insertLine(change->row, change->before); break;
    }
  }
  sealed_ = true;
  return step.currentBefore;
}

std::optional<int> DocumentHistory::redo(LineStore& lines) {
  if (!canRedo()) return std::nullopt;
  // `step` refers into steps_, so `lines` must not record into or reset this history during the
  // loop.
  const Step& step = steps_[position_++];
  for (const LineChange& change : step.changes) {
    switch (change.kind) {
      case LineChange::Kind::Replace: lines.replaceLine(change.row, change.after); break;
      case LineChange::Kind::Insert: lines.insertLine(change.row, change.after); break;
      case LineChange::Kind::Remove: lines.removeLine(change.row); break;
    }
  }
  sealed_ = true;
  return step.currentAfter;
}

}  // namespace lumic::editor::session
