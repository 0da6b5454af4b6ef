// SPDX-License-Identifier: MIT
#pragma once
// Text files: plain 8-bit text without header, byte-order mark or character
// conversion.
//
// Reading: a line ends at CR LF, at a lone CR or at a lone LF; a NUL byte
// ends the text; an empty file has no lines (and a final line end does not
// start one more line).

#include <string>
#include <string_view>
#include <vector>

namespace lumic::text {

// The lines of a file's content, as views into `content`. No line holds CR,
// LF or NUL.
std::vector<std::string_view> SplitTextLines(std::string_view content);

// Calls `onLine(std::string_view)` for each line, in order, without building
// a list: the bulk path for large files.
template <typename OnLine>
void ForEachTextLine(std::string_view content, OnLine&& onLine);

// Finds the line ends (CR or LF) of a text in order. It remembers the next
// CR and the next LF it found and searches (with memchr) only past them, so
// the text is searched once however its CRs and LFs mix.
class LineEndFinder {
 public:
  explicit LineEndFinder(std::string_view text);
  // The position of the first CR or LF at or after `from`, or text.size().
  std::size_t Next(std::size_t from);

 private:
  std::size_t Find(char c, std::size_t from) const;

  std::string_view text_;
  std::size_t cr_;
  std::size_t lf_;
};

// Writes every line followed by CR LF, the last one too.
template <typename Lines>
std::string JoinLinesCrLf(const Lines& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += std::string_view(line).size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& line : lines) {
    out.append(std::string_view(line));
    out.append("\r\n");
  }
  return out;
}

template <typename OnLine>
void ForEachTextLine(std::string_view content, OnLine&& onLine) {
  if (const auto nul = content.find('\0'); nul != std::string_view::npos)
    content = content.substr(0, nul);
  std::size_t start = 0;
  const std::size_t n = content.size();
  LineEndFinder lineEnds(content);
  while (start < n) {
    std::size_t end = lineEnds.Next(start);
    onLine(content.substr(start, end - start));
    if (end < n && content[end] == '\r' && end + 1 < n && content[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

}  // namespace lumic::text
