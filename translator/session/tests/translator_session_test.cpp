// SPDX-License-Identifier: MIT
// TranslatorSession's commands with no window: Translate!, New, Open, Save
// as, Export, Export Unicode and Exit with their questions answered by
// ScriptedDialogs, the modified flags, accented vowels and the status text;
// real files in a temporary folder.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/dialogs.h"
#include "text/textfile.h"
#include "translator/session/latin_file.h"
#include "translator/session/tests/question_cases.h"
#include "translator/session/tests/session_fixture.h"
#include "translator/session/transcribe_pane.h"
#include "translator/session/translator_session.h"
#include "translator/translum/translum.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::translator {
namespace {

using session::Answer;
using testing::Command;
using testing::Input;
using testing::kNamarie;
using testing::kTooLarge;
using testing::Output;
using testing::QuestionCase;
using testing::SessionFixture;
using testing::Start;
using enum testing::Start;
using Lines = std::vector<std::string>;

const std::string kLatin = kLatinQuestion;
const std::string kTengwar = kTengwarQuestion;

// Expected glyphs come from the same TranscribeLine that the session's output is compared with,
// one call per line. Tests built on this therefore check how text is split into lines, converted
// and handed on, not whether the glyph rules are right; a wrong rule would change both sides
// alike.
Lines GlyphsOf(const Lines& latinLines) {
  Lines glyphs;
  for (const std::string& line : latinLines) glyphs.push_back(TranscribeLine(line));
  return glyphs;
}

// --- Translate! --------------------------------------------------------------

// What reaches the transcriber for the input's text: every line end the
// front end shows ends a line, a character Windows-1252 holds comes as its
// byte, one it cannot hold is dropped.
struct TranslateCase {
  // Becomes the last part of the test's name through the lambda at the instantiation, so it must
  // be unique within the suite and hold only letters, digits and underscores, as GoogleTest
  // demands.
  const char* name;
  std::string input;  // UTF-8, '\n' between input lines
  // Windows-1252 bytes, one entry per line. An empty list means that no output line is made at
  // all, which is not the same as a list with one empty string.
  Lines latinLines;
};

class TranslateTest : public SessionFixture, public ::testing::WithParamInterface<TranslateCase> {};

TEST_P(TranslateTest, TranslatesEveryLatinLineAndExportsItsBytes) {
  type(GetParam().input);
  session_.translate();
  EXPECT_EQ(session_.outputLines(), GlyphsOf(GetParam().latinLines));
  // The view must hold the same lines as the session, so a change to the output that is not passed
  // on to the view fails here.
  EXPECT_EQ(view_.output, session_.outputLines());
  // Translating an empty input yields no lines and leaves the output unmodified, so there is
  // nothing to ask about later.
  EXPECT_EQ(session_.outputModified(), !GetParam().latinLines.empty());
  EXPECT_EQ(session_.inputText(), GetParam().input);  // the input stays as typed

  // The answer has to be queued before the command runs, since the scripted dialog replies while
  // exportGlyphs is still at work.
  dialogs_.saveAnswers = {path("out.txt")};
  EXPECT_TRUE(session_.exportGlyphs());
  EXPECT_EQ(read("out.txt"), text::JoinLinesCrLf(GlyphsOf(GetParam().latinLines)));
  // A finished export counts as saving the output and clears its flag, unlike Export Unicode
  // further down.
  EXPECT_FALSE(session_.outputModified());
  const auto saves = dialogs_.of("save");
  ASSERT_EQ(saves.size(), 1U);
  EXPECT_EQ(saves[0].title, "Export");
  EXPECT_EQ(saves[0].file.filter, "Text Files (*.txt);;All files (*)");
  EXPECT_EQ(saves[0].file.defaultSuffix, "txt");
  EXPECT_TRUE(dialogs_.of("error").empty());
}

// A line end at the very end of the text adds no empty line, but just one is swallowed. "tinco",
// U+2028, "\n" gives {"tinco", ""}: the separator ends "tinco" and the break ends an empty line.
// With the separator alone the result is {"tinco"}. In "tana\n" followed by an omega, the omega is
// dropped first, which leaves the last line empty, so it goes too and {"tana"} remains.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TranslateTest,
    ::testing::Values(TranslateCase{"empty", "", {}},
                      TranslateCase{"one_line", "Elen sila", {"Elen sila"}},
                      TranslateCase{"second_line_empty", "ONE\n\nTWO", {"ONE", "", "TWO"}},
                      TranslateCase{"final_line_break", "ONE\n", {"ONE"}},
                      TranslateCase{"numbers", "In 1944 and 2026.", {"In 1944 and 2026."}},
                      TranslateCase{"win1252_letters", kNamarie, {"Nam\xE1ri\xEB"}},
                      TranslateCase{"no_byte_for_it", "ta\xCE\xA9na", {"tana"}},
                      TranslateCase{"replacement_character", "ta\xEF\xBF\xBDna", {"tana"}},
                      TranslateCase{"a_last_line_without_a_byte", "tana\n\xCE\xA9", {"tana"}},
                      TranslateCase{"line_separator", "tinco\xE2\x80\xA8parma", {"tinco", "parma"}},
                      TranslateCase{"nel", "tinco\xC2\x85parma", {"tinco", "parma"}},
                      TranslateCase{"separator_at_the_end", "tinco\xE2\x80\xA8", {"tinco"}},
                      TranslateCase{"separator_then_break", "tinco\xE2\x80\xA8\n", {"tinco", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole road with the exported bytes written out, so that a wrong rule
// fails here too: ELEN SILA, and 1944 in base 12, least significant digit
// first (0, 6 with its two blanks, 1, 1).
TEST_F(SessionFixture, TranslateExportsTheseBytes) {
  // 1944 is 1*1728 + 1*144 + 6*12 + 0, that is 1160 in base 12; read from the least significant
  // digit this gives the 0, 6, 1, 1 expected below.
  type("Elen sila\n1944");
  session_.translate();
  dialogs_.saveAnswers = {path("out.txt")};
  ASSERT_TRUE(session_.exportGlyphs());
  // Literal bytes instead of GlyphsOf, so this check does not depend on the transcriber agreeing
  // with itself. The last line ends in CR LF as well, which differs from Save as, where the last
  // line gets no line end of its own.
  EXPECT_EQ(read("out.txt"), "`VjR5 8TjE\r\n\x8C  \x92\xBF\xBF\r\n");
}

TEST_F(SessionFixture, TranslateReplacesTheOutputWithoutAsking) {
  type("OLD");
  session_.translate();
  // Typing replaces the whole input here, so the second translation sees "yeni" alone. The output
  // of "OLD" was never exported and is still flagged as modified, yet it is overwritten with no
  // dialog of any kind.
  type("yeni");
  session_.translate();
  EXPECT_EQ(session_.outputLines(), GlyphsOf({"yeni"}));
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(SessionFixture, TranslateStopsAtAConversionErrorWithItsMessage) {
  // 2147483648 is 2^31, one more than the largest signed 32-bit integer. The number sits between
  // two good lines to show both halves of the rule: "ONE" stays in the output and "TWO" is not
  // reached, although it could be transcribed.
  type("ONE\n2147483648\nTWO");
  session_.translate();
  EXPECT_EQ(session_.outputLines(), GlyphsOf({"ONE"}));
  // A translation that stopped halfway still changed the output, so what it did produce counts as
  // unsaved.
  EXPECT_TRUE(session_.outputModified());
  const auto errors = dialogs_.of("error");
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].title, kTranslatorTitle);
  EXPECT_EQ(errors[0].text, kTooLarge);
}

// The accents note speaks of the whole input, the lines after the one
// Translate! stops at too.
TEST_F(SessionFixture, TheAccentsNoteCountsTheLinesAfterAStop) {
  // The accented letters stand only in the third line, which is not transcribed because the second
  // one fails. The note must therefore come from looking at the input as a whole and not from the
  // lines that were turned into glyphs.
  type("ONE\n2147483648\n" + testing::kNamarie);
  session_.translate();
  EXPECT_EQ(session_.outputLines(), GlyphsOf({"ONE"}));
  EXPECT_EQ(session_.status(), kAccentsDroppedNote);
  EXPECT_EQ(dialogs_.of("error").size(), 1U);
}

// A text of kTranslationProgressBytes or more shows its progress while it
// is translated; Cancel stops there: the output keeps the lines before, as
// after a line that fails, with no message. A shorter text shows none.
struct ProgressCase {
  const char* name;
  std::size_t lines;                     // of "namarie" each
  // Without a value the user lets the translation run to its end.
  std::optional<std::int64_t> cancelAt;  // the step at which the user cancels
  bool shown;
  std::size_t outputLines;
};

class TranslateProgressTest : public SessionFixture,
                              public ::testing::WithParamInterface<ProgressCase> {};

// sizeof counts the seven letters and the terminating NUL, which makes 8; the NUL stands in for
// the one byte of the line break that the test appends to each word.
constexpr std::size_t kLineBytes = sizeof("namarie");  // with its line break
// The division rounds down, so one more line always carries the text past the limit. With a limit
// of 100 bytes it would be 100 / 8 + 1 = 13 lines, or 104 bytes; with 96 it would be 13 lines as
// well.
constexpr std::size_t kLongText = kTranslationProgressBytes / kLineBytes + 1;

// The short case is 1000 lines of 8 bytes, so it holds only while kTranslationProgressBytes is
// larger than 8000. The cancelled case expects exactly kPaneProgressLines lines, the ones finished
// before the user's cancel was noticed; it says something only as long as kLongText is the larger
// number. Keep both in mind when changing either constant.
INSTANTIATE_TEST_SUITE_P(Cases, TranslateProgressTest,
                         ::testing::Values(ProgressCase{"ShortTextShowsNone", 1000, std::nullopt,
                                                        false, 1000},
                                           ProgressCase{"LongTextShowsItsProgress", kLongText,
                                                        std::nullopt, true, kLongText},
                                           ProgressCase{"CancelKeepsTheLinesBefore", kLongText, 1,
                                                        true, kPaneProgressLines}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TranslateProgressTest, ShowsAndStops) {
  const ProgressCase& c = GetParam();
  std::string text;
  // The text ends with a line break, which adds no line to the output, so the number of output
  // lines equals the number of words.
  for (std::size_t i = 0; i < c.lines; ++i) text += "namarie\n";
  type(text);
  dialogs_.cancelProgressAt = c.cancelAt;
  session_.translate();
  EXPECT_EQ(dialogs_.of("progress").size(), c.shown ? 1U : 0U);
  EXPECT_TRUE(dialogs_.of("error").empty());
  // An ASSERT, because back() on an empty vector in the next check would be undefined behaviour.
  ASSERT_EQ(session_.outputLines().size(), c.outputLines);
  // The last line kept after a cancel is a complete one: the translation stops between lines, not
  // inside one.
  EXPECT_EQ(session_.outputLines().back(), GlyphsOf({"namarie"}).front());
  EXPECT_TRUE(session_.outputModified());
  if (c.shown) {
    ASSERT_FALSE(dialogs_.progressSteps.empty());
    // The first number given to the progress dialog is the size of the whole text in bytes, the
    // final line break included, so 8 for each line.
    EXPECT_EQ(dialogs_.progressSteps.front(), static_cast<std::int64_t>(text.size()));
  }
}

// --- New, Open and Exit: the save questions ---------------------------------

class QuestionsTest : public SessionFixture, public ::testing::WithParamInterface<QuestionCase> {
 protected:
  // The input holds "OLD"; with InputModified the user has typed an x after
  // it, with OutputModified it has been translated (before the x).
  void prepare(Start start) {
    setText("OLD");
    if (start & OutputModified) session_.translate();
    if (start & InputModified) edit(0, 1, "OLDx");
    ASSERT_EQ(session_.inputModified(), bool(start & InputModified));
    ASSERT_EQ(session_.outputModified(), bool(start & OutputModified));
  }
};

TEST_P(QuestionsTest, AsksAndKeepsWhatWasNotSaved) {
  const QuestionCase& c = GetParam();
  write("sample.txt", testing::kSampleFile);
  prepare(c.start);
  // Answers are used up in the order in which the questions come, so the order in a case's list is
  // part of what it tests. The same holds for the save paths below.
  for (const Answer answer : c.answers) dialogs_.questionAnswers.push_back(answer);
  for (const std::string& name : c.saves) dialogs_.saveAnswers.push_back(path(name));

  // Only mayExit reports whether to go on. For New and Open this stays true, so their cases have
  // to expect true even when a question was cancelled; there the texts and flags show that nothing
  // happened.
  bool goesOn = true;
  switch (c.command) {
    case Command::New: session_.newText(); break;
    case Command::Open:
      dialogs_.openAnswers.push_back(path("sample.txt"));
      session_.open();
      break;
    case Command::Exit: goesOn = session_.mayExit(); break;
  }

  // The whole list is compared, so an extra question, one left unasked or a changed order fails.
  EXPECT_EQ(questionsAsked(), c.questions);
  for (const auto& question : dialogs_.of("question")) EXPECT_EQ(question.title, kTranslatorTitle);
  EXPECT_EQ(goesOn, c.goesOn);
  switch (c.input) {
    case Input::Old:
      // The input may still be modified in this branch: the x is there if the case typed one, and
      // the flag must match it.
      EXPECT_EQ(session_.inputText(), c.start & InputModified ? "OLDx" : "OLD");
      EXPECT_EQ(session_.inputModified(), bool(c.start & InputModified));
      break;
    // The x was typed and then saved, after which the command did not replace the text: same
    // words, flag cleared.
    case Input::OldSaved:
      EXPECT_EQ(session_.inputText(), "OLDx");
      EXPECT_FALSE(session_.inputModified());
      break;
    case Input::Empty:
      EXPECT_EQ(session_.inputText(), "");
      EXPECT_FALSE(session_.inputModified());
      break;
    case Input::File:
      EXPECT_EQ(session_.inputText(), "Elen sila\nlumenn' omentielvo");
      EXPECT_FALSE(session_.inputModified());
      break;
  }
  switch (c.output) {
    case Output::Old:
      EXPECT_EQ(session_.outputLines(), GlyphsOf({"OLD"}));
      // The flag is given by the case because the old glyphs can remain in two ways, exported
      // already or still unsaved.
      EXPECT_EQ(session_.outputModified(), c.outputModified);
      break;
    case Output::Empty:
      EXPECT_TRUE(session_.outputLines().empty());
      EXPECT_FALSE(session_.outputModified());
      break;
    case Output::File:
      EXPECT_EQ(session_.outputLines(), GlyphsOf({"Elen sila", "lumenn' omentielvo"}));
      // Opening translates the file at once. The input is clean because it equals what is on disk,
      // while the new glyphs have not been written anywhere and so count as modified.
      EXPECT_TRUE(session_.outputModified());
      break;
  }
  EXPECT_EQ(view_.output, session_.outputLines());
  // "<unreadable>" is what the fixture's read gives for a file that was not written, so this also
  // proves that no file was made when none should be. The saved text has no CR LF at its end,
  // since the input's last line has none.
  EXPECT_EQ(read("saved.txt"), c.latinSaved ? "OLDx" : "<unreadable>");
  EXPECT_EQ(read("export.txt"),
            c.glyphsExported ? text::JoinLinesCrLf(GlyphsOf({"OLD"})) : "<unreadable>");
}

INSTANTIATE_TEST_SUITE_P(Commands, QuestionsTest, ::testing::ValuesIn(testing::kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr auto Yes = Answer::Yes;
constexpr auto No = Answer::No;
constexpr auto Cancel = Answer::Cancel;

TEST_F(SessionFixture, OpenCancelledAsksNothing) {
  type("OLD");
  session_.translate();
  // An empty path is the user's way of leaving the file dialog without a choice. Both texts are
  // unsaved at this point, so the absence of questions shows that the file is chosen first and the
  // save questions come only once there is a path.
  dialogs_.openAnswers = {""};
  session_.open();
  EXPECT_TRUE(dialogs_.of("question").empty());
  EXPECT_EQ(session_.inputText(), "OLD");
  EXPECT_TRUE(session_.inputModified());
  EXPECT_TRUE(session_.outputModified());
  const auto opens = dialogs_.of("open");
  ASSERT_EQ(opens.size(), 1U);
  EXPECT_EQ(opens[0].title, "Open");
  EXPECT_EQ(opens[0].file.filter, "Text Files (*.txt);;All files (*)");
}

TEST_F(SessionFixture, OpenStopsTheTranslationAtAConversionError) {
  dialogs_.openAnswers = {write("numbers.txt", "ONE\r\n2147483648\r\nTWO\r\n")};
  session_.open();
  // The whole file reaches the input even though its translation stops at the second line, so the
  // user can correct the number there. The file's final CR LF is not shown as an extra empty line.
  EXPECT_EQ(session_.inputText(), "ONE\n2147483648\nTWO");
  EXPECT_EQ(session_.outputLines(), GlyphsOf({"ONE"}));
  EXPECT_EQ(dialogs_.of("error").size(), 1U);
  EXPECT_EQ(view_.inputShown, 1);
}

// A path that cannot be read: one error naming it. The questions were
// answered No, so input and output were emptied already.
class OpenUnreadableTest : public SessionFixture,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenUnreadableTest, ShowsOneErrorNamingTheFile) {
  // A directory exists under this name but cannot be read as a file; the other parameter names a
  // path that is never created. Both must end in the same kind of message.
  std::filesystem::create_directory(dir_ / "folder");
  type("OLD");
  session_.translate();
  // One answer for the unsaved input and one for the unsaved output; No to each throws the text
  // away and lets the command go on.
  dialogs_.questionAnswers = {No, No};
  dialogs_.openAnswers = {path(GetParam())};
  session_.open();
  const auto errors = dialogs_.of("error");
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].text.find(path(GetParam())), std::string::npos) << errors[0].text;
  // rfind with position 0 can match only at the start, so this tells whether the message begins
  // with "Cannot ".
  EXPECT_EQ(errors[0].text.rfind("Cannot ", 0), 0U) << errors[0].text;
  EXPECT_EQ(session_.inputText(), "");
  EXPECT_TRUE(session_.outputLines().empty());
  EXPECT_FALSE(session_.inputModified());
  EXPECT_FALSE(session_.outputModified());
}

// The name is cut to six characters, which turns "missing.txt" into "missin" and leaves "folder"
// whole. That drops the dot, which GoogleTest does not allow in a test name; further paths must
// still differ in their first six characters.
INSTANTIATE_TEST_SUITE_P(Paths, OpenUnreadableTest, ::testing::Values("missing.txt", "folder"),
                         [](const auto& info) { return std::string(info.param).substr(0, 6); });

// --- Files: what is read and what is written ----------------------------------

// A file opened and saved unchanged keeps its bytes, or gets the ones
// expected where reading it changed them.
struct RoundTripCase {
  const char* name;
  std::string file;
  std::string input;  // what the input holds
  std::string saved;  // what Save as writes
};

class LatinRoundTripTest : public SessionFixture,
                           public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(LatinRoundTripTest, SaveAsWritesWhatWasOpened) {
  dialogs_.openAnswers = {write("in.txt", GetParam().file)};
  session_.open();
  EXPECT_EQ(session_.inputText(), GetParam().input);
  // Forgets the dialogs that opening brought up, so that the first "save" found below belongs to
  // saveAs.
  dialogs_.shown.clear();
  dialogs_.saveAnswers = {path("out.txt")};
  EXPECT_TRUE(session_.saveAs());
  EXPECT_EQ(read("out.txt"), GetParam().saved);
  EXPECT_EQ(dialogs_.of("save").at(0).title, "Save as");
}

// Bytes that are not valid UTF-8 are read as Windows-1252; \x81 and \x9D, which have no character
// there, become U+0081 and U+009D and so return as the same bytes. Any of LF, CR and CR LF ends a
// line and is saved as CR LF, and a final one is lost. Strings with NULs need their length spelled
// out. The UTF-16 literal is split after \xFE because the E that follows is a hexadecimal digit
// and would join the escape. UTF-16 text is saved as UTF-8 without a byte order mark.
INSTANTIATE_TEST_SUITE_P(
    Files, LatinRoundTripTest,
    ::testing::Values(
        RoundTripCase{"ascii", "Elen sila\r\nyeni", "Elen sila\nyeni", "Elen sila\r\nyeni"},
        RoundTripCase{"windows_1252", "Nam\xE1ri\xEB\xA0!\r\n\x80\x81\x9D\xFF",
                      "Nam\xC3\xA1ri\xC3\xAB\xC2\xA0!\n\xE2\x82\xAC\xC2\x81\xC2\x9D\xC3\xBF",
                      "Nam\xE1ri\xEB\xA0!\r\n\x80\x81\x9D\xFF"},
        RoundTripCase{"utf_8", "Nam\xC3\xA1ri\xC3\xAB\xC2\xA0!\r\n\xE2\x82\xAC \xCE\xA9",
                      "Nam\xC3\xA1ri\xC3\xAB\xC2\xA0!\n\xE2\x82\xAC \xCE\xA9",
                      "Nam\xC3\xA1ri\xC3\xAB\xC2\xA0!\r\n\xE2\x82\xAC \xCE\xA9"},
        RoundTripCase{"line_ends", "a\nb\rc\r\n\r\nd\r\n", "a\nb\nc\n\nd", "a\r\nb\r\nc\r\n\r\nd"},
        RoundTripCase{"nul_left_out", std::string("a\r\nb\0c", 6), "a\nbc", "a\r\nbc"},
        RoundTripCase{"utf_16_with_a_byte_order_mark",
                      std::string("\xFF\xFE"
                                  "E\0l\0\r\0\n\0\xE1\0",
                                  12),
                      "El\n\xC3\xA1", "El\r\n\xC3\xA1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file whose NUL bytes were left out: the user is told where, and Save as
// over it asks first. (Not "nul.txt": on Windows that names the null
// device.)
class NulBytesTest : public SessionFixture, public ::testing::WithParamInterface<Answer> {};

TEST_P(NulBytesTest, AreNamedAndSavingOverThemAsks) {
  // The length is given because a NUL would otherwise end the string: "ab" CR LF is 4 bytes, "c"
  // NUL "d" NUL is 4 more, and the last CR LF makes 10.
  const std::string content("ab\r\nc\0d\0\r\n", 10);
  const std::string file = write("with-nul.txt", content);
  dialogs_.openAnswers = {file};
  session_.open();
  const auto infos = dialogs_.of("information");
  ASSERT_EQ(infos.size(), 1U);
  EXPECT_EQ(infos[0].text, file +
                               ": line 2 holds a NUL byte, which is no text. All 2 NUL bytes of "
                               "the file were left out and the text after them kept.");
  EXPECT_EQ(session_.inputText(), "ab\ncd");

  dialogs_.saveAnswers = {file};
  dialogs_.questionAnswers = {GetParam()};
  // Declining the question makes saveAs report that nothing was saved.
  EXPECT_EQ(session_.saveAs(), GetParam() == Yes);
  ASSERT_EQ(questionsAsked().size(), 1U);
  EXPECT_EQ(questionsAsked()[0], file +
                                     "\n\nIts NUL bytes were left out when it was opened; saving "
                                     "over it loses them. Save over it anyway?");
  // After Yes the file also loses its last CR LF, since the input holds no line after "cd". After
  // No all 10 bytes must still be there.
  EXPECT_EQ(read("with-nul.txt"), GetParam() == Yes ? "ab\r\ncd" : content);
  // Saved over once, the file holds what the input holds: no more question.
  if (GetParam() == Yes) {
    dialogs_.saveAnswers = {file};
    EXPECT_TRUE(session_.saveAs());
    EXPECT_EQ(questionsAsked().size(), 1U);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, NulBytesTest, ::testing::Values(Yes, No),
                         [](const auto& info) { return info.param == Yes ? "yes" : "no"; });

TEST_F(SessionFixture, OneNulByteIsNamedAlone) {
  // A single NUL gets its own wording, without a count. The explicit length keeps the byte after
  // the NUL in the string.
  dialogs_.openAnswers = {write("with-nul.txt", std::string("a\0b", 3))};
  session_.open();
  const auto infos = dialogs_.of("information");
  ASSERT_EQ(infos.size(), 1U);
  EXPECT_EQ(infos[0].text, path("with-nul.txt") +
                               ": line 1 holds a NUL byte, which is no text. It was left out and "
                               "the text after it kept.");
}

TEST_F(SessionFixture, SavingOverUtf16TextAsks) {
  // Little-endian UTF-16: the two bytes of the byte order mark, then "y" as 79 00 in hexadecimal.
  const std::string file = write("wide.txt", std::string("\xFF\xFEy\0", 4));
  dialogs_.openAnswers = {file};
  session_.open();
  dialogs_.saveAnswers = {file};
  dialogs_.questionAnswers = {Cancel};
  EXPECT_FALSE(session_.saveAs());
  EXPECT_EQ(questionsAsked(),
            Lines{file + "\n\nIt is UTF-16 text; saving over it writes it as UTF-8 or "
                         "Windows-1252 instead. Save over it anyway?"});
  // Elsewhere Save as asks nothing.
  dialogs_.saveAnswers = {path("other.txt")};
  EXPECT_TRUE(session_.saveAs());
  EXPECT_EQ(read("other.txt"), "y");
}

// Typed text is saved as Windows-1252 while every character has a byte
// there; a file that came as UTF-8 stays UTF-8.
struct SaveEncodingCase {
  const char* name;
  std::string file;  // opened first; empty: nothing opened
  std::string typed;
  std::string saved;
};

class SaveEncodingTest : public SessionFixture,
                         public ::testing::WithParamInterface<SaveEncodingCase> {};

TEST_P(SaveEncodingTest, KeepsEveryCharacter) {
  // The file is opened before typing because the session remembers how it was encoded, and that
  // outlives the replacement of the text.
  if (!GetParam().file.empty()) {
    dialogs_.openAnswers = {write("in.txt", GetParam().file)};
    session_.open();
  }
  type(GetParam().typed);
  dialogs_.saveAnswers = {path("out.txt")};
  EXPECT_TRUE(session_.saveAs());
  EXPECT_EQ(read("out.txt"), GetParam().saved);
  EXPECT_FALSE(session_.inputModified());
}

// The euro sign has a Windows-1252 byte, \x80, so the first case stays one byte per character. One
// omega is enough to turn the whole text into UTF-8, even when the file opened before it was
// Windows-1252, as "x\xE9" is. U+2028 has no byte there either, but it is a line end and is
// written as CR LF, so it does not force UTF-8 and the accented letters keep their single bytes.
INSTANTIATE_TEST_SUITE_P(
    Saves, SaveEncodingTest,
    ::testing::Values(
        SaveEncodingCase{"typed_fits", "", kNamarie + " \xE2\x82\xAC", "Nam\xE1ri\xEB \x80"},
        SaveEncodingCase{"typed_does_not_fit", "", "ta\xCE\xA9na", "ta\xCE\xA9na"},
        SaveEncodingCase{"windows_1252_file_pasted_omega", "x\xE9", "\xCE\xA9", "\xCE\xA9"},
        SaveEncodingCase{"utf_8_file_stays_utf_8", "\xC3\xA9", "e", "e"},
        SaveEncodingCase{"typed_line_separator", "", kNamarie + "\xE2\x80\xA8tinco",
                         "Nam\xE1ri\xEB\r\ntinco"},
        SaveEncodingCase{"typed_nel", "", kNamarie + "\xC2\x85tinco", "Nam\xE1ri\xEB\r\ntinco"}),
    [](const auto& info) { return std::string(info.param.name); });

// A write that fails shows the system's message naming the file, leaves
// what was at the target and keeps both flags.
enum class Write { SaveAs, Export, ExportUnicode };

struct FailingWriteCase {
  const char* name;
  Write command;
  std::string target;
};

class FailingWriteTest : public SessionFixture,
                         public ::testing::WithParamInterface<FailingWriteCase> {};

TEST_P(FailingWriteTest, KeepsTheTextAndWhatWasThere) {
  // The folder has another one inside it, so the last check can tell whether a failed write
  // disturbed its contents. The parent in "missing/o.txt" is never created.
  std::filesystem::create_directories(dir_ / "folder" / "inside");
  type("OLD");
  session_.translate();
  edit(0, 1, "OLDx");
  dialogs_.saveAnswers = {path(GetParam().target)};
  switch (GetParam().command) {
    case Write::SaveAs: EXPECT_FALSE(session_.saveAs()); break;
    case Write::Export: EXPECT_FALSE(session_.exportGlyphs()); break;
    // No result is checked for this command; the error shown below is how its failure is seen.
    case Write::ExportUnicode: session_.exportUnicode(); break;
  }
  const auto errors = dialogs_.of("error");
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].title, kTranslatorTitle);
  EXPECT_NE(errors[0].text.find(path(GetParam().target)), std::string::npos) << errors[0].text;
  // Clearing a flag before the write has succeeded would let the user leave without being asked,
  // and the text would be gone.
  EXPECT_TRUE(session_.inputModified());
  EXPECT_TRUE(session_.outputModified());
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "folder" / "inside"));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FailingWriteTest,
    ::testing::Values(
        FailingWriteCase{"save_over_a_folder", Write::SaveAs, "folder"},
        FailingWriteCase{"save_into_a_missing_folder", Write::SaveAs, "missing/o.txt"},
        FailingWriteCase{"export_over_a_folder", Write::Export, "folder"},
        FailingWriteCase{"export_into_a_missing_folder", Write::Export, "missing/o.txt"},
        FailingWriteCase{"unicode_over_a_folder", Write::ExportUnicode, "folder"},
        FailingWriteCase{"unicode_into_a_missing_folder", Write::ExportUnicode, "missing/o.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Export Unicode and Copy Unicode ---------------------------------------------

struct UnicodeCase {
  const char* name;
  std::string input;
  Lines latinLines;
};

class UnicodeTest : public SessionFixture, public ::testing::WithParamInterface<UnicodeCase> {
 protected:
  // Builds both expected forms from the same lines: with "\r\n" the ending follows every line,
  // with any other it stands only between lines. For three lines that makes three CR LFs in the
  // file but two '\n' on the clipboard. An empty list gives an empty string.
  static std::string UnicodeOf(const Lines& latinLines, const char* lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < latinLines.size(); ++i) {
      out += unicode::GlyphTextToUnicode(TranscribeLine(latinLines[i]));
      // lineEnd is a plain pointer, so it is made a string to compare the characters and not the
      // addresses. Writing i + 1 < size() instead of i < size() - 1 avoids wrapping round at zero.
      if (std::string(lineEnd) == "\r\n" || i + 1 < latinLines.size()) out += lineEnd;
    }
    return out;
  }
};

// Export Unicode writes each line as UTF-8 and CR LF; the clipboard's text
// has '\n' between lines. Neither is a save: both flags stay.
TEST_P(UnicodeTest, HandsTheOutputOutAsUnicodeTengwar) {
  type(GetParam().input);
  session_.translate();
  dialogs_.saveAnswers = {path("unicode.txt")};
  session_.exportUnicode();
  // With nothing translated the expected text is empty, not "<unreadable>", so the command must
  // still create an empty file.
  EXPECT_EQ(read("unicode.txt"), UnicodeOf(GetParam().latinLines, "\r\n"));
  EXPECT_EQ(session_.outputAsUnicode(), UnicodeOf(GetParam().latinLines, "\n"));
  EXPECT_EQ(dialogs_.of("save").at(0).title, "Export Unicode");
  // True even for the case that types an empty text: the flag records that the user edited, not
  // that there is something in the input.
  EXPECT_TRUE(session_.inputModified());
  EXPECT_EQ(session_.outputModified(), !GetParam().latinLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Outputs, UnicodeTest,
                         ::testing::Values(UnicodeCase{"one_line", "Elen sila", {"Elen sila"}},
                                           UnicodeCase{"an_empty_line_and_numerals",
                                                       "tinco\n\n1944",
                                                       {"tinco", "", "1944"}},
                                           UnicodeCase{"nothing_translated", "", {}},
                                           UnicodeCase{"separators",
                                                       "tinco\xE2\x80\xA8parma\xC2\x85vala",
                                                       {"tinco", "parma", "vala"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Accented vowels and the note about them -----------------------------------

struct AccentsCase {
  const char* name;
  bool accents;
  std::string input;
  std::string sameAs;  // the Latin text (Windows-1252) that translates the same
};

class AccentsTest : public SessionFixture, public ::testing::WithParamInterface<AccentsCase> {};

TEST_P(AccentsTest, FoldsAccentedVowelsOnlyWhenAsked) {
  session_.setAccentedVowels(GetParam().accents);
  type(GetParam().input);
  session_.translate();
  Lines expected;
  // The expected text is split by the pane's own rule, so a '\n' in sameAs separates lines just as
  // it does in the input.
  for (const std::string_view line : SplitPaneLines(GetParam().sameAs))
    expected.push_back(TranscribeLine(line));
  EXPECT_EQ(session_.outputLines(), expected);
  EXPECT_EQ(session_.inputText(), GetParam().input);  // the Latin text stays as typed
}

// With the option on, an acute accent becomes an apostrophe after the vowel and a diaeresis is
// simply removed, so the a with an acute turns into "a'" and the e with a diaeresis into "e". N
// with a tilde becomes "ng". With it off, the accented bytes go to the transcriber as they are.
INSTANTIATE_TEST_SUITE_P(
    Options, AccentsTest,
    ::testing::Values(AccentsCase{"off_accented_vowels_are_lost", false, kNamarie, "Nam\xE1ri\xEB"},
                      AccentsCase{"on_Namarie", true, kNamarie, "Nama'rie"},
                      AccentsCase{"on_two_lines", true,
                                  "Altariello naini\xC3\xAB\nL\xC3\xB3riendess\xC3\xAB",
                                  "Altariello nainie\nLo'riendesse"},
                      AccentsCase{"on_plain_text_unchanged", true, "Elen sila", "Elen sila"},
                      AccentsCase{"on_n_tilde", true, "\xC3\x91oldor", "ngoldor"}),
    [](const auto& info) { return std::string(info.param.name); });

// With accented vowels off, a translation that leaves accented letters out
// says so, once, with the way to keep them; live or not, typed or opened.
struct NoteCase {
  const char* name;
  bool live;
  bool opened;
  bool accents;
  std::string latin;
  bool noted;
};

class AccentsNoteTest : public SessionFixture, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(AccentsNoteTest, SaysWhenAccentedLettersWereLeftOut) {
  const NoteCase& c = GetParam();
  // Both options are set before any text arrives, because changing one later takes the note away.
  session_.setTranslateAsYouType(c.live);
  session_.setAccentedVowels(c.accents);
  // The text under test is on the second line, so a note that looked at the first line alone would
  // not appear.
  const std::string twoLines = "tinco\n" + c.latin;
  if (c.opened) {
    std::string file;
    // Writes the line break as CR LF, as a text file would have it; the letters stay UTF-8, so
    // opening has to recognise that encoding.
    for (const char ch : twoLines) file += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    dialogs_.openAnswers = {write("in.txt", file)};
    session_.open();
  } else {
    type(twoLines);
    // With translation as you type, typing has already translated; calling translate here would
    // hide a live translation that fails to set the note.
    if (!c.live) session_.translate();
  }
  EXPECT_EQ(session_.status(), c.noted ? kAccentsDroppedNote : "");
  // While translating as you type, the status stays visible even with no text in it. Otherwise it
  // shows only when there is a note.
  EXPECT_EQ(session_.statusShown(), c.noted || c.live);
  EXPECT_TRUE(dialogs_.of("error").empty());
}

// Twelve cases: typed or opened, live or not, each with accented letters dropped, accented letters
// kept, and none present.
INSTANTIATE_TEST_SUITE_P(
    Translations, AccentsNoteTest,
    ::testing::Values(NoteCase{"translate_dropped", false, false, false, kNamarie, true},
                      NoteCase{"translate_kept", false, false, true, kNamarie, false},
                      NoteCase{"translate_none", false, false, false, "Elen sila", false},
                      NoteCase{"open_dropped", false, true, false, kNamarie, true},
                      NoteCase{"open_kept", false, true, true, kNamarie, false},
                      NoteCase{"open_none", false, true, false, "Elen sila", false},
                      NoteCase{"live_typed_dropped", true, false, false, kNamarie, true},
                      NoteCase{"live_typed_kept", true, false, true, kNamarie, false},
                      NoteCase{"live_typed_none", true, false, false, "Elen sila", false},
                      NoteCase{"live_opened_dropped", true, true, false, kNamarie, true},
                      NoteCase{"live_opened_kept", true, true, true, kNamarie, false},
                      NoteCase{"live_opened_none", true, true, false, "2 lumenn'", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The note speaks of the last translation: changing an option, or emptying
// the output, takes it away.
enum class Afterwards { AccentsOn, LiveOn, LiveOnAndOff, OutputEmptied };

// OutputEmptied leaves the switch and takes the final return, so each value ends in a return.
// There is no default label, which lets a compiler point out a new enumerator that has no name
// here.
std::string NameOf(Afterwards afterwards) {
  switch (afterwards) {
    case Afterwards::AccentsOn: return "accents_on";
    case Afterwards::LiveOn: return "live_on";
    case Afterwards::LiveOnAndOff: return "live_on_and_off";
    case Afterwards::OutputEmptied: break;
  }
  return "output_emptied";
}

class NoteGoesTest : public SessionFixture, public ::testing::WithParamInterface<Afterwards> {};

TEST_P(NoteGoesTest, WithTheTranslationItSpokeOf) {
  type(kNamarie);
  session_.translate();
  // Checked first, since an empty status at the end would prove nothing if the note had never
  // appeared.
  ASSERT_EQ(session_.status(), kAccentsDroppedNote);
  switch (GetParam()) {
    case Afterwards::AccentsOn: session_.setAccentedVowels(true); break;
    case Afterwards::LiveOn:
      // Switching this on translates the present input at once. That drops the same letters, so
      // the same note is back, and the test returns before the checks for an empty status.
      session_.setTranslateAsYouType(true);
      // Translation as you type speaks now, of its own translation.
      EXPECT_EQ(session_.status(), kAccentsDroppedNote);
      return;
    case Afterwards::LiveOnAndOff:
      session_.setTranslateAsYouType(true);
      session_.setTranslateAsYouType(false);
      break;
    case Afterwards::OutputEmptied:
      // Neither text has been saved, so New asks about both; No twice lets it empty them, and the
      // note goes with the output.
      dialogs_.questionAnswers = {No, No};
      session_.newText();
      break;
  }
  EXPECT_EQ(session_.status(), "");
  EXPECT_FALSE(session_.statusShown());
}

INSTANTIATE_TEST_SUITE_P(Changes, NoteGoesTest,
                         ::testing::Values(Afterwards::AccentsOn, Afterwards::LiveOn,
                                           Afterwards::LiveOnAndOff, Afterwards::OutputEmptied),
                         [](const auto& info) { return NameOf(info.param); });

// --- The input's modified flag ---------------------------------------------------

TEST_F(SessionFixture, TheUsersEditsModifyTheInputAndTheFrontEndsOwnDoNot) {
  EXPECT_FALSE(session_.inputModified());
  // The arguments are the first line, how many lines are replaced, and the new text; this replaces
  // the input's only line.
  edit(0, 1, "a");
  EXPECT_TRUE(session_.inputModified());
  setText("b");
  EXPECT_FALSE(session_.inputModified());
  // Replaces no line and puts an empty one after "b". The input is now {"b", ""}, which is why the
  // file below is "b\r\n": the CR LF stands between the two lines.
  edit(1, 0, "", EditKind::kTyped);
  EXPECT_TRUE(session_.inputModified());
  dialogs_.saveAnswers = {path("saved.txt")};
  ASSERT_TRUE(session_.saveAs());
  EXPECT_FALSE(session_.inputModified());
  EXPECT_EQ(read("saved.txt"), "b\r\n");
}

// An edit outside the input's lines is the caller's fault, and changes
// nothing.
TEST_F(SessionFixture, AnEditOutsideTheLinesIsRefused) {
  type("a\nb");
  // With two lines, the first edit starts past the end, the second covers one line too many, and
  // the last two have a negative start and a negative count. Starting right after the last line
  // with a count of 0 is allowed; that is how a line is added at the end.
  for (const InputEdit& bad :
       {InputEdit{3, 0, {}}, InputEdit{1, 2, {}}, InputEdit{-1, 1, {}}, InputEdit{0, -1, {}}})
    EXPECT_THROW(session_.editInput(bad), std::out_of_range);
  EXPECT_EQ(session_.inputText(), "a\nb");
}

// Whatever the front end replaces, the input keeps a line to type in.
TEST_F(SessionFixture, TheInputAlwaysHasALine) {
  type("a\nb");
  // Empty text alone would mean one empty line, so noLines says that the two lines are replaced by
  // none at all. The session then puts back a single empty line.
  edit(0, 2, "", EditKind::kTyped, /*noLines=*/true);
  EXPECT_EQ(session_.inputLines(), Lines{""});
  // The empty line kept for typing does not count as Latin text, so there is nothing to translate.
  EXPECT_EQ(session_.latinLineCount(), 0);
}

}  // namespace
}  // namespace lumic::translator
