// SPDX-License-Identifier: MIT
// How lumic reads its arguments: a file name is taken as written, whatever
// it looks like, and a switch takes no value.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "cli/tests/lumic_runner.h"

namespace lumic::cli {
namespace {

using test_runner::Outcome;
using test_runner::RunInProcess;

// Runs in a temporary directory, so that a name is passed as it is, not
// behind a folder path.
class FileNameTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(QDir::setCurrent(dir_.path())); }
  void TearDown() override { QDir::setCurrent(previous_); }

  QString previous_ = QDir::currentPath();
  QTemporaryDir dir_;
};

TEST_P(FileNameTest, NamesTheFileAsWritten) {
  const QString name = QString::fromUtf8(GetParam());
  ASSERT_TRUE(test_runner::WriteBytes(name, "namarie\n"));
  for (const QStringList& args :
       {QStringList{"translate", name}, QStringList{"translate", "--", name}}) {
    const Outcome run = RunInProcess(args, "standard input must not be read\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "5EtE7T`V\r\n");
  }
}

// Names that a command-line library might take for a list, an empty list
// or an empty value; and one beyond ASCII.
INSTANTIATE_TEST_SUITE_P(LookAlikes, FileNameTest,
                         ::testing::Values("[]", "[a.txt,b.txt]", "{}", "a,b.txt", "Namárië.txt"));

TEST(SwitchTest, ASwitchGivenAValueIsBadUsage) {
  for (const QStringList& args : {QStringList{"translate", "--unicode=false"},
                                  QStringList{"--help=no"}, QStringList{"--version=0"}}) {
    const Outcome run = RunInProcess(args, "namarie\n");
    EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Usage:"), std::string::npos);
  }
}

}  // namespace
}  // namespace lumic::cli
