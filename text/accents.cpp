// SPDX-License-Identifier: MIT
#include "text/accents.h"

#include <array>
#include <cstddef>

namespace lumic::text {

namespace {

using Table = std::array<std::string_view, 256>;

// Rewrites accented Windows-1252 letters as plain ASCII spellings. A table built at compile time
// maps each byte to its replacement, an empty entry meaning that the byte stays; FoldAccents and
// HasFoldableAccents both consult it, so they agree on what counts as foldable.
constexpr Table MakeTable() {
  Table t{};
  // Windows-1252 keeps the accented capitals 0x20 below their small letters.
  struct Vowels {
    unsigned char lower;
    std::string_view small, capital;
  };
  constexpr std::array<Vowels, 15> kVowels = {{
      {0xE1, "a'", "A'"},
      {0xE9, "e'", "E'"},
      {0xED, "i'", "I'"},
      {0xF3, "o'", "O'"},
      {0xFA, "u'", "U'"},
      {0xE2, "a'", "A'"},
      {0xEA, "e'", "E'"},
      {0xEE, "i'", "I'"},
      {0xF4, "o'", "O'"},
      {0xFB, "u'", "U'"},
      {0xE4, "a", "A"},
      {0xEB, "e", "E"},
      {0xEF, "i", "I"},
      {0xF6, "o", "O"},
      {0xFC, "u", "U"},
  }};
  for (const Vowels& v : kVowels) {
    t[v.lower] = v.small;
    // For example 0xE1 - 0x20 = 0xC1, the capital of the same vowel.
    t[static_cast<std::size_t>(v.lower - 0x20)] = v.capital;
  }
  t[0xF1] = "ng";  // ñ
  t[0xD1] = "NG";  // Ñ
  return t;
}

constexpr Table kFolding = MakeTable();

// Every byte FoldAccents changes lies in 0xC1..0xFC.
constexpr unsigned char kFirstFolded = 0xC1;

}  // namespace

std::string FoldAccents(std::string_view latin) {
  std::string out;
  out.reserve(latin.size());
  // Start of the stretch not yet copied; unchanged bytes are appended in runs, not singly. In
  // "n\xE1m" the hit at index 1 appends "n" and "a'", sets this to 2, and the last append adds
  // "m".
  std::size_t copied = 0;
  for (std::size_t i = 0; i < latin.size(); ++i) {
    const auto byte = static_cast<unsigned char>(latin[i]);
    if (byte < kFirstFolded || kFolding[byte].empty()) continue;
    out.append(latin.substr(copied, i - copied));
    out.append(kFolding[byte]);
    copied = i + 1;
  }
  // Also copies the whole text when nothing was folded.
  out.append(latin.substr(copied));
  return out;
}

bool HasFoldableAccents(std::string_view latin) {
  for (const char ch : latin) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= kFirstFolded && !kFolding[byte].empty()) return true;
  }
  return false;
}

}  // namespace lumic::text
