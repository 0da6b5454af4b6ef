#pragma once
// Hostile file contents for the window tests, and failures of the file
// system that hold whoever runs the tests, root included.

#include <sys/resource.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/textfile.h"

namespace lumic::testsupport {

struct HostileContent {
  std::string name;
  std::string bytes;
};

// `unit` written `times` times over.
inline std::string Repeated(std::string_view unit, std::size_t times) {
  std::string s;
  s.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

// The lines of a file's content, as copies.
inline std::vector<std::string> LinesOf(std::string_view content) {
  std::vector<std::string> lines;
  for (const std::string_view line : text::SplitTextLines(content)) lines.emplace_back(line);
  return lines;
}

// Binary files: runs of 0xFF without a line end, a NUL after a line, a NUL
// first, only NULs, and random bytes without a NUL (many short lines).
std::vector<HostileContent> BinaryContents();

// The bytes 1 to 255 without CR and LF, in order.
std::string EveryLineByte();

// Each of EveryLineByte() on a line of its own, then all of them on one
// line; every line followed by CR LF, so the file is exactly what writing
// its lines gives back.
std::string EveryByteFile();

// While it lives, a file written by this process cannot grow past `bytes`:
// the write that would fails with EFBIG, as on a full disk. SIGXFSZ is
// ignored first so that the write fails instead of ending the process; the
// old limit comes back at the end.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  bool ok_ = false;
};

// Whether the system refuses this process reading `path`, or creating a
// file in `folder`. Permission bits stop neither for root; these say which
// case a test is in.
bool SystemRefusesReading(const std::string& path);
bool SystemRefusesCreatingIn(const std::string& folder);

}  // namespace lumic::testsupport
