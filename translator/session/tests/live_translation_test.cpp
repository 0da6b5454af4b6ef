// SPDX-License-Identifier: MIT
// Translation as you type with no window: after every edit the output lines
// the session answered with, applied as a front end applies them, are what
// Translate! gives for the whole input (up to the line it stops at, and
// line by line after it), and the status text names the line Translate!
// stops at and the accents it leaves out. Named edits first, then many
// thousands of random ones.
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "session/dialogs.h"
#include "text/accents.h"
#include "translator/session/latin_file.h"
#include "translator/session/tests/session_fixture.h"
#include "translator/session/transcribe_pane.h"
#include "translator/session/translator_session.h"
#include "translator/translum/translum.h"

namespace lumic::translator {
namespace {

using session::Answer;
using testing::kNamarie;
using testing::kTooLarge;
using testing::SessionFixture;
using Lines = std::vector<std::string>;

const std::string kLineSeparator = "\xE2\x80\xA8";
const std::string kNel = "\xC2\x85";

// What translation as you type must show for the input, by Translate!.
struct Expected {
  Lines lines;
  std::string status;
};

Expected ByTranslate(const TranslatorSession& session) {
  const std::string latin = Utf8ToWin1252(session.inputText());
  const bool fold = session.accentedVowels();
  const PaneTranscription whole = TranscribePane(fold ? text::FoldAccents(latin) : latin);
  Expected expected;
  // Translate!'s lines, then each line after the one it stops at on its
  // own, a line that fails empty.
  expected.lines = whole.lines;
  const std::vector<std::string_view> latinLines = SplitPaneLines(latin);
  for (std::size_t i = whole.lines.size(); i < latinLines.size(); ++i) {
    try {
      expected.lines.push_back(
          TranscribeLine(fold ? text::FoldAccents(latinLines[i]) : std::string(latinLines[i])));
    } catch (const std::exception&) {
      expected.lines.emplace_back();
    }
  }
  if (whole.error)
    expected.status =
        "Line " + std::to_string(whole.lines.size() + 1) + ": " + Win1252ToUtf8(*whole.error);
  if (!fold && text::HasFoldableAccents(latin)) {
    if (!expected.status.empty()) expected.status += ". ";
    expected.status += kAccentsDroppedNote;
  }
  return expected;
}

class LiveTest : public SessionFixture {
 protected:
  LiveTest() { session_.setTranslateAsYouType(true); }

  // The output shown and the status are Translate!'s, and the output is
  // modified exactly when it holds lines.
  void checkLive(const std::string& after) {
    const Expected expected = ByTranslate(session_);
    ASSERT_EQ(view_.output, expected.lines)
        << "after " << after << "\ninput " << ::testing::PrintToString(session_.inputLines());
    ASSERT_EQ(session_.outputLines(), expected.lines) << "after " << after;
    ASSERT_EQ(session_.status(), expected.status) << "after " << after;
    ASSERT_EQ(session_.outputModified(), !expected.lines.empty()) << "after " << after;
    ASSERT_EQ(session_.latinLineCount(), static_cast<int>(expected.lines.size()));
  }
};

// --- Named edits ---------------------------------------------------------------

struct Step {
  int first;
  int removed;  // -1: to the end
  std::string text;
  bool noLines = false;  // the lines are removed, none put in their place
};

struct EditsCase {
  const char* name;
  bool accents;
  std::vector<Step> steps;
};

class LiveEditsTest : public LiveTest, public ::testing::WithParamInterface<EditsCase> {};

TEST_P(LiveEditsTest, FollowsEveryEdit) {
  session_.setAccentedVowels(GetParam().accents);
  int n = 0;
  for (const Step& step : GetParam().steps) {
    edit(step.first, step.removed, step.text, EditKind::kTyped, step.noLines);
    checkLive("step " + std::to_string(n++));
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(dialogs_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, LiveEditsTest,
    ::testing::Values(
        EditsCase{"typing_lines",
                  false,
                  {{0, 1, "E"}, {0, 1, "Elen sila"}, {0, 1, "Elen sila\n"}, {1, 1, "lumenn'"}}},
        EditsCase{"insert_in_the_middle", false, {{0, 1, "a\nb\nc"}, {1, 1, "bx y\nnew line"}}},
        EditsCase{"delete_across_lines", false, {{0, 1, "one\ntwo\nthree\nfour"}, {1, 2, "tree"}}},
        EditsCase{"join_and_split_lines",
                  false,
                  {{0, 1, "ar\nonen"}, {0, 2, "aronen"}, {0, 1, "ar\n\nonen"}, {0, 3, "ar\nonen"}}},
        EditsCase{"lines_inserted_without_replacing",
                  false,
                  {{0, 1, "a"}, {0, 0, "x\ny"}, {3, 0, "z"}, {1, 0, ""}}},
        EditsCase{
            "lines_removed", false, {{0, 1, "a\nb\nc\nd"}, {1, 2, "", true}, {0, 1, "", true}}},
        EditsCase{"delete_everything", false, {{0, 1, "a\nb\n"}, {0, -1, ""}, {0, 1, "c"}}},
        EditsCase{"trailing_empty_lines",
                  false,
                  {{0, 1, "a\n\n\n"}, {2, 2, ""}, {1, 2, ""}, {0, 2, "a"}, {0, 1, "ab"}}},
        EditsCase{"appending_after_a_final_break", false, {{0, 1, "a\n"}, {2, 0, "b"}}},
        EditsCase{"a_number_too_large",
                  false,
                  {{0, 1, "12\n2147483647"},
                   {1, 1, "21474836479"},
                   {1, 1, "2147483647"},
                   {1, 1, "2147483647\n2026"}}},
        EditsCase{"accents_folded_as_typed",
                  true,
                  {{0, 1, kNamarie + "\n\xC3\x91oldor"}, {1, 1, "\xC3\xA9\xC3\x91oldor"}}},
        EditsCase{"line_separators_inside_a_line",
                  false,
                  {{0, 1, "one two"},
                   {0, 1, "one" + kLineSeparator + "two"},
                   {0, 1, "one" + kLineSeparator + "two\nthree"},
                   {0, 1, "one" + kLineSeparator + "two" + kLineSeparator},
                   {0, 1, "one" + kLineSeparator + "twx"},
                   {1, 1, "", true}}},
        // Translate! reads the input as Windows-1252 bytes first: a last line
        // of characters it has no byte for is as empty as a final break.
        EditsCase{
            "a_last_line_without_a_byte",
            false,
            {{0, 1, "a\n\xCE\xA9"}, {1, 1, "\xCE\xA9x"}, {1, 1, "\xCE\xA9"}, {0, 2, "\xCE\xA9"}}},
        EditsCase{"nel_and_separators_pasted",
                  false,
                  {{0, 1, "a\nb"},
                   {0, 1, "x" + kNel + "y" + kLineSeparator + "z" + kLineSeparator},
                   {1, 0, kLineSeparator},
                   {0, -1, "p" + kNel + "q"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Random edits ----------------------------------------------------------------

struct RandomCase {
  const char* name;
  unsigned seed;
  bool accents;
};

class LiveRandomEditsTest : public LiveTest, public ::testing::WithParamInterface<RandomCase> {};

// Edits at random places, of random text with every kind of line end
// inside a line, accented letters and numbers too large; now and then the
// front end sets the whole text, Translate! runs, or an option changes.
TEST_P(LiveRandomEditsTest, AlwaysShowWhatTranslateGives) {
  session_.setAccentedVowels(GetParam().accents);
  std::mt19937 random(GetParam().seed);
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const std::vector<std::string> pieces = {
      "a",    "el",      "en ",      "7",        "",           kLineSeparator, kNel, "\xC3\xA1",
      "sila", "lumenn'", "\xC3\x91", "\xCE\xA9", "2147483648", "1944",         " "};
  const auto randomLine = [&] {
    std::string line;
    for (int n = below(4); n > 0; --n)
      line += pieces[static_cast<std::size_t>(below(static_cast<int>(pieces.size())))];
    return line;
  };
  constexpr int kEdits = 5'000;
  for (int round = 0; round < kEdits; ++round) {
    const int size = static_cast<int>(session_.inputLines().size());
    const int what = below(100);
    std::string after = "edit " + std::to_string(round);
    if (what == 0) {
      session_.setAccentedVowels(!session_.accentedVowels());
      after += " (accents toggled)";
    } else if (what == 1) {
      session_.translate();
      // Translate! stops at a line that fails, with its message; the next
      // edit brings every line back.
      if (!dialogs_.of("error").empty()) {
        dialogs_.shown.clear();
        continue;
      }
      after += " (Translate!)";
    } else if (what == 2) {
      std::string text;
      for (int n = below(6); n > 0; --n) text += randomLine() + "\n";
      setText(text);
      after += " (text set)";
    } else {
      InputEdit e;
      e.first = below(size + 1);
      e.removed = below(std::min(size - e.first, size > 30 ? 8 : 3) + 1);
      for (int n = below(4); n > 0; --n) e.lines.push_back(randomLine());
      after += ": lines [" + std::to_string(e.first) + ", " + std::to_string(e.first + e.removed) +
               ") of " + std::to_string(size) + " replaced by " + std::to_string(e.lines.size());
      const auto change = session_.editInput(e, EditKind::kTyped);
      ASSERT_TRUE(change.has_value());
      view_.apply(*change);
      ASSERT_EQ(change->status, session_.status());
    }
    checkLive(after);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LiveRandomEditsTest,
                         ::testing::Values(RandomCase{"seed_16_accents_off", 16, false},
                                           RandomCase{"seed_2026_accents_off", 2026, false},
                                           RandomCase{"seed_7_accents_on", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- What the user sees of it ---------------------------------------------------

// Turning it on translates the input at once; off, edits are no longer
// followed and the output keeps its lines.
TEST_F(SessionFixture, TranslateAsYouTypeOnTranslatesAtOnceOffStops) {
  type("Elen sila");
  EXPECT_TRUE(session_.outputLines().empty());
  EXPECT_FALSE(session_.outputModified());
  EXPECT_FALSE(session_.statusShown());
  session_.setTranslateAsYouType(true);
  EXPECT_EQ(view_.output, Lines{TranscribeLine("Elen sila")});
  EXPECT_TRUE(session_.outputModified());
  EXPECT_TRUE(session_.statusShown());
  session_.setTranslateAsYouType(false);
  EXPECT_FALSE(session_.editInput({0, 1, {"yeni"}}).has_value());
  EXPECT_EQ(session_.outputLines(), Lines{TranscribeLine("Elen sila")});
  EXPECT_FALSE(session_.statusShown());
}

// Export clears the output's flag and the next key sets it again, as
// Translate! would; an empty output is not modified.
TEST_F(LiveTest, ModifiedFlagsFollowTheOutput) {
  type("Elen sila");
  dialogs_.saveAnswers = {path("out.txt")};
  ASSERT_TRUE(session_.exportGlyphs());
  EXPECT_FALSE(session_.outputModified());
  edit(0, 1, "Elen sila!");
  EXPECT_TRUE(session_.outputModified());
  EXPECT_TRUE(session_.inputModified());
  edit(0, -1, "");
  EXPECT_TRUE(session_.outputLines().empty());
  EXPECT_FALSE(session_.outputModified());
}

// A number too large: its line stays empty and the status says why,
// without a message; Translate! keeps its own way; the next edit brings
// every line back.
TEST_F(LiveTest, AConversionErrorGoesToTheStatus) {
  type("ONE\n214748364");
  EXPECT_EQ(session_.status(), "");
  edit(1, 1, "2147483648\nTWO");
  checkLive("the number grew");
  EXPECT_EQ(session_.outputLines().at(1), "");
  EXPECT_EQ(session_.status(), "Line 2: " + kTooLarge);
  EXPECT_TRUE(session_.statusShown());
  EXPECT_TRUE(dialogs_.shown.empty());

  session_.translate();
  EXPECT_EQ(dialogs_.of("error").size(), 1U);
  EXPECT_EQ(session_.outputLines(), Lines{TranscribeLine("ONE")});

  edit(1, 1, "214748364");
  checkLive("the number shrank");
  EXPECT_EQ(session_.status(), "");
  EXPECT_EQ(session_.outputLines().size(), 3U);
}

TEST_F(LiveTest, TheStatusSaysBothTheFailingLineFirst) {
  type("2147483648\n" + kNamarie);
  EXPECT_EQ(session_.status(), "Line 1: " + kTooLarge +
                                   ". Accented letters were left out (Options > Accented vowels "
                                   "keeps them).");
}

// New's questions still guard the output: emptying the input does not
// empty it behind the user's back. The next edit follows the new text.
TEST_F(LiveTest, NewStillAsksAboutTheOutput) {
  type("OLD");
  const Lines shown = view_.output;
  dialogs_.questionAnswers = {Answer::No, Answer::Cancel};
  session_.newText();
  EXPECT_EQ(dialogs_.of("question").size(), 2U);
  EXPECT_EQ(session_.inputText(), "");
  EXPECT_EQ(view_.output, shown);
  EXPECT_TRUE(session_.outputModified());
  edit(0, 1, "yeni");
  checkLive("typing after New");
}

// Open translates as it always did, stopping at the line it cannot; the
// next edit follows with the failing line named.
TEST_F(LiveTest, AfterOpenEditsAreFollowed) {
  dialogs_.openAnswers = {write("in.txt", "Elen sila\r\n2147483648\r\nlumenn' omentielvo\r\n")};
  session_.open();
  EXPECT_EQ(dialogs_.of("error").size(), 1U);
  EXPECT_EQ(session_.outputLines(), Lines{TranscribeLine("Elen sila")});
  EXPECT_FALSE(session_.inputModified());
  edit(2, 1, "lumenn' omentielvo!");
  checkLive("an edit after Open");
  EXPECT_EQ(session_.status(), "Line 2: " + kTooLarge);
}

// A file opened is translated once: the first edit after it changes only
// its own line of the output.
TEST_F(LiveTest, OpenTranslatesOnce) {
  dialogs_.openAnswers = {write("in.txt", "Elen sila\r\nlumenn'\r\nomentielvo\r\n")};
  session_.open();
  EXPECT_EQ(view_.outputShown, 3);  // turned on, emptied, translated
  const auto change = session_.editInput({2, 1, {"omentielvo!"}});
  ASSERT_TRUE(change.has_value());
  EXPECT_FALSE(change->whole);
  EXPECT_EQ(change->first, 2);
  EXPECT_EQ(change->removed, 1);
  EXPECT_EQ(change->lines, Lines{TranscribeLine("omentielvo!")});
}

// The accents note goes with the accented line and comes back with another.
TEST_F(LiveTest, TheAccentsNoteFollowsTheLines) {
  type("tinco\n" + kNamarie);
  EXPECT_EQ(session_.status(), kAccentsDroppedNote);
  edit(1, 1, "");
  EXPECT_EQ(session_.status(), "");
  edit(1, 1, "\xC3\x91oldor");
  EXPECT_EQ(session_.status(), kAccentsDroppedNote);
}

// Turning accented vowels on or off translates the input again.
TEST_F(LiveTest, TogglingAccentsTranslatesAgain) {
  type(kNamarie);
  checkLive("typing");
  session_.setAccentedVowels(true);
  checkLive("accents on");
  EXPECT_EQ(session_.outputLines(), Lines{TranscribeLine("Nama'rie")});
}

}  // namespace
}  // namespace lumic::translator
