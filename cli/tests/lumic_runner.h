// SPDX-License-Identifier: MIT
#pragma once
// Runs lumic for the tests, in-process or as the real executable:
// arguments in, exit status and both output streams back.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sstream>
#include <string>
#include <vector>

#include "cli/lumic_cli.h"

namespace lumic::cli {

// The tests write arguments as Qt strings; lumic takes them as UTF-8.
inline int RunLumic(const QStringList& arguments, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  std::vector<std::string> utf8;
  for (const QString& argument : arguments) utf8.push_back(argument.toStdString());
  return RunLumic(utf8, in, out, err);
}

}  // namespace lumic::cli

namespace lumic::cli::test_runner {

struct Outcome {
  int status = -1;
  std::string out, err;
};

// `args` without the program name; `input` is standard input.
inline Outcome RunInProcess(QStringList args, const std::string& input = {}) {
  args.prepend(QStringLiteral("lumic"));
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome outcome;
  outcome.status = RunLumic(args, in, out, err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

// The real executable: exit status and both streams, or standard output
// sent to `stdoutFile` instead. Standard input is `input`, or the null
// device when there is none.
struct ProcessOutcome {
  bool exitedNormally = false;
  int status = -1;
  QByteArray out, err;
};

inline ProcessOutcome RunBinary(const QStringList& args, const QString& stdoutFile = {},
                                const std::string* input = nullptr) {
  QProcess lumic;
  if (!stdoutFile.isEmpty()) lumic.setStandardOutputFile(stdoutFile);
  if (!input) lumic.setStandardInputFile(QProcess::nullDevice());
  lumic.start(QStringLiteral(LUMIC_BINARY), args);
  ProcessOutcome outcome;
  if (input) {
    lumic.write(input->data(), static_cast<qint64>(input->size()));
    lumic.closeWriteChannel();
  }
  if (!lumic.waitForFinished(120'000)) {
    lumic.kill();
    lumic.waitForFinished();
    return outcome;
  }
  outcome.exitedNormally = lumic.exitStatus() == QProcess::NormalExit;
  outcome.status = lumic.exitCode();
  outcome.out = lumic.readAllStandardOutput();
  outcome.err = lumic.readAllStandardError();
  return outcome;
}

// Writes `bytes` to `path`; false when that fails.
inline bool WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}

}  // namespace lumic::cli::test_runner
