/*
 * Keeps the next CR and the next LF and searches again only for the one already passed, so `from`
 * must not go backwards between calls; the text's size stands for none left.
 */
#include "cli/text_line_stream.h"

#include <algorithm>
#include <cstring>

namespace lumic::cli::detail {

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
  return found == nullptr ? text_.size() : static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
}

}  // namespace lumic::cli::detail
