// SPDX-License-Identifier: MIT
// The part of the files library every system shares: the message shape and
// reading, over the system's own InputFile (platform.h). The safe writer is
// each system's own (files_posix.cpp, files_win32.cpp).
#include "files/files.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

#include "files/platform.h"

#include "text/text_line_stream.h"

namespace lumic::files {

namespace {

using platform::InputFile;

std::string NoMemoryToRead(const std::string& path) {
  return FileFailure("read", path, "there is not enough memory for it");
}

// Reads all of the file's lines into `lines`; false when a read failed.
bool ReadLines(InputFile& file, text::NulByte nul, std::vector<std::string>& lines) {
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
    const std::ptrdiff_t got = file.Read(block.get(), kBlock);
    if (got < 0) return false;
    if (got == 0) break;
    stream.Feed(std::string_view(block.get(), static_cast<std::size_t>(got)), addLine);
    if (first) {
      // Room for the whole file at the first block's density of lines, so
      // the list is not copied as it grows; never more than the file's own
      // size in list entries' bytes, whatever the first block held.
      first = false;
      const double size = static_cast<double>(file.SizeHint());
      const double estimate =
          static_cast<double>(lines.size()) / static_cast<double>(got) * size * 1.05;
      const double cap = size / static_cast<double>(sizeof(std::string));
      lines.reserve(static_cast<std::size_t>(std::min(estimate, cap)) + 16);
    }
  }
  stream.Finish(addLine);
  return true;
}

}  // namespace

std::string FileFailure(std::string_view what, std::string_view path, std::string_view reason) {
  std::string message = "Cannot ";
  message.append(what).append(" file ").append(path).append(": ").append(reason);
  return message;
}

FileResult<std::string> ReadFileBytes(const std::string& path) {
  using Result = FileResult<std::string>;
  FileResult<InputFile> opened = InputFile::Open(path);
  if (!opened.ok()) return Result::Failed(opened.error());
  InputFile& file = opened.value();
  try {
    std::string content;
    content.reserve(file.SizeHint());
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    for (;;) {
      const std::size_t had = content.size();
      content.resize(had + std::max(kBlock, content.capacity() - had));
      const std::ptrdiff_t got = file.Read(content.data() + had, content.size() - had);
      if (got < 0) return Result::Failed(FileFailure("read", path, file.FailureReason()));
      content.resize(had + static_cast<std::size_t>(got));
      if (got == 0) return content;
    }
  } catch (const std::bad_alloc&) {
    return Result::Failed(NoMemoryToRead(path));
  }
}

FileResult<std::vector<std::string>> ReadTextLines(const std::string& path, text::NulByte nul) {
  using Result = FileResult<std::vector<std::string>>;
  FileResult<InputFile> opened = InputFile::Open(path);
  if (!opened.ok()) return Result::Failed(opened.error());
  InputFile& file = opened.value();
  try {
    std::vector<std::string> lines;
    if (!ReadLines(file, nul, lines))
      return Result::Failed(FileFailure("read", path, file.FailureReason()));
    return lines;
  } catch (const std::bad_alloc&) {
    return Result::Failed(NoMemoryToRead(path));
  }
}

}  // namespace lumic::files
