// SPDX-License-Identifier: MIT
#include "editor/window/document_file.h"

#include <algorithm>
#include <new>
#include <string_view>

#include <QFile>

#include "text/textfile.h"

namespace lumic::editor {

namespace {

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

// Reads all of `file`'s lines into `lines`; false on a read error.
bool ReadLines(QFile& file, Lines& lines) {
  // Read in blocks and split as we go: no copy of the whole file is ever
  // held, only the lines. A line that runs over a block's end is carried
  // into the next block.
  constexpr qint64 kBlock = 1 << 20;
  std::string buffer;
  const auto addLine = [&](std::string_view line) { lines.emplace_back(line); };
  bool first = true;
  for (;;) {
    const std::size_t carried = buffer.size();
    buffer.resize(carried + static_cast<std::size_t>(kBlock));
    const qint64 got = file.read(buffer.data() + carried, kBlock);
    if (got < 0) return false;
    buffer.resize(carried + static_cast<std::size_t>(got));
    std::string_view view(buffer);
    // A NUL byte is kept as a byte of its line: the document is saved over
    // the file it was read from, and ending the text at the NUL would cut
    // off everything after it on disk.
    if (got == 0) {
      text::ForEachTextLine(view, addLine, text::NulByte::KeptInLine);
      return true;
    }
    const std::size_t complete = CompleteLinesEnd(view, carried == 0 ? 0 : carried - 1);
    text::ForEachTextLine(view.substr(0, complete), addLine, text::NulByte::KeptInLine);
    buffer.erase(0, complete);
    if (first) {
      // Room for the whole file at the first block's density of lines, so
      // the list is not copied as it grows; never more than the file's own
      // size in list entries' bytes, whatever the first block held.
      first = false;
      const double size = static_cast<double>(file.size());
      const double estimate =
          static_cast<double>(lines.size()) / static_cast<double>(got) * size * 1.05;
      const double cap = size / static_cast<double>(sizeof(std::string));
      lines.reserve(static_cast<std::size_t>(std::min(estimate, cap)) + 16);
    }
  }
}

}  // namespace

gui::FileResult<Lines> ReadDocument(const QString& path) {
  using Result = gui::FileResult<Lines>;
  QFile file(path);
  if (const gui::FileResult<> opened = gui::OpenForReading(file, QIODevice::Unbuffered);
      !opened.ok())
    return Result::Failed(opened.error());
  try {
    Lines lines;
    if (!ReadLines(file, lines))
      return Result::Failed(gui::FileFailure("read", path, file.errorString()));
    return lines;
  } catch (const std::bad_alloc&) {
    return Result::Failed(gui::NoMemoryToRead(path));
  }
}

gui::FileResult<> WriteDocument(const QString& path, const Lines& lines) {
  return gui::WriteFileSafely(path, text::JoinLinesCrLf(lines));
}

}  // namespace lumic::editor
