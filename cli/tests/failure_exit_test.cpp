// SPDX-License-Identifier: MIT
// lumic's two failures of a whole run, each as one table over every command
// that can meet it, every kind of input and both ways of running the tool
// (in-process and the real executable):
//   - an input that cannot be read: exit status 2, nothing on standard
//     output, one line "lumic: <path>: <reason>" on standard error;
//   - standard input that cannot be read (a directory, or closed): exit
//     status 2, "lumic: standard input: read error: <reason>";
//   - a number over the limit: the lines before it are written, then exit
//     status 1 with the conversion error and its line number.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/tests/lumic_runner.h"

namespace lumic::cli {
namespace {

using test_runner::Outcome;
using test_runner::ProcessOutcome;
using test_runner::RunBinary;
using test_runner::RunInProcess;
using test_runner::WriteBytes;

enum class Runner { kInProcess, kRealProcess };

const char* NameOf(Runner runner) {
  return runner == Runner::kInProcess ? "InProcess" : "RealProcess";
}

// Both ways of running, with the same outcome.
Outcome RunBy(Runner runner, const QStringList& args, const std::string* input) {
  if (runner == Runner::kInProcess) return RunInProcess(args, input ? *input : std::string());
  const ProcessOutcome process = RunBinary(args, {}, input);
  EXPECT_TRUE(process.exitedNormally);
  return {process.status, process.out.toStdString(), process.err.toStdString()};
}

// --- An input that cannot be read --------------------------------------------

enum class BadPath { kMissingFile, kMissingFolder, kUnderARegularFile, kNameTooLong, kDirectory };

const char* NameOf(BadPath kind) {
  switch (kind) {
    case BadPath::kMissingFile: return "MissingFile";
    case BadPath::kMissingFolder: return "MissingFolder";
    case BadPath::kUnderARegularFile: return "UnderARegularFile";
    case BadPath::kNameTooLong: return "NameTooLong";
    case BadPath::kDirectory: return "Directory";
  }
  return "?";
}

struct CommandLine {
  const char* name;        // for the test's name
  QStringList beforePath;  // the command and its options
  friend void PrintTo(const CommandLine& c, std::ostream* os) {
    *os << c.beforePath.join(' ').toStdString();
  }
};

const CommandLine kReadingCommands[] = {
    {"translate", {"translate"}},
    {"encode", {"encode"}},
    {"decode", {"decode"}},
    {"unicode", {"unicode"}},
    {"fromUnicode", {"from-unicode"}},
    {"translateUnicode", {"translate", "--unicode"}},
    {"encodeUnicode", {"encode", "--unicode"}},
};

using UnreadableCase = std::tuple<CommandLine, BadPath, Runner>;

class UnreadableInputTest : public ::testing::TestWithParam<UnreadableCase> {
 protected:
  // The path of that kind, and the reason the system gives for it (empty
  // where the words are the tool's own).
  std::pair<QString, std::string> PathOf(BadPath kind) {
    switch (kind) {
      case BadPath::kMissingFile: return {dir_.filePath("missing.txt"), std::strerror(ENOENT)};
      case BadPath::kMissingFolder:
        return {dir_.filePath("no-such-folder/in.txt"), std::strerror(ENOENT)};
      case BadPath::kUnderARegularFile: {
        const QString file = dir_.filePath("file.txt");
        EXPECT_TRUE(WriteBytes(file, "namarie\r\n"));
        return {file + "/child", std::strerror(ENOTDIR)};
      }
      case BadPath::kNameTooLong:
        return {dir_.filePath(QString(300, 'n')), std::strerror(ENAMETOOLONG)};
      // Opened, then refused at the first read, with the reason.
      case BadPath::kDirectory: return {dir_.path(), std::strerror(EISDIR)};
    }
    return {};
  }

  QTemporaryDir dir_;
};

// One line: "lumic: <path>: <reason>".
void ExpectNamedFailure(const QString& path, const std::string& reason, const Outcome& run) {
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  const std::string start = "lumic: " + path.toStdString() + ": ";
  EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
  EXPECT_GT(run.err.size(), start.size() + 1) << "a reason follows the path";
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  if (!reason.empty()) {
    EXPECT_NE(run.err.find(reason, start.size()), std::string::npos) << run.err;
  }
}

TEST_P(UnreadableInputTest, IsExitStatusTwoNamingThePathAndTheReason) {
  const auto& [command, kind, runner] = GetParam();
  const auto [path, reason] = PathOf(kind);
  QStringList args = command.beforePath;
  args << path;
  const std::string input = "standard input must not be read\n";
  ExpectNamedFailure(path, reason, RunBy(runner, args, &input));
}

INSTANTIATE_TEST_SUITE_P(
    AllCommands, UnreadableInputTest,
    ::testing::Combine(::testing::ValuesIn(kReadingCommands),
                       ::testing::Values(BadPath::kMissingFile, BadPath::kMissingFolder,
                                         BadPath::kUnderARegularFile, BadPath::kNameTooLong,
                                         BadPath::kDirectory),
                       ::testing::Values(Runner::kInProcess, Runner::kRealProcess)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param)) +
             "_" + NameOf(std::get<2>(info.param));
    });

// Permission bits stop a reader unless it is root (or otherwise allowed
// past them); the test asks the system which case it is in and expects
// lumic to agree, so it checks a real outcome either way.
TEST(UnreadableInputTest, AFileWithoutReadPermissionFailsExactlyWhenTheSystemRefusesIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("locked.txt");
  ASSERT_TRUE(WriteBytes(path, "namarie\r\n"));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
  const bool systemRefuses = fd < 0;
  if (fd >= 0) ::close(fd);

  const Outcome run = RunInProcess({"translate", path});
  if (systemRefuses) {
    ExpectNamedFailure(path, std::strerror(EACCES), run);
  } else {
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "5EtE7T`V\r\n");  // NAMARIE
  }
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// --- Standard input that cannot be read ---------------------------------------

// A directory given as standard input, or standard input closed: the
// system's reason, as for a file.
enum class BadStandardInput { kDirectory, kClosed };

const char* NameOf(BadStandardInput kind) {
  return kind == BadStandardInput::kDirectory ? "Directory" : "Closed";
}

using StandardInputCase = std::tuple<BadStandardInput, Runner>;

class UnreadableStandardInputTest : public ::testing::TestWithParam<StandardInputCase> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(UnreadableStandardInputTest, IsExitStatusTwoWithTheReason) {
  const auto [kind, runner] = GetParam();
  Outcome run;
  if (runner == Runner::kInProcess) {
    // Standard input as lumic has it: a stream over the descriptor.
    const int fd = ::open(dir_.path().toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios::in);
    std::istream in(&buffer);
    std::ostringstream out, err;
    run.status = RunLumic(std::vector<std::string>{"lumic", "translate"}, in, out, err);
    run.out = out.str();
    run.err = err.str();
  } else {
    QProcess shell;
    const QString redirect = kind == BadStandardInput::kDirectory ? "< \"$1\"" : "<&-";
    shell.start("/bin/sh", {"-c", "exec \"$0\" translate " + redirect, LUMIC_BINARY, dir_.path()});
    ASSERT_TRUE(shell.waitForFinished(60'000));
    ASSERT_EQ(shell.exitStatus(), QProcess::NormalExit);
    run = {shell.exitCode(), shell.readAllStandardOutput().toStdString(),
           shell.readAllStandardError().toStdString()};
  }
  const int error = kind == BadStandardInput::kDirectory ? EISDIR : EBADF;
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "lumic: standard input: read error: " + std::string(std::strerror(error)) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    DirectoryAndClosed, UnreadableStandardInputTest,
    ::testing::Values(StandardInputCase{BadStandardInput::kDirectory, Runner::kInProcess},
                      StandardInputCase{BadStandardInput::kDirectory, Runner::kRealProcess},
                      StandardInputCase{BadStandardInput::kClosed, Runner::kRealProcess}),
    [](const auto& info) {
      return std::string(NameOf(std::get<0>(info.param))) + "_" + NameOf(std::get<1>(info.param));
    });

// --- A number over the limit ---------------------------------------------------

enum class Input { kFile, kStandardInput, kDash };

const char* NameOf(Input input) {
  switch (input) {
    case Input::kFile: return "File";
    case Input::kStandardInput: return "StandardInput";
    case Input::kDash: return "Dash";
  }
  return "?";
}

struct Translation {
  const char* name;
  QStringList command;
  std::string before;  // what the two lines before the number become
  friend void PrintTo(const Translation& t, std::ostream* os) {
    *os << t.command.join(' ').toStdString();
  }
};

// NAMARIE and ONE as glyph text, and as Unicode Tengwar in UTF-8.
const Translation kTranslations[] = {
    {"translate", {"translate"}, "5EtE7T`V\r\n`N5R\r\n"},
    {"translateUnicode",
     {"translate", "--unicode"},
     "\uE010\uE040\uE011\uE040\uE020\uE044\uE02E\uE046\r\n\uE02E\uE04A\uE010\uE046\r\n"},
};

using OverLimitCase = std::tuple<Translation, Input, Runner>;

class NumberOverTheLimitTest : public ::testing::TestWithParam<OverLimitCase> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(NumberOverTheLimitTest, StopsAfterTheLinesBeforeItWithStatusOne) {
  const auto& [translation, input, runner] = GetParam();
  const std::string text = "namarie\nONE\n2147483648\nTWO\n";
  QStringList args = translation.command;
  if (input == Input::kFile) {
    const QString path = dir_.filePath("n.txt");
    ASSERT_TRUE(WriteBytes(path, text));
    args << path;
  } else if (input == Input::kDash) {
    args << "-";
  }
  const Outcome run = RunBy(runner, args, input == Input::kFile ? nullptr : &text);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, translation.before);
  EXPECT_EQ(run.err, "lumic: line 3: '2147483648' is not a valid integer value\n");
}

INSTANTIATE_TEST_SUITE_P(
    TranslateAndTranslateUnicode, NumberOverTheLimitTest,
    ::testing::Combine(::testing::ValuesIn(kTranslations),
                       ::testing::Values(Input::kFile, Input::kStandardInput, Input::kDash),
                       ::testing::Values(Runner::kInProcess, Runner::kRealProcess)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param)) +
             "_" + NameOf(std::get<2>(info.param));
    });

}  // namespace
}  // namespace lumic::cli
