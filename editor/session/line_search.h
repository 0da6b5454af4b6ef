// SPDX-License-Identifier: MIT
#pragma once
// Searching the document: plain C++ over the lines' bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumic::editor {

// The first line at or after `start` that holds `glyphs`, comparing both
// upper-cased in Windows-1252 (so glyph codes that differ only in case, such
// as `q` and `Q`, match). Nothing when no line matches, when `start` is past
// the last line or when `glyphs` is empty (an empty search text names no
// glyph to look for).
std::optional<std::size_t> FindGlyphText(const std::vector<std::string>& lines, std::size_t start,
                                         std::string_view glyphs);

// Where the searches of one document start, kept from one search to the
// next. Find starts at the find start and leaves it on the line it found, so
// the same Find finds that line again; Find next goes on from the line after
// the one found last.
class LineSearch {
 public:
  std::size_t findStart() const { return start_; }
  // Back to the first line with nothing found (a new document, a key typed
  // in the line list).
  void restart() {
    start_ = 0;
    foundAtStart_ = false;
  }
  // Find: the first line at or after the find start that holds `glyphs`
  // (FindGlyphText); the find start moves onto it. When nothing is found,
  // the find start stays.
  std::optional<std::size_t> find(const std::vector<std::string>& lines, std::string_view glyphs);
  // Find next: likewise, from the line after the one found last, or from
  // the find start when nothing was found since it was set.
  std::optional<std::size_t> findNext(const std::vector<std::string>& lines,
                                      std::string_view glyphs);

 private:
  std::optional<std::size_t> findFrom(std::size_t from, const std::vector<std::string>& lines,
                                      std::string_view glyphs);

  std::size_t start_ = 0;
  // Whether the line at the find start is a line a search found.
  bool foundAtStart_ = false;
};

}  // namespace lumic::editor
