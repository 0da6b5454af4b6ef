// SPDX-License-Identifier: MIT
// DocumentHistory over a plain vector of lines: each test makes changes as a
// window would (change the lines, then record the step) and undoes and
// redoes them.

#include "editor/session/document_history.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lumic::editor::session {
namespace {

using Lines = std::vector<std::string>;
using Kind = LineChange::Kind;

// Holds the document in memory so that a test can compare it whole. Only replaceLine checks its
// row, since at() throws past the end; insertLine needs row <= size, where size itself appends,
// and removeLine needs row < size.
class VectorLines final : public LineStore {
 public:
  explicit VectorLines(Lines lines) : lines(std::move(lines)) {}
  void replaceLine(std::size_t row, std::string bytes) override {
    lines.at(row) = std::move(bytes);
  }
  void insertLine(std::size_t row, std::string bytes) override {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(row), std::move(bytes));
  }
  void removeLine(std::size_t row) override {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(row));
  }
  Lines lines;
};

// The history does not watch doc, so each helper does both halves of an edit. A line changed
// without its step would leave the recorded rows pointing at the wrong lines on a later undo.
class DocumentHistoryTest : public ::testing::Test {
 protected:
  // The user edits: the lines change, then the step is recorded.
  void type(std::size_t row, const std::string& text) {
    // Built before replaceLine because it copies the old text out of doc; built afterwards, it
    // would hold the new text twice and undo would change nothing. The closing true lets typing on
    // the same row join the step before it.
    Step step{{{Kind::Replace, row, doc.lines.at(row), text}},
              static_cast<int>(row),
              static_cast<int>(row),
              true};
    doc.replaceLine(row, text);
    history.record(std::move(step));
  }
  // The caller passes the row that was current before, since it does not follow from where the new
  // line goes in. Afterwards the new line is the current one.
  void insert(std::size_t row, const std::string& text, int currentBefore) {
    doc.insertLine(row, text);
    history.record({{{Kind::Insert, row, {}, text}}, currentBefore, static_cast<int>(row), false});
  }
  void remove(std::size_t row) {
    // The removed text has to be saved before the line goes, or undo could not put it back. The 0
    // makes the first line current after the removal.
    Step step{{{Kind::Remove, row, doc.lines.at(row), {}}}, static_cast<int>(row), 0, false};
    doc.removeLine(row);
    history.record(std::move(step));
  }

  VectorLines doc{{"a", "b", "c"}};
  DocumentHistory history;
};

TEST_F(DocumentHistoryTest, NothingToUndoOrRedoAtFirst) {
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
  // An empty optional, not a row, says that there was no step; row 0 is a valid answer of a step
  // that was undone.
  EXPECT_EQ(history.undo(doc), std::nullopt);
  EXPECT_EQ(history.redo(doc), std::nullopt);
  EXPECT_EQ(doc.lines, (Lines{"a", "b", "c"}));
  EXPECT_FALSE(history.modified());
}

TEST_F(DocumentHistoryTest, UndoesAndRedoesEachKindOfChange) {
  type(1, "bx");
  insert(2, "", 1);
  remove(0);
  const Lines edited = doc.lines;
  ASSERT_EQ(edited, (Lines{"bx", "", "c"}));

  // Undo returns the row current before the step and redo the row current after it. The steps were
  // recorded as 1 to 1, 1 to 2 and 0 to 0, so undoing from the last gives 0, 1, 1 and redoing
  // gives 1, 2, 0.
  EXPECT_EQ(history.undo(doc), 0);
  EXPECT_EQ(doc.lines, (Lines{"a", "bx", "", "c"}));
  EXPECT_EQ(history.undo(doc), 1);
  EXPECT_EQ(doc.lines, (Lines{"a", "bx", "c"}));
  EXPECT_EQ(history.undo(doc), 1);
  EXPECT_EQ(doc.lines, (Lines{"a", "b", "c"}));
  EXPECT_FALSE(history.canUndo());

  EXPECT_EQ(history.redo(doc), 1);
  EXPECT_EQ(history.redo(doc), 2);
  EXPECT_EQ(history.redo(doc), 0);
  EXPECT_EQ(doc.lines, edited);
  EXPECT_FALSE(history.canRedo());
}

// A paste of several lines: the line it went into and the lines it added
// come and go together.
TEST_F(DocumentHistoryTest, AStepOfSeveralChangesIsUndoneAsOne) {
  // Each row counts the lines as the changes before it left them, so undo must run backwards:
  // remove row 2, remove row 1, restore row 0. Run forwards, removing row 1 would pull "z" up and
  // removing row 2 would then take "b".
  Step paste{
      {{Kind::Replace, 0, "a", "ax"}, {Kind::Insert, 1, {}, "y"}, {Kind::Insert, 2, {}, "z"}},
      0,
      2,
      false};
  doc.lines = {"ax", "y", "z", "b", "c"};
  history.record(std::move(paste));
  EXPECT_EQ(history.undo(doc), 0);
  EXPECT_EQ(doc.lines, (Lines{"a", "b", "c"}));
  EXPECT_EQ(history.redo(doc), 2);
  EXPECT_EQ(doc.lines, (Lines{"ax", "y", "z", "b", "c"}));
}

TEST_F(DocumentHistoryTest, TypingOnOneLineIsOneStep) {
  type(1, "bt");
  type(1, "bti");
  type(1, "btin");
  // The joined step runs from the first old text to the last new one, "b" to "btin", so undo and
  // redo pass over "bt" and "bti".
  EXPECT_EQ(history.stepCount(), 1u);
  history.undo(doc);
  EXPECT_EQ(doc.lines, (Lines{"a", "b", "c"}));
  history.redo(doc);
  EXPECT_EQ(doc.lines, (Lines{"a", "btin", "c"}));
}

struct Break {
  const char* name;
  void (*between)(DocumentHistory&, VectorLines&);
};

class TypingBreaks : public DocumentHistoryTest, public ::testing::WithParamInterface<Break> {};

// Typing before and after any of these is two steps.
TEST_P(TypingBreaks, IntoTwoSteps) {
  type(1, "bt");
  GetParam().between(history, doc);
  type(1, "bti");
  EXPECT_EQ(history.stepCount(), 2u);
  history.undo(doc);
  EXPECT_EQ(doc.lines[1], "bt");
}

INSTANTIATE_TEST_SUITE_P(
    DocumentHistory, TypingBreaks,
    ::testing::Values(Break{"MovingToAnotherLine",
                            [](DocumentHistory& h, VectorLines&) { h.seal(); }},
                      Break{"Saving", [](DocumentHistory& h, VectorLines&) { h.markSaved(); }},
                      Break{"UndoAndRedo",
                            [](DocumentHistory& h, VectorLines& d) {
                              // The pair leaves the text and the step count as they were, yet the
                              // redone step takes in no further typing.
                              h.undo(d);
                              h.redo(d);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing seals the history in between; the different row is enough to end the step.
TEST_F(DocumentHistoryTest, TypingOnAnotherLineIsAnotherStep) {
  type(1, "bt");
  type(2, "ct");
  EXPECT_EQ(history.stepCount(), 2u);
}

// The typing is on the row just inserted, but the insert was recorded as a step that is not
// typing, so undo takes back the letter and leaves the empty line.
TEST_F(DocumentHistoryTest, TypingAfterAnInsertIsAnotherStep) {
  insert(1, "", 0);
  type(1, "t");
  EXPECT_EQ(history.stepCount(), 2u);
  history.undo(doc);
  EXPECT_EQ(doc.lines, (Lines{"a", "", "b", "c"}));
}

TEST_F(DocumentHistoryTest, ANewStepForgetsTheUndoneOnes) {
  type(1, "bt");
  history.seal();
  type(2, "ct");
  history.undo(doc);
  // Recording this drops the undone "ct" step. The steps left are "bt" and "at", so two undos
  // reach the start.
  type(0, "at");
  EXPECT_FALSE(history.canRedo());
  history.undo(doc);
  history.undo(doc);
  EXPECT_EQ(doc.lines, (Lines{"a", "b", "c"}));
  EXPECT_FALSE(history.canUndo());
}

TEST_F(DocumentHistoryTest, ModifiedFollowsTheSavedState) {
  type(1, "bt");
  EXPECT_TRUE(history.modified());
  history.undo(doc);
  EXPECT_FALSE(history.modified());
  history.redo(doc);
  EXPECT_TRUE(history.modified());
  history.markSaved();
  EXPECT_FALSE(history.modified());
  history.undo(doc);
  EXPECT_TRUE(history.modified());
  history.redo(doc);
  EXPECT_FALSE(history.modified());
}

// Saved, undone, then changed otherwise: the saved state cannot come back.
TEST_F(DocumentHistoryTest, ASavedStateThatWasForgottenStaysModified) {
  type(1, "bt");
  history.markSaved();
  history.undo(doc);
  // Drops the undone "bt" step, the only way back to what was saved. The flag therefore stays set
  // even when the starting lines return.
  type(2, "ct");
  history.undo(doc);
  EXPECT_EQ(doc.lines, (Lines{"a", "b", "c"}));
  EXPECT_TRUE(history.modified());
}

TEST_F(DocumentHistoryTest, ResetForgetsTheStepsAndTakesTheFlag) {
  type(1, "bt");
  history.reset(false);
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.modified());
  // The flag describes the state the history restarts from, so undoing everything after
  // reset(true) still ends on a modified document.
  history.reset(true);
  EXPECT_TRUE(history.modified());
  type(1, "btx");
  history.undo(doc);
  EXPECT_TRUE(history.modified());
}

TEST(DocumentHistoryLimit, TheOldestStepsGoFirst) {
  VectorLines doc({"0"});
  DocumentHistory history(3);
  for (const char* text : {"1", "2", "3", "4", "5"}) {
    // The false keeps the five changes apart; as typing on one row they would join into one step.
    // With room for three, "0" to "1" and "1" to "2" are dropped, and undo stops at "2".
    history.record({{{Kind::Replace, 0, doc.lines[0], text}}, 0, 0, false});
    doc.replaceLine(0, text);
  }
  EXPECT_EQ(history.stepCount(), 3u);
  // The loop tests whether a row came back, not its value: each of these undos returns row 0 and
  // must not end it.
  while (history.undo(doc)) {
  }
  EXPECT_EQ(doc.lines, (Lines{"2"}));
  // The saved state (before the first step) is gone.
  EXPECT_TRUE(history.modified());
}

TEST(DocumentHistoryRecord, AStepWithoutChangesIsNoStep) {
  DocumentHistory history;
  // The rows differ, 0 before and 1 after, but a move without a change is not kept as a step.
  history.record({{}, 0, 1, false});
  EXPECT_FALSE(history.canUndo());
}

}  // namespace
}  // namespace lumic::editor::session
