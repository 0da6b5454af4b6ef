// SPDX-License-Identifier: MIT
#pragma once
// The Windows-1252 code page, the 8-bit character set of Latin text and of
// the glyph text shown through the Tengwar font.
//
// Upper-casing is this code page's on every platform, never the C locale's,
// so a line transcribes to the same bytes everywhere.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumic::text {

namespace detail {
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 0x20);
  for (int c = 0xE0; c <= 0xFE; ++c)
    if (c != 0xF7) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 0x20);
  t[0x9A] = 0x8A;  // š -> Š
  t[0x9C] = 0x8C;  // œ -> Œ
  t[0x9E] = 0x8E;  // ž -> Ž
  t[0xFF] = 0x9F;  // ÿ -> Ÿ
  return t;
}
}  // namespace detail

inline constexpr std::array<unsigned char, 256> kUpperWin1252 = detail::MakeUpperTable();

constexpr char UpperWin1252(char c) {
  return static_cast<char>(kUpperWin1252[static_cast<unsigned char>(c)]);
}

std::string ToUpperWin1252(std::string_view s);

// The Unicode character a byte stands for. Total: the five bytes that the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same value, so every byte survives a round trip.
char16_t Win1252ToUnicode(unsigned char byte);

// The byte for a Unicode character, or nothing when the code page cannot
// hold it.
std::optional<unsigned char> UnicodeToWin1252(char32_t ch);

}  // namespace lumic::text
