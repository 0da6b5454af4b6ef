// SPDX-License-Identifier: MIT
#pragma once
// Control bytes (NUL to US, and DEL) in glyph text. The Tengwar font has no
// glyph for them, so the editor's windows show each as a small framed box
// holding the byte's short name ("NUL", "ESC"); their line models stand for
// it with its Unicode control picture (U+2400 on, DEL as U+2421).

#include <array>
#include <string_view>

namespace lumic::text {

constexpr bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The short name of a control byte; empty for any other byte.
constexpr std::string_view ControlByteName(unsigned char byte) {
  constexpr std::array<std::string_view, 32> kNames = {
      "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
      "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
      "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  if (byte < kNames.size()) return kNames[byte];
  if (byte == 0x7F) return "DEL";
  return {};
}

// The control picture that stands for a control byte; 0 for any other byte.
constexpr char16_t ControlPicture(unsigned char byte) {
  if (byte < 0x20) return static_cast<char16_t>(0x2400 + byte);
  if (byte == 0x7F) return u'\u2421';
  return 0;
}

// The control byte a control picture stands for; -1 for any other
// character.
constexpr int ControlPictureByte(char32_t picture) {
  if (picture >= 0x2400 && picture < 0x2420) return static_cast<int>(picture - 0x2400);
  if (picture == 0x2421) return 0x7F;
  return -1;
}

}  // namespace lumic::text
