// SPDX-License-Identifier: MIT
#pragma once
// What ends a line of text: a carriage return, a line feed (the two together
// end one line), and three Unicode characters that have no byte in the 8-bit
// code pages: the NEL of the C1 controls, the line separator that Shift+Enter
// types in a Qt text edit, and the paragraph separator. Text that becomes
// bytes has each of the three turned into a line end, since a window shows a
// line break there, and a Qt window that needs the set on a QString takes it
// from here.

#include <array>
#include <cstddef>
#include <string_view>

#include "text/utf8.h"

namespace lumic::text {

inline constexpr std::array<char32_t, 3> kUnicodeLineEnds = {0x0085, 0x2028, 0x2029};

constexpr bool IsUnicodeLineEnd(char32_t c) {
  return c == kUnicodeLineEnds[0] || c == kUnicodeLineEnds[1] || c == kUnicodeLineEnds[2];
}

constexpr bool IsLineEnd(char32_t c) { return c == U'\r' || c == U'\n' || IsUnicodeLineEnd(c); }

// The length of the Unicode line end that the UTF-8 text `utf8` starts
// with, or 0 when it starts with none.
constexpr std::size_t UnicodeLineEndLength(std::string_view utf8) {
  for (const char32_t c : kUnicodeLineEnds) {
    const Utf8Bytes end = EncodeUtf8(c);
    if (utf8.starts_with(std::string_view(end.bytes.data(), end.size))) return end.size;
  }
  return 0;
}

}  // namespace lumic::text
