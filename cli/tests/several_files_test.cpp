// SPDX-License-Identifier: MIT
// lumic with several FILE operands, as cat and iconv take them: read in
// order into one output, each file a text of its own (its last line ends
// with it, Latin input decides its encoding for itself and has its NULs
// left out and said by the file's name), standard input read once however often "-" is named, and a
// file that cannot be read reported by name while the others are still read.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/tests/lumic_runner.h"

namespace lumic::cli {
namespace {

using namespace std::string_literals;
using test_runner::Outcome;
using test_runner::RunInProcess;

// The files every case may name: "@name" in a case's arguments stands for
// the file's path in the test's folder, "@dir" for the folder itself.
struct FixtureFile {
  const char* name;
  std::string bytes;
};

const FixtureFile kFiles[] = {
    {"namarie.txt", "namarie"},  // no line end
    {"elen.txt", "Elen sila\r\n"},
    {"one-nul.txt", std::string("ONE\0TWO\n", 8)},
    {"too-large.txt", "ONE\n2147483648\nTWO\n"},
    {"latin1.txt", "Nam\xE1rie\n"},             // Windows-1252
    {"utf8.txt", "Nam\xC3\xA1rie\n"},           // the same in UTF-8
    {"glyphs.txt", "1qaz"},                     // no line end
    {"bom.txt", "\xEF\xBB\xBF\xEE\x80\x80\n"},  // a byte-order mark, then tinco
    // Namárie as Notepad's "Unicode" and PowerShell's ">" write it, and big-endian.
    {"utf16le.txt", std::string("\xFF\xFEN\0a\0m\0\xE1\0r\0i\0e\0\r\0\n\0", 20)},
    {"utf16be.txt", std::string("\xFE\xFF\0N\0a\0m\0\xE1\0r\0i\0e\0\n", 18)},
    {"glyph-nul.txt", std::string("1q\0az\n", 6)},
};

// NAMARIE, ELEN SILA, NQUA and ONE from translate.
const std::string kNamarie = "5EtE7T`V\r\n";
const std::string kElen = "`VjR5 8TjE\r\n";
const std::string kNqua = "vE\r\n";
const std::string kOne = "`N5R\r\n";
const std::string kOneTwo = "`N5R1nY\r\n";
const std::string kElensilaLumen = "`Vj`V5*`Bj`C\r\nj`Mt`V5\r\n";

struct FilesCase {
  const char* name;
  QStringList args;
  std::string input;  // standard input
  std::string out;    // standard output
  std::string err;    // standard error, "@name" for a path as above
  int status;
};

class SeveralFilesTest : public ::testing::TestWithParam<FilesCase> {
 protected:
  void SetUp() override {
    for (const FixtureFile& file : kFiles)
      ASSERT_TRUE(test_runner::WriteBytes(dir_.filePath(file.name), file.bytes));
  }

  // `text` with every "@name" made a path.
  QString Expand(QString text) const {
    text.replace("@dir", dir_.path());
    for (const char* name :
         {"namarie.txt", "elen.txt", "one-nul.txt", "too-large.txt", "latin1.txt", "utf8.txt",
          "glyphs.txt", "bom.txt", "utf16le.txt", "utf16be.txt", "glyph-nul.txt", "missing.txt"})
      text.replace(QString("@") + name, dir_.filePath(name));
    return text;
  }

  QTemporaryDir dir_;
};

TEST_P(SeveralFilesTest, ReadsThemInOrderIntoOneOutput) {
  const FilesCase& c = GetParam();
  QStringList args;
  for (const QString& arg : c.args) args << Expand(arg);
  const Outcome run = RunInProcess(args, c.input);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, Expand(QString::fromStdString(c.err)).toStdString());
  EXPECT_EQ(run.status, c.status);
}

const std::string kMissing = std::string(": ") + std::strerror(ENOENT) + "\n";

INSTANTIATE_TEST_SUITE_P(
    Files, SeveralFilesTest,
    ::testing::Values(
        // A last line without a line end is a line of its own: each file's
        // lines are its own, where cat would join it to the next file's first.
        FilesCase{
            "TwoFiles", {"translate", "@namarie.txt", "@elen.txt"}, "", kNamarie + kElen, "", 0},
        FilesCase{"SameFileTwice",
                  {"translate", "@namarie.txt", "@namarie.txt"},
                  "",
                  kNamarie + kNamarie,
                  "",
                  0},
        FilesCase{"DashAmongFiles",
                  {"translate", "@namarie.txt", "-", "@elen.txt"},
                  "Nqua",
                  kNamarie + kNqua + kElen,
                  "",
                  0},
        // Standard input is read once: the second time it is at its end.
        FilesCase{"DashTwice", {"translate", "-", "-"}, "Nqua\n", kNqua, "", 0},
        // A NUL in Latin text is left out, the text after it kept, and
        // said with the file and line: exit status 1, the other files read.
        FilesCase{"ANulIsLeftOutOfItsFileAndSaid",
                  {"translate", "@one-nul.txt", "@elen.txt"},
                  "",
                  kOneTwo + kElen,
                  "lumic: @one-nul.txt: line 1: 1 NUL byte left out\n",
                  1},
        FilesCase{"NulsOnStandardInputCountedOnce",
                  {"encode", "-"},
                  std::string("Elen\0sila\nlumen\0\0\n", 18),
                  kElensilaLumen,
                  "lumic: standard input: line 1: 3 NUL bytes left out\n",
                  1},
        FilesCase{"NulsInEachFileSaidForEach",
                  {"translate", "@one-nul.txt", "@one-nul.txt"},
                  "",
                  kOneTwo + kOneTwo,
                  "lumic: @one-nul.txt: line 1: 1 NUL byte left out\n"
                  "lumic: @one-nul.txt: line 1: 1 NUL byte left out\n",
                  1},
        FilesCase{"NulLeftOutThenMissingFile",
                  {"translate", "@one-nul.txt", "@missing.txt"},
                  "",
                  kOneTwo,
                  "lumic: @one-nul.txt: line 1: 1 NUL byte left out\n"
                  "lumic: @missing.txt" +
                      kMissing,
                  2},
        // UTF-16 with a byte-order mark is text, in either byte order.
        FilesCase{"Utf16FilesReadAsText",
                  {"translate", "--accents", "@utf16le.txt", "@utf16be.txt", "@latin1.txt"},
                  "",
                  "5Et~C7T`V\r\n5Et~C7T`V\r\n5Et~C7T`V\r\n",
                  "",
                  0},
        // A NUL in glyph text or in Unicode Tengwar is a byte of its line.
        FilesCase{"NulKeptInGlyphText",
                  {"decode", "@glyph-nul.txt"},
                  "",
                  std::string("TP\0KQU\r\n", 8),
                  "",
                  0},
        FilesCase{"NulKeptInUnicodeOutput",
                  {"unicode", "@glyph-nul.txt"},
                  "",
                  "\uE000\uE001"s + '\0' + "\uE002\uE003\r\n",
                  "",
                  0},
        FilesCase{"NulKeptFromUnicodeTengwar",
                  {"from-unicode"},
                  "\uE000"s + '\0' + "\uE001\n",
                  std::string("1\0q\r\n", 5),
                  "",
                  0},
        FilesCase{"MissingFileBetween",
                  {"translate", "@namarie.txt", "@missing.txt", "@elen.txt"},
                  "",
                  kNamarie + kElen,
                  "lumic: @missing.txt" + kMissing,
                  2},
        FilesCase{"MissingFileFirst",
                  {"decode", "@missing.txt", "@glyphs.txt"},
                  "",
                  "TPKQU\r\n",
                  "lumic: @missing.txt" + kMissing,
                  2},
        FilesCase{"DirectoryBetween",
                  {"encode", "@namarie.txt", "@dir", "@elen.txt"},
                  "",
                  "5`Ct`C6`B`V\r\n`Vj`V5 *`Bj`C\r\n",
                  std::string("lumic: @dir: ") + std::strerror(EISDIR) + "\n",
                  2},
        // A line that cannot be transcribed stops the run, naming its file
        // among several: what follows is not read.
        FilesCase{"FailedLineStopsTheRun",
                  {"translate", "@namarie.txt", "@too-large.txt", "@elen.txt"},
                  "",
                  kNamarie + kOne,
                  "lumic: @too-large.txt: line 2: '2147483648' is not a valid integer value\n",
                  1},
        FilesCase{"FailedLineAfterAMissingFile",
                  {"translate", "@missing.txt", "@too-large.txt"},
                  "",
                  kOne,
                  "lumic: @missing.txt" + kMissing +
                      "lumic: @too-large.txt: line 2: '2147483648' is not a valid integer value\n",
                  2},
        FilesCase{"FailedLineOnStandardInput",
                  {"translate", "@namarie.txt", "-"},
                  "2147483648\n",
                  kNamarie,
                  "lumic: standard input: line 1: '2147483648' is not a valid integer value\n",
                  1},
        // Each file's encoding is its own: the same word in Windows-1252 and
        // in UTF-8 gives the same glyphs.
        FilesCase{"EachFileItsOwnEncoding",
                  {"translate", "--accents", "@latin1.txt", "@utf8.txt"},
                  "",
                  "5Et~C7T`V\r\n5Et~C7T`V\r\n",
                  "",
                  0},
        FilesCase{"UnicodeOfSeveral",
                  {"unicode", "@glyphs.txt", "@glyphs.txt"},
                  "",
                  "\uE000\uE001\uE002\uE003\r\n\uE000\uE001\uE002\uE003\r\n",
                  "",
                  0},
        // A byte-order mark may start each file.
        FilesCase{"ByteOrderMarkOfEachFile",
                  {"from-unicode", "@bom.txt", "@bom.txt"},
                  "",
                  "1\r\n1\r\n",
                  "",
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::cli
