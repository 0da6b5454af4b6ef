// SPDX-License-Identifier: MIT
#pragma once
// The UTF-8 byte-order mark that some editors write first in a file. It is
// no character of the text there; anywhere else it is an ordinary (if
// invisible) character, U+FEFF, and is left alone.

#include <cstddef>
#include <string_view>

namespace lumic::text {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// How many bytes at the start of `text` are a byte-order mark: its length,
// or 0.
constexpr std::size_t ByteOrderMarkLength(std::string_view text) {
  return text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
}

}  // namespace lumic::text
