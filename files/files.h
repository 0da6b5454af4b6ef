// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing whole files in plain C++, for every window's session
// and, through gui/files.h, for the Qt windows. Paths are UTF-8. Every
// command reports through FileResult: the value read (or nothing, for a
// write), or the one message shape "Cannot <open|read|create|write> file
// <path>: <reason>" with the system's reason. A write that fails never costs
// the user the file that was there.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/textfile.h"

namespace lumic::files {

template <typename T = void>
class [[nodiscard]] FileResult {
 public:
  FileResult(T value) : value_(std::move(value)) {}  // NOLINT: a success reads as its value
  static FileResult Failed(std::string message) {
    return FileResult(FailureTag{}, std::move(message));
  }

  bool ok() const { return value_.has_value(); }
  // The value; only when ok().
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  // What failed, the file and the system's reason; only when !ok().
  const std::string& error() const { return error_; }

 private:
  // Tagged: T may itself be std::string.
  struct FailureTag {};
  FileResult(FailureTag, std::string message) : error_(std::move(message)) {}

  std::optional<T> value_;
  std::string error_;
};

// A write: nothing to give back but success or the message.
template <>
class [[nodiscard]] FileResult<void> {
 public:
  FileResult() = default;
  static FileResult Failed(std::string message) {
    FileResult result;
    result.failed_ = true;
    result.error_ = std::move(message);
    return result;
  }

  bool ok() const { return !failed_; }
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

// "Cannot <what> file <path>: <reason>".
std::string FileFailure(std::string_view what, std::string_view path, std::string_view reason);

// The whole file's bytes. A folder, a file that cannot be opened or read,
// and a file too large for memory each give their message.
FileResult<std::string> ReadFileBytes(const std::string& path);

// The file's lines by the text-file rules (text::ForEachTextLine), read
// block by block: no copy of the whole file is held beside the lines. The
// same messages as ReadFileBytes.
FileResult<std::vector<std::string>> ReadTextLines(const std::string& path,
                                                   text::NulByte nul = text::NulByte::EndsText);

// Replaces the file's content with `bytes`. The new content goes to a new
// temporary file beside the file (made by this call alone, never through a
// symbolic link, with the old file's permissions), reaches the disk, and
// only then is renamed over the old one: a write that fails leaves the old
// file as it was, and no temporary file behind. A path that is a symbolic
// link has its target replaced, the link stays. Where the folder allows no
// new file but the file may be written (a shared folder), the file is
// written in place, every write checked.
FileResult<> WriteFileSafely(const std::string& path, std::string_view bytes);

}  // namespace lumic::files
