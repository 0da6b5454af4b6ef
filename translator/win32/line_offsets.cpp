// SPDX-License-Identifier: MIT
#include "translator/win32/line_offsets.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace lumic::translator::win32 {

void LineOffsets::reset(std::vector<Line> lines) {
  if (lines.empty()) lines.push_back(Line{});
  lines_ = std::move(lines);
  rebuild();
}

// The tree in one pass: each node adds itself to its parent.
void LineOffsets::rebuild() {
  const std::size_t n = lines_.size();
  tree_.assign(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    tree_[i] += sizeOf(lines_[i - 1]);
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= n) tree_[parent] += tree_[i];
  }
}

std::int64_t LineOffsets::start(int index) const {
  std::int64_t sum = 0;
  for (auto i = static_cast<std::size_t>(index); i > 0; i &= i - 1) sum += tree_[i];
  return sum;
}

int LineOffsets::lineAt(std::int64_t offset) const {
  // The number of lines that end at or before `offset`, by descending the
  // tree: that is the index of the line holding it.
  const std::size_t n = lines_.size();
  std::size_t index = 0;
  for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
    if (index + step <= n && tree_[index + step] <= offset) {
      index += step;
      offset -= tree_[index];
    }
  }
  return static_cast<int>(std::min(index, n - 1));
}

void LineOffsets::replace(int first, int removed, const std::vector<Line>& lines) {
  if (first < 0 || removed < 0 || first + removed > count())
    throw std::out_of_range("LineOffsets::replace outside the lines");
  const auto at = lines_.begin() + first;
  if (static_cast<std::size_t>(removed) == lines.size()) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::int64_t change = sizeOf(lines[k]) - sizeOf(at[static_cast<std::ptrdiff_t>(k)]);
      at[static_cast<std::ptrdiff_t>(k)] = lines[k];
      for (std::size_t i = static_cast<std::size_t>(first) + k + 1; i < tree_.size();
           i += i & (~i + 1))
        tree_[i] += change;
    }
    return;
  }
  lines_.insert(lines_.erase(at, at + removed), lines.begin(), lines.end());
  if (lines_.empty()) lines_.push_back(Line{});
  rebuild();
}

}  // namespace lumic::translator::win32
