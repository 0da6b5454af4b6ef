// SPDX-License-Identifier: MIT
// lumic encode and lumic decode: each reaches the editor's transcriber,
// ends every line with CR LF, accepts any content and fails only on input
// that cannot be read.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "cli/tests/lumic_runner.h"

namespace lumic::cli {
namespace {

using test_runner::Outcome;

Outcome Lumic(const QStringList& args, const std::string& input = {}) {
  return test_runner::RunInProcess(args, input);
}

TEST(EncodeCommand, WritesEachLatinLineAsTheEditorsGlyphText) {
  QTemporaryDir dir;
  const QString path = dir.filePath("latin.txt");
  ASSERT_TRUE(test_runner::WriteBytes(path, "Nama'rie\r\nCalma-wing\n\nkha"));

  const Outcome run = Lumic({"encode", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "5`Ct~C6`B`V\r\na`Cjt`C n`Bs\r\n\r\nd`C\r\n");
  EXPECT_EQ(run.err, "");
}

TEST(DecodeCommand, ReadsEachGlyphLineBackAsLatin) {
  const Outcome run = Lumic({"decode"}, "z`V5h`C\n1`V5? `V4`N `C5?`C\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "QUENYA\r\nTENN ENTO ANNA\r\n");
}

TEST(EncodeAndDecodeCommands, NeverFailOnContent) {
  const std::string anything = "\x01\x7F\x80\xFF?!~`{}\t 2147483648";
  for (const char* command : {"encode", "decode"}) {
    SCOPED_TRACE(command);
    const Outcome run = Lumic({command, "-"}, anything);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
  }
}

}  // namespace
}  // namespace lumic::cli
