// SPDX-License-Identifier: MIT
#pragma once
// The editor's glyph table: for each glyph code of the Tengwar font from
// `!` (33) to `z` (122), the Latin letters that the glyph stands for. The
// decoder reads glyph text through it, and the encoder's lists of codes
// (encoder_tables.h) take their readings from it.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace lumic::editor {

// Glyph codes with a role of their own.
inline constexpr char kShortCarrier = '`';  // 0x60, empty entry: carries a short vowel's sign
inline constexpr char kLongCarrier = '~';   // 0x7E, outside the table: carries a long vowel's sign
inline constexpr char kDoublingSign = '?';  // 0x3F, empty entry: repeats the letter before it

inline constexpr unsigned char kFirstGlyphCode = 33;  // `!`
inline constexpr unsigned char kLastGlyphCode = 122;  // `z`
inline constexpr std::size_t kGlyphTableSize = kLastGlyphCode - kFirstGlyphCode + 1;

// The entries that are not empty, in order of glyph code. Every code from
// 33 to 122 that is not listed here has an empty entry.
//
//   vowel signs (tehtar): C A, V E, B I, N O, ^ O, M U
//   digits 1 to 8:        ! Q A Z @ W S X
//   everything else is a tengwa (consonant letter)
// (laid out as a table)
// clang-format off
inline constexpr std::array<std::pair<char, std::string_view>, 48> kGlyphReadings = {{
    {'!', "1"},  {'*', "S"},  {',', "Z"},  {'.', "W"},
    {'1', "T"},  {'2', "ND"}, {'4', "NT"}, {'5', "N"},
    {'6', "R"},  {'7', "R"},  {'8', "S"},  {'@', "5"},
    {'A', "3"},  {'B', "I"},  {'C', "A"},  {'M', "U"},
    {'N', "O"},  {'Q', "2"},  {'S', "7"},  {'V', "E"},
    {'W', "6"},  {'X', "8"},  {'Z', "4"},  {'^', "O"},
    {'a', "K"},  {'b', "NV"}, {'c', "HV"}, {'d', "H"},
    {'e', "F"},  {'f', "NK"}, {'g', "N"},  {'h', "Y"},
    {'i', "S"},  {'j', "L"},  {'k', "SS"}, {'l', "Y"},
    {'m', "LD"}, {'n', "V"},  {'q', "P"},  {'r', "MP"},
    {'s', "NG"}, {'t', "M"},  {'u', "RD"}, {'v', "NKV"},
    {'w', "MB"}, {'x', "NGV"}, {'y', "V"}, {'z', "KV"},
}};
// clang-format on

namespace detail {
constexpr std::array<std::string_view, kGlyphTableSize> MakeGlyphTable() {
  std::array<std::string_view, kGlyphTableSize> table{};
  // Filled explicitly: GCC 12 rejects reading a value-initialised
  // string_view of a constexpr array in a constant expression.
  table.fill(std::string_view("", 0));
  for (const auto& [code, reading] : kGlyphReadings)
    table[static_cast<std::size_t>(static_cast<unsigned char>(code) - kFirstGlyphCode)] = reading;
  return table;
}
}  // namespace detail

// The whole table, one entry per code from 33 to 122.
inline constexpr std::array<std::string_view, kGlyphTableSize> kGlyphTable =
    detail::MakeGlyphTable();

constexpr bool HasGlyphEntry(unsigned char code) {
  return code >= kFirstGlyphCode && code <= kLastGlyphCode;
}

// The reading of a glyph code; empty for empty entries and for codes
// outside the table.
constexpr std::string_view GlyphReading(char code) {
  const auto c = static_cast<unsigned char>(code);
  return HasGlyphEntry(c) ? kGlyphTable[static_cast<std::size_t>(c - kFirstGlyphCode)]
                          : std::string_view{};
}

constexpr bool IsVowelLetter(char c) {
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// A vowel sign is a code whose reading begins with a vowel letter.
constexpr bool IsVowelSign(char code) {
  const std::string_view reading = GlyphReading(code);
  return !reading.empty() && IsVowelLetter(reading.front());
}

namespace detail {
constexpr bool ReadingsAscendAndAreWellFormed() {
  for (std::size_t i = 0; i < kGlyphReadings.size(); ++i) {
    const auto& [code, reading] = kGlyphReadings[i];
    if (!HasGlyphEntry(static_cast<unsigned char>(code))) return false;
    if (i > 0 &&
        static_cast<unsigned char>(kGlyphReadings[i - 1].first) >= static_cast<unsigned char>(code))
      return false;
    if (reading.empty() || reading.size() > 3) return false;
    for (const char c : reading)
      if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

constexpr std::size_t CountEmptyEntries() {
  std::size_t n = 0;
  for (const std::string_view entry : kGlyphTable)
    if (entry.empty()) ++n;
  return n;
}

// The codes whose entries are empty, as ranges.
constexpr bool EmptyEntriesAreTheExpectedOnes() {
  constexpr std::array<std::pair<char, char>, 15> kEmptyRanges = {{
      {'"', ')'},
      {'+', '+'},
      {'-', '-'},
      {'/', '0'},
      {'3', '3'},
      {'9', '?'},
      {'D', 'L'},
      {'O', 'P'},
      {'R', 'R'},
      {'T', 'U'},
      {'Y', 'Y'},
      {'[', ']'},
      {'_', '_'},
      {'`', '`'},
      {'o', 'p'},
  }};
  for (const auto& [first, last] : kEmptyRanges)
    for (char c = first; c <= last; ++c)
      if (!GlyphReading(c).empty()) return false;
  return true;
}

constexpr std::size_t CountVowelSigns() {
  std::size_t n = 0;
  for (const auto& [code, reading] : kGlyphReadings)
    if (IsVowelSign(code)) ++n;
  return n;
}
}  // namespace detail

static_assert(kGlyphTableSize == 90);
static_assert(detail::ReadingsAscendAndAreWellFormed(),
              "readings are listed once per code, in code order, as 1 to 3 capitals or digits");
static_assert(detail::CountEmptyEntries() == 42);
static_assert(detail::EmptyEntriesAreTheExpectedOnes());
static_assert(detail::CountVowelSigns() == 6, "C V B N ^ M");
static_assert(GlyphReading(kShortCarrier).empty() && GlyphReading(kDoublingSign).empty());
static_assert(!HasGlyphEntry(static_cast<unsigned char>(kLongCarrier)));

}  // namespace lumic::editor
