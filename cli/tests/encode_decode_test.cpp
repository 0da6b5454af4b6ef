// lumic encode and lumic decode: each reaches the editor's transcriber,
// ends every line with CR LF, accepts any content and fails only on input
// that cannot be read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sstream>
#include <string>

#include "cli/lumic_cli.h"

namespace lumic::cli {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

Outcome Lumic(QStringList args, const std::string& input = {}) {
  args.prepend("lumic");
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome run;
  run.status = RunLumic(args, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(EncodeCommand, WritesEachLatinLineAsTheEditorsGlyphText) {
  QTemporaryDir dir;
  const QString path = dir.filePath("latin.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Nama'rie\r\nCalma-wing\n\nkha");
  file.close();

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

TEST(EncodeAndDecodeCommands, AMissingFileIsExitStatusTwo) {
  QTemporaryDir dir;
  for (const char* command : {"encode", "decode"}) {
    SCOPED_TRACE(command);
    const Outcome run = Lumic({command, dir.filePath("missing.txt")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("missing.txt"), std::string::npos);
  }
}

}  // namespace
}  // namespace lumic::cli
