// SPDX-License-Identifier: MIT
// EditorSession's commands with no window: New, Open, Save, Save As, Import
// and Export Unicode, Find and Find next, and Exit, with their questions
// answered from a script and real files in a temporary folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "editor/session/tests/session_fixture.h"
#include "editor/translum/translum.h"
#include "testsupport/case_name.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::editor::session::testing {
namespace {

// A second copy of the wording in askToSave(): changing it there alone makes the text check below
// fail.
constexpr const char* kQuestion = "Text was modified. Do you want to save it?";

// --- The save question -------------------------------------------------------------

enum class Command { New, Open, Import, Exit };

struct QuestionCase {
  const char* name;
  Command command;
  Answer answer;
  bool titled;  // the document has a file (otherwise Save As is asked)
  bool saved;   // the document reached its file
  bool goesOn;  // the command went on after the question
};

class SaveQuestionTest : public SessionTest, public ::testing::WithParamInterface<QuestionCase> {};

// Runs one command on an edited document with one scripted answer, then compares the file on disk,
// the dialogs that followed and the state of the session with the flags of the case. The edit has
// to come before the command, because askToSave() returns at once on an unmodified document.
TEST_P(SaveQuestionTest, SavesDiscardsOrStops) {
  const QuestionCase& c = GetParam();
  // This text differs from both the first text of the document and the edited one, so the checks
  // can tell which of the three the session holds.
  const Lines other = Encoded({"ando", "umbar"});
  const std::string otherPath = file("other.txt", CrLf(other));
  if (c.titled)
    startOn(Encoded({"tinco"}));
  else
    session_.start("");
  // Empty in the untitled cases, so the later check that the name stayed works for titled and
  // untitled documents alike.
  const std::string docPath = session_.fileName();
  type("parma");
  const Lines edited = session_.lines();

  dialogs_.questionAnswers = {c.answer};
  // The empty answer plays a cancelled Save As dialog. saveDocument() then returns false through
  // saveDocumentAs(), and the command stops as it does on Cancel.
  if (!c.titled) dialogs_.saveAnswers = {""};
  const bool opens = c.command == Command::Open || c.command == Command::Import;
  // A command that stops at the question returns before its open dialog, so an answer is laid out
  // just for the cases that get that far.
  if (c.goesOn && opens) dialogs_.openAnswers = {otherPath};
  bool exited = false;
  switch (c.command) {
    case Command::New: session_.newDocument(); break;
    case Command::Open: session_.openDocument(); break;
    case Command::Import: session_.importUnicode(); break;
    case Command::Exit: exited = session_.exit(); break;
  }

  ASSERT_EQ(dialogs_.of("question").size(), 1u);
  EXPECT_EQ(dialogs_.of("question")[0].text, kQuestion);
  EXPECT_EQ(dialogs_.of("question")[0].title, "Lumic Text Editor");
  if (c.titled) {
    // After Yes the file holds the edited lines. After No or Cancel it still holds the first text,
    // since neither answer writes anything.
    EXPECT_EQ(ReadAll(docPath), CrLf(c.saved ? edited : Encoded({"tinco"})));
  }
  EXPECT_EQ(dialogs_.of("open").size(), c.goesOn && opens ? 1u : 0u);
  EXPECT_EQ(exited, c.goesOn && c.command == Command::Exit);
  // exit() tells the view to close before it shows the closing message; swapping those two calls
  // would fail here.
  EXPECT_EQ(view_.closedBeforeMessage, c.goesOn && c.command == Command::Exit);
  EXPECT_EQ(dialogs_.of("message").size(), c.goesOn && c.command == Command::Exit ? 1u : 0u);
  EXPECT_EQ(dialogs_.unexpected, 0);

  if (!c.goesOn) {
    // A stopped command must leave all three as they were: text, name and flag. If the flag were
    // lost, the next command would throw the edit away without asking.
    EXPECT_EQ(session_.lines(), edited);
    EXPECT_EQ(session_.fileName(), docPath);
    EXPECT_TRUE(session_.isModified());
  } else if (c.command == Command::New) {
    EXPECT_EQ(session_.lines(), Lines{""});
    EXPECT_EQ(session_.fileName(), "");
    EXPECT_EQ(session_.currentLine(), 0);
    // After No the flag is still set, because askToSave() just returns true and newDocument() does
    // not touch it. After Yes saveDocument() has already cleared it.
    EXPECT_EQ(session_.isModified(), !c.saved);  // New leaves the flag alone
    // The line editor shows the new empty line, not the old line's text.
    EXPECT_EQ(session_.lineText(), "");
  } else if (c.command == Command::Open) {
    EXPECT_EQ(session_.lines(), other);
    EXPECT_EQ(session_.fileName(), otherPath);
    EXPECT_FALSE(session_.isModified());
    EXPECT_EQ(session_.lineText(), GlyphLineToLatin(other[0]));
  } else if (c.command == Command::Import) {
    // Name and flag come out the same after Yes and No: importUnicode() clears the name and sets
    // the flag itself, whatever the save before it did.
    EXPECT_EQ(session_.fileName(), "");
    EXPECT_TRUE(session_.isModified());
  }
}

std::vector<QuestionCase> QuestionCases() {
  std::vector<QuestionCase> cases;
  const std::pair<Command, const char*> commands[] = {{Command::New, "New"},
                                                      {Command::Open, "Open"},
                                                      {Command::Import, "Import"},
                                                      {Command::Exit, "Exit"}};
  // QuestionCase::name points into these strings, so they are static to outlive this function. The
  // reserve keeps them from moving as the vector grows, which could leave earlier pointers
  // dangling. 4 commands with 4 cases each make 16; a further command or case needs a larger
  // number.
  static std::vector<std::string> names;
  names.reserve(16);
  for (const auto& [command, name] : commands) {
    const auto add = [&](const char* what, Answer answer, bool titled, bool saved, bool goesOn) {
      // The command is part of the name because googletest wants the names within a suite to be
      // unique: "New No" and "Open No" would otherwise both be "No".
      names.push_back(std::string(name) + " " + what);
      cases.push_back({names.back().c_str(), command, answer, titled, saved, goesOn});
    };
    add("No", Answer::No, true, false, true);
    add("Cancel", Answer::Cancel, true, false, false);
    add("Yes", Answer::Yes, true, true, true);
    // Yes on an untitled text whose save dialog is cancelled: nothing was
    // saved, so nothing is thrown away either.
    add("Yes save dialog cancelled", Answer::Yes, false, false, false);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveQuestionTest, ::testing::ValuesIn(QuestionCases()),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

class CommandsTest : public SessionTest {};

// New runs first and leaves the flag clear, so Exit finds an unmodified document too, and neither
// of them asks.
TEST_F(CommandsTest, AnUnmodifiedDocumentIsNotAsked) {
  startOn(Encoded({"tinco"}));
  session_.newDocument();
  EXPECT_TRUE(session_.exit());
  EXPECT_TRUE(dialogs_.of("question").empty());
  ASSERT_EQ(dialogs_.of("message").size(), 1u);
  EXPECT_EQ(dialogs_.of("message")[0].title, "Lumic Text Editor");
  EXPECT_EQ(dialogs_.of("message")[0].text,
            "Lumic Text Editor by the Lumic developers\n"
            "Questions and fixes: the Lumic project's issue tracker\n"
            "Have a nice OS!");
}

// --- Save and Save As --------------------------------------------------------------

TEST_F(CommandsTest, SaveOnAnUntitledDocumentRunsSaveAs) {
  // With an empty path start() reads no file and leaves the name empty, which is what sends
  // saveDocument() on to saveDocumentAs().
  session_.start("");
  type("tinco");
  dialogs_.saveAnswers = {""};
  EXPECT_FALSE(session_.saveDocument());
  ASSERT_EQ(dialogs_.of("save").size(), 1u);
  const auto options = dialogs_.of("save")[0].file;
  EXPECT_EQ(options.title, "Save As");
  EXPECT_EQ(options.filter, "Text files (*.txt)");
  EXPECT_EQ(options.defaultSuffix, "txt");
  // saveDocumentAs() returns on a cancelled dialog before it assigns the name or clears the flag.
  EXPECT_EQ(session_.fileName(), "");
  EXPECT_TRUE(session_.isModified());
}

TEST_F(CommandsTest, SaveAsThenSaveWritesTheNewName) {
  const Lines lines = Encoded({"tinco", "parma"});
  startOn(lines);
  const std::string oldPath = session_.fileName();
  const std::string newPath = pathOf("new.txt");
  // The edit makes the text in memory differ from the old file, so the last check of this block
  // shows that Save As wrote to the new file and left the old one alone.
  type("x");
  dialogs_.saveAnswers = {newPath};
  EXPECT_TRUE(session_.saveDocumentAs());
  EXPECT_EQ(dialogs_.of("save").at(0).file.presetName, oldPath);
  EXPECT_EQ(session_.fileName(), newPath);
  EXPECT_EQ(session_.title(""), "new.txt \u2014 Lumic Text Editor");
  EXPECT_FALSE(session_.isModified());
  EXPECT_EQ(ReadAll(newPath), CrLf(session_.lines()));
  EXPECT_EQ(ReadAll(oldPath), CrLf(lines));

  // The third line gives the second save something new to write. The count of save dialogs stays
  // at 1 because the document now has a name and saveDocument() writes straight to it.
  session_.insertLine(false);
  EXPECT_TRUE(session_.saveDocument());
  EXPECT_EQ(dialogs_.of("save").size(), 1u);
  EXPECT_EQ(ReadAll(newPath), CrLf(session_.lines()));
  EXPECT_EQ(session_.lines().size(), 3u);
  EXPECT_FALSE(session_.isModified());
}

struct FailingSaveCase {
  const char* name;
  std::string target;  // in the temporary folder, or absolute
};

class FailingSaveTest : public SessionTest,
                        public ::testing::WithParamInterface<FailingSaveCase> {};

// Save As to a place that cannot be written: the error is shown, the text stays modified, and what
// was on disk before is still there.
TEST_P(FailingSaveTest, KeepsTheOldFileAndTheFlagAndTakesTheName) {
  // The folder has the name of a text file and is not empty, so a save that removed or replaced it
  // would also lose keep.txt, which is checked at the end.
  std::filesystem::create_directories(folder_ / "taken.txt");
  const std::string keep = file("taken.txt/keep.txt", "kept");
  startOn(Encoded({"tinco"}));
  type("x");
  const std::string target = GetParam().target;
  // A leading slash marks an absolute path, which is used as it stands; other targets are placed
  // in the temporary folder.
  const std::string path = target.front() == '/' ? target : pathOf(target);
  const std::string before = ReadAll(path);
  dialogs_.saveAnswers = {path};
  EXPECT_FALSE(session_.saveDocumentAs());
  ASSERT_EQ(dialogs_.of("error").size(), 1u);
  EXPECT_EQ(dialogs_.of("error")[0].title, "Lumic Text Editor");
  // rfind with position 0 can match at the very start alone, so this tests for a prefix. The rest
  // of the message differs from case to case.
  EXPECT_EQ(dialogs_.of("error")[0].text.rfind("Cannot ", 0), 0u) << dialogs_.of("error")[0].text;
  EXPECT_TRUE(session_.isModified());
  // saveDocumentAs() takes the name before it writes and does not put the old one back on failure,
  // so a plain Save afterwards tries this path again.
  EXPECT_EQ(session_.fileName(), path);
  EXPECT_EQ(ReadAll(keep), "kept");
  EXPECT_EQ(ReadAll(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingSaveTest,
    ::testing::Values(FailingSaveCase{"a folder in the file's place", "taken.txt"},
                      FailingSaveCase{"a missing folder", "missing/doc.txt"},
                      // A file that exists where no file can be created, not
                      // even by root.
                      FailingSaveCase{"an existing file in a read-only place", "/proc/version"}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// --- Open ----------------------------------------------------------------------------

TEST_F(CommandsTest, FailingOpenKeepsTheDocumentAndItsName) {
  const Lines lines = Encoded({"tinco", "parma"});
  startOn(lines);
  const std::string docPath = session_.fileName();
  // A folder takes a different way here than at start(): there IsFile() turns it away without a
  // message, while openDocument() passes it to readDocument(), which shows the error.
  std::filesystem::create_directories(folder_ / "folder.txt");
  dialogs_.openAnswers = {pathOf("folder.txt")};
  session_.openDocument();
  ASSERT_EQ(dialogs_.of("error").size(), 1u);
  EXPECT_EQ(dialogs_.of("error")[0].text,
            "Cannot open file " + pathOf("folder.txt") + ": it is a folder");
  EXPECT_EQ(session_.lines(), lines);
  EXPECT_EQ(session_.fileName(), docPath);
}

TEST_F(CommandsTest, OpenAsksForATextFileAndCancelChangesNothing) {
  startOn(Encoded({"tinco"}));
  // The empty answer plays a cancelled dialog: openDocument() returns before it reads anything, so
  // the lines stay.
  dialogs_.openAnswers = {""};
  session_.openDocument();
  ASSERT_EQ(dialogs_.of("open").size(), 1u);
  EXPECT_EQ(dialogs_.of("open")[0].title, "Open");
  EXPECT_EQ(dialogs_.of("open")[0].file.filter, "Text files (*.txt)");
  EXPECT_EQ(session_.lines(), Encoded({"tinco"}));
}

TEST_F(CommandsTest, OpeningAnEmptyFileGivesOneEmptyLine) {
  startOn(Encoded({"tinco", "parma"}));
  type("x");
  dialogs_.questionAnswers = {Answer::No};
  // A file without bytes reads as no lines at all, yet the session always shows at least one, so
  // the document becomes a single empty line.
  dialogs_.openAnswers = {file("empty.txt", {})};
  session_.openDocument();
  EXPECT_EQ(session_.lines(), Lines{""});
  EXPECT_EQ(session_.lineText(), "");
  // The typed edit set the flag and answering No did not clear it; openDocument() does so once the
  // file has been read.
  EXPECT_FALSE(session_.isModified());
}

// `lines` is what the file itself holds. It is empty for an empty file, where the test expects the
// one empty line of the session instead.
struct ReadCase {
  const char* name;
  std::string content;
  Lines lines;
};

class ReadsTextFilesTest : public SessionTest, public ::testing::WithParamInterface<ReadCase> {};

// A file line is a document line, NUL and high bytes kept; saving writes
// CR LF after every line.
TEST_P(ReadsTextFilesTest, OpenReadsTheLinesAndSaveWritesThemWithCrLf) {
  const ReadCase& c = GetParam();
  const std::string path = file("doc.txt", c.content);
  session_.start(path);
  EXPECT_EQ(session_.lines(), c.lines.empty() ? Lines{""} : c.lines);
  session_.characterTyped();
  ASSERT_TRUE(session_.saveDocument());
  // The saved file need not equal the one read: "a\rb\nc" comes back as three lines that each end
  // in CR LF, and an empty file grows to a single CR LF.
  EXPECT_EQ(ReadAll(path), CrLf(c.lines.empty() ? Lines{""} : c.lines));
}

// Content with a NUL is given with its length, since a std::string made from a plain literal would
// end at the first NUL. The 9 counts a, CR, LF, b, NUL, c, CR, LF and d.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadsTextFilesTest,
    ::testing::Values(ReadCase{"empty file", "", {}}, ReadCase{"CR LF", "a\r\nb\r\n", {"a", "b"}},
                      ReadCase{"no final line end", "a\r\nb", {"a", "b"}},
                      ReadCase{"lone CR, lone LF", "a\rb\nc", {"a", "b", "c"}},
                      ReadCase{"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
                      ReadCase{"NUL kept in its line",
                               std::string("a\r\nb\0c\r\nd", 9),
                               {"a", std::string("b\0c", 3), "d"}},
                      ReadCase{"NUL first, NULs only",
                               std::string("\0a\r\n\0\0", 6),
                               {std::string("\0a", 2), std::string(2, '\0')}},
                      ReadCase{"high bytes kept", "\x8c\xcd\xff\x81", {"\x8c\xcd\xff\x81"}}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// --- Unicode Tengwar ------------------------------------------------------------------

TEST_F(CommandsTest, ExportUnicodeWritesTheDocumentAndChangesNothing) {
  // The document is edited but not saved before the export, so the checks show that the text in
  // memory is exported, not the file, and that the document still counts as modified under its old
  // name.
  const Lines lines = Encoded({"tinco", "parma"});
  startOn(lines);
  type("a");
  dialogs_.saveAnswers = {pathOf("unicode.txt")};
  session_.exportUnicode();
  ASSERT_EQ(dialogs_.of("save").size(), 1u);
  EXPECT_EQ(dialogs_.of("save")[0].title, "Export Unicode");
  std::string expected;
  // Built from the lines of the session rather than from `lines`, because the typing above changed
  // them.
  for (const std::string& line : session_.lines())
    expected += unicode::GlyphTextToUnicode(line) + "\r\n";
  EXPECT_EQ(ReadAll(pathOf("unicode.txt")), expected);
  EXPECT_EQ(session_.fileName(), pathOf("doc.txt"));
  EXPECT_TRUE(session_.isModified());
}

// The target is a folder, so the write fails. Unlike a failed Save As, a failed export does not
// touch the name or the flag, and the document stays unmodified.
TEST_F(CommandsTest, FailingExportUnicodeKeepsTheOldFile) {
  startOn(Encoded({"tinco"}));
  std::filesystem::create_directories(folder_ / "taken.txt");
  dialogs_.saveAnswers = {pathOf("taken.txt")};
  session_.exportUnicode();
  ASSERT_EQ(dialogs_.of("error").size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "taken.txt"));
  EXPECT_FALSE(session_.isModified());
}

TEST_F(CommandsTest, ImportReadsUnicodeIntoAModifiedUntitledDocument) {
  startOn(Encoded({"tinco"}));
  // The text starts with a UTF-8 byte order mark and has one character without a glyph, U+0416, at
  // the end of its second line. The mark is cut off before the first line is converted, so the
  // count reported below is 1.
  const std::string unicode = "\xEF\xBB\xBF" + unicode::GlyphTextToUnicode(Enc("parma")) + "\r\n" +
                              unicode::GlyphTextToUnicode(Enc("calma")) + "\u0416\r\n";
  dialogs_.openAnswers = {file("unicode.txt", unicode)};
  session_.importUnicode();
  ASSERT_EQ(dialogs_.of("open").size(), 1u);
  EXPECT_EQ(dialogs_.of("open")[0].title, "Import Unicode");
  EXPECT_EQ(dialogs_.of("open")[0].file.filter, "Text files (*.txt);;All files (*)");
  EXPECT_EQ(session_.lines(), Encoded({"parma", "calma"}));
  EXPECT_EQ(session_.fileName(), "");
  EXPECT_TRUE(session_.isModified());
  // replaceDocument() forgets the history; otherwise Undo would apply steps of the old document to
  // the imported lines.
  EXPECT_FALSE(session_.canUndo());
  ASSERT_EQ(dialogs_.of("information").size(), 1u);
  // A count of 1 has a wording of its own; larger counts are written as a number before the
  // plural.
  EXPECT_EQ(dialogs_.of("information")[0].text, "1 character without a glyph was left out.");
}

TEST_F(CommandsTest, ImportKeepsWhatFollowsANul) {
  startOn({"old"});
  // The length is needed because of the NUL inside. It counts 3 + 1 + 3 bytes, CR LF and 3 more,
  // 12 in all, so the string stops right after U+E02E and the second line is read without a line
  // end.
  const std::string unicode(
      "\xEE\x80\x80\0\xEE\x80\x82\r\n"  // U+E000 NUL U+E002
      "\xEE\x80\xAE\r\n",               // U+E02E
      12);
  dialogs_.openAnswers = {file("unicode.txt", unicode)};
  session_.importUnicode();
  // The extra parentheses keep the macro from taking the comma inside the braces as one between
  // its arguments.
  EXPECT_EQ(session_.lines(), (Lines{std::string("1\0a", 3), "`"}));
  // The NUL passes through as a byte of its line and is not counted as left out, so there is no
  // message.
  EXPECT_TRUE(dialogs_.of("information").empty());
}

TEST_F(CommandsTest, TheCurrentLineGoesToTheClipboardAsUnicode) {
  startOn({"q`C", "1`B"});
  // Lines count from 0, so this is the second one, whose three glyph codes give the three
  // characters expected below.
  session_.goToLine(1);
  EXPECT_EQ(session_.currentLineAsUnicode(), "\uE000\uE02E\uE044");
}

// readDocument() fails before importUnicode() clears the name and sets the flag, so text, name and
// flag all stay as they were.
TEST_F(CommandsTest, FailingImportKeepsTheDocument) {
  const Lines lines = Encoded({"tinco"});
  startOn(lines);
  dialogs_.openAnswers = {pathOf("missing.txt")};
  session_.importUnicode();
  ASSERT_EQ(dialogs_.of("error").size(), 1u);
  EXPECT_EQ(session_.lines(), lines);
  EXPECT_EQ(session_.fileName(), pathOf("doc.txt"));
  EXPECT_FALSE(session_.isModified());
}

// --- Find and Find next ------------------------------------------------------------------

const Lines kTen = Encoded({"ando", "umbar", "anga", "ungwe", "thule", "formen", "harma",
                            "tinco parma", "calma", "quesse"});

TEST_F(CommandsTest, FindFindsTheSameLineTwiceAndAKeyInTheListRestarts) {
  startOn(kTen);
  dialogs_.textAnswers = {"parma", "PARMA"};
  for (int round = 0; round < 2; ++round) {
    session_.find();
    EXPECT_EQ(session_.currentLine(), 7);
    EXPECT_EQ(session_.findStart(), 7u);
    EXPECT_EQ(session_.lineText(), GlyphLineToLatin(kTen[7]));
  }
  const auto asked = dialogs_.of("text");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].title, "Строка поиска");
  EXPECT_EQ(asked[0].text, "Введите строку поиска:");
  EXPECT_EQ(asked[1].preset, "parma");  // the box starts with the last text
  EXPECT_TRUE(dialogs_.of("information").empty());
  session_.restartFind();
  EXPECT_EQ(session_.findStart(), 0u);
}

TEST_F(CommandsTest, FindFromTheFindStartSaysNothingWasFound) {
  startOn(Encoded({"tinco", "parma", "calma", "ando"}));
  dialogs_.textAnswers = {"calma", "tinco"};
  session_.find();
  EXPECT_EQ(session_.findStart(), 2u);
  session_.find();
  ASSERT_EQ(dialogs_.of("information").size(), 1u);
  EXPECT_EQ(dialogs_.of("information")[0].title, "Lumic Text Editor");
  EXPECT_EQ(dialogs_.of("information")[0].text, "Строка не найдена.");
  EXPECT_EQ(session_.currentLine(), 2);
  EXPECT_EQ(session_.findStart(), 2u);
}

// The two answers differ in kind: an empty string is an accepted box without text, std::nullopt a
// cancelled one. Neither starts a search, so no message about a missing line appears.
TEST_F(CommandsTest, FindWithAnEmptyOrCancelledAnswerDoesNothing) {
  startOn(Encoded({"tinco", "parma"}));
  dialogs_.textAnswers = {std::string(), std::nullopt};
  session_.find();
  session_.find();
  EXPECT_EQ(dialogs_.of("text").size(), 2u);
  EXPECT_TRUE(dialogs_.of("information").empty());
  EXPECT_EQ(session_.currentLine(), 0);
  EXPECT_EQ(session_.findText(), "");
}

TEST_F(CommandsTest, FindNextReachesEveryMatchAndAsksOnlyWithoutAText) {
  startOn(Encoded({"tinco", "parma", "calma", "parma", "ando"}));
  dialogs_.textAnswers = {"parma"};
  session_.findNext();
  EXPECT_EQ(session_.currentLine(), 1);
  session_.findNext();
  EXPECT_EQ(session_.currentLine(), 3);
  session_.findNext();
  EXPECT_EQ(dialogs_.of("text").size(), 1u);
  EXPECT_EQ(dialogs_.of("information").size(), 1u);
  EXPECT_EQ(session_.currentLine(), 3);
}

struct FindNextCase {
  const char* name;
  std::optional<std::string> answer;
  int current;  // the line current afterwards
};

class FindNextAskingTest : public SessionTest,
                           public ::testing::WithParamInterface<FindNextCase> {};

// Find next with no search text yet asks for one, as Find does.
TEST_P(FindNextAskingTest, AsksForATextFirst) {
  startOn(kTen);
  session_.goToLine(1);
  dialogs_.textAnswers = {GetParam().answer};
  session_.findNext();
  ASSERT_EQ(dialogs_.of("text").size(), 1u);
  EXPECT_EQ(dialogs_.of("text")[0].preset, "");
  EXPECT_EQ(session_.currentLine(), GetParam().current);
  EXPECT_TRUE(dialogs_.of("information").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FindNextAskingTest,
                         ::testing::Values(FindNextCase{"a text", "calma", 8},
                                           FindNextCase{"empty", "", 1},
                                           FindNextCase{"cancelled", std::nullopt, 1}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// The command also gets the fixture, because Open and Import need an answer laid out for their
// dialog before they run.
struct StartOverCase {
  const char* name;
  std::function<void(SessionTest&, EditorSession&)> command;
};

class FindStartTest : public SessionTest, public ::testing::WithParamInterface<StartOverCase> {};

// A new document, opened or imported, is searched from the top.
TEST_P(FindStartTest, ANewDocumentIsSearchedFromTheTop) {
  startOn(kTen);
  dialogs_.textAnswers = {"calma"};
  session_.find();
  // The find start has to be off 0 first, or the check after the command would pass without any
  // restart.
  ASSERT_EQ(session_.findStart(), 8u);
  GetParam().command(*this, session_);
  EXPECT_EQ(session_.findStart(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindStartTest,
    ::testing::Values(StartOverCase{"New", [](SessionTest&, EditorSession& s) { s.newDocument(); }},
                      StartOverCase{"Open",
                                    [](SessionTest& t, EditorSession& s) {
                                      // The cast holds because the test body passes its own
                                      // object, a FindStartTest. The file is the one startOn()
                                      // wrote, so even opening the same document again starts the
                                      // search over.
                                      static_cast<FindStartTest&>(t).dialogs_.openAnswers = {
                                          static_cast<FindStartTest&>(t).pathOf("doc.txt")};
                                      s.openDocument();
                                    }},
                      StartOverCase{"Import Unicode",
                                    [](SessionTest& t, EditorSession& s) {
                                      // doc.txt holds glyph text rather than Unicode, which does
                                      // not matter here: the test looks at the find start, not at
                                      // the imported lines.
                                      static_cast<FindStartTest&>(t).dialogs_.openAnswers = {
                                          static_cast<FindStartTest&>(t).pathOf("doc.txt")};
                                      s.importUnicode();
                                    }}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
}  // namespace lumic::editor::session::testing
