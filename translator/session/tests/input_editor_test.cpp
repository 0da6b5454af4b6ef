// SPDX-License-Identifier: MIT
// InputEditor with no view: moving the caret, selecting, typing, deleting
// and undoing, written as the text before and after with the caret as '|'
// and the selection's other end as '^'; then what reaches the session.
#include "translator/session/input_editor.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "translator/session/tests/session_fixture.h"
#include "translator/session/transcribe_pane.h"
#include "translator/translum/translum.h"

namespace lumic::translator {
namespace {

using testing::SessionFixture;
using Move = InputEditor::Move;
using Position = InputEditor::Position;

// Checks InputEditor in two ways. The table cases go through one test body: Unmark() splits the
// marked text into plain text and two positions, the steps act on a new editor over that text, and
// Mark() writes the result in the same notation, so a single string comparison covers text, caret
// and anchor. The steps are closures made by small builders and chained by Then(). The
// InputEditorSessionTest cases call the editor directly and look at the session's lines and
// modified flag, and at a view kept up to date through the change callback.
const std::string kLineSeparator = "\xE2\x80\xA8";

// A text with its caret '|' and anchor '^' taken out.
struct Marked {
  std::string text;
  Position caret;
  Position anchor;
};

// Columns count bytes, as the editor's do, and the marks themselves take no place: "a^bc|d" gives
// the text "abcd", anchor 1 and caret 3. A text that needs a literal '|' or '^' can't be written
// this way.
Marked Unmark(const std::string& marked) {
  Marked result;
  bool anchored = false;
  Position at;
  for (const char c : marked) {
    if (c == '|') {
      result.caret = at;
    } else if (c == '^') {
      result.anchor = at;
      anchored = true;
    } else {
      result.text += c;
      if (c == '\n')
        at = {at.line + 1, 0};
      else
        ++at.column;
    }
  }
  if (!anchored) result.anchor = result.caret;
  return result;
}

std::string Mark(const InputEditor& editor) {
  std::string shown;
  const auto& lines = editor.lines();
  for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
    if (line > 0) shown += '\n';
    const std::string& text = lines[static_cast<std::size_t>(line)];
    // Runs one past the last byte, since the caret may stand at the line's end, and on an empty
    // line that is its one place.
    for (int column = 0; column <= static_cast<int>(text.size()); ++column) {
      const Position here{line, column};
      if (editor.hasSelection() && editor.anchor() == here) shown += '^';
      if (editor.cursor() == here) shown += '|';
      if (column < static_cast<int>(text.size())) shown += text[static_cast<std::size_t>(column)];
    }
  }
  return shown;
}

struct EditCase {
  const char* name;
  std::string before;
  std::function<void(InputEditor&)> steps;
  std::string after;
};

// GoogleTest looks for PrintTo beside the parameter's type; without it a failing case would be
// shown as the struct's raw bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class InputEditorTest : public SessionFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputEditorTest, GivesTheTextAndCaret) {
  const Marked start = Unmark(GetParam().before);
  // The text must be in the session before select(), which clamps both positions to the lines it
  // finds there.
  setText(start.text);
  InputEditor editor(session_);
  editor.select(start.anchor, start.caret);
  GetParam().steps(editor);
  EXPECT_EQ(Mark(editor), GetParam().after);
}

// Captures by value, like the builders below: the closure is kept in a table and run after these
// arguments are gone.
auto Moves(Move move, int times = 1, bool extend = false, int rows = 1) {
  return [=](InputEditor& e) {
    for (int i = 0; i < times; ++i) e.move(move, extend, rows);
  };
}

// One insert() for each byte, as keys would arrive, so adjacent characters join one undo step. The
// text has to be ASCII, since a longer character would go in as separate bytes.
auto Types(std::string text) {
  return [=](InputEditor& e) {
    for (const char c : text) e.insert(std::string(1, c));
  };
}

auto Inserts(std::string text) {
  return [=](InputEditor& e) { e.insert(text); };
}

template <typename... Steps>
auto Then(Steps... steps) {
  // The fold over the comma operator runs the steps from left to right, which the undo cases
  // depend on.
  return [=](InputEditor& e) { (steps(e), ...); };
}

const auto kUndo = [](InputEditor& e) { e.undo(); };
const auto kBackspace = [](InputEditor& e) { e.deleteBackward(); };
const auto kDelete = [](InputEditor& e) { e.deleteForward(); };

// clang-format off
const EditCase kMoves[] = {
    {"RightStepsOverAWholeCharacter", "|\xC3\xA1 b", Moves(Move::kRight), "\xC3\xA1| b"},
    {"LeftStepsBackOverAWholeCharacter", "\xC3\xA1| b", Moves(Move::kLeft), "|\xC3\xA1 b"},
    {"LeftAtALineStartGoesToTheLineBefore", "ab\n|cd", Moves(Move::kLeft), "ab|\ncd"},
    {"RightAtALineEndGoesToTheNextLine", "ab|\ncd", Moves(Move::kRight), "ab\n|cd"},
    {"LeftAtTheStartStays", "|ab", Moves(Move::kLeft), "|ab"},
    {"RightAtTheEndStays", "ab|", Moves(Move::kRight), "ab|"},
    {"WordRightGoesToTheNextWord", "|elen sila", Moves(Move::kWordRight), "elen |sila"},
    {"WordRightFromASpace", "elen| sila", Moves(Move::kWordRight), "elen |sila"},
    {"WordRightAtALineEndGoesToTheNextLine", "elen|\nsila", Moves(Move::kWordRight), "elen\n|sila"},
    {"WordLeftGoesToTheWordStart", "elen sila|", Moves(Move::kWordLeft), "elen |sila"},
    {"WordLeftFromAWordStart", "elen |sila", Moves(Move::kWordLeft), "|elen sila"},
    {"AnApostropheIsPartOfAWord", "nama'rie|", Moves(Move::kWordLeft), "|nama'rie"},
    {"AccentedLettersArePartOfAWord", "|n\xC3\xA1ma x", Moves(Move::kWordRight), "n\xC3\xA1ma |x"},
    {"SignsAreAWordOfTheirOwn", "|ab, cd", Moves(Move::kWordRight), "ab|, cd"},
    {"HomeGoesToTheLineStart", "ab\ncd|e", Moves(Move::kLineStart), "ab\n|cde"},
    {"EndGoesToTheLineEnd", "ab\n|cde", Moves(Move::kLineEnd), "ab\ncde|"},
    {"TextStart", "ab\ncd|e", Moves(Move::kTextStart), "|ab\ncde"},
    {"TextEnd", "a|b\ncde", Moves(Move::kTextEnd), "ab\ncde|"},
    {"DownKeepsTheColumnOverAShortLine", "abcd|\nx\nabcdef", Moves(Move::kDown, 2), "abcd\nx\nabcd|ef"},
    {"UpKeepsTheColumnOverAShortLine", "abcdef\nx\nabc|d", Moves(Move::kUp, 2), "abc|def\nx\nabcd"},
    {"DownCountsCharactersNotBytes", "\xC3\xA1\xC3\xA1|\nabc", Moves(Move::kDown), "\xC3\xA1\xC3\xA1\nab|c"},
    {"UpOnTheFirstLineGoesToItsStart", "ab|c", Moves(Move::kUp), "|abc"},
    {"DownOnTheLastLineGoesToItsEnd", "a|bc", Moves(Move::kDown), "abc|"},
    {"PageDownGoesTheRowsDown", "a|\nb\nc\nd\ne", Moves(Move::kPageDown, 1, false, 3), "a\nb\nc\nd|\ne"},
    {"PageUpStopsAtTheFirstLine", "a\nb\nc|", Moves(Move::kPageUp, 1, false, 5), "a|\nb\nc"},
    {"ShiftExtendsTheSelection", "a|bc", Moves(Move::kRight, 2, true), "a^bc|"},
    {"ShiftExtendsOverLines", "a|b\ncd", Moves(Move::kDown, 1, true), "a^b\nc|d"},
    {"LeftCollapsesASelectionToItsStart", "a^bc|d", Moves(Move::kLeft), "a|bcd"},
    {"RightCollapsesASelectionToItsEnd", "a|bc^d", Moves(Move::kRight), "abc|d"},
    {"HomeLeavesTheSelection", "ab^c|d", Moves(Move::kLineStart), "|abcd"},
    {"SelectAll", "a|b\ncd", [](InputEditor& e) { e.selectAll(); }, "^ab\ncd|"},
    {"SelectWord", "elen s|ila vanwa", [](InputEditor& e) { e.selectWord(e.cursor()); }, "elen ^sila| vanwa"},
    {"SelectWordAtALineEnd", "elen sila|", [](InputEditor& e) { e.selectWord(e.cursor()); }, "elen ^sila|"},
    {"SelectWordInSpaces", "a  | b", [](InputEditor& e) { e.selectWord(e.cursor()); }, "a^   |b"},
    {"SetCursorFindsACharacterStart", "|\xC3\xA1", [](InputEditor& e) { e.setCursor({0, 1}, false); }, "|\xC3\xA1"},
};

// Literals such as "\xA9" "b" are cut in two because a hex escape takes in each hex digit that
// follows, and 'b' is one. In the case of a selection over lines, "a" from the first line and "f"
// from the third are joined around the typed "x", giving "ax|f".
const EditCase kEdits[] = {
    {"TypingInsertsAtTheCaret", "ab|cd", Types("xy"), "abxy|cd"},
    {"TypingReplacesTheSelection", "a^bc|d", Types("x"), "ax|d"},
    {"TypingReplacesASelectionOverLines", "a^b\ncd\ne|f", Types("x"), "ax|f"},
    {"InsertingLinesSplitsTheLine", "ab|cd", Inserts("x\ny"), "abx\ny|cd"},
    {"CrLfAndCrBreakLines", "|", Inserts("a\r\nb\rc"), "a\nb\nc|"},
    {"AParagraphSeparatorBreaksALine", "|", Inserts("a\xE2\x80\xA9" "b"), "a\nb|"},
    {"ALineSeparatorStaysInTheLine", "|", Inserts("a" + kLineSeparator + "b"), "a" + kLineSeparator + "b|"},
    {"EnterOnAnEmptyText", "|", Inserts("\n"), "\n|"},
    {"BackspaceJoinsLines", "ab\n|cd", Then(kBackspace), "ab|cd"},
    {"BackspaceRemovesAWholeCharacter", "a\xC3\xA1|", Then(kBackspace), "a|"},
    {"BackspaceAtTheStartDoesNothing", "|ab", Then(kBackspace), "|ab"},
    {"BackspaceRemovesTheSelection", "a^b\nc|d", Then(kBackspace), "a|d"},
    {"DeleteJoinsTheNextLine", "ab|\ncd", Then(kDelete), "ab|cd"},
    {"DeleteAtTheEndDoesNothing", "ab|", Then(kDelete), "ab|"},
    {"DeleteRemovesAWholeCharacter", "|\xC3\xA1" "b", Then(kDelete), "|b"},
    {"CtrlBackspaceRemovesTheWord", "elen sila|", [](InputEditor& e) { e.deleteBackward(true); }, "elen |"},
    {"CtrlDeleteRemovesTheWordAndSpaces", "|elen sila", [](InputEditor& e) { e.deleteForward(true); }, "|sila"},
};

// A step restores the caret and anchor as well as the text. UndoEverything makes four steps: "bc"
// typed, the two line breaks, the Backspace and the "z"; the Delete at the text's end changes
// nothing and adds none. Its fifth undo finds the stack empty and must do nothing.
const EditCase kUndos[] = {
    {"TypedCharactersAreOneStep", "x|", Then(Types("abc"), kUndo), "x|"},
    {"TypingAfterAMoveIsANewStep", "|", Then(Types("ab"), Moves(Move::kLeft), Types("c"), kUndo), "a|b"},
    {"TypingAfterAMoveThenTheFirstStep", "|", Then(Types("ab"), Moves(Move::kLeft), Types("c"), kUndo, kUndo), "|"},
    {"EnterEndsATypingStep", "|", Then(Types("a"), Inserts("\n"), Types("b"), kUndo), "a\n|"},
    {"EnterIsAStepOfItsOwn", "|", Then(Types("a"), Inserts("\n"), Types("b"), kUndo, kUndo), "a|"},
    {"UndoBringsBackTheSelection", "a^bc|d", Then(Inserts("X\nY"), kUndo), "a^bc|d"},
    {"UndoOfBackspaceJoiningLines", "ab\n|cd", Then(kBackspace, kUndo), "ab\n|cd"},
    {"BackspacesAreStepsOfTheirOwn", "abc|", Then(kBackspace, kBackspace, kUndo), "ab|"},
    {"UndoOfDeletingASelectionOverLines", "a^b\nc\nd|e", Then(kBackspace, kUndo), "a^b\nc\nd|e"},
    {"UndoWithNothingToUndo", "a|b", Then(kUndo), "a|b"},
    {"UndoEverything", "a|", Then(Types("bc"), Inserts("\n\n"), kBackspace, kDelete, Moves(Move::kTextStart), Types("z"), kUndo, kUndo, kUndo, kUndo, kUndo), "a|"},
};
// clang-format on

std::string NameOf(const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; }

// The prefix and NameOf() become part of the test's full name, as in
// Moves/InputEditorTest.GivesTheTextAndCaret/LeftAtTheStartStays, so names must differ within a
// table and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, InputEditorTest, ::testing::ValuesIn(kMoves), NameOf);
INSTANTIATE_TEST_SUITE_P(Edits, InputEditorTest, ::testing::ValuesIn(kEdits), NameOf);
INSTANTIATE_TEST_SUITE_P(Undo, InputEditorTest, ::testing::ValuesIn(kUndos), NameOf);

// --- What reaches the session ----------------------------------------------

class InputEditorSessionTest : public SessionFixture {
 protected:
  InputEditorSessionTest() {
    editor_.setOnChanged([this](int, int, int, const std::optional<OutputChange>& change) {
      // Counted even when no change comes with the call, as while translation as you type is off.
      ++changes_;
      if (change) view_.apply(*change);
    });
  }
  InputEditor editor_{session_};
  int changes_ = 0;
};

TEST_F(InputEditorSessionTest, EditsAreTheUsersAndFollowedLineByLine) {
  session_.setTranslateAsYouType(true);
  // The view starts from the present output, since each change that follows is applied on top of
  // it.
  view_.output = session_.outputLines();
  editor_.insert("Elen sila\nlumenn' omentielvo");
  editor_.move(Move::kTextStart, false);
  for (const char c : std::string("Ai! ")) editor_.insert(std::string(1, c));
  editor_.move(Move::kTextEnd, false);
  editor_.deleteBackward(true);
  EXPECT_TRUE(session_.inputModified());
  EXPECT_EQ(session_.inputText(), "Ai! Elen sila\nlumenn' ");
  EXPECT_EQ(view_.output, TranscribePane(session_.inputText()).lines);
  // One call for the two lines inserted together, four for the characters of "Ai! " and one for
  // the deletion; moves report nothing.
  EXPECT_EQ(changes_, 6);
}

TEST_F(InputEditorSessionTest, UndoLeavesTheInputModified) {
  setText("OLD");
  // The text was set without the editor, so its caret and undo steps have to be dropped here.
  editor_.reset();
  editor_.insert("x");
  editor_.undo();
  EXPECT_EQ(session_.inputText(), "OLD");
  // An undo goes to the session as an edit of kind kTyped, so getting the old text back doesn't
  // clear the flag.
  EXPECT_TRUE(session_.inputModified());
  EXPECT_FALSE(editor_.canUndo());
}

TEST_F(InputEditorSessionTest, ReplaceAllIsNoEditAndForgetsUndo) {
  editor_.insert("typed");
  editor_.replaceAll("one\r\ntwo");
  EXPECT_EQ(session_.inputLines(), (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(session_.inputModified());
  EXPECT_FALSE(editor_.canUndo());
  EXPECT_EQ(editor_.cursor(), (Position{0, 0}));
}

TEST_F(InputEditorSessionTest, ResetForgetsCaretSelectionAndUndo) {
  editor_.insert("ab\ncd");
  editor_.select({0, 1}, {1, 1});
  editor_.reset();
  EXPECT_FALSE(editor_.canUndo());
  EXPECT_EQ(editor_.cursor(), (Position{0, 0}));
  EXPECT_FALSE(editor_.hasSelection());
}

TEST_F(InputEditorSessionTest, SelectedTextJoinsLinesWithLineFeeds) {
  editor_.insert("ab\ncd\nef");
  // From after 'a' on the first line to before 'f' on the third, so both end lines are cut and the
  // middle one is whole.
  editor_.select({0, 1}, {2, 1});
  EXPECT_EQ(editor_.selectedText(), "b\ncd\ne");
}

}  // namespace
}  // namespace lumic::translator
