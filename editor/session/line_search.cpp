// SPDX-License-Identifier: MIT
#include "editor/session/line_search.h"

#include <algorithm>

#include "text/cp1252.h"

namespace lumic::editor {

// The needle is upper-cased once, and sameUpper upper-cases just its first argument, the line's
// byte. That fits std::search, which hands the predicate the element of the first range first;
// swapping the two ranges would break the match.
std::optional<std::size_t> FindGlyphText(const std::vector<std::string>& lines, std::size_t start,
                                         std::string_view glyphs) {
  if (glyphs.empty()) return std::nullopt;
  const std::string needle = text::ToUpperWin1252(glyphs);
  const auto sameUpper = [](char a, char b) { return text::UpperWin1252(a) == b; };
  for (std::size_t i = start; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (std::search(line.begin(), line.end(), needle.begin(), needle.end(), sameUpper) !=
        line.end())
      return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> LineSearch::find(const std::vector<std::string>& lines,
                                            std::string_view glyphs) {
  return findFrom(start_, lines, glyphs);
}

std::optional<std::size_t> LineSearch::findNext(const std::vector<std::string>& lines,
                                                std::string_view glyphs) {
  return findFrom(foundAtStart_ ? start_ + 1 : start_, lines, glyphs);
}

std::optional<std::size_t> LineSearch::findFrom(std::size_t from,
                                                const std::vector<std::string>& lines,
                                                std::string_view glyphs) {
  const std::optional<std::size_t> found = FindGlyphText(lines, from, glyphs);
  // A miss changes neither field, so repeating a failed Find next searches the same lines again.
  if (found) {
    start_ = *found;
    foundAtStart_ = true;
  }
  return found;
}

}  // namespace lumic::editor
