// SPDX-License-Identifier: MIT
// lumic on hostile inputs, on real files: binary content, a line of several
// megabytes, a file of only CRs, every byte value, and output that cannot be
// written. The outcome is always each line transcribed as the library does
// it, followed by CR LF (a few of them written out here as well), or exit
// status 2 with one line on standard error; never a crash or a hang, and
// never input lost without a word: a NUL is a byte of its line in glyph
// text, and left out of Latin text with a line on standard error and exit
// status 1. Paths that cannot be read are tabled in failure_exit_test.cpp.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/lumic_cli.h"
#include "cli/tests/lumic_runner.h"
#include "editor/translum/translum.h"
#include "testsupport/hostile_files.h"
#include "text/latin_content.h"
#include "text/latin_encoding.h"
#include "text/textfile.h"
#include "translator/translum/transcribe.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::cli {
namespace {

using namespace std::string_literals;
using test_runner::Outcome;
using test_runner::ProcessOutcome;
using test_runner::RunBinary;
using test_runner::RunInProcess;
using test_runner::WriteBytes;
using testsupport::EveryLineByte;
using testsupport::Repeated;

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

// Whether `command` reads Latin text, which leaves NULs out.
bool ReadsLatin(const Command& command) {
  return command.name == "translate" || command.name == "encode";
}

// What lumic must write for `lines`: each one as the library transcribes it,
// followed by CR LF.
std::string ExpectedOutput(const Command& command, const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += command.line(line) + "\r\n";
  return out;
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

// Binary content: every byte is read. Glyph text keeps a NUL as a byte of
// its line; Latin text is read as LumTrans's Open reads it, its NULs left
// out and said on standard error with the line of the first.
struct BinaryFile {
  std::string name;
  std::string bytes;
  std::string nulsLeftOut;  // the end of the line on standard error for Latin text
};

std::vector<BinaryFile> BinaryFiles() {
  const std::string ffs(4096, '\xFF');
  std::mt19937 random(8);
  std::string noise(1 << 16, '\0');
  for (char& c : noise) c = static_cast<char>(1 + random() % 255);
  std::string noiseWithNuls = noise;
  for (std::size_t at = 1000; at < noiseWithNuls.size(); at += 7000) noiseWithNuls[at] = '\0';
  const std::size_t noiseNulLine = text::SplitTextLines(noiseWithNuls.substr(0, 1000) + "x").size();
  return {
      {"ff-runs-without-line-end", ffs + "\x01\x7F\x80\x9F" + ffs, ""},
      {"nul-after-a-line", "\xFF\xFEnamarie\x90\0\r\nafter the nul\n"s,
       "line 1: 1 NUL byte left out"},
      {"nul-first", "\0"s + ffs + "\r\nnamarie\r\n", "line 1: 1 NUL byte left out"},
      {"only-nuls", std::string(100000, '\0'), "line 1: 100000 NUL bytes left out"},
      {"noise-without-nul", noise, ""},
      {"noise-with-nuls", noiseWithNuls,
       "line " + std::to_string(noiseNulLine) + ": 10 NUL bytes left out"},
  };
}

// The lines of `bytes` as `command` reads them.
std::vector<std::string> LinesAsRead(const Command& command, const std::string& bytes) {
  std::vector<std::string> lines;
  if (ReadsLatin(command)) {
    const std::string latin = text::LatinFileToWin1252(text::MakeLatinReadable(bytes).bytes);
    for (const std::string_view line : text::SplitTextLines(latin)) lines.emplace_back(line);
  } else {
    for (const std::string_view line : text::SplitTextLines(bytes, text::NulByte::KeptInLine))
      lines.emplace_back(line);
  }
  return lines;
}

TEST_F(HostileInputTest, ABinaryFileIsReadWhole) {
  for (const BinaryFile& file : BinaryFiles()) {
    const QString path = Write(QString::fromStdString(file.name), file.bytes);
    for (const Command& command : kCommands) {
      SCOPED_TRACE(file.name + " " + command.name.toStdString());
      const Outcome run = RunInProcess({command.name, path});
      const bool saysSo = ReadsLatin(command) && !file.nulsLeftOut.empty();
      EXPECT_EQ(run.status, saysSo ? 1 : 0);
      EXPECT_EQ(run.err,
                saysSo ? "lumic: " + path.toStdString() + ": " + file.nulsLeftOut + "\n" : "");
      EXPECT_TRUE(run.out == ExpectedOutput(command, LinesAsRead(command, file.bytes)));
    }
  }
}

// The same reading with its output written out, so that a wrong rule fails
// here too and not only in the library's own tests: the file with a NUL
// after its first line, translated and converted to Unicode Tengwar.
TEST_F(HostileInputTest, ABinaryFileGivesTheseBytes) {
  const QString path = Write("nul-after-a-line", "\xFF\xFEnamarie\x90\0\r\nafter the nul\n"s);
  const Outcome translated = RunInProcess({"translate", path});
  EXPECT_EQ(translated.status, 1);
  // 0xFF, 0xFE and 0x90 have no rule.
  EXPECT_EQ(translated.out, "5EtE7T`V\r\n`Ce1R6 1dR 5Uj\r\n");
  EXPECT_EQ(translated.err, "lumic: " + path.toStdString() + ": line 1: 1 NUL byte left out\n");
  const Outcome unicode = RunInProcess({"unicode", path});
  EXPECT_EQ(unicode.status, 0);
  EXPECT_EQ(unicode.err, "");
  EXPECT_EQ(unicode.out,
            "\u00FF\u00FE\uE017\uE002\uE023\uE002\uE00D\uE025\uE009\u0090"s + '\0' +
                "\r\n\uE002\uE00E\uE011\uE009\uE00D \uE011\uE016\uE009 \uE017\uE021\uE02A\r\n");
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
// then a NUL and a byte after it on the last line.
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
    std::vector<std::string> expected = lines;
    if (ReadsLatin(command)) {
      expected.emplace_back("\xFF");
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "lumic: " + path.toStdString() + ": line " +
                             std::to_string(lines.size() + 1) + ": 1 NUL byte left out\n");
    } else {
      expected.push_back("\0\xFF"s);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
    }
    EXPECT_TRUE(run.out == ExpectedOutput(command, expected));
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
      const Outcome inProcess = RunInProcess({command.name, path});
      EXPECT_EQ(process.status, inProcess.status);
      EXPECT_EQ(process.err.toStdString(), inProcess.err);
      EXPECT_TRUE(process.out.toStdString() == inProcess.out);
    }
  }
}

// Keeps the first and the last bytes written and counts all of them, so
// that a long result is checked without being held.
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

// One line of 4 MB, sixty times the 65,535 characters that the translator's
// positions once held and several times the blocks lumic reads and writes
// in, made of a unit that transcribes the same wherever it stands in the
// line (it begins after a blank or at the start).
constexpr std::size_t kLongLineBytes = 4'000'000;
constexpr std::string_view kUnit = "namarie ";
constexpr std::size_t kUnits = kLongLineBytes / kUnit.size();

TEST_F(HostileInputTest, ASingleLineOfMegabytesIsTranscribedWhole) {
  const QString path = Write("long-line.txt", Repeated(kUnit, kUnits));
  const std::string unitOut = translator::TranscribeLine(kUnit);
  EXPECT_EQ(unitOut, "5EtE7T`V ");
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

TEST_F(HostileInputTest, TheRealBinaryDecodesALineOfMegabytesIntoAFile) {
  constexpr std::string_view kGlyphUnit = "5`Ct~C6`B`V ";  // NAMA'RIE and a blank
  const QString path =
      Write("long-glyph-line.txt", Repeated(kGlyphUnit, kLongLineBytes / kGlyphUnit.size()));
  const QString outPath = dir_.filePath("decoded.txt");
  const ProcessOutcome process = RunBinary({"decode", path}, outPath);
  ASSERT_TRUE(process.exitedNormally);
  EXPECT_EQ(process.status, 0);
  EXPECT_EQ(process.err, QByteArray());

  const std::string unitOut = editor::GlyphLineToLatin(kGlyphUnit);
  EXPECT_EQ(unitOut, "NAMA'RIE ");
  QFile decoded(outPath);
  ASSERT_TRUE(decoded.open(QIODevice::ReadOnly));
  EXPECT_EQ(static_cast<std::size_t>(decoded.size()),
            kLongLineBytes / kGlyphUnit.size() * unitOut.size() + 2);
  EXPECT_EQ(decoded.read(static_cast<qint64>(unitOut.size() * 3)).toStdString(),
            unitOut + unitOut + unitOut);
  ASSERT_TRUE(decoded.seek(decoded.size() - static_cast<qint64>(unitOut.size()) - 2));
  EXPECT_EQ(decoded.readAll().toStdString(), unitOut + "\r\n");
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

// The system's reason follows, as cat gives it.
TEST_F(HostileInputTest, TheRealBinaryReportsAFullDiskAndWhy) {
  if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const QString path = Write("in.txt", Repeated("namarie\r\n", 300000));  // more than one buffer
  const ProcessOutcome process = RunBinary({"translate", path}, "/dev/full");
  ASSERT_TRUE(process.exitedNormally);
  EXPECT_EQ(process.status, 2);
  EXPECT_EQ(process.err.toStdString(),
            "lumic: standard output: write error: " + std::string(std::strerror(ENOSPC)) + "\n");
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
