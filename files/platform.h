// SPDX-License-Identifier: MIT
#pragma once
// What each system's side of the files library gives the shared part
// (files.cpp): a file open for reading. files_posix.cpp and files_win32.cpp
// define it, each with its own system's calls and reasons; the safe writer
// is wholly theirs.

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/files.h"

namespace lumic::files::platform {

// A file open for reading, closed when it goes.
class InputFile {
 public:
  // Opens `path` for reading, or gives the message "Cannot open file
  // <path>: <reason>"; a folder is no file.
  static FileResult<InputFile> Open(const std::string& path);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&&) = delete;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Reads up to `size` bytes into `data`: how many (0 at the file's end),
  // or -1 when the read failed, whose reason FailureReason() then gives.
  std::ptrdiff_t Read(char* data, std::size_t size);
  // The size the file says it has; 0 when it has none (a pipe).
  std::size_t SizeHint() const;
  // The system's reason for the last read that failed.
  std::string FailureReason() const;

 private:
  explicit InputFile(std::intptr_t handle) : handle_(handle) {}

  std::intptr_t handle_;     // the descriptor, or the Win32 handle
  unsigned long error_ = 0;  // errno, or the Win32 error code
};

}  // namespace lumic::files::platform
