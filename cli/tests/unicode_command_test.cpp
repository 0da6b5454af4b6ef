// SPDX-License-Identifier: MIT
// lumic unicode, and --unicode on translate and encode: Unicode Tengwar as
// UTF-8 under the same line and error contract as the other commands.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "cli/tests/lumic_runner.h"

namespace lumic::cli {
namespace {

using test_runner::Outcome;

Outcome Lumic(const QStringList& args, const std::string& input = {}) {
  return test_runner::RunInProcess(args, input);
}

// The expected output written as code points, encoded by Qt.
std::string Utf8(const std::u32string& text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toUtf8().toStdString();
}

class UnicodeCommandTest : public ::testing::Test {
 protected:
  QString WriteFile(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(test_runner::WriteBytes(path, bytes));
    return path;
  }

  QTemporaryDir dir_;
};

TEST_F(UnicodeCommandTest, ConvertsEachGlyphLineOfAFileFollowedByCrLf) {
  // "Elen sila" as the translator writes it; a numeral line with a full
  // stop; an empty line; a byte of no glyph; every kind of line end, and a
  // NUL, which is a byte of its line.
  const QString path = WriteFile(
      "glyphs.txt", std::string("`VjR5 8TjE\r\n\x8C\x92\xBF\xBF=\n\r\x80~C\n\0ignored", 31));
  const Outcome run = Lumic({"unicode", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Utf8(U"\uE02E\uE046\uE022\uE046\uE010 \uE024\uE044\uE022\uE040\r\n"
                          U"\uE070\uE076\uE071\uE071\uE060\r\n"
                          U"\r\n"
                          U"\u20AC\uE02C\uE040\r\n") +
                         '\0' + Utf8(U"\uE025\uE012\uE017\uE029\uE00D\uE009\uE00A\r\n"));
}

TEST_F(UnicodeCommandTest, ReadsStandardInputWithoutAFile) {
  const Outcome run = Lumic({"unicode"}, "1qaz");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Utf8(U"\uE000\uE001\uE002\uE003\r\n"));
}

struct GlyphCommand {
  const char* command;
  std::string latin;
  std::u32string expected;  // the first line's Unicode Tengwar
};

class UnicodeOptionTest : public UnicodeCommandTest,
                          public ::testing::WithParamInterface<GlyphCommand> {};

// --unicode writes what the command would write, converted line by line, and
// may stand anywhere on the command line.
TEST_P(UnicodeOptionTest, WritesTheCommandsGlyphTextAsUnicodeTengwar) {
  const GlyphCommand& c = GetParam();
  const QString latin = WriteFile("latin.txt", c.latin);
  const Outcome glyphs = Lumic({c.command, latin});
  ASSERT_EQ(glyphs.status, 0);
  const Outcome expected = Lumic({"unicode"}, glyphs.out);

  const QStringList placements[] = {{c.command, "--unicode", latin},
                                    {"--unicode", c.command, latin},
                                    {c.command, latin, "--unicode"}};
  for (const QStringList& args : placements) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const Outcome run = Lumic(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.out.substr(0, run.out.find('\r')), Utf8(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnicodeOptionTest,
    ::testing::Values(GlyphCommand{"translate", "Elen sila\r\nIn 1944 and 23.\n\nnamarie!\n",
                                   U"\uE02E\uE046\uE022\uE046\uE010 \uE024\uE044\uE022\uE040"},
                      GlyphCommand{"encode", "Elen sila\nkha, quenya\n",
                                   U"\uE02E\uE046\uE022\uE02E\uE046\uE010 "
                                   U"\uE024\uE02E\uE044\uE022\uE02E\uE040"}),
    [](const auto& info) { return std::string(info.param.command); });

// --unicode belongs to the commands that write glyph text.
TEST_F(UnicodeCommandTest, UnicodeOptionOnOtherCommandsIsAUsageError) {
  const QString glyphs = WriteFile("g.txt", "1qaz\n");
  for (const QStringList& args : {QStringList{"decode", "--unicode", glyphs},
                                  QStringList{"unicode", "--unicode"}, QStringList{"--unicode"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const Outcome run = Lumic(args, "1qaz\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Try 'lumic --help' for more information.\n"), std::string::npos)
        << run.err;
  }
  EXPECT_NE(Lumic({"decode", "--unicode", glyphs})
                .err.find("--unicode applies to translate and encode only"),
            std::string::npos);
}

TEST_F(UnicodeCommandTest, HelpNamesTheCommandAndTheOption) {
  const Outcome help = Lumic({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("\n  unicode "), std::string::npos);
  EXPECT_NE(help.out.find("--unicode"), std::string::npos);
}

}  // namespace
}  // namespace lumic::cli
