// SPDX-License-Identifier: MIT
// The session on hostile files, all real ones in a temporary folder:
// binary content, a line of megabytes, every byte value, and (where the
// system can be made to refuse) a disk that fills during a write. Open
// loads and translates the file line by line, Export and Save as write
// what the lines hold, and a write that fails leaves the file that was
// there byte for byte.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/hostile_contents.h"
#include "text/latin_content.h"
#include "text/textfile.h"
#include "translator/session/latin_file.h"
#include "translator/session/tests/session_fixture.h"
#include "translator/translum/translum.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>

#include "testsupport/hostile_files.h"
#endif

namespace lumic::translator {
namespace {

using testing::SessionFixture;
using testsupport::HostileContent;
using testsupport::LinesOf;
using testsupport::Repeated;
using Lines = std::vector<std::string>;

std::string ExportOf(const Lines& latinLines) {
  std::string out;
  for (const std::string& line : latinLines) out += TranscribeLine(line) + "\r\n";
  return out;
}

std::vector<HostileContent> Contents() {
  std::vector<HostileContent> contents = testsupport::BinaryContents();
  contents.push_back({"only CRs", std::string(100'000, '\r')});
  contents.push_back({"CR LF after the last line, then an empty one", "namarie\r\n\r\n"});
  contents.push_back({"every byte value", testsupport::EveryByteFile()});
  return contents;
}

class HostileContentTest : public SessionFixture,
                           public ::testing::WithParamInterface<HostileContent> {};

// Every line of the file (its NULs left out, with a message) gives one
// output line; Export writes their transcriptions, and Save as a file that
// reads back as the same lines.
TEST_P(HostileContentTest, IsOpenedTranslatedAndWrittenLineByLine) {
  const std::string& content = GetParam().bytes;
  const Lines lines = LinesOf(text::LatinFileToWin1252(text::MakeLatinReadable(content).bytes));
  dialogs_.openAnswers = {write("hostile.txt", content)};
  session_.open();
  ASSERT_TRUE(dialogs_.of("error").empty()) << dialogs_.of("error").at(0).text;
  EXPECT_EQ(session_.outputLines().size(), lines.size());

  dialogs_.saveAnswers = {path("export.txt"), path("saved.txt")};
  ASSERT_TRUE(session_.exportGlyphs());
  ASSERT_TRUE(session_.saveAs());
  EXPECT_TRUE(read("export.txt") == ExportOf(lines));
  EXPECT_TRUE(LinesOf(text::LatinFileToWin1252(read("saved.txt"))) == lines);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileContentTest, ::testing::ValuesIn(Contents()),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : info.param.name)
                             name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                             (c >= '0' && c <= '9')
                                         ? c
                                         : '_';
                           return name;
                         });

// One line of a megabyte, of a unit that transcribes the same wherever it
// stands: one output line, exported whole.
TEST_F(SessionFixture, AHugeLineGivesOneOutputLine) {
  const std::string unit = "namarie ";
  const std::string unitOut = TranscribeLine(unit);
  ASSERT_EQ(TranscribeLine(unit + unit + unit), unitOut + unitOut + unitOut);
  const std::size_t units = 1'000'000 / unit.size();
  dialogs_.openAnswers = {write("long.txt", Repeated(unit, units))};
  session_.open();
  EXPECT_TRUE(dialogs_.of("error").empty());
  EXPECT_EQ(session_.inputLines().size(), 1U);
  ASSERT_EQ(session_.outputLines().size(), 1U);
  dialogs_.saveAnswers = {path("export.txt")};
  ASSERT_TRUE(session_.exportGlyphs());
  EXPECT_TRUE(read("export.txt") == Repeated(unitOut, units) + "\r\n");
}

#ifndef _WIN32
// A disk that fills during the write (a file-size limit), at the first
// write or only at the end: the error names the file and the reason, and
// the file that was there keeps its bytes.
struct FullDiskCase {
  const char* name;
  int command;  // 0 Save as, 1 Export, 2 Export Unicode
  std::size_t textBytes;
  rlim_t limit;
};

class FullDiskTest : public SessionFixture, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDiskTest, LeavesTheFileThatWasThere) {
  const std::string target = write("out.txt", "old content\r\n");
  const std::string line = "elen sila lumenn omentielvo\n";
  type(Repeated(line, GetParam().textBytes / line.size() + 1));
  session_.translate();
  dialogs_.saveAnswers = {target};
  {
    testsupport::FileSizeLimit full(GetParam().limit);
    ASSERT_TRUE(full.ok());
    switch (GetParam().command) {
      case 0: EXPECT_FALSE(session_.saveAs()); break;
      case 1: EXPECT_FALSE(session_.exportGlyphs()); break;
      default: session_.exportUnicode(); break;
    }
  }
  const auto errors = dialogs_.of("error");
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].text.find(target), std::string::npos) << errors[0].text;
  EXPECT_NE(errors[0].text.find(std::strerror(EFBIG)), std::string::npos) << errors[0].text;
  EXPECT_EQ(read("out.txt"), "old content\r\n");
  EXPECT_TRUE(session_.inputModified());
  EXPECT_TRUE(session_.outputModified());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FullDiskTest,
    ::testing::Values(FullDiskCase{"save_at_the_first_write", 0, 200'000, 65'536},
                      FullDiskCase{"save_at_the_end", 0, 4'000, 1'024},
                      FullDiskCase{"export_at_the_first_write", 1, 200'000, 65'536},
                      FullDiskCase{"export_at_the_end", 1, 4'000, 1'024},
                      FullDiskCase{"unicode_at_the_end", 2, 4'000, 1'024}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace lumic::translator
