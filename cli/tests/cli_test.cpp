// SPDX-License-Identifier: MIT
// lumic's contract, run in-process on real files. Its failures (an input
// that cannot be read, a number over the limit) are tabled in
// failure_exit_test.cpp, in-process and as the real executable.
#include "cli/tests/lumic_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace lumic::cli {
namespace {

using test_runner::Outcome;

class LumicTest : public ::testing::Test {
 protected:
  Outcome RunWith(const QStringList& args, const std::string& input = {}) {
    return test_runner::RunInProcess(args, input);
  }

  QString WriteFile(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(test_runner::WriteBytes(path, bytes));
    return path;
  }

  QTemporaryDir dir_;
};

TEST_F(LumicTest, TranslatesEachLineOfAFileFollowedByCrLf) {
  // Every kind of line end, an empty line, and a NUL that is left out of
  // the text and said, with exit status 1.
  const QString path =
      WriteFile("in.txt", std::string("namarie\r\nCalma\rSarr\n\nTTA\n\0ignored\n", 32));
  const Outcome run = RunWith({"translate", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "5EtE7T`V\r\naEjtE\r\n8E6?\r\n\r\n1?E\r\n`B5Y7R\r\n");
  EXPECT_EQ(run.err, "lumic: " + path.toStdString() + ": line 6: 1 NUL byte left out\n");
}

TEST_F(LumicTest, ReadsStandardInputWithoutAFileOrWithADash) {
  for (const QStringList& args : {QStringList{"translate"}, QStringList{"translate", "-"}}) {
    const Outcome run = RunWith(args, "Nqua\nQuenya");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "vE\r\nzR5\xCD"
              "E\r\n");
  }
}

TEST_F(LumicTest, AnEmptyFileGivesNoLines) {
  const Outcome run = RunWith({"translate", WriteFile("empty.txt", "")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

// Bad usage is tabled in argument_test.cpp.

TEST_F(LumicTest, HelpAndVersionGoToStandardOutput) {
  const Outcome help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: lumic COMMAND [OPTION]... [FILE]...\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("\n  translate "), std::string::npos);
  const Outcome version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("lumic ", 0), 0u);
  EXPECT_EQ(help.err + version.err, "");
}

TEST_F(LumicTest, VersionNamesTheLicence) {
  const Outcome version = RunWith({"--version"});
  const std::size_t secondLine = version.out.find('\n') + 1;
  EXPECT_EQ(version.out.substr(secondLine), "Licence: MIT <https://opensource.org/licenses/MIT>\n");
}

TEST_F(LumicTest, LargeInputsAreWrittenWhole) {
  // More than the output is buffered in, over many lines.
  std::string input, expected;
  for (int i = 0; i < 200000; ++i) {
    input += "Tinco, parma.\n";
    expected += "1TfY- qE6tE=\r\n";
  }
  const Outcome run = RunWith({"translate", WriteFile("big.txt", input)});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.size(), expected.size());
  EXPECT_TRUE(run.out == expected);
}

}  // namespace
}  // namespace lumic::cli
