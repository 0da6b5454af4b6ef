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
  while (start < n) {
    std::size_t end = start;
    while (end < n && content[end] != '\r' && content[end] != '\n') ++end;
    onLine(content.substr(start, end - start));
    if (end < n && content[end] == '\r' && end + 1 < n && content[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

}  // namespace lumic::text
