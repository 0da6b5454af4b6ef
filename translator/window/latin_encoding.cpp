// SPDX-License-Identifier: MIT
#include "translator/window/latin_encoding.h"

#include <algorithm>
#include <cstddef>

namespace lumic::translator {

namespace {

// Decides whether a text's bytes are read as UTF-8 or as Windows-1252. The detector looks for a
// byte of 0x80 or more and, if there is one, runs the validator, which walks the bytes sequence by
// sequence and stops at the first malformed one. No state is kept between calls.
constexpr bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The length of the sequence and the range its second byte must lie in,
    // which rules out overlong forms, surrogates and values over U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // Must come before the later bytes are read: a text ending in E2 82 has 2 bytes left against a
    // length of 3 and fails here.
    if (n - i < length) return false;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k < length; ++k)
      if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return false;
    i += length;
  }
  return true;
}

LatinEncoding DetectLatinEncoding(std::string_view content) {
  const bool ascii = std::all_of(content.begin(), content.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Pure ASCII, empty content included, reads the same either way and counts as Windows-1252.
  return !ascii && IsValidUtf8(content) ? LatinEncoding::Utf8 : LatinEncoding::Windows1252;
}

}  // namespace lumic::translator
