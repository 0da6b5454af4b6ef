// SPDX-License-Identifier: MIT
// translate and encode on Latin text as people write it: files in UTF-8 or
// Windows-1252 read by the rule LumTrans's Open follows, from a file and
// from standard input, and --accents. decode and unicode read glyph text and
// are left as they were.
#include "cli/tests/lumic_runner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "editor/translum/translum.h"
#include "text/latin_encoding.h"
#include "text/textfile.h"
#include "translator/translum/translum.h"

namespace lumic::cli {
namespace {

using test_runner::Outcome;

// "Namárië" / "Ñoldor 12" / "Altariello nainië Lóriendessë" in both encodings.
const std::string kUtf8 =
    "Nam\xC3\xA1ri\xC3\xAB\r\n\xC3\x91oldor 12\r\nAltariello naini\xC3\xAB "
    "L\xC3\xB3riendess\xC3\xAB\r\n";
const std::string kWin1252 =
    "Nam\xE1ri\xEB\r\n\xD1oldor 12\r\nAltariello naini\xEB L\xF3riendess\xEB\r\n";
// What --accents reads them as.
const std::string kApostrophes = "Nama'rie\r\nNGoldor 12\r\nAltariello nainie Lo'riendesse\r\n";

// Each line of `latin` (Windows-1252 text-file lines) through `transcribe`,
// followed by CR LF: what lumic must write.
template <typename Transcribe>
std::string LinesThrough(const std::string& latin, Transcribe transcribe) {
  std::string out;
  for (const std::string_view line : text::SplitTextLines(latin)) out += transcribe(line) + "\r\n";
  return out;
}

std::string Expected(const std::string& command, const std::string& latin) {
  if (command == "translate")
    return LinesThrough(latin,
                        [](std::string_view line) { return translator::TranscribeLine(line); });
  return LinesThrough(latin, [](std::string_view line) { return editor::LatinToGlyphLine(line); });
}

struct LatinCase {
  const char* name;
  std::string command;
  std::string content;
  bool accents;
  std::string readAs;  // the Windows-1252 text the transcriber must get
};

class LatinInputTest : public ::testing::TestWithParam<LatinCase> {
 protected:
  QTemporaryDir dir_;
};

// From the file and from standard input alike.
TEST_P(LatinInputTest, ReadsTheFileAsTheTranslatorWindowDoes) {
  const LatinCase& c = GetParam();
  const QString path = dir_.filePath("latin.txt");
  ASSERT_TRUE(test_runner::WriteBytes(path, c.content));
  QStringList args{QString::fromStdString(c.command)};
  if (c.accents) args << "--accents";
  const std::string expected = Expected(c.command, c.readAs);
  for (const bool fromFile : {true, false}) {
    SCOPED_TRACE(fromFile ? "file" : "standard input");
    const Outcome run = fromFile ? test_runner::RunInProcess(args + QStringList{path})
                                 : test_runner::RunInProcess(args, c.content);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LatinInputTest,
    ::testing::Values(LatinCase{"translate_utf8", "translate", kUtf8, false, kWin1252},
                      LatinCase{"translate_win1252", "translate", kWin1252, false, kWin1252},
                      LatinCase{"translate_utf8_accents", "translate", kUtf8, true, kApostrophes},
                      LatinCase{"translate_win1252_accents", "translate", kWin1252, true,
                                kApostrophes},
                      LatinCase{"encode_utf8", "encode", kUtf8, false, kWin1252},
                      LatinCase{"encode_win1252", "encode", kWin1252, false, kWin1252},
                      LatinCase{"encode_utf8_accents", "encode", kUtf8, true, kApostrophes},
                      LatinCase{"encode_win1252_accents", "encode", kWin1252, true, kApostrophes},
                      // One byte that is not UTF-8 at the very end makes the whole file
                      // Windows-1252, its first lines too.
                      LatinCase{"translate_utf8_then_win1252", "translate", kUtf8 + "\xE9", false,
                                kUtf8 + "\xE9"},
                      LatinCase{"ascii_accents", "translate", "Elen sila\n", true, "Elen sila\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the accents folded, the printed spelling is the typed one.
TEST(LatinInputTest, NamarieWithAccentsIsNamaApostropheRie) {
  for (const char* command : {"translate", "encode"}) {
    for (const QStringList& extra : {QStringList{}, QStringList{"--unicode"}}) {
      SCOPED_TRACE(std::string(command) + (extra.isEmpty() ? "" : " --unicode"));
      const Outcome printed = test_runner::RunInProcess(QStringList{command, "--accents"} + extra,
                                                        "Nam\xC3\xA1ri\xC3\xAB\n");
      const Outcome typed = test_runner::RunInProcess(QStringList{command} + extra, "Nama'rie\n");
      EXPECT_EQ(printed.status, 0);
      EXPECT_EQ(printed.out, typed.out);
      const Outcome unfolded =
          test_runner::RunInProcess(QStringList{command} + extra, "Nam\xC3\xA1ri\xC3\xAB\n");
      EXPECT_NE(unfolded.out, typed.out) << "without --accents the accented vowels are lost";
    }
  }
}

TEST(LatinInputTest, AccentsApplyToTranslateAndEncodeOnly) {
  for (const char* command : {"decode", "unicode"}) {
    const Outcome run = test_runner::RunInProcess({command, "--accents"}, "x\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--accents applies to translate and encode only"), std::string::npos)
        << run.err;
  }
}

// decode and unicode read glyph text byte for byte: bytes that would be
// UTF-8 stay the bytes they are.
TEST(LatinInputTest, DecodeAndUnicodeReadBytesAsTheyAre) {
  const std::string glyphs =
      "1\xC3\xA1"
      "E\r\n";
  EXPECT_EQ(test_runner::RunInProcess({"decode"}, glyphs).out, editor::GlyphLineToLatin("1\xC3\xA1"
                                                                                        "E") +
                                                                   "\r\n");
}

}  // namespace
}  // namespace lumic::cli
