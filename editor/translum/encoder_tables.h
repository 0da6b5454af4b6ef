// SPDX-License-Identifier: MIT
#pragma once
// The encoder's constant tables. The lists hold glyph codes only; the Latin
// text each code stands for is its glyph table entry, so the lists and the
// glyph table cannot disagree. Where two codes share a reading, the one
// listed first is the one the encoder writes.

#include <string_view>

#include "editor/translum/glyph_table.h"

namespace lumic::editor {

// Vowel signs for A, E, I, O, U, in that order. A vowel is written as a
// carrier followed by its sign: the short carrier for a plain vowel, the
// long carrier for a vowel followed by an apostrophe.
inline constexpr std::string_view kVowelSigns = "CVBNM";
inline constexpr char kLongVowelMark = '\'';  // code 39 only

// Letter groups, tried longest first, each list in this order.
inline constexpr std::string_view kThreeLetterCodes = "vx";  // NKV NGV
inline constexpr std::string_view kTwoLetterCodes =
    "24bcfkmrsuwz";  // ND NT NV HV NK SS LD MP NG RD MB KV

// Letters written once and followed by the doubling sign when they stand
// twice in a row.
inline constexpr std::string_view kDoublingLetters = "TPKFHNMRL";

// One-letter codes: letters and the digits 1 to 8.
inline constexpr std::string_view kOneLetterCodes = "!*,.15678@AQSWXZadeghijlnqty";

// Characters written as one blank; every other character without a code
// is dropped.
inline constexpr std::string_view kBlankWriters = " -";

namespace detail {
constexpr bool AllReadingsHaveLength(std::string_view codes, std::size_t length) {
  for (const char code : codes)
    if (GlyphReading(code).size() != length) return false;
  return true;
}

constexpr bool VowelSignsReadAEIOU() {
  constexpr std::string_view kVowels = "AEIOU";
  for (std::size_t v = 0; v < kVowels.size(); ++v)
    if (GlyphReading(kVowelSigns[v]) != kVowels.substr(v, 1)) return false;
  return true;
}

constexpr bool HasOneLetterCode(char letter) {
  for (const char code : kOneLetterCodes)
    if (GlyphReading(code) == std::string_view(&letter, 1)) return true;
  return false;
}

constexpr bool EveryDoublingLetterHasACode() {
  for (const char letter : kDoublingLetters)
    if (!HasOneLetterCode(letter)) return false;
  return true;
}
}  // namespace detail

static_assert(kThreeLetterCodes.size() == 2 && detail::AllReadingsHaveLength(kThreeLetterCodes, 3));
static_assert(kTwoLetterCodes.size() == 12 && detail::AllReadingsHaveLength(kTwoLetterCodes, 2));
static_assert(kOneLetterCodes.size() == 28 && detail::AllReadingsHaveLength(kOneLetterCodes, 1));
static_assert(kDoublingLetters.size() == 9 && detail::EveryDoublingLetterHasACode());
static_assert(detail::VowelSignsReadAEIOU());

}  // namespace lumic::editor
