// lumic's contract, run in-process on real files and once as a real process
// through a pipe.
#include "cli/tests/lumic_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace lumic::cli {
namespace {

using testing::Outcome;

class LumicTest : public ::testing::Test {
 protected:
  Outcome RunWith(const QStringList& args, const std::string& input = {}) {
    return testing::RunInProcess(args, input);
  }

  QString WriteFile(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(testing::WriteBytes(path, bytes));
    return path;
  }

  QTemporaryDir dir_;
};

TEST_F(LumicTest, TranslatesEachLineOfAFileFollowedByCrLf) {
  // Every kind of line end, an empty line, and a NUL that ends the text.
  const QString path = WriteFile("in.txt", std::string("namarie\r\nCalma\rSarr\n\nTTA\n\0ignored\n", 32));
  const Outcome run = RunWith({"translate", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "5EtE7T`V\r\naEjtE\r\n8E6?\r\n\r\n1?E\r\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(LumicTest, ReadsStandardInputWithoutAFileOrWithADash) {
  for (const QStringList& args : {QStringList{"translate"}, QStringList{"translate", "-"}}) {
    const Outcome run = RunWith(args, "Nqua\nQuenya");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "vE\r\nzR5\xCD" "E\r\n");
  }
}

TEST_F(LumicTest, AnEmptyFileGivesNoLines) {
  const Outcome run = RunWith({"translate", WriteFile("empty.txt", "")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(LumicTest, ANumberOverTheLimitStopsAfterTheLinesBeforeIt) {
  const Outcome run = RunWith({"translate", WriteFile("n.txt", "ONE\n2147483648\nTWO\n")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "`N5R\r\n");
  EXPECT_EQ(run.err, "lumic: line 2: '2147483648' is not a valid integer value\n");
}

TEST_F(LumicTest, AnInputThatCannotBeReadIsNamedWithTheReason) {
  const QString missing = dir_.filePath("missing.txt");
  const QString directory = dir_.path();
  for (const QString& path : {missing, directory}) {
    const Outcome run = RunWith({"translate", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("lumic: " + path.toStdString() + ": ", 0), 0u) << run.err;
    EXPECT_GT(run.err.size(), path.size() + 10);
    EXPECT_EQ(run.err.back(), '\n');
  }
}

TEST_F(LumicTest, BadUsageShowsTheUsageOnStandardError) {
  const QStringList cases[] = {
      {}, {"bogus"}, {"translate", "--bogus"}, {"translate", "a.txt", "b.txt"}, {"--frobnicate"},
  };
  for (const QStringList& args : cases) {
    const Outcome run = RunWith(args);
    EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Usage:"), std::string::npos);
    EXPECT_NE(run.err.find("lumic translate [FILE]"), std::string::npos);
  }
}

TEST_F(LumicTest, HelpAndVersionGoToStandardOutput) {
  const Outcome help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("lumic translate [FILE]"), std::string::npos);
  const Outcome version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("lumic ", 0), 0u);
  EXPECT_EQ(help.err + version.err, "");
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

// The real executable, through a pipe on standard input and output.
TEST(LumicProcessTest, TranslatesStandardInputThroughAPipe) {
  QProcess lumic;
  lumic.start(QStringLiteral(LUMIC_BINARY), {"translate"});
  ASSERT_TRUE(lumic.waitForStarted());
  lumic.write("namarie\nONE\n2147483648\nTWO\n");
  lumic.closeWriteChannel();
  ASSERT_TRUE(lumic.waitForFinished());
  EXPECT_EQ(lumic.exitCode(), 1);
  EXPECT_EQ(lumic.readAllStandardOutput(), QByteArray("5EtE7T`V\r\n`N5R\r\n"));
  EXPECT_EQ(lumic.readAllStandardError(),
            QByteArray("lumic: line 3: '2147483648' is not a valid integer value\n"));
}

TEST(LumicProcessTest, AMissingFileExitsWithStatusTwo) {
  QProcess lumic;
  lumic.start(QStringLiteral(LUMIC_BINARY), {"translate", "/nonexistent/lumic-input.txt"});
  ASSERT_TRUE(lumic.waitForFinished());
  EXPECT_EQ(lumic.exitCode(), 2);
  EXPECT_TRUE(lumic.readAllStandardOutput().isEmpty());
  EXPECT_TRUE(lumic.readAllStandardError().startsWith("lumic: /nonexistent/lumic-input.txt: "));
}

}  // namespace
}  // namespace lumic::cli
