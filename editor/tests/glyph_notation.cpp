/*
 * Converts between the readable notation and raw bytes in both directions. The writer emits just
 * the two token forms the reader accepts, so what it writes reads back to the same bytes.
 */
#include "glyph_notation.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace lumic::editor::testing {

std::string Glyphs(std::string_view notation) {
  std::string bytes;
  std::size_t pos = 0;
  while (pos < notation.size()) {
    if (notation[pos] == ' ') {
      ++pos;
      continue;
    }
    // The last token has no blank after it: find gives npos, which min brings down to the line's
    // end.
    const std::size_t end = std::min(notation.find(' ', pos), notation.size());
    const std::string_view token = notation.substr(pos, end - pos);
    if (token.size() == 1) {
      bytes += token[0];
    } else if (token.size() == 4 && token.substr(0, 2) == "0x") {
      bytes += static_cast<char>(std::stoi(std::string(token.substr(2)), nullptr, 16));
    } else {
      throw std::invalid_argument("bad glyph token: " + std::string(token));
    }
    pos = end;
  }
  return bytes;
}

std::string ShowGlyphs(std::string_view glyphs) {
  std::string notation;
  for (const char c : glyphs) {
    if (!notation.empty()) notation += ' ';
    // Unsigned, so that a byte such as 0xE9 prints as two hex digits, not as a sign-extended int.
    const auto code = static_cast<unsigned char>(c);
    if (code > 0x20 && code < 0x7F && c != '`') {
      notation += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "0x%02X", code);
      notation += hex;
    }
  }
  return notation;
}

}  // namespace lumic::editor::testing
