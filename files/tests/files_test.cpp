// SPDX-License-Identifier: MIT
// The files layer on its own, on real files in a temporary folder: what is
// read, what a write leaves on disk, and the message of each failure. The
// same cases run on POSIX systems and on Windows (under Wine in the cross
// build), each failure with its own system's error; a case that has no form
// on one system is not made there.

#include "files/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include "testsupport/hostile_files.h"
#include "testsupport/unprivileged_gtest.h"
#endif

namespace {

using lumic::files::ReadFileBytes;
using lumic::files::ReadTextLines;
using lumic::files::WriteFileSafely;
using lumic::text::NulByte;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// A failure as this system names it: errno on POSIX, the error code on
// Windows, chosen by ON_EACH_SYSTEM(posix, win32) in the tables; 0 for the
// library's own message for a folder; kNoForm where the case cannot be made
// on this system.
constexpr long kNoForm = -1;
#ifdef _WIN32
#define ON_EACH_SYSTEM(posix, win32) (win32)
#else
#define ON_EACH_SYSTEM(posix, win32) (posix)
#endif

// The system's own text for the error: the reason a message ends with.
std::string ReasonFor(long error) {
#ifdef _WIN32
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason;
  if (length > 0) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                           nullptr, nullptr);
    reason.resize(static_cast<std::size_t>(size));
    ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), size, nullptr,
                          nullptr);
  }
  ::LocalFree(text);
  while (!reason.empty() &&
         (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return reason;
#else
  return std::strerror(static_cast<int>(error));
#endif
}

std::string Message(const char* what, const std::string& path, long error) {
  return std::string("Cannot ") + what + " file " + path + ": " + ReasonFor(error);
}

// A path as UTF-8, as the library takes it.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The cases of a table that can be made on this system.
template <typename Case>
std::vector<Case> MadeHere(std::initializer_list<Case> cases) {
  std::vector<Case> here;
  for (const Case& c : cases)
    if (c.error != kNoForm) here.push_back(c);
  return here;
}

// Where the system makes such things for the test: a symbolic link (false
// when the system allows none here, as Wine does), whether a path is one,
// and a read-only file (as the user's own guard).
bool IsSymbolicLink(const std::string& path);

bool MakeSymbolicLink(const std::string& target, const std::string& link) {
#ifdef _WIN32
  // Wine says it made the link and makes none.
  std::wstring wideTarget = fs::u8path(target).wstring();
  for (wchar_t& c : wideTarget)
    if (c == L'/') c = L'\\';
  return ::CreateSymbolicLinkW(fs::u8path(link).wstring().c_str(), wideTarget.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0 &&
         IsSymbolicLink(link);
#else
  return ::symlink(target.c_str(), link.c_str()) == 0;
#endif
}

bool IsSymbolicLink(const std::string& path) {
#ifdef _WIN32
  const DWORD attributes = ::GetFileAttributesW(fs::u8path(path).wstring().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
#endif
}

bool MakeReadOnly(const std::string& path) {
#ifdef _WIN32
  return ::SetFileAttributesW(fs::u8path(path).wstring().c_str(), FILE_ATTRIBUTE_READONLY) != 0;
#else
  return ::chmod(path.c_str(), 0444) == 0;
#endif
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100 && dir_.empty(); ++attempt) {
      const fs::path candidate =
          fs::temp_directory_path() / ("lumic-files-" + std::to_string(random()));
      if (fs::create_directory(candidate, error)) dir_ = Utf8(candidate);
    }
    ASSERT_FALSE(dir_.empty()) << error.message();
  }
  void TearDown() override {
    // A folder without write permission could not be emptied, nor a
    // read-only file removed on Windows.
    std::error_code error;
    for (const std::string& name : namesUnder(dir_))
      fs::permissions(fs::u8path(name), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(fs::u8path(dir_), error);
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string write(const std::string& name, const std::string& bytes) {
    std::ofstream(fs::u8path(path(name)), std::ios::binary) << bytes;
    return path(name);
  }
  std::string folder(const std::string& name) {
    EXPECT_TRUE(fs::create_directory(fs::u8path(path(name))));
    return path(name);
  }
  static std::string ReadAll(const std::string& file) {
    std::ifstream in(fs::u8path(file), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
#ifndef _WIN32
  static mode_t ModeOf(const std::string& file) { struct stat info { };
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
  }
#endif
  // Every name in the folder and its subfolders: a write leaves no
  // temporary file behind.
  static std::set<std::string> namesUnder(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::u8path(folder), error)) {
      const std::string name = folder + "/" + Utf8(entry.path().filename());
      names.insert(name);
      if (!entry.is_symlink(error) && entry.is_directory(error)) names.merge(namesUnder(name));
    }
    return names;
  }

  std::string dir_;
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

// A path whose name holds letters beyond ASCII: the file the system shows
// under that name is the one written and read.
TEST_F(FilesTest, AUtf8PathNamesTheFile) {
  const std::string name = path("\xc3\xa9l\xc3\xa9 \xe2\x80\x94 \xe1\x9a\xa0.txt");
  const auto written = WriteFileSafely(name, "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadFileBytes(name).value(), "new\r\n");
  EXPECT_EQ(ReadTextLines(name).value(), Lines{"new"});
  EXPECT_EQ(namesUnder(dir_), std::set<std::string>{name});
#ifdef _WIN32
  const std::wstring wide = fs::u8path(dir_).wstring() + L"\\\x00e9l\x00e9 \x2014 \x16a0.txt";
  EXPECT_NE(::GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
#endif
}

struct UnreadableCase {
  const char* name;
  long error;  // ON_EACH_SYSTEM(...), or 0: the folder's own message
};

class UnreadableTest : public FilesTest, public ::testing::WithParamInterface<UnreadableCase> {
 protected:
  std::string unreadable() {
    const std::string kind = GetParam().name;
    if (kind == "a_folder") return dir_;
    if (kind == "missing_file") return path("missing.txt");
    if (kind == "missing_folder") return path("no-such-folder/doc.txt");
    if (kind == "path_under_a_regular_file") return write("file.txt", "a\r\n") + "/doc.txt";
    if (kind == "name_not_utf8") return path("\xff\xfe.txt");
    const std::string locked = write("locked.txt", "a\r\n");
#ifdef _WIN32
    // Another program holds the file open and shares it with no one.
    holder_.emplace(::CreateFileW(fs::u8path(locked).wstring().c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    EXPECT_NE(*holder_, INVALID_HANDLE_VALUE);
#else
    EXPECT_EQ(::chmod(locked.c_str(), 0), 0);
#endif
    return locked;
  }
#ifdef _WIN32
  void TearDown() override {
    if (holder_) ::CloseHandle(*holder_);
    FilesTest::TearDown();
  }
  std::optional<HANDLE> holder_;
#endif
};

TEST_P(UnreadableTest, SaysWhatFailedAndWhy) {
#ifndef _WIN32
  std::string childFailure;
  if (GetParam().error == EACCES && !lumic::testsupport::RunsUnprivilegedTest(childFailure)) {
    EXPECT_EQ(childFailure, "");
    return;
  }
#endif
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

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTest,
    ::testing::ValuesIn(MadeHere<UnreadableCase>({
        {"a_folder", 0},
        {"missing_file", ON_EACH_SYSTEM(ENOENT, ERROR_FILE_NOT_FOUND)},
        {"missing_folder", ON_EACH_SYSTEM(ENOENT, ERROR_PATH_NOT_FOUND)},
        {"path_under_a_regular_file", ON_EACH_SYSTEM(ENOTDIR, ERROR_PATH_NOT_FOUND)},
        // Windows names files in UTF-16: a name that is no UTF-8 names none.
        {"name_not_utf8", ON_EACH_SYSTEM(ENOENT, ERROR_NO_UNICODE_TRANSLATION)},
        {"no_read_permission", ON_EACH_SYSTEM(EACCES, kNoForm)},
        {"held_open_unshared", ON_EACH_SYSTEM(kNoForm, ERROR_SHARING_VIOLATION)},
    })),
    [](const auto& info) { return std::string(info.param.name); });

// Writing.

TEST_F(FilesTest, ANewFileGetsTheBytesAndTheUsualPermissions) {
#ifndef _WIN32
  const mode_t mask = ::umask(022);
#endif
  const auto written = WriteFileSafely(path("new.txt"), std::string("a\0b\r\n", 5));
#ifndef _WIN32
  ::umask(mask);
#endif
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(path("new.txt")), std::string("a\0b\r\n", 5));
#ifndef _WIN32
  EXPECT_EQ(ModeOf(path("new.txt")), mode_t{0644});
#endif
  EXPECT_EQ(namesUnder(dir_), std::set<std::string>{path("new.txt")});
}

// On Windows what the old file keeps is its attributes (here: hidden).
TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
  const std::string file = write("doc.txt", "old content\r\n");
#ifdef _WIN32
  const std::wstring wide = fs::u8path(file).wstring();
  ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
  if ((::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN) == 0)
    GTEST_SKIP() << "the file system keeps no hidden mark";
#else
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
#endif
  const auto written = WriteFileSafely(file, "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(file), "new\r\n");
#ifdef _WIN32
  EXPECT_NE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
#else
  EXPECT_EQ(ModeOf(file), mode_t{0640});
#endif
  EXPECT_EQ(namesUnder(dir_), std::set<std::string>{file});
}

// A symbolic link stays a link: the file it leads to (through other links,
// relative or absolute, into another folder) gets the new content.
TEST_F(FilesTest, ASymbolicLinksTargetIsReplacedAndTheLinkStays) {
  folder("elsewhere");
  const std::string target = write("elsewhere/doc.txt", "old\r\n");
  if (!MakeSymbolicLink("elsewhere/doc.txt", path("middle.txt")))
    GTEST_SKIP() << "the system makes no symbolic link here";
  ASSERT_TRUE(MakeSymbolicLink(path("middle.txt"), path("link.txt")));
  const auto written = WriteFileSafely(path("link.txt"), "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(target), "new\r\n");
  EXPECT_TRUE(IsSymbolicLink(path("link.txt")));
  EXPECT_TRUE(IsSymbolicLink(path("middle.txt")));
  EXPECT_EQ(namesUnder(dir_), (std::set<std::string>{path("elsewhere"), target, path("link.txt"),
                                                     path("middle.txt")}));
}

TEST_F(FilesTest, ADanglingLinkGetsItsTargetMade) {
  if (!MakeSymbolicLink("made.txt", path("link.txt")))
    GTEST_SKIP() << "the system makes no symbolic link here";
  const auto written = WriteFileSafely(path("link.txt"), "new\r\n");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(ReadAll(path("made.txt")), "new\r\n");
  EXPECT_TRUE(IsSymbolicLink(path("link.txt")));
}

struct FailedWriteCase {
  const char* name;
  const char* what;   // the message's verb
  long error;         // ON_EACH_SYSTEM(...), or 0: the folder's own message
  bool unprivileged;  // POSIX: the case holds only for a user who is not root
};

// Writes that fail: the message names the file and the reason, the file
// that was there keeps its bytes and no temporary file is left behind.
class FailedWriteTest : public FilesTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteTest, LeavesTheFileThatWasThere) {
#ifndef _WIN32
  std::string childFailure;
  if (GetParam().unprivileged && !lumic::testsupport::RunsUnprivilegedTest(childFailure)) {
    EXPECT_EQ(childFailure, "");
    return;
  }
  std::optional<lumic::testsupport::FileSizeLimit> full;
#else
  struct Holder {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Holder() {
      if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
  } holder;
#endif
  const std::string kind = GetParam().name;
  const std::string old = "old content\r\n";
  const std::string document(200'000, 'n');
  std::string target;
  std::string kept = write("kept.txt", old);
  if (kind == "missing_folder") {
    target = path("no-such-folder/doc.txt");
  } else if (kind == "a_folder") {
    target = folder("folder");
  } else if (kind == "path_under_a_regular_file") {
    target = kept + "/doc.txt";
  } else if (kind == "name_not_utf8") {
    target = path("\xff\xfe.txt");
  } else if (kind == "read_only_file") {
    target = kept;
    ASSERT_TRUE(MakeReadOnly(kept));
#ifdef _WIN32
  } else if (kind == "held_open_unshared") {
    target = kept;
    holder.handle = ::CreateFileW(fs::u8path(kept).wstring().c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder.handle, INVALID_HANDLE_VALUE);
#else
  } else if (kind == "read_only_folder_and_file") {
    const std::string shut = folder("shut");
    target = kept = write("shut/doc.txt", old);
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(shut.c_str(), 0500), 0);
  } else if (kind == "disk_full") {
    target = kept;
    full.emplace(65'536);
    ASSERT_TRUE(full->ok());
#endif
  }
  const auto before = namesUnder(dir_);
  const auto written = WriteFileSafely(target, document);
#ifdef _WIN32
  if (holder.handle != INVALID_HANDLE_VALUE)
    ::CloseHandle(std::exchange(holder.handle, INVALID_HANDLE_VALUE));
#else
  full.reset();
#endif

  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), GetParam().error == 0
                                 ? "Cannot create file " + target + ": it is a folder"
                                 : Message(GetParam().what, target, GetParam().error));
  EXPECT_EQ(ReadAll(kept), old);
  EXPECT_EQ(namesUnder(dir_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWriteTest,
    ::testing::ValuesIn(MadeHere<FailedWriteCase>({
        {"missing_folder", "create", ON_EACH_SYSTEM(ENOENT, ERROR_PATH_NOT_FOUND), false},
        {"a_folder", "create", 0, false},
        {"path_under_a_regular_file", "create", ON_EACH_SYSTEM(ENOTDIR, ERROR_PATH_NOT_FOUND),
         false},
        {"name_not_utf8", "create", ON_EACH_SYSTEM(kNoForm, ERROR_NO_UNICODE_TRANSLATION), false},
        {"disk_full", "write", ON_EACH_SYSTEM(EFBIG, kNoForm), false},
        {"read_only_file", "create", ON_EACH_SYSTEM(EACCES, ERROR_ACCESS_DENIED), true},
        {"read_only_folder_and_file", "create", ON_EACH_SYSTEM(EACCES, kNoForm), true},
        {"held_open_unshared", "create", ON_EACH_SYSTEM(kNoForm, ERROR_SHARING_VIOLATION), false},
    })),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// A file the user may write in a folder they may not (a shared folder): no
// temporary file can be made beside it, so it is written in place, every
// write checked as on the usual path. (On Windows a folder's rights are
// access lists, which Wine does not hold to.)
TEST_F(FilesTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
  std::string childFailure;
  if (!lumic::testsupport::RunsUnprivilegedTest(childFailure)) {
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

  std::optional<lumic::testsupport::FileSizeLimit> full;
  full.emplace(1'024);
  ASSERT_TRUE(full->ok());
  const auto tooLarge = WriteFileSafely(file, std::string(4'000, 'n'));
  full.reset();
  ASSERT_FALSE(tooLarge.ok());
  EXPECT_EQ(tooLarge.error(), Message("write", file, EFBIG));
  EXPECT_EQ(namesUnder(dir_), (std::set<std::string>{shared, file}));
}
#endif

}  // namespace
