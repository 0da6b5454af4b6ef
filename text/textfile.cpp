// SPDX-License-Identifier: MIT
#include "text/textfile.h"

#include <algorithm>
#include <cstring>

namespace lumic::text {

std::vector<std::string_view> SplitTextLines(std::string_view content) {
  std::vector<std::string_view> lines;
  ForEachTextLine(content, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

LineEndFinder::LineEndFinder(std::string_view text)
    : text_(text), cr_(Find('\r', 0)), lf_(Find('\n', 0)) {}

std::size_t LineEndFinder::Next(std::size_t from) {
  if (cr_ < from) cr_ = Find('\r', from);
  if (lf_ < from) lf_ = Find('\n', from);
  return std::min(cr_, lf_);
}

std::size_t LineEndFinder::Find(char c, std::size_t from) const {
  if (from >= text_.size()) return text_.size();
  const void* found = std::memchr(text_.data() + from, c, text_.size() - from);
  return found == nullptr
             ? text_.size()
             : static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
}

}  // namespace lumic::text
