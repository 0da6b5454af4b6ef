// lumic on hostile inputs, on real files: binary content, a 100 MB line, a
// file of only CRs, every byte value, and paths that cannot be read (made to
// fail for root too). The outcome is always either each line transcribed as
// the library does it, followed by CR LF, or exit status 2 with one line on
// standard error naming the file and the reason; never a crash or a hang.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/lumic_cli.h"
#include "cli/tests/lumic_runner.h"
#include "editor/translum/translum.h"
#include "text/textfile.h"
#include "translator/translum/transcribe.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::cli {
namespace {

using namespace std::string_literals;
using testing::Outcome;
using testing::RunInProcess;
using testing::WriteBytes;

struct Command {
  QString name;
  std::string (*line)(std::string_view);
};

const Command kCommands[] = {
    {"translate", translator::TranscribeLine},
    {"encode", editor::LatinToGlyphLine},
    {"decode", editor::GlyphLineToLatin},
    {"unicode", unicode::GlyphTextToUnicode},
};

// What lumic must write for `lines`: each one as the library transcribes it,
// followed by CR LF.
std::string ExpectedOutput(const Command& command, const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += command.line(line) + "\r\n";
  return out;
}

// The real executable: exit status and both streams, or standard output
// sent to `stdoutFile` instead.
struct ProcessOutcome {
  bool exitedNormally = false;
  int status = -1;
  QByteArray out, err;
};

ProcessOutcome RunBinary(const QStringList& args, const QString& stdoutFile = {}) {
  QProcess lumic;
  if (!stdoutFile.isEmpty()) lumic.setStandardOutputFile(stdoutFile);
  lumic.setStandardInputFile(QProcess::nullDevice());
  lumic.start(QStringLiteral(LUMIC_BINARY), args);
  ProcessOutcome outcome;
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

std::string EveryLineByte() {  // 1 to 255 without CR and LF
  std::string bytes;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  return bytes;
}

class HostileInputTest : public ::testing::Test {
 protected:
  QString Write(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(WriteBytes(path, bytes)) << path.toStdString();
    return path;
  }

  QTemporaryDir dir_;
};

// Binary content: a NUL ends the text, everything before it is read as
// lines like any other bytes.
struct BinaryFile {
  std::string name;
  std::string bytes;
  std::vector<std::string> lines;
};

std::vector<BinaryFile> BinaryFiles() {
  const std::string ffs(4096, '\xFF');
  std::mt19937 random(8);
  std::string noise(1 << 16, '\0');
  for (char& c : noise) c = static_cast<char>(1 + random() % 255);  // no NUL: the whole file is read
  std::vector<std::string> noiseLines;
  for (const std::string_view line : text::SplitTextLines(noise)) noiseLines.emplace_back(line);
  return {
      {"ff-runs-without-line-end", ffs + "\x01\x7F\x80\x9F" + ffs, {ffs + "\x01\x7F\x80\x9F" + ffs}},
      {"nul-after-a-line", "\xFF\xFEnamarie\x90\0\r\nafter the nul\n"s, {"\xFF\xFEnamarie\x90"}},
      {"nul-first", "\0"s + ffs + "\r\nnamarie\r\n", {}},
      {"only-nuls", std::string(100000, '\0'), {}},
      {"noise-without-nul", noise, noiseLines},
  };
}

TEST_F(HostileInputTest, ABinaryFileIsReadUpToItsFirstNul) {
  for (const BinaryFile& file : BinaryFiles()) {
    const QString path = Write(QString::fromStdString(file.name), file.bytes);
    for (const Command& command : kCommands) {
      SCOPED_TRACE(file.name + " " + command.name.toStdString());
      const Outcome run = RunInProcess({command.name, path});
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(run.out == ExpectedOutput(command, file.lines));
    }
  }
}

TEST_F(HostileInputTest, AFileOfOnlyCarriageReturnsGivesOneEmptyLineForEach) {
  const QString path = Write("crs.txt", std::string(100000, '\r'));
  std::string expected;
  for (int i = 0; i < 100000; ++i) expected += "\r\n";
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name.toStdString());
    const Outcome run = RunInProcess({command.name, path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == expected);
  }
}

// Every byte value once on a line of its own and all of them on one line;
// the NUL at the end stops the reading.
std::string EveryByteFile(std::vector<std::string>& lines) {
  std::string bytes;
  for (const char c : EveryLineByte()) {
    lines.emplace_back(1, c);
    (bytes += c) += "\r\n";
  }
  lines.push_back(EveryLineByte());
  bytes += EveryLineByte() + "\n";
  bytes += "\0\xFF\r\n"s;
  return bytes;
}

TEST_F(HostileInputTest, LinesHoldingEveryByteValueAreTranscribedByteForByte) {
  std::vector<std::string> lines;
  const QString path = Write("every-byte.txt", EveryByteFile(lines));
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name.toStdString());
    const Outcome run = RunInProcess({command.name, path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == ExpectedOutput(command, lines));
  }
}

TEST_F(HostileInputTest, TheRealBinaryWritesTheSameBytesAsTheToolInProcess) {
  std::vector<std::string> lines;
  const QString everyByte = Write("every-byte.txt", EveryByteFile(lines));
  const QString binary = Write("binary.bin", BinaryFiles().front().bytes);
  for (const QString& path : {everyByte, binary}) {
    for (const Command& command : kCommands) {
      SCOPED_TRACE(path.toStdString() + " " + command.name.toStdString());
      const ProcessOutcome process = RunBinary({command.name, path});
      ASSERT_TRUE(process.exitedNormally);
      EXPECT_EQ(process.status, 0);
      EXPECT_EQ(process.err, QByteArray());
      EXPECT_TRUE(process.out.toStdString() == RunInProcess({command.name, path}).out);
    }
  }
}

// Keeps the first and the last bytes written and counts all of them, so
// that a result of more than 100 MB is checked without being held.
class HeadAndTail : public std::streambuf {
 public:
  static constexpr std::size_t kKept = 4096;
  std::string head, tail;
  std::size_t size = 0;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto count = static_cast<std::size_t>(n);
    size += count;
    if (head.size() < kKept) head.append(s, std::min(count, kKept - head.size()));
    if (count >= kKept) {
      tail.assign(s + count - kKept, kKept);
    } else {
      tail.append(s, count);
      if (tail.size() > kKept) tail.erase(0, tail.size() - kKept);
    }
    return n;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }
};

// One line of 100 MB, made of a unit that transcribes the same wherever it
// stands in the line (it begins after a blank or at the start).
constexpr std::string_view kUnit = "namarie ";
constexpr std::size_t kUnits = 100'000'000 / kUnit.size();

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string s;
  s.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

TEST_F(HostileInputTest, ASingleLineOf100MegabytesIsTranscribedWhole) {
  const QString path = Write("long-line.txt", Repeated(kUnit, kUnits));
  const std::string unitOut = translator::TranscribeLine(kUnit);
  const std::string sample = Repeated(unitOut, HeadAndTail::kKept / unitOut.size() + 1);

  std::istringstream noInput;
  HeadAndTail kept;
  std::ostream out(&kept);
  std::ostringstream err;
  EXPECT_EQ(RunLumic({"lumic", "translate", path}, noInput, out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(kept.size, kUnits * unitOut.size() + 2);
  EXPECT_EQ(kept.head, sample.substr(0, HeadAndTail::kKept));
  EXPECT_EQ(kept.tail, (sample + "\r\n").substr(sample.size() + 2 - HeadAndTail::kKept));
}

TEST_F(HostileInputTest, TheRealBinaryDecodesA100MegabyteLineIntoAFile) {
  constexpr std::string_view kGlyphUnit = "5`Ct~C6`B`V ";  // NAMA'RIE and a blank
  const QString path = Write("long-glyph-line.txt", Repeated(kGlyphUnit, 100'000'000 / kGlyphUnit.size()));
  const QString outPath = dir_.filePath("decoded.txt");
  const ProcessOutcome process = RunBinary({"decode", path}, outPath);
  ASSERT_TRUE(process.exitedNormally);
  EXPECT_EQ(process.status, 0);
  EXPECT_EQ(process.err, QByteArray());

  const std::string unitOut = editor::GlyphLineToLatin(kGlyphUnit);
  QFile decoded(outPath);
  ASSERT_TRUE(decoded.open(QIODevice::ReadOnly));
  EXPECT_EQ(static_cast<std::size_t>(decoded.size()), 100'000'000 / kGlyphUnit.size() * unitOut.size() + 2);
  EXPECT_EQ(decoded.read(static_cast<qint64>(unitOut.size() * 3)).toStdString(), unitOut + unitOut + unitOut);
  ASSERT_TRUE(decoded.seek(decoded.size() - static_cast<qint64>(unitOut.size()) - 2));
  EXPECT_EQ(decoded.readAll().toStdString(), unitOut + "\r\n");
}

// Paths that cannot be read whoever runs the tests, root included, with
// the reason the system gives (empty where Qt words it itself).
struct Unreadable {
  QString name;
  QString path;
  std::string reason;
};

class UnreadablePathTest : public HostileInputTest {
 protected:
  std::vector<Unreadable> Paths() {
    const QString file = Write("file.txt", "namarie\r\n");
    return {
        {"missing file", dir_.filePath("missing.txt"), std::strerror(ENOENT)},
        {"missing folder", dir_.filePath("no-such-folder/in.txt"), std::strerror(ENOENT)},
        {"path under a regular file", file + "/child", std::strerror(ENOTDIR)},
        {"name too long", dir_.filePath(QString(300, 'n')), std::strerror(ENAMETOOLONG)},
        {"directory", dir_.path(), ""},
    };
  }

  // One line: "lumic: <path>: <reason>".
  static void ExpectNamedFailure(const Unreadable& u, const std::string& err) {
    const std::string start = "lumic: " + u.path.toStdString() + ": ";
    EXPECT_EQ(err.rfind(start, 0), 0u) << err;
    EXPECT_GT(err.size(), start.size() + 1) << "a reason follows the path";
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    if (!u.reason.empty()) {
      EXPECT_NE(err.find(u.reason, start.size()), std::string::npos) << err;
    }
  }
};

TEST_F(UnreadablePathTest, EachCommandNamesThePathAndTheReason) {
  for (const Unreadable& u : Paths()) {
    for (const Command& command : kCommands) {
      SCOPED_TRACE(u.name.toStdString() + " " + command.name.toStdString());
      const Outcome run = RunInProcess({command.name, u.path}, "standard input must not be read\n");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      ExpectNamedFailure(u, run.err);
    }
  }
}

TEST_F(UnreadablePathTest, TheRealBinaryNamesThePathAndTheReason) {
  for (const Unreadable& u : Paths()) {
    SCOPED_TRACE(u.name.toStdString());
    const ProcessOutcome process = RunBinary({"translate", u.path});
    ASSERT_TRUE(process.exitedNormally);
    EXPECT_EQ(process.status, 2);
    EXPECT_EQ(process.out, QByteArray());
    ExpectNamedFailure(u, process.err.toStdString());
  }
}

// Permission bits stop a reader unless it is root (or otherwise allowed
// past them); the test asks the system which case it is in and expects
// lumic to agree, so it checks a real outcome either way.
TEST_F(UnreadablePathTest, AFileWithoutReadPermissionFailsExactlyWhenTheSystemRefusesIt) {
  const QString path = Write("locked.txt", "namarie\r\n");
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
  const bool systemRefuses = fd < 0;
  if (fd >= 0) ::close(fd);

  const Outcome run = RunInProcess({"translate", path});
  if (systemRefuses) {
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ExpectNamedFailure({"locked", path, std::strerror(EACCES)}, run.err);
  } else {
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, translator::TranscribeLine("namarie") + "\r\n");
  }
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A stream that refuses every byte, as standard output does on a full disk.
class RefusingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST_F(HostileInputTest, OutputThatCannotBeWrittenIsAnErrorNotASilentSuccess) {
  const QString path = Write("in.txt", "namarie\r\n");
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name.toStdString());
    std::istringstream noInput;
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(RunLumic({"lumic", command.name, path}, noInput, out, err), 2);
    EXPECT_EQ(err.str(), "lumic: standard output: write error\n");
  }
}

TEST_F(HostileInputTest, TheRealBinaryReportsAFullDisk) {
  const QString path = Write("in.txt", Repeated("namarie\r\n", 300000));  // more than one buffer
  const ProcessOutcome process = RunBinary({"translate", path}, "/dev/full");
  ASSERT_TRUE(process.exitedNormally);
  EXPECT_EQ(process.status, 2);
  EXPECT_EQ(process.err, QByteArray("lumic: standard output: write error\n"));
}

// An empty argument names no file; it must not fall back to standard input,
// which a script with an unset variable would otherwise hang on or consume.
TEST_F(HostileInputTest, AnEmptyFileNameIsRefusedWithoutReadingStandardInput) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name.toStdString());
    const Outcome run = RunInProcess({command.name, ""}, "namarie\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("lumic: empty file name\n", 0), 0u) << run.err;
  }
}

}  // namespace
}  // namespace lumic::cli
