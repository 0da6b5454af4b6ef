// SPDX-License-Identifier: MIT
#include "testsupport/glyph_notation.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace lumic::testsupport {

// Converts between glyph bytes and their blank-separated notation. The token's length decides its
// reading: one character stands for itself, four starting with "0x" are a hexadecimal byte, and
// others throw.
std::string Glyphs(std::string_view notation) {
  std::string out;
  std::istringstream in{std::string(notation)};
  std::string token;
  while (in >> token) {
    if (token.size() == 1) {
      out += token;
    } else if (token.size() == 4 && token.rfind("0x", 0) == 0) {
      out += static_cast<char>(std::stoi(token.substr(2), nullptr, 16));
    } else {
      throw std::invalid_argument("bad glyph notation: " + token);
    }
  }
  return out;
}

std::string Notation(std::string_view glyphs) {
  std::string out;
  for (const char c : glyphs) {
    if (!out.empty()) out += ' ';
    const auto b = static_cast<unsigned char>(c);
    // A blank would vanish as a separator if written as itself, so it takes the hexadecimal form,
    // as do the backquote, control codes and bytes from 0x7F up.
    if (b > 0x20 && b < 0x7F && c != '`') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", b);
      out += hex;
    }
  }
  return out;
}

}  // namespace lumic::testsupport
