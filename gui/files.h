// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing whole files for the windows' commands: the files
// library (files/files.h) with QString paths and messages. Every file
// command of both windows reports through FileResult: the value read (or
// nothing, for a write), or the one message shape "Cannot <what> file
// <path>: <reason>" with the platform's reason. Writes make sure that a save
// that fails never costs the user the file that was there.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "text/textfile.h"

namespace lumic::gui {

template <typename T = void>
class [[nodiscard]] FileResult {
 public:
  FileResult(T value) : value_(std::move(value)) {}  // NOLINT: a success reads as its value
  static FileResult Failed(QString message) { return FileResult(std::move(message)); }

  bool ok() const { return value_.has_value(); }
  // The value; only when ok().
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  // What failed, the file and the platform's reason; only when !ok().
  const QString& error() const { return error_; }

 private:
  explicit FileResult(QString message) : error_(std::move(message)) {}

  std::optional<T> value_;
  QString error_;
};

// A write: nothing to give back but success or the message.
template <>
class [[nodiscard]] FileResult<void> {
 public:
  FileResult() = default;
  static FileResult Failed(QString message) {
    FileResult result;
    result.failed_ = true;
    result.error_ = std::move(message);
    return result;
  }

  bool ok() const { return !failed_; }
  const QString& error() const { return error_; }

 private:
  bool failed_ = false;
  QString error_;
};

// The message for a file command that failed: "Cannot <what> file <path>:
// <reason>", the path in the platform's own notation.
QString FileFailure(const char* what, const QString& path, const QString& reason);

// The whole file's bytes. A folder, a file that cannot be opened or read,
// and a file too large for memory each give their message.
FileResult<std::string> ReadFileBytes(const QString& path);

// The file's lines by the text-file rules, read block by block; the same
// messages as ReadFileBytes.
FileResult<std::vector<std::string>> ReadTextLines(const QString& path, text::NulByte nul);

// Replaces the file's content with `bytes`: the new content goes to a
// temporary file beside it that is renamed over the old one only once every
// byte reached the disk, so a failed write leaves the old file as it was.
// Where the folder allows no temporary file but the file may be written,
// the file is written in place, with the same checks.
FileResult<> WriteFileSafely(const QString& path, std::string_view bytes);

}  // namespace lumic::gui
