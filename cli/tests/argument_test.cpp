// SPDX-License-Identifier: MIT
// How lumic reads its arguments: a file name is taken as written, whatever
// it looks like, options are read as getopt_long reads them (by CLI11; a long
// option written whole), a switch takes no value, and bad usage is reported
// as GNU tools report it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "cli/tests/lumic_runner.h"
#include "testsupport/case_name.h"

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
                         ::testing::Values("[]", "[a.txt,b.txt]", "{}", "a,b.txt", "Namárië.txt"),
                         [](const auto& info) { return testsupport::CaseName(info.param); });

// Bad usage, as GNU tools report it: one line saying what is wrong, one
// saying where to look, status 2 and nothing on standard output (nor is
// standard input read).
struct UsageCase {
  const char* name;
  QStringList args;
  std::string message;  // the first line, after "lumic: "
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, SaysWhatIsWrongAndWhereToLook) {
  const Outcome run = RunInProcess(GetParam().args, "namarie\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "lumic: " + GetParam().message + "\nTry 'lumic --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(
    BadUsage, UsageErrorTest,
    ::testing::Values(
        UsageCase{"NoArguments", {}, "missing command"},
        UsageCase{"OnlyAnOption", {"--unicode"}, "missing command"},
        UsageCase{"UnknownCommand", {"bogus"}, "unknown command 'bogus'"},
        UsageCase{"UnknownLongOption", {"translate", "--bogus"}, "unrecognized option '--bogus'"},
        UsageCase{"UnknownLongOptionFirst", {"--frobnicate"}, "unrecognized option '--frobnicate'"},
        UsageCase{"UnknownLongOptionAfterAFile",
                  {"translate", "a.txt", "--bogus=1"},
                  "unrecognized option '--bogus=1'"},
        UsageCase{"UnknownShortOption", {"translate", "-x"}, "invalid option -- 'x'"},
        UsageCase{"UnknownShortOptionInACluster", {"-hq"}, "invalid option -- 'q'"},
        UsageCase{"OnlyTheEndOfOptions", {"--"}, "missing command"},
        // A switch takes no value: "--unicode=false" would do the opposite of
        // what it says.
        UsageCase{"SwitchGivenAValue",
                  {"translate", "--unicode=false"},
                  "option '--unicode' doesn't allow an argument"},
        UsageCase{"HelpGivenAValue", {"--help=no"}, "option '--help' doesn't allow an argument"},
        UsageCase{
            "VersionGivenAValue", {"--version=0"}, "option '--version' doesn't allow an argument"},
        // Only the first operand names the command.
        UsageCase{"OperandBeforeTheCommand",
                  {"namarie.txt", "translate"},
                  "unknown command 'namarie.txt'"},
        UsageCase{
            "UnknownShortOptionAfterTheCommand", {"translate", "-xh"}, "invalid option -- 'x'"},
        UsageCase{"UnicodeOnDecode",
                  {"decode", "--unicode"},
                  "--unicode applies to translate and encode only"},
        UsageCase{"AccentsOnUnicode",
                  {"unicode", "--accents"},
                  "--accents applies to translate and encode only"},
        UsageCase{"EmptyFileName", {"translate", "a.txt", ""}, "empty file name"}),
    [](const auto& info) { return std::string(info.param.name); });

// Long options written whole; short ones alone or in a cluster; options
// anywhere among the operands, and before a "--" that comes before the
// command.
struct SpellingCase {
  const char* name;
  QStringList args;
  bool help = false;  // --help, not --unicode
};

class OptionSpellingTest : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(OptionSpellingTest, ReadsAsTheFullOption) {
  const Outcome run = RunInProcess(GetParam().args, "Elen sila\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  if (GetParam().help) {
    EXPECT_EQ(run.out.rfind("Usage: lumic ", 0), 0u) << run.out;
  } else {
    EXPECT_EQ(run.out, "\uE02E\uE046\uE022\uE046\uE010 \uE024\uE044\uE022\uE040\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, OptionSpellingTest,
    ::testing::Values(SpellingCase{"Full", {"translate", "--unicode"}},
                      SpellingCase{"AfterTheEndOfOptionsBeforeTheCommand",
                                   {"--unicode", "--", "translate"}},
                      SpellingCase{"BeforeTheCommand", {"--unicode", "translate"}},
                      SpellingCase{"AfterTheDash", {"translate", "-", "--unicode"}},
                      SpellingCase{"ShortHelp", {"-h"}, true},
                      SpellingCase{"HelpInACluster", {"-vh"}, true},
                      SpellingCase{"HelpWithACommand", {"translate", "--help"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::cli
