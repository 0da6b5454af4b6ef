// SPDX-License-Identifier: MIT
// The files layer on its own, on real files in a temporary folder: what is
// read, what a write leaves on disk, and the message of each failure.

#include "files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/hostile_files.h"
#include "testsupport/unprivileged_gtest.h"

namespace {

using lumic::files::ReadFileBytes;
using lumic::files::ReadTextLines;
using lumic::files::WriteFileSafely;
using lumic::testsupport::FileSizeLimit;
using lumic::testsupport::RunsUnprivilegedTest;
using lumic::text::NulByte;
using Lines = std::vector<std::string>;

std::string Message(const char* what, const std::string& path, int error) {
  return std::string("Cannot ") + what + " file " + path + ": " + std::strerror(error);
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    pattern += "/lumic-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    dir_ = pattern;
  }
  void TearDown() override {
    // A folder without write permission could not be emptied.
    for (const std::string& folder : folders_) ::chmod(folder.c_str(), 0700);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string write(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  std::string folder(const std::string& name) {
    EXPECT_EQ(::mkdir(path(name).c_str(), 0700), 0);
    folders_.push_back(path(name));
    return path(name);
  }
  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static mode_t ModeOf(const std::string& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
  }
  // Every name in the folder and its subfolders: a write leaves no
  // temporary file behind.
  std::set<std::string> namesUnder(const std::string& folder) const {
    std::set<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
      while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        names.insert(folder + "/" + name);
        if (entry->d_type == DT_DIR)
          for (const std::string& inner : namesUnder(folder + "/" + name)) names.insert(inner);
      }
      ::closedir(d);
    }
    return names;
  }

  std::string dir_;
  std::vector<std::string> folders_;
};

// Reading.

TEST_F(FilesTest, ReadsEveryByteOfTheFile) {
  std::string bytes;
  for (int i = 0; i < 3 * 256 * 1024 + 7; ++i) bytes += static_cast<char>(i * 7);
  EXPECT_EQ(ReadFileBytes(write("all.bin", bytes)).value(), bytes);
  EXPECT_EQ(ReadFileBytes(write("empty.txt", "")).value(), "");
}

struct LinesCase {
  const char* name;
  std::string content;
  NulByte nul;
  Lines lines;
};

class ReadTextLinesTest : public FilesTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ReadTextLinesTest, SplitsByTheTextFileRules) {
  const auto read = ReadTextLines(write("doc.txt", GetParam().content), GetParam().nul);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), GetParam().lines);
}

constexpr std::size_t kBlock = std::size_t{1} << 20;  // the reader's block

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTextLinesTest,
    ::testing::Values(
        LinesCase{"empty", "", NulByte::KeptInLine, {}},
        LinesCase{"crlf_lf_and_cr", "a\r\nb\nc\rd", NulByte::KeptInLine, {"a", "b", "c", "d"}},
        LinesCase{"last_line_end", "a\r\n", NulByte::KeptInLine, {"a"}},
        LinesCase{"nul_kept",
                  std::string("a\0b\r\nc", 6),
                  NulByte::KeptInLine,
                  {std::string("a\0b", 3), "c"}},
        LinesCase{"nul_ends_text", std::string("a\r\nb\0c\r\nd", 9), NulByte::EndsText, {"a", "b"}},
        // CR LF split by the block's end: one line end, not two.
        LinesCase{"crlf_across_blocks",
                  std::string(kBlock - 1, 'x') + "\r\ny",
                  NulByte::KeptInLine,
                  {std::string(kBlock - 1, 'x'), "y"}},
        LinesCase{"line_over_three_blocks",
                  "a\n" + std::string(3 * kBlock, 'x') + "\nb",
                  NulByte::KeptInLine,
                  {"a", std::string(3 * kBlock, 'x'), "b"}},
        LinesCase{"nul_in_second_block_ends_text",
                  "a\n" + std::string(kBlock, 'x') + std::string(1, '\0') + "\nb",
                  NulByte::EndsText,
                  {"a", std::string(kBlock, 'x')}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
  const char* name;
  int error;  // 0: the folder's own message
};

class UnreadableTest : public FilesTest, public ::testing::WithParamInterface<UnreadableCase> {
 protected:
  std::string unreadable() {
    const std::string kind = GetParam().name;
    if (kind == "a_folder") return dir_;
    if (kind == "missing_file") return path("missing.txt");
    if (kind == "missing_folder") return path("no-such-folder/doc.txt");
    if (kind == "path_under_a_regular_file") return write("file.txt", "a\r\n") + "/doc.txt";
    const std::string locked = write("locked.txt", "a\r\n");
    EXPECT_EQ(::chmod(locked.c_str(), 0), 0);
    return locked;
  }
};

TEST_P(UnreadableTest, SaysWhatFailedAndWhy) {
  std::string childFailure;
  if (GetParam().error == EACCES && !RunsUnprivilegedTest(childFailure)) {
    EXPECT_EQ(childFailure, "");
    return;
  }
  const std::string file = unreadable();
  const std::string expected = GetParam().error == 0
                                   ? "Cannot open file " + file + ": it is a folder"
                                   : Message("open", file, GetParam().error);
  const auto bytes = ReadFileBytes(file);
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.error(), expected);
  for (const NulByte nul : {NulByte::KeptInLine, NulByte::EndsText}) {
    const auto lines = ReadTextLines(file, nul);
    ASSERT_FALSE(lines.ok());
    EXPECT_EQ(lines.error(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableTest,
                         ::testing::Values(UnreadableCase{"a_folder", 0},
                                           UnreadableCase{"missing_file", ENOENT},
                                           UnreadableCase{"missing_folder", ENOENT},
                                           UnreadableCase{"path_under_a_regular_file", ENOTDIR},
                                           UnreadableCase{"no_read_permission", EACCES}),
                         [](const auto& info) { return std::string(info.param.name); });

// Writing.

TEST_F(FilesTest, ANewFileGetsTheBytesAndTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  const auto written = WriteFileSafely(path("new.txt"), std::string("a\0b\r\n", 5));
  ::umask(mask);
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(path("new.txt")), std::string("a\0b\r\n", 5));
  EXPECT_EQ(ModeOf(path("new.txt")), mode_t{0644});
  EXPECT_EQ(namesUnder(dir_), std::set<std::string>{path("new.txt")});
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
  const std::string file = write("doc.txt", "old content\r\n");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const auto written = WriteFileSafely(file, "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(file), "new\r\n");
  EXPECT_EQ(ModeOf(file), mode_t{0640});
  EXPECT_EQ(namesUnder(dir_), std::set<std::string>{file});
}

// A symbolic link stays a link: the file it leads to (through other links,
// relative or absolute, into another folder) gets the new content.
TEST_F(FilesTest, ASymbolicLinksTargetIsReplacedAndTheLinkStays) {
  folder("elsewhere");
  const std::string target = write("elsewhere/doc.txt", "old\r\n");
  ASSERT_EQ(::symlink("elsewhere/doc.txt", path("middle.txt").c_str()), 0);
  ASSERT_EQ(::symlink(path("middle.txt").c_str(), path("link.txt").c_str()), 0);
  const auto written = WriteFileSafely(path("link.txt"), "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(target), "new\r\n");
  struct stat info {};
  ASSERT_EQ(::lstat(path("link.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(::lstat(path("middle.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(namesUnder(dir_), (std::set<std::string>{path("elsewhere"), target, path("link.txt"),
                                                     path("middle.txt")}));
}

TEST_F(FilesTest, ADanglingLinkGetsItsTargetMade) {
  ASSERT_EQ(::symlink("made.txt", path("link.txt").c_str()), 0);
  const auto written = WriteFileSafely(path("link.txt"), "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(path("made.txt")), "new\r\n");
}

struct FailedWriteCase {
  const char* name;
  const char* what;  // the message's verb
  int error;         // 0: the folder's own message
  bool unprivileged;
};

// Writes that fail: the message names the file and the reason, the file
// that was there keeps its bytes and no temporary file is left behind.
class FailedWriteTest : public FilesTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteTest, LeavesTheFileThatWasThere) {
  std::string childFailure;
  if (GetParam().unprivileged && !RunsUnprivilegedTest(childFailure)) {
    EXPECT_EQ(childFailure, "");
    return;
  }
  const std::string kind = GetParam().name;
  const std::string old = "old content\r\n";
  const std::string document(200'000, 'n');
  std::string target;
  std::string kept = write("kept.txt", old);
  std::optional<FileSizeLimit> full;
  if (kind == "missing_folder") {
    target = path("no-such-folder/doc.txt");
  } else if (kind == "a_folder") {
    target = folder("folder");
  } else if (kind == "path_under_a_regular_file") {
    target = kept + "/doc.txt";
  } else if (kind == "read_only_file") {
    target = kept;
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
  } else if (kind == "read_only_folder_and_file") {
    const std::string shut = folder("shut");
    target = kept = write("shut/doc.txt", old);
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(shut.c_str(), 0500), 0);
  } else if (kind == "disk_full") {
    target = kept;
    full.emplace(65'536);
    ASSERT_TRUE(full->ok());
  }
  const auto before = namesUnder(dir_);
  const auto written = WriteFileSafely(target, document);
  full.reset();

  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), GetParam().error == 0
                                 ? "Cannot create file " + target + ": it is a folder"
                                 : Message(GetParam().what, target, GetParam().error));
  EXPECT_EQ(ReadAll(kept), old);
  EXPECT_EQ(namesUnder(dir_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWriteTest,
    ::testing::Values(FailedWriteCase{"missing_folder", "create", ENOENT, false},
                      FailedWriteCase{"a_folder", "create", 0, false},
                      FailedWriteCase{"path_under_a_regular_file", "create", ENOTDIR, false},
                      FailedWriteCase{"disk_full", "write", EFBIG, false},
                      FailedWriteCase{"read_only_file", "create", EACCES, true},
                      FailedWriteCase{"read_only_folder_and_file", "create", EACCES, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the user may write in a folder they may not (a shared folder): no
// temporary file can be made beside it, so it is written in place, every
// write checked as on the usual path.
TEST_F(FilesTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
  std::string childFailure;
  if (!RunsUnprivilegedTest(childFailure)) {
    EXPECT_EQ(childFailure, "");
    return;
  }
  const std::string shared = folder("shared");
  const std::string file = write("shared/doc.txt", "old content\r\n");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 0500), 0);
  ASSERT_TRUE(lumic::testsupport::SystemRefusesCreatingIn(shared));

  const auto written = WriteFileSafely(file, "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(file), "new\r\n");
  EXPECT_EQ(ModeOf(file), mode_t{0640});

  std::optional<FileSizeLimit> full;
  full.emplace(1'024);
  ASSERT_TRUE(full->ok());
  const auto tooLarge = WriteFileSafely(file, std::string(4'000, 'n'));
  full.reset();
  ASSERT_FALSE(tooLarge.ok());
  EXPECT_EQ(tooLarge.error(), Message("write", file, EFBIG));
  EXPECT_EQ(namesUnder(dir_), (std::set<std::string>{shared, file}));
}

}  // namespace
