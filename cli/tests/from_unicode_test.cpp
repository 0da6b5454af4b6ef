// SPDX-License-Identifier: MIT
// lumic from-unicode: Unicode Tengwar back to glyph text under the line
// contract of the other commands, with a count of what had no glyph.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "cli/line_filter.h"
#include "cli/tests/lumic_runner.h"

namespace lumic::cli {
namespace {

using test_runner::Outcome;
using test_runner::RunInProcess;

class FromUnicodeTest : public ::testing::Test {
 protected:
  QString WriteFile(const std::string& bytes) {
    const QString path = dir_.filePath("unicode.txt");
    EXPECT_TRUE(test_runner::WriteBytes(path, bytes));
    return path;
  }

  QTemporaryDir dir_;
};

// "Elen sila" as LumTrans exports it, behind a byte-order mark; a numeral
// line; an empty line; every kind of line end; the glyph bytes written out.
TEST_F(FromUnicodeTest, ReadsEachLineBackIntoGlyphTextFollowedByCrLf) {
  const QString path = WriteFile(
      "\xEF\xBB\xBF"
      "\xEE\x80\xAE\xEE\x81\x86\xEE\x80\xA2\xEE\x81\x86\xEE\x80\x90 "
      "\xEE\x80\xA4\xEE\x81\x84\xEE\x80\xA2\xEE\x81\x80\r\n"
      "\xEE\x81\xB0\xEE\x81\xB6\xEE\x81\xB1\xEE\x81\xB1\xEE\x81\xA0\n"
      "\r"
      "\xE2\x82\xAC\xEE\x80\xAC\xEE\x81\x80");
  const Outcome run = RunInProcess({"from-unicode", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "`VjR5 8TjE\r\n\x8C\x92\xBF\xBF=\r\n\r\n\x80~C\r\n");
}

TEST_F(FromUnicodeTest, SaysHowManyCharactersItLeftOut) {
  // U+4E2D, an emoji and a stray continuation byte have no glyph.
  const Outcome run = RunInProcess({"from-unicode"},
                                   "\xEE\x80\x80\xE4\xB8\xAD\xF0\x9F\x98\x80\n\x80\xEE\x81\x80\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "1\r\nC\r\n");
  EXPECT_EQ(run.err, "lumic: 3 characters without a glyph left out\n");

  const Outcome one = RunInProcess({"from-unicode"}, "\xE4\xB8\xAD");
  EXPECT_EQ(one.err, "lumic: 1 character without a glyph left out\n");
}

// A byte-order mark is taken off only at the very start of the input;
// anywhere else it is a character, U+FEFF, with no glyph: later on the first
// line, on a later line, and first in a later block of the input, at a
// line's start or in its middle, or cut by the block's edge.
struct MarkCase {
  const char* name;
  std::string input;
  std::string out;
  std::size_t leftOut;  // characters without a glyph
};

class FromUnicodeMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(FromUnicodeMarkTest, TakesAByteOrderMarkOffOnlyAtTheStart) {
  const Outcome run = RunInProcess({"from-unicode"}, GetParam().input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, GetParam().out);
  const std::size_t n = GetParam().leftOut;
  EXPECT_EQ(run.err, n == 0
                         ? std::string()
                         : "lumic: " + std::to_string(n) + (n == 1 ? " character" : " characters") +
                               " without a glyph left out\n");
}

const std::string kMark = "\xEF\xBB\xBF";
const std::string kGlyph = "\xEE\x80\x80";  // glyph 1

INSTANTIATE_TEST_SUITE_P(
    Marks, FromUnicodeMarkTest,
    ::testing::Values(
        MarkCase{"at_the_start", kMark + kGlyph + "\n", "1\r\n", 0},
        MarkCase{"twice_at_the_start", kMark + kMark + kGlyph + "\n", "1\r\n", 1},
        MarkCase{"after_a_character", kGlyph + " " + kMark + "\n", "1 \r\n", 1},
        MarkCase{"on_the_second_line", kGlyph + "\n" + kMark + kGlyph + "\n", "1\r\n1\r\n", 1},
        MarkCase{"first_in_a_later_block_at_a_line_start",
                 std::string(kReadBlock - 1, ' ') + "\n" + kMark + kGlyph,
                 std::string(kReadBlock - 1, ' ') + "\r\n1\r\n", 1},
        MarkCase{"first_in_a_later_block_within_a_line",
                 std::string(kReadBlock, ' ') + kMark + kGlyph,
                 std::string(kReadBlock, ' ') + "1\r\n", 1},
        MarkCase{"cut_by_a_block_edge", std::string(kReadBlock - 1, ' ') + kMark + kGlyph,
                 std::string(kReadBlock - 1, ' ') + "1\r\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// What translate --unicode writes, from-unicode reads back to what translate
// writes, byte for byte, through the real program too.
TEST_F(FromUnicodeTest, UndoesTranslateUnicode) {
  const std::string latin =
      "Ai! laurie lantar lassi surinen,\nNamarie! In 1944 and 2026.\nElen sila lumenn' "
      "omentielvo\n";
  const Outcome glyphs = RunInProcess({"translate"}, latin);
  const Outcome unicode = RunInProcess({"translate", "--unicode"}, latin);
  ASSERT_EQ(glyphs.status, 0);
  ASSERT_EQ(unicode.status, 0);
  const QString path = WriteFile(unicode.out);
  EXPECT_EQ(RunInProcess({"from-unicode", path}).out, glyphs.out);
  const test_runner::ProcessOutcome real = test_runner::RunBinary({"from-unicode", path});
  EXPECT_EQ(real.status, 0);
  EXPECT_EQ(real.out.toStdString(), glyphs.out);
}

TEST_F(FromUnicodeTest, TakesNoUnicodeOption) {
  const Outcome run = RunInProcess({"from-unicode", "--unicode"}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--unicode applies to translate and encode only"), std::string::npos);
}

}  // namespace
}  // namespace lumic::cli
