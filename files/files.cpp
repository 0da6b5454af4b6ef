// SPDX-License-Identifier: MIT
// The part of the files library every system shares: the message shape and
// reading, over the system's own InputFile (platform.h). The safe writer is
// each system's own (files_posix.cpp, files_win32.cpp).
#include "files/files.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "files/platform.h"

namespace lumic::files {

namespace {

using platform::InputFile;

std::string NoMemoryToRead(const std::string& path) {
  return FileFailure("read", path, "there is not enough memory for it");
}

// Where the complete lines of `buffer` end: just past its last line end
// whose line end is certain (a CR as the very last byte may still be the
// first half of a CR LF). 0 when there is none. Bytes before `from` hold no
// line end but perhaps that last CR, so a long line is not searched again
// with every block.
std::size_t CompleteLinesEnd(std::string_view buffer, std::size_t from) {
  std::string_view searched = buffer;
  if (!searched.empty() && searched.back() == '\r') searched.remove_suffix(1);
  from = std::min(from, searched.size());
  const std::size_t last = searched.substr(from).find_last_of("\r\n");
  return last == std::string_view::npos ? 0 : from + last + 1;
}

// Reads all of the file's lines into `lines`; false when a read failed.
bool ReadLines(InputFile& file, text::NulByte nul, std::vector<std::string>& lines) {
  // Read in blocks and split as we go: no copy of the whole file is ever
  // held, only the lines. A line that runs over a block's end is carried
  // into the next block.
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  std::string buffer;
  const auto addLine = [&](std::string_view line) { lines.emplace_back(line); };
  bool first = true;
  for (;;) {
    const std::size_t carried = buffer.size();
    buffer.resize(carried + kBlock);
    const std::ptrdiff_t got = file.Read(buffer.data() + carried, kBlock);
    if (got < 0) return false;
    buffer.resize(carried + static_cast<std::size_t>(got));
    std::string_view view(buffer);
    if (got == 0) {
      text::ForEachTextLine(view, addLine, nul);
      return true;
    }
    // With NUL ending the text, nothing after the first NUL is a line: the
    // rest of the file need not be read.
    if (nul == text::NulByte::EndsText) {
      if (const auto end = view.find('\0', carried); end != std::string_view::npos) {
        text::ForEachTextLine(view.substr(0, end), addLine, nul);
        return true;
      }
    }
    const std::size_t complete = CompleteLinesEnd(view, carried == 0 ? 0 : carried - 1);
    text::ForEachTextLine(view.substr(0, complete), addLine, nul);
    buffer.erase(0, complete);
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
