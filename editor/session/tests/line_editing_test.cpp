// SPDX-License-Identifier: MIT
// EditorSession's line editing with no window: what reaches the document
// and when, the modified flag, Enter and Ctrl+Delete, pasted lines, moving
// between lines, undo and redo, the line too long for the line editor, the
// accents option, and the status texts and title.

#include <functional>
#include <string>

#include "editor/session/tests/session_fixture.h"
#include "editor/translum/translum.h"
#include "testsupport/case_name.h"

namespace lumic::editor::session::testing {
namespace {

// Lines another program wrote: "1E" reads "T", which the editor itself
// would write otherwise, so storing it again would change its bytes.
const Lines kForeignLines = {"1E", "5E"};

// --- What an edit does to the document and the flag ---------------------------

struct EditCase {
  // Turned into the test's name by CaseName, so it should stay different from the others in the
  // table.
  const char* name;
  Lines start;
  // Gets the fixture for typing through it and the session for calling it directly; most edits
  // need just one of the two.
  std::function<void(SessionTest&, EditorSession&)> edit;
  Lines lines;  // the document afterwards
  int current;
  // Shows where the text came from. A line loaded from the document reads as its decoded bytes, so
  // "tinco" comes back as "TINKO", while text just typed or stored stays as it was given, such as
  // "ando".
  std::string lineText;  // what the line editor shows afterwards
  bool modified;
};

// The using-declaration makes type public here, so that the lambdas of the case table, which are
// not members, can call it.
class EditTest : public SessionTest, public ::testing::WithParamInterface<EditCase> {
 public:
  using SessionTest::type;
};

TEST_P(EditTest, ChangesTheDocumentAndTheFlag) {
  const EditCase& c = GetParam();
  startOn(c.start);
  // Stops the case early if loading already set the flag, since the check of the flag at the end
  // would then say nothing about the edit.
  ASSERT_FALSE(session_.isModified());
  c.edit(*this, session_);
  EXPECT_EQ(session_.lines(), c.lines);
  EXPECT_EQ(session_.currentLine(), c.current);
  EXPECT_EQ(session_.lineText(), c.lineText);
  EXPECT_EQ(session_.isModified(), c.modified);
  EXPECT_EQ(session_.modifiedStatus(), c.modified ? "Modified" : "");
}

// The text is captured by value because the returned lambda is kept in the case table and runs
// long after this call. The cast holds only for tests derived from EditTest, which is why the undo
// cases bring a lambda of their own.
const auto kTyped = [](std::string latin) {
  return [latin](SessionTest& t, EditorSession&) { static_cast<EditTest&>(t).type(latin); };
};
// Hands over the whole text of the line editor at once, as after a paste, without a character key.
// The text replaces the line and is not added to it.
const auto kStored = [](std::string latin) {
  return [latin](SessionTest&, EditorSession& s) { s.storeLineText(latin); };
};

// Pasted text arrives with the rest of the line around it: "ANtinco\nparma\r\ncalmaDO" is AN and
// DO with three lines between. The first piece replaces the current line, the others go in below,
// and the last becomes current, here row 2; CR LF counts as one line end. Enter with the caret at
// the start also ends on row 1, but there it is the old line, moved down by the empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditTest,
    ::testing::Values(
        EditCase{"typing encodes the line at every key",
                 {""},
                 kTyped("ando"),
                 Encoded({"ando"}),
                 0,
                 "ando",
                 true},
        EditCase{"a key released on an unedited line keeps its bytes", kForeignLines,
                 [](SessionTest&, EditorSession& s) { s.storeLineText(s.lineText()); },
                 kForeignLines, 0, "T", false},
        EditCase{"a letter typed and rubbed out keeps the bytes", kForeignLines,
                 [](SessionTest& t, EditorSession& s) {
                   // This stores the line with the letter added, so the original bytes "1E" are no
                   // longer in the document when the letter is rubbed out.
                   static_cast<EditTest&>(t).type("a");
                   // Back at the text that was loaded, the line must get its original bytes "1E"
                   // again, not a fresh encoding of "T". The flag stays set all the same, because
                   // a key was typed.
                   s.storeLineText("T");
                 },
                 kForeignLines, 0, "T", true},
        EditCase{"another line chosen and back keeps the bytes", kForeignLines,
                 [](SessionTest&, EditorSession& s) {
                   // Each move loads a line, and storing the text just shown must count as no edit
                   // on either line. Otherwise merely looking through a document would rewrite its
                   // bytes.
                   s.goToLine(1);
                   s.storeLineText(s.lineText());
                   s.goToLine(0);
                   s.storeLineText(s.lineText());
                 },
                 kForeignLines, 0, "T", false},
        EditCase{"a character key alone sets the flag", Encoded({"ando"}),
                 [](SessionTest&, EditorSession& s) { s.characterTyped(); }, Encoded({"ando"}), 0,
                 "ANDO", true},
        EditCase{"an edit without a key sets the flag", Encoded({"ando"}), kStored("AN"),
                 Encoded({"an"}), 0, "AN", true},
        EditCase{"text that encodes the same changes nothing", Encoded({"ando"}), kStored("ando"),
                 Encoded({"ando"}), 0, "ando", false},
        EditCase{"Enter with the caret inside adds a line after", Encoded({"tinco", "parma"}),
                 [](SessionTest&, EditorSession& s) { s.insertLine(false); },
                 Lines{Enc("tinco"), "", Enc("parma")}, 1, "", true},
        EditCase{"Enter with the caret at the start adds a line before",
                 Encoded({"tinco", "parma"}),
                 [](SessionTest&, EditorSession& s) { s.insertLine(true); },
                 Lines{"", Enc("tinco"), Enc("parma")}, 1, "TINKO", true},
        EditCase{"Ctrl+Delete deletes the line, the first becomes current",
                 Encoded({"tinco", "parma", "calma"}),
                 [](SessionTest&, EditorSession& s) {
                   // Starts from the last row to show that the first line becomes current after
                   // the deletion, not the neighbour of the deleted one.
                   s.goToLine(2);
                   s.deleteCurrentLine();
                 },
                 Encoded({"tinco", "parma"}), 0, "TINKO", true},
        EditCase{"Ctrl+Delete leaves the last line", Encoded({"tinco"}),
                 [](SessionTest&, EditorSession& s) { s.deleteCurrentLine(); }, Encoded({"tinco"}),
                 0, "TINKO", false},
        EditCase{"three pasted lines", Encoded({"ando", "umbar"}),
                 kStored("ANtinco\nparma\r\ncalmaDO"),
                 Encoded({"ANtinco", "parma", "calmaDO", "umbar"}), 2, "calmaDO", true},
        EditCase{"a line end pasted last", Encoded({"ando", "umbar"}), kStored("ANtinco\nDO"),
                 Encoded({"ANtinco", "DO", "umbar"}), 1, "DO", true},
        EditCase{"a lone CR pasted", Encoded({"ando"}), kStored("ANtinco\rparmaDO"),
                 Encoded({"ANtinco", "parmaDO"}), 1, "parmaDO", true},
        EditCase{"a NEL pasted", Encoded({"ando"}), kStored("ANtinco\u0085parmaDO"),
                 Encoded({"ANtinco", "parmaDO"}), 1, "parmaDO", true},
        EditCase{"a line separator pasted", Encoded({"ando"}), kStored("ANtinco\u2028parmaDO"),
                 Encoded({"ANtinco", "parmaDO"}), 1, "parmaDO", true},
        EditCase{"a paragraph separator pasted", Encoded({"ando"}), kStored("ANtinco\u2029parmaDO"),
                 Encoded({"ANtinco", "parmaDO"}), 1, "parmaDO", true},
        EditCase{"an unedited first piece keeps its bytes", kForeignLines, kStored("T\nando"),
                 Lines{"1E", Enc("ando"), "5E"}, 1, "ando", true},
        EditCase{"Down moves to the next line", Encoded({"tinco", "parma"}),
                 [](SessionTest&, EditorSession& s) { EXPECT_TRUE(s.moveBy(1)); },
                 Encoded({"tinco", "parma"}), 1, "PARMA", false},
        EditCase{"Up on the first line stays", Encoded({"tinco", "parma"}),
                 [](SessionTest&, EditorSession& s) { EXPECT_FALSE(s.moveBy(-1)); },
                 Encoded({"tinco", "parma"}), 0, "TINKO", false},
        EditCase{"Page Down stops at the last line", Encoded({"tinco", "parma", "calma"}),
                 [](SessionTest&, EditorSession& s) { EXPECT_TRUE(s.moveBy(20)); },
                 Encoded({"tinco", "parma", "calma"}), 2, "KALMA", false}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// --- Undo and redo ---------------------------------------------------------------

struct UndoCase {
  const char* name;
  std::function<void(SessionTest&, EditorSession&)> edit;
};

// As in EditTest, makes type public for the lambdas in the case table.
class UndoTest : public SessionTest, public ::testing::WithParamInterface<UndoCase> {
 public:
  using SessionTest::type;
};

// Every edit is taken back whole by Undo, the flag with it, and made again
// by Redo.
TEST_P(UndoTest, UndoTakesTheEditBackAndRedoMakesItAgain) {
  const Lines lines = Encoded({"tinco", "parma", "calma"});
  startOn(lines);
  // The middle line is used so that a wrong row shows: Enter and the paste end on row 2,
  // Ctrl+Delete on row 0, and undo has to come back to 1 from each. The move itself is no step, so
  // there is still nothing to undo.
  session_.goToLine(1);
  EXPECT_FALSE(session_.canUndo());
  GetParam().edit(*this, session_);
  const Lines edited = session_.lines();
  const int editedLine = session_.currentLine();
  // An edit that changed nothing would let the comparisons after undo and redo pass without
  // proving anything.
  ASSERT_NE(edited, lines);
  ASSERT_TRUE(session_.canUndo());

  session_.undo();
  EXPECT_EQ(session_.lines(), lines);
  EXPECT_EQ(session_.currentLine(), 1);
  // Undo loads the line again, so the text is decoded from the restored bytes and is not what was
  // typed.
  EXPECT_EQ(session_.lineText(), GlyphLineToLatin(lines[1]));
  EXPECT_FALSE(session_.isModified());
  EXPECT_FALSE(session_.canUndo());
  EXPECT_TRUE(session_.canRedo());

  session_.redo();
  EXPECT_EQ(session_.lines(), edited);
  EXPECT_EQ(session_.currentLine(), editedLine);
  EXPECT_TRUE(session_.isModified());
  EXPECT_EQ(session_.lineStatus(), "Line " + std::to_string(editedLine));
}

// The paste begins with "PARMA", which is what the line already shows, so its first piece leaves
// the bytes alone and the edit comes down to the added "ando" line.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoTest,
    ::testing::Values(
        UndoCase{"Enter", [](SessionTest&, EditorSession& s) { s.insertLine(false); }},
        UndoCase{"Ctrl+Delete", [](SessionTest&, EditorSession& s) { s.deleteCurrentLine(); }},
        UndoCase{"typing",
                 [](SessionTest& t, EditorSession&) { static_cast<UndoTest&>(t).type("ar"); }},
        UndoCase{"a paste of two lines",
                 [](SessionTest&, EditorSession& s) { s.storeLineText("PARMA\nando"); }}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

class HistoryTest : public SessionTest {};

// Undo works on the whole document and not on the current line: the second undo changes row 0
// while row 1 is current, and moves there.
TEST_F(HistoryTest, TypingOnALineIsOneStepAndUndoReachesBackAcrossLines) {
  startOn(Encoded({"tinco", "parma"}));
  type("ab");
  session_.goToLine(1);
  type("cd");
  session_.undo();
  EXPECT_EQ(session_.lines(), Encoded({"tincoab", "parma"}));
  EXPECT_EQ(session_.currentLine(), 1);
  session_.undo();
  EXPECT_EQ(session_.lines(), Encoded({"tinco", "parma"}));
  EXPECT_EQ(session_.currentLine(), 0);
  EXPECT_FALSE(session_.isModified());
}

TEST_F(HistoryTest, NewAndOpenForgetTheHistory) {
  startOn(Encoded({"tinco"}));
  type("a");
  // Two answers are needed because New leaves the modified flag set, so Open has to ask about the
  // changes again.
  dialogs_.questionAnswers = {Answer::No, Answer::No};
  session_.newDocument();
  EXPECT_FALSE(session_.canUndo());
  EXPECT_TRUE(session_.isModified());  // New keeps the flag
  dialogs_.openAnswers = {file("other.txt", CrLf(kForeignLines))};
  session_.openDocument();
  EXPECT_FALSE(session_.canUndo());
  EXPECT_FALSE(session_.isModified());
  // The bytes must come through loading as they are; encoding the shown "T" again would not give
  // back "1E".
  EXPECT_EQ(session_.lines(), kForeignLines);
  EXPECT_EQ(session_.lineText(), "T");
  EXPECT_EQ(dialogs_.unexpected, 0);
}

// Both letters go on the same line with no move between them, so only the save splits them into
// two steps. As one step, undo would take both back and pass over the saved state. The second undo
// goes behind the save, which makes the document differ from the file again.
TEST_F(HistoryTest, SavingMarksTheStateUndoComesBackTo) {
  startOn(Encoded({"tinco"}));
  type("a");
  ASSERT_TRUE(session_.saveDocument());
  type("n");
  session_.undo();
  EXPECT_FALSE(session_.isModified());
  session_.undo();
  EXPECT_TRUE(session_.isModified());
}

// --- A line too long for the line editor -------------------------------------------

struct RoomCase {
  const char* name;
  // The limit counts the characters of the decoded text, not the bytes of the stored line, so the
  // line is built from its Latin length.
  std::size_t latinLength;  // of the line's Latin text
  bool shortened;
};

class LineRoomTest : public SessionTest, public ::testing::WithParamInterface<RoomCase> {};

// The line editor holds 32767 characters: a longer line is shown cut short
// and read-only, and stays whole in the document whatever is stored.
TEST_P(LineRoomTest, ALongerLineIsShownShortAndNeverStored) {
  const RoomCase& c = GetParam();
  const std::string line = LatinToGlyphLine(std::string(c.latinLength, 'a'));
  // Makes sure that the encoded line decodes to exactly the wanted length. If it did not, the
  // cases at 32767 and 32768 would no longer sit on either side of the limit.
  ASSERT_EQ(GlyphLineToLatin(line).size(), c.latinLength);
  startOn({line, Enc("parma")});
  EXPECT_EQ(session_.lineShownShortened(), c.shortened);
  // At 32768 characters the editor shows the first 32767; at 32767 it shows them all and the line
  // counts as whole.
  EXPECT_EQ(session_.lineText().size(), std::min(c.latinLength, EditorSession::kLineEditorRoom));
  EXPECT_EQ(session_.shortenedReason().empty(), !c.shortened);
  if (c.shortened) {
    EXPECT_EQ(session_.shortenedReason(), "This line is too long to edit here: it has " +
                                              std::to_string(c.latinLength) +
                                              " characters, the line editor holds 32767.");
  }
  // For a shortened line this is the dangerous store: if it were taken, the characters cut from
  // view would be lost from the document.
  session_.storeLineText(session_.lineText());
  // In the case that fits, "A" replaces the long line and "B" becomes a new row 1. In the
  // shortened cases both stores are refused and the line keeps its bytes.
  session_.storeLineText("A\nB");
  EXPECT_EQ(session_.lines()[0], c.shortened ? line : Enc("a"));
  // The next line is editable again.
  session_.goToLine(1);
  // Row 1 is "B" in the case that fits and "parma" in the others; both are short, so the same
  // checks hold for every case.
  EXPECT_FALSE(session_.lineShownShortened());
  EXPECT_TRUE(session_.shortenedReason().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LineRoomTest,
                         ::testing::Values(RoomCase{"just fits", 32767, false},
                                           RoomCase{"one too many", 32768, true},
                                           RoomCase{"a hundred thousand", 100000, true}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// --- Accented vowels -----------------------------------------------------------------

struct AccentCase {
  const char* name;
  bool option;
  std::string typed;  // UTF-8
  std::string encodedAs;
  bool hint;
};

class AccentsTest : public SessionTest, public ::testing::WithParamInterface<AccentCase> {};

TEST_P(AccentsTest, TypedAndFindTextAreFoldedOrTheHintSaysHow) {
  const AccentCase& c = GetParam();
  // Set before the text is stored, because a change of the option does not encode a line again.
  session_.setAccentedVowels(c.option);
  startOn({""});
  session_.storeLineText(c.typed);
  EXPECT_EQ(session_.lines()[0], Enc(c.encodedAs.c_str()));
  EXPECT_EQ(session_.accentsHint().empty(), !c.hint);
  if (c.hint) {
    EXPECT_EQ(session_.accentsHint(),
              "Accents are left out: Options > Accented vowels keeps them.");
  }
  // The find text is encoded the same way.
  dialogs_.textAnswers = {c.typed};
  // Finding uses the same text as typing. If it were folded differently, the search would miss the
  // line and say so in an information message.
  session_.find();
  // Holds whether or not the text is found, as the document has one line; the missing message
  // below is what proves the match.
  EXPECT_EQ(session_.currentLine(), 0);
  EXPECT_TRUE(dialogs_.of("information").empty()) << "not found";
}

INSTANTIATE_TEST_SUITE_P(Cases, AccentsTest,
                         ::testing::Values(AccentCase{"option on folds", true, "nam\u00e1rie",
                                                      "nama'rie", false},
                                           AccentCase{"option off drops and hints", false,
                                                      "nam\u00e1rie", "namrie", true},
                                           AccentCase{"option off, no accent, no hint", false,
                                                      "namarie", "namarie", false}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// Each store uses a different text, since storing what the line editor already shows counts as no
// edit. Turning the option on clears the hint and also lets it be said again, which is why it
// returns once the option is off and another accent is typed.
TEST_F(HistoryTest, TheAccentsHintIsSaidOnceUntilTheOptionIsTurnedOn) {
  startOn({""});
  session_.storeLineText("\u00e1");
  EXPECT_FALSE(session_.accentsHint().empty());
  session_.setAccentedVowels(true);
  EXPECT_TRUE(session_.accentsHint().empty());
  session_.storeLineText("\u00e1a");
  EXPECT_TRUE(session_.accentsHint().empty());
  session_.setAccentedVowels(false);
  session_.storeLineText("\u00e1b");
  EXPECT_FALSE(session_.accentsHint().empty());
  // The current line is not encoded again when the option changes.
  const Lines before = session_.lines();
  // The line was stored with the option off, so its accented letter is already gone and only "b"
  // was encoded. Turning the option on must not bring the letter back into the document by itself.
  session_.setAccentedVowels(true);
  EXPECT_EQ(session_.lines(), before);
}

// --- Status texts and title -------------------------------------------------------------

TEST_F(HistoryTest, StatusAndTitleFollowTheLineTheFlagAndTheName) {
  session_.start("");
  // Lines are counted from 0 in the status text, just as currentLine() returns them.
  EXPECT_EQ(session_.lineStatus(), "Line 0");
  EXPECT_EQ(session_.modifiedStatus(), "");
  // The caller chooses the mark for a modified document, and the title puts it straight after the
  // name without looking at the flag: it is there although nothing has been changed.
  EXPECT_EQ(session_.title("[*]"), "Untitled[*] \u2014 Lumic Text Editor");
  startOn(Encoded({"tinco", "parma"}));
  // The title carries the last part of the path only, whereas the session opened the file by its
  // full path.
  EXPECT_EQ(session_.title("*"), "doc.txt* \u2014 Lumic Text Editor");
  session_.goToLine(1);
  type("a");
  EXPECT_EQ(session_.lineStatus(), "Line 1");
  EXPECT_EQ(session_.modifiedStatus(), "Modified");
}

TEST_F(HistoryTest, EveryLoadIsShownOnce) {
  startOn(Encoded({"tinco", "parma"}));
  // Loading the document has already counted, so the test compares with this number and not with
  // zero.
  const int loads = view_.loads;
  session_.goToLine(1);
  EXPECT_EQ(view_.loads, loads + 1);
  type("a");
  // Loading the line again while the user types would replace the text under the caret with its
  // decoded form, such as "A" for a typed "a".
  EXPECT_EQ(view_.loads, loads + 1);  // what the user typed is the view's own
}

}  // namespace
}  // namespace lumic::editor::session::testing
