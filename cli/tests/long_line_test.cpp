// SPDX-License-Identifier: MIT
// lumic takes a long line in pieces: whatever the line's length and
// wherever the blocks it reads happen to end (inside a long vowel, a group,
// a run of Ks before an H, a number), its result is the whole line's; a
// line of the translator that fails writes nothing, however much of its
// result was held; and a long line costs no memory in proportion to its
// length.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>

#include "cli/tests/lumic_runner.h"
#include "editor/translum/translum.h"
#include "translator/translum/transcribe.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::cli {
namespace {

// Words and groups that every rule reads, blanks between most of them and
// now and then none for a long stretch, so that pieces end anywhere.
std::string LatinText(std::mt19937& random, std::size_t length) {
  static constexpr std::string_view kTokens[] = {"namarie",
                                                 "Aa",
                                                 "e'",
                                                 "ii",
                                                 "nqu",
                                                 "kkkh",
                                                 "kha",
                                                 "Quu",
                                                 "q",
                                                 "x",
                                                 "cw",
                                                 "ngw",
                                                 "ldo",
                                                 "rr",
                                                 "tt",
                                                 "lumenn",
                                                 "7",
                                                 " 1944 ",
                                                 " 0000000000012 ",
                                                 " 2147483647 ",
                                                 "y",
                                                 "hy",
                                                 "ar",
                                                 "-",
                                                 "+",
                                                 ".",
                                                 "\x9C",
                                                 " ",
                                                 " ",
                                                 " ",
                                                 " ",
                                                 " ",
                                                 " "};
  std::string text;
  while (text.size() < length) text += kTokens[random() % std::size(kTokens)];
  return text;
}

std::string GlyphText(std::mt19937& random, std::size_t length) {
  static constexpr std::string_view kCodes = "     ?~`EDCRVBTYNUMzaqsdw17h!#j\x80\xCD\xFF";
  std::string text(length, ' ');
  for (char& c : text) c = kCodes[random() % kCodes.size()];
  return text;
}

struct Case {
  const char* name;
  QStringList args;
  bool glyphInput;
  std::string (*whole)(std::string_view);
};

std::string TranslateToUnicode(std::string_view line) {
  return unicode::GlyphTextToUnicode(translator::TranscribeLine(line));
}
std::string EncodeToUnicode(std::string_view line) {
  return unicode::GlyphTextToUnicode(editor::LatinToGlyphLine(line));
}

class LongLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(LongLineTest, GivesTheWholeLinesResult) {
  const Case& c = GetParam();
  std::mt19937 random(7);
  // Lines of up to 2.5 MB, read in blocks of 1 MB, after a first line of
  // a few bytes that shifts every block's end; one line has no blank at all.
  std::string input, expected;
  const std::size_t lengths[] = {37, 2'500'000, 5, 1'300'000, 0, 700'000};
  for (const std::size_t length : lengths) {
    std::string line = c.glyphInput ? GlyphText(random, length) : LatinText(random, length);
    if (length == 700'000)  // no blank (and, not to join numbers, no digit)
      std::erase_if(line,
                    [&](char b) { return b == ' ' || (!c.glyphInput && b >= '0' && b <= '9'); });
    input += line + (length % 2 == 0 ? "\r\n" : "\n");
    expected += c.whole(line) + "\r\n";
  }
  const test_runner::Outcome run = test_runner::RunInProcess(c.args, input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.size(), expected.size());
  EXPECT_TRUE(run.out == expected)
      << "first difference at "
      << std::mismatch(run.out.begin(), run.out.end(), expected.begin()).first - run.out.begin();
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, LongLineTest,
    ::testing::Values(
        Case{"translate", {"translate"}, false, translator::TranscribeLine},
        Case{"encode", {"encode"}, false, editor::LatinToGlyphLine},
        Case{"decode", {"decode"}, true, editor::GlyphLineToLatin},
        Case{"unicode", {"unicode"}, true, unicode::GlyphTextToUnicode},
        Case{"translateUnicode", {"translate", "--unicode"}, false, TranslateToUnicode},
        Case{"encodeUnicode", {"encode", "--unicode"}, false, EncodeToUnicode}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(LongLineTranslation, ALongLineWithATooLargeNumberWritesNothingOfIt) {
  std::mt19937 random(8);
  const std::string first = "elen sila";
  const std::string failing =
      LatinText(random, 2'000'000) + " 2147483648 " + LatinText(random, 1000);
  const test_runner::Outcome run =
      test_runner::RunInProcess({"translate"}, first + "\n" + failing + "\n" + "namarie\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, translator::TranscribeLine(first) + "\r\n");
  EXPECT_EQ(run.err, "lumic: line 2: '2147483648' is not a valid integer value\n");
}

// The peak resident memory of lumic running `args`, in KiB, read from its
// VmHWM while it runs (a child's getrusage peak would count this process's
// own memory at the fork too); the last reading before it exits stands.
long PeakMemoryKiB(const QStringList& args, const QString& outFile) {
  QProcess lumic;
  lumic.setStandardOutputFile(outFile);
  lumic.setStandardInputFile(QProcess::nullDevice());
  lumic.start(QStringLiteral(LUMIC_BINARY), args);
  if (!lumic.waitForStarted()) return -1;
  const std::string status = "/proc/" + std::to_string(lumic.processId()) + "/status";
  long peak = 0;
  while (!lumic.waitForFinished(2)) {
    std::ifstream file(status);
    for (std::string line; std::getline(file, line);)
      if (line.rfind("VmHWM:", 0) == 0) peak = std::max(peak, std::stol(line.substr(6)));
  }
  return lumic.exitStatus() == QProcess::NormalExit && lumic.exitCode() == 0 ? peak : -1;
}

TEST(LongLineMemory, OneLongLineIsNotHeldWhole) {
  // A 24 MB line: every command as a real process stays far below the
  // line's size (a line held whole with its result needs more than twice
  // it). The translator holds the line's result, but in a temporary file.
#ifndef __linux__
  GTEST_SKIP() << "reads the peak from /proc";
#endif
#ifdef __SANITIZE_ADDRESS__
  // The default build measures it: under AddressSanitizer the peak also
  // counts the shadow memory and the quarantine of freed blocks.
  GTEST_SKIP() << "AddressSanitizer's own memory is counted in the peak";
#endif
  QTemporaryDir dir;
  {
    std::mt19937 random(9);
    ASSERT_TRUE(test_runner::WriteBytes(dir.filePath("latin.txt"), LatinText(random, 24'000'000)));
    ASSERT_TRUE(test_runner::WriteBytes(dir.filePath("glyphs.txt"), GlyphText(random, 24'000'000)));
  }
  for (const auto& [command, file] :
       {std::pair{"translate", "latin.txt"}, std::pair{"encode", "latin.txt"},
        std::pair{"decode", "glyphs.txt"}, std::pair{"unicode", "glyphs.txt"}}) {
    SCOPED_TRACE(command);
    const long peak = PeakMemoryKiB({command, dir.filePath(file)}, dir.filePath("out.txt"));
    RecordProperty(command, static_cast<int>(peak));
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, 16 * 1024);
  }
}

// Accented vowels folded piece by piece, in a UTF-8 line far longer than a
// piece: the same glyphs as the apostrophe spelling of the whole line.
TEST(LongLineAccents, FoldedPieceByPieceAsTheWholeLine) {
  std::string accented, spelled;
  for (int i = 0; i < 40000; ++i) {
    accented += "Nam\xC3\xA1ri\xC3\xAB \xC3\x91oldor 1944 l\xC3\xB3";
    spelled += "Nama'rie Ngoldor 1944 lo'";
  }
  for (const char* command : {"translate", "encode"}) {
    SCOPED_TRACE(command);
    const test_runner::Outcome folded =
        test_runner::RunInProcess({command, "--accents"}, accented + "\n");
    const test_runner::Outcome plain = test_runner::RunInProcess({command}, spelled + "\n");
    ASSERT_EQ(folded.status, 0);
    EXPECT_EQ(folded.out, plain.out);
  }
}

}  // namespace
}  // namespace lumic::cli
