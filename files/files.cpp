// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <random>

#include "text/text_line_stream.h"

namespace lumic::files {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Closes the descriptor when it goes out of scope, unless released first.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes it now; false with errno set when the system reports that
  // earlier writes failed after all (NFS reports some only here).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Opens `path` for reading, or gives the message: a folder is no file.
FileResult<> OpenForReading(const std::string& path, int& fd) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    return FileResult<>::Failed(FileFailure("open", path, "it is a folder"));
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileResult<>::Failed(FileFailure("open", path, Reason(errno)));
  return {};
}

std::string NoMemoryToRead(const std::string& path) {
  return FileFailure("read", path, "there is not enough memory for it");
}

// Reads up to `size` bytes; -1 with errno on an error. An interrupted read
// is no error.
ssize_t ReadSome(int fd, char* data, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, data, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// The size the file says it has; 0 when it has none (a pipe).
std::size_t SizeHint(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return 0;
  return static_cast<std::size_t>(info.st_size);
}

// Reads all of the file's lines into `lines`; false with errno on a read
// error.
bool ReadLines(int fd, text::NulByte nul, std::vector<std::string>& lines) {
  // Read in blocks and split as we go: no copy of the whole file is ever
  // held, only the lines. The line stream carries a line that runs over a
  // block's end into the next block.
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  const std::unique_ptr<char[]> block(new char[kBlock]);
  text::TextLineStream stream(nul);
  const auto addLine = [&](std::string_view line) { lines.emplace_back(line); };
  bool first = true;
  // With NUL ending the text, nothing after the first NUL is a line: the
  // rest of the file need not be read.
  while (!stream.Ended()) {
    const ssize_t got = ReadSome(fd, block.get(), kBlock);
    if (got < 0) return false;
    if (got == 0) break;
    stream.Feed(std::string_view(block.get(), static_cast<std::size_t>(got)), addLine);
    if (first) {
      // Room for the whole file at the first block's density of lines, so
      // the list is not copied as it grows; never more than the file's own
      // size in list entries' bytes, whatever the first block held.
      first = false;
      const double size = static_cast<double>(SizeHint(fd));
      const double estimate =
          static_cast<double>(lines.size()) / static_cast<double>(got) * size * 1.05;
      const double cap = size / static_cast<double>(sizeof(std::string));
      lines.reserve(static_cast<std::size_t>(std::min(estimate, cap)) + 16);
    }
  }
  stream.Finish(addLine);
  return true;
}

// Writes every byte; false with errno when a write fails. A short write is
// no error of its own: the next one either goes on or fails with the reason.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the bytes written reach the disk; false with errno when they could
// not. A file that cannot be synced (a device) has nothing more to do.
bool SyncToDisk(int fd) {
  if (::fsync(fd) == 0) return true;
  return errno == EINVAL || errno == EROFS;
}

// The file a path names: symbolic links followed to their end, so that the
// link stays and its target is replaced (a target need not exist yet). A
// chain of links that never ends leaves the path as it is.
std::string FinalPath(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 128; ++depth) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 256) + 1, '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return current;
    target.resize(static_cast<std::size_t>(length));
    if (target.empty()) return current;
    if (target.front() != '/') {
      const auto slash = current.rfind('/');
      if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
    }
    current = std::move(target);
  }
  return path;
}

// A new file beside `path` that this call alone made: a fresh name, created
// exclusively, never a symbolic link's target. -1 with errno when the
// folder allows none.
int CreateTemporaryBeside(const std::string& path, mode_t mode, std::string& name) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + ".";
    for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes the file in place: for a file the user may write in a folder
// where they may create nothing. Every write is checked all the same.
FileResult<> WriteInPlace(const std::string& path, const std::string& final,
                          std::string_view bytes) {
  Descriptor file(::open(final.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) return FileResult<>::Failed(FileFailure("create", path, Reason(errno)));
  if (!WriteAll(file.get(), bytes) || !SyncToDisk(file.get()) || !file.close())
    return FileResult<>::Failed(FileFailure("write", path, Reason(errno)));
  return {};
}

}  // namespace

std::string FileFailure(std::string_view what, std::string_view path, std::string_view reason) {
  std::string message = "Cannot ";
  message.append(what).append(" file ").append(path).append(": ").append(reason);
  return message;
}

FileResult<std::string> ReadFileBytes(const std::string& path) {
  using Result = FileResult<std::string>;
  int fd = -1;
  if (const FileResult<> opened = OpenForReading(path, fd); !opened.ok())
    return Result::Failed(opened.error());
  const Descriptor file(fd);
  try {
    std::string content;
    content.reserve(SizeHint(fd));
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    for (;;) {
      const std::size_t had = content.size();
      content.resize(had + std::max(kBlock, content.capacity() - had));
      const ssize_t got = ReadSome(fd, content.data() + had, content.size() - had);
      if (got < 0) return Result::Failed(FileFailure("read", path, Reason(errno)));
      content.resize(had + static_cast<std::size_t>(got));
      if (got == 0) return content;
    }
  } catch (const std::bad_alloc&) {
    return Result::Failed(NoMemoryToRead(path));
  }
}

FileResult<std::vector<std::string>> ReadTextLines(const std::string& path, text::NulByte nul) {
  using Result = FileResult<std::vector<std::string>>;
  int fd = -1;
  if (const FileResult<> opened = OpenForReading(path, fd); !opened.ok())
    return Result::Failed(opened.error());
  const Descriptor file(fd);
  try {
    std::vector<std::string> lines;
    if (!ReadLines(fd, nul, lines)) return Result::Failed(FileFailure("read", path, Reason(errno)));
    return lines;
  } catch (const std::bad_alloc&) {
    return Result::Failed(NoMemoryToRead(path));
  }
}

FileResult<> WriteFileSafely(const std::string& path, std::string_view bytes) {
  const std::string final = FinalPath(path);
  struct stat old {};
  const bool exists = ::stat(final.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode))
    return FileResult<>::Failed(FileFailure("create", path, "it is a folder"));
  // A file the user may not write is not replaced either, though the
  // folder would allow it: its read-only mark is the user's own guard.
  if (exists && ::access(final.c_str(), W_OK) != 0)
    return FileResult<>::Failed(FileFailure("create", path, Reason(errno)));

  // Until it has the old file's permissions, the new content is the user's
  // alone; a new file gets what any new file gets (the umask applies).
  std::string temporary;
  Descriptor file(CreateTemporaryBeside(final, exists ? 0600 : 0666, temporary));
  if (!file.valid()) {
    // A folder the user may not write in, holding a file they may.
    if (errno == EACCES) return WriteInPlace(path, final, bytes);
    return FileResult<>::Failed(FileFailure("create", path, Reason(errno)));
  }
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return FileResult<>::Failed(FileFailure("write", path, Reason(error)));
  };
  if (exists && ::fchmod(file.get(), old.st_mode & 0777) != 0) {
    const int error = errno;
    file.close();
    return fail(error);
  }
  if (!WriteAll(file.get(), bytes) || !SyncToDisk(file.get())) {
    const int error = errno;
    file.close();
    return fail(error);
  }
  if (!file.close()) return fail(errno);
  if (::rename(temporary.c_str(), final.c_str()) != 0) return fail(errno);
  return {};
}

}  // namespace lumic::files
