// SPDX-License-Identifier: MIT
// EditorSession on hostile files with no window: binary files and every
// byte value read and saved back, a line of megabytes, paths that cannot be
// read, and saves that fail on a full disk; nothing the user had is lost.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/session/tests/session_fixture.h"
#include "editor/translum/translum.h"
#include "testsupport/case_name.h"
#include "testsupport/hostile_contents.h"
#ifndef _WIN32
#include "testsupport/hostile_files.h"
#endif

namespace lumic::editor::session::testing {
namespace {

using testsupport::LinesOf;

enum class How { Open, StartUp };

std::string HowName(How how) { return how == How::Open ? "Open" : "start-up"; }

class HostileTest : public SessionTest {
 public:
  void openBy(How how, const std::string& path) {
    if (how == How::StartUp) {
      session_.start(path);
      return;
    }
    session_.start("");
    dialogs_.openAnswers = {path};
    session_.openDocument();
  }
};

// --- Contents --------------------------------------------------------------------

struct ContentCase {
  std::string name;
  How how;
  std::string content;
  std::string saved;  // what Save writes back
};

class HostileContentTest : public HostileTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(HostileContentTest, ReadsTheLinesAndSavesThemBack) {
  const ContentCase& c = GetParam();
  const std::string path = file("hostile.txt", c.content);
  openBy(c.how, path);
  Lines lines = LinesOf(c.content, text::NulByte::KeptInLine);
  if (lines.empty()) lines.emplace_back();
  EXPECT_TRUE(dialogs_.of("error").empty());
  EXPECT_EQ(session_.lines().size(), lines.size());
  EXPECT_TRUE(session_.lines() == lines);
  EXPECT_EQ(session_.fileName(), path);
  EXPECT_FALSE(session_.isModified());
  // Looking at every line stores nothing.
  for (int row = 0; row < static_cast<int>(lines.size()) && row < 50; ++row) {
    session_.goToLine(row);
    session_.storeLineText(session_.lineText());
  }
  EXPECT_FALSE(session_.isModified());
  session_.characterTyped();
  ASSERT_TRUE(session_.saveDocument());
  EXPECT_TRUE(dialogs_.of("error").empty());
  EXPECT_TRUE(ReadAll(path) == c.saved);
}

std::vector<ContentCase> ContentCases() {
  std::vector<ContentCase> cases;
  for (const How how : {How::Open, How::StartUp}) {
    for (const testsupport::HostileContent& content : testsupport::BinaryContents())
      cases.push_back({HowName(how) + " " + content.name, how, content.bytes,
                       CrLf(LinesOf(content.bytes, text::NulByte::KeptInLine))});
    cases.push_back({HowName(how) + " only CRs", how, std::string(1000, '\r'),
                     CrLf(Lines(1000, std::string()))});
    const std::string everyByte = testsupport::EveryByteFile();
    cases.push_back({HowName(how) + " every byte value", how, everyByte, everyByte});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileContentTest, ::testing::ValuesIn(ContentCases()),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST_F(HostileTest, ALineOfMegabytesOpensWholeAndShownShort) {
  const std::string line = testsupport::Repeated("q`C ", 1 << 20);
  const std::string path = file("long.txt", line + "\r\n");
  openBy(How::Open, path);
  ASSERT_EQ(session_.lines().size(), 1u);
  EXPECT_TRUE(session_.lines()[0] == line);
  EXPECT_TRUE(session_.lineShownShortened());
  EXPECT_EQ(session_.lineText().size(), EditorSession::kLineEditorRoom);
  session_.storeLineText(session_.lineText());
  session_.characterTyped();
  ASSERT_TRUE(session_.saveDocument());
  EXPECT_TRUE(ReadAll(path) == line + "\r\n");
}

// A line shown cut short leaves the line editor read-only until another
// document comes.
TEST_F(HostileTest, NewAndOpenMakeTheLineEditorEditableAgain) {
  const std::string path = file("long.txt", testsupport::Repeated("q`C ", 20000) + "\r\n");
  const std::string shortFile = file("short.txt", "q`C\r\n");
  for (const bool open : {false, true}) {
    session_.start(path);
    ASSERT_TRUE(session_.lineShownShortened());
    if (open) {
      dialogs_.openAnswers = {shortFile};
      session_.openDocument();
    } else {
      session_.newDocument();
    }
    EXPECT_FALSE(session_.lineShownShortened()) << (open ? "Open" : "New");
    EXPECT_EQ(session_.shortenedReason(), "");
    type("a");
    EXPECT_EQ(session_.lines()[0], LatinToGlyphLine(GlyphLineToLatin(open ? "q`C" : "") + "a"));
  }
}

TEST_F(HostileTest, ANulByteSurvivesLookingEditingOtherLinesAndSaving) {
  const Lines lines = {std::string("1\0q", 3), "q`C"};
  startOn(lines);
  session_.storeLineText(session_.lineText());
  session_.goToLine(1);
  type("a");
  ASSERT_TRUE(session_.saveDocument());
  EXPECT_EQ(ReadAll(pathOf("doc.txt")),
            CrLf({lines[0], LatinToGlyphLine(GlyphLineToLatin(lines[1]) + "a")}));
}

// Unreadable paths and full disks are made with POSIX permissions, errno
// and file-size limits; the files layer's own suite holds its Windows
// failures.
#ifndef _WIN32

// --- Paths that cannot be read ---------------------------------------------------------

struct UnreadableCase {
  const char* name;
  How how;
  int reason;  // the errno named in the message; 0: no message at start-up
};

class UnreadableTest : public HostileTest, public ::testing::WithParamInterface<UnreadableCase> {
 public:
  std::string unreadable(const std::string& kind) {
    if (kind == "a folder") return folder_.string();
    if (kind == "missing file") return pathOf("missing.txt");
    if (kind == "missing folder") return pathOf("no-such-folder/doc.txt");
    if (kind == "path under a regular file") return file("file.txt", "1`B\r\n") + "/doc.txt";
    const std::string locked = file("locked.txt", "1`B\r\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    return locked;
  }
};

// Open keeps the document and its name after the message; at start-up the
// document is untitled and empty (a folder or a missing path is no
// document to open, and says nothing).
TEST_P(UnreadableTest, KeepsTheDocumentOrStartsUntitled) {
  const UnreadableCase& c = GetParam();
  const Lines lines = {"1`B", "q`C"};
  if (c.how == How::Open) startOn(lines);
  const std::string path = unreadable(c.name);
  if (c.how == How::Open) {
    dialogs_.openAnswers = {path};
    session_.openDocument();
  } else {
    session_.start(path);
  }
  if (!testsupport::SystemRefusesReading(path) && !std::filesystem::is_directory(path)) {
    // Root reads it.
    EXPECT_TRUE(dialogs_.of("error").empty());
    EXPECT_EQ(session_.fileName(), path);
    return;
  }
  const auto errors = dialogs_.of("error");
  if (c.reason == 0) {
    EXPECT_TRUE(errors.empty());
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, "Lumic Text Editor");
    EXPECT_NE(errors[0].text.find(path), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find(std::strerror(c.reason)), std::string::npos) << errors[0].text;
  }
  EXPECT_EQ(session_.lines(), c.how == How::Open ? lines : Lines{""});
  EXPECT_EQ(session_.fileName(), c.how == How::Open ? pathOf("doc.txt") : "");
  EXPECT_FALSE(session_.isModified());
  EXPECT_EQ(session_.currentLine(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTest,
    ::testing::Values(UnreadableCase{"missing file", How::Open, ENOENT},
                      UnreadableCase{"missing folder", How::Open, ENOENT},
                      UnreadableCase{"path under a regular file", How::Open, ENOTDIR},
                      UnreadableCase{"no read permission", How::Open, EACCES},
                      UnreadableCase{"a folder", How::StartUp, 0},
                      UnreadableCase{"missing folder", How::StartUp, 0},
                      UnreadableCase{"path under a regular file", How::StartUp, 0},
                      UnreadableCase{"no read permission", How::StartUp, EACCES}),
    [](const auto& info) {
      return testsupport::CaseName(HowName(info.param.how) + " " + info.param.name);
    });

// --- Saves that fail -----------------------------------------------------------------

struct FullDiskCase {
  const char* name;
  std::size_t documentBytes;
};

class FullDiskTest : public HostileTest, public ::testing::WithParamInterface<FullDiskCase> {};

// The disk fills (a file-size limit) at the first write, or only at the
// final flush of a document small enough to wait in the write buffer: the
// error names the file, the document stays modified and the file that was
// there keeps its bytes, no temporary file left behind.
TEST_P(FullDiskTest, LeavesTheFileThatWasThere) {
  const std::string old = CrLf(Encoded({"tinco", "parma"}));
  const std::string path = file("doc.txt", old);
  session_.start(path);
  session_.storeLineText(std::string(GetParam().documentBytes, 'a'));
  ASSERT_TRUE(session_.isModified());
  {
    const testsupport::FileSizeLimit full(16);
    ASSERT_TRUE(full.ok());
    EXPECT_FALSE(session_.saveDocument());
  }
  ASSERT_EQ(dialogs_.of("error").size(), 1u);
  EXPECT_NE(dialogs_.of("error")[0].text.find(path), std::string::npos);
  EXPECT_TRUE(session_.isModified());
  EXPECT_EQ(ReadAll(path), old);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDiskTest,
                         ::testing::Values(FullDiskCase{"at the first write", 1 << 20},
                                           FullDiskCase{"at the final flush", 100}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

#endif  // _WIN32

}  // namespace
}  // namespace lumic::editor::session::testing
