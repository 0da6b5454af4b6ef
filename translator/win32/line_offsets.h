// SPDX-License-Identifier: MIT
#pragma once
// Where each line of a multi-line edit box begins, in the box's characters
// (UTF-16 units), by the lines of the text it holds rather than the lines
// it shows (the panes break long lines at their width, and the box's own
// line numbers count those breaks). Each line has its length and the length
// of the line break after it (2 for CR LF, none after the last line).
//
// Finding the line at a character offset and the start of a line take
// O(log n) (a Fenwick tree of the lines' sizes); a change that keeps the
// number of lines costs O(log n) a line, one that adds or removes lines
// rebuilds the tree, a pass over n integers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumic::translator::win32 {

class LineOffsets {
 public:
  struct Line {
    int length = 0;  // characters, without the line break
    int breakLength = 0;
  };

  LineOffsets() { reset({Line{}}); }
  // The box holds these lines (never none: an empty box has one empty line).
  void reset(std::vector<Line> lines);

  int count() const { return static_cast<int>(lines_.size()); }
  const Line& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
  // The first character of line `index` (count() gives the text's length).
  std::int64_t start(int index) const;
  // The end of line `index`'s own characters, before its line break.
  std::int64_t end(int index) const { return start(index) + line(index).length; }
  std::int64_t textLength() const { return start(count()); }
  // The line that holds character `offset`, its line break included; the
  // last line for the text's length and beyond.
  int lineAt(std::int64_t offset) const;

  // Lines [first, first + removed) are now `lines`.
  void replace(int first, int removed, const std::vector<Line>& lines);

 private:
  void rebuild();
  static std::int64_t sizeOf(const Line& line) { return line.length + line.breakLength; }

  std::vector<Line> lines_;
  std::vector<std::int64_t> tree_;  // 1-based Fenwick tree of the lines' sizes
};

}  // namespace lumic::translator::win32
