// SPDX-License-Identifier: MIT
#pragma once
// A place in a text held as lines, and the text between two such places:
// what the panes' selections are made of.

#include <cstddef>
#include <string>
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

}  // namespace lumic::text
