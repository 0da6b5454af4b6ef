// SPDX-License-Identifier: MIT
#pragma once
// Text files: plain 8-bit text without header, byte-order mark or character
// conversion.
//
// Reading: a line ends at CR LF, at a lone CR or at a lone LF; a NUL byte
// ends the text; an empty file has no lines (and a final line end does not
// start one more line).

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumic::text {

// What a NUL byte means to a reader. By the text-file rule it ends the text;
// a reader that must give back every byte it was handed (an editor that
// saves the file over itself) keeps it as a byte of its line instead.
enum class NulByte { EndsText, KeptInLine };

// The lines of a file's content, as views into `content`. No line holds CR
// or LF, nor NUL unless `nul` keeps it.
std::vector<std::string_view> SplitTextLines(std::string_view content,
                                             NulByte nul = NulByte::EndsText);

// Calls `onLine(std::string_view)` for each line, in order, without building
// a list: the bulk path for large files.
template <typename OnLine>
void ForEachTextLine(std::string_view content, OnLine&& onLine, NulByte nul = NulByte::EndsText);

// Finds the line ends (CR or LF) of a text in order, `from` never going
// back. It marks the line ends of 64 bytes at a time in a bit mask (16
// bytes per compare where the processor has SSE2), so a text of short
// lines costs a look at each block of 64 bytes and a bit count per line,
// not a search per line.
class LineEndFinder {
 public:
  explicit LineEndFinder(std::string_view text) : text_(text) {}
  // The position of the first CR or LF at or after `from`, or text.size().
  std::size_t Next(std::size_t from) {
    if (from >= text_.size()) return text_.size();
    if (from - base_ >= kBlock) Load(from - from % kBlock);
    std::uint64_t marks = marks_ & (~std::uint64_t{0} << (from - base_));
    while (marks == 0) {
      if (base_ + kBlock >= text_.size()) return text_.size();
      Load(base_ + kBlock);
      marks = marks_;
    }
    return base_ + static_cast<std::size_t>(std::countr_zero(marks));
  }

 private:
  static constexpr std::size_t kBlock = 64;
  // Marks the line ends of text[at, at + kBlock) (fewer at the end).
  void Load(std::size_t at);

  std::string_view text_;
  // The block that `marks_` describes: its bit i is text[base_ + i]. The
  // first look loads a block, as none is loaded yet.
  std::size_t base_ = ~std::size_t{0} / 2;
  std::uint64_t marks_ = 0;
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
void ForEachTextLine(std::string_view content, OnLine&& onLine, NulByte nul) {
  if (nul == NulByte::EndsText)
    if (const auto end = content.find('\0'); end != std::string_view::npos)
      content = content.substr(0, end);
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
