// SPDX-License-Identifier: MIT
#pragma once
// A place in a text held as lines, and the text between two such places:
// what the panes' selections are made of.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumic::text {

// A line, and a byte offset into it.
struct LinePosition {
  int line = 0;
  int column = 0;
  friend bool operator==(const LinePosition&, const LinePosition&) = default;
  friend auto operator<=>(const LinePosition&, const LinePosition&) = default;
};

// The text of `lines` from `from` up to `to` (from <= to, columns within
// their lines), the lines joined by '\n'. Lines past the last are none.
inline std::string TextBetween(const std::vector<std::string>& lines, LinePosition from,
                               LinePosition to) {
  std::string text;
  for (int n = from.line; n <= to.line && n < static_cast<int>(lines.size()); ++n) {
    const std::string& bytes = lines[static_cast<std::size_t>(n)];
    const std::size_t start = n == from.line ? static_cast<std::size_t>(from.column) : 0;
    const std::size_t end = n == to.line ? static_cast<std::size_t>(to.column) : bytes.size();
    if (n > from.line) text += '\n';
    if (start < end) text.append(bytes, start, end - start);
  }
  return text;
}

// The word of `line` around byte `column`: the run of bytes other than
// blank and tab that holds or ends at it (empty between two blanks). A
// double-click on glyph text selects it.
struct ByteRange {
  int start = 0;
  int end = 0;
};
inline ByteRange WordAround(std::string_view line, int column) {
  const auto isWordByte = [](char c) { return c != ' ' && c != '\t'; };
  ByteRange word{column, column};
  while (word.start > 0 && isWordByte(line[static_cast<std::size_t>(word.start - 1)])) --word.start;
  while (word.end < static_cast<int>(line.size()) &&
         isWordByte(line[static_cast<std::size_t>(word.end)]))
    ++word.end;
  return word;
}

}  // namespace lumic::text
