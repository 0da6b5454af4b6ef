// SPDX-License-Identifier: MIT
#pragma once
// The translator's constant tables: its glyph table (the Latin reading of
// each glyph code it knows) and the rule tables of the scan.

#include <array>
#include <string_view>
#include <utility>

namespace lumic::translator {

// Glyph codes with a role of their own.
inline constexpr char kShortCarrier = '`';  // 0x60
inline constexpr char kLongCarrier = '~';   // 0x7E
inline constexpr char kDoublingSign = '?';  // 0x3F
inline constexpr char kYSign = '\xCD';

// The glyph table: one entry per code from 33 to 255; these 55 are the ones
// that are not empty.
// (laid out as a table)
// clang-format off
inline constexpr std::array<std::pair<unsigned char, std::string_view>, 55> kGlyphTable = {{
    {',', "Z"},  {'-', ","},  {'.', "W"},  {'1', "T"},  {'2', "ND"},
    {'3', "TH"}, {'4', "NT"}, {'5', "N"},  {'6', "R"},  {'7', "R"},
    {'8', "S"},  {'=', "."},  {'@', " THE "}, {'B', "I"}, {'C', "A"},
    {'M', "U"},  {'N', "O"},  {'V', "E"},  {'W', " OF "}, {'^', "O"},
    {'a', "K"},  {'b', "NV"}, {'c', "HV"}, {'d', "H"},  {'e', "F"},
    {'f', "NK"}, {'g', "N"},  {'h', "Y"},  {'i', "S"},  {'j', "L"},
    {'k', "SS"}, {'m', "LD"}, {'n', "V"},  {'q', "P"},  {'r', "MP"},
    {'s', "NG"}, {'t', "M"},  {'u', "RD"}, {'v', "NKV"}, {'w', "MB"},
    {'x', "NGV"}, {'y', "V"}, {'z', "KV"},
    {0x8C, "0"}, {0x91, "5"}, {0x92, "6"}, {0x93, "7"}, {0x94, "8"}, {0x95, "9"},
    {0xBF, "1"}, {0xC0, "2"}, {0xC1, "3"}, {0xC2, "4"},
    {0xFA, "?"}, {0xFB, "!"},
}};
// clang-format on

// The Latin reading of a glyph code; empty for codes without one. A linear
// search, meant for building the scan's look-up tables at compile time.
constexpr std::string_view GlyphValue(unsigned char code) {
  for (const auto& [c, value] : kGlyphTable)
    if (c == code) return value;
  return {};
}

// Long vowels and the long-carrier vowel signs written for them.
// (laid out as a table)
// clang-format off
inline constexpr std::array<std::string_view, 10> kLongVowels = {
    "A'", "E'", "I'", "O'", "U'", "AA", "EE", "II", "OO", "UU"};
inline constexpr std::array<std::string_view, 10> kLongCarrierSigns = {
    "~C", "~V", "~B", "~N", "~M", "~C", "~V", "~B", "~N", "~M"};

// Short vowels and the short-carrier vowel signs written for them. The
// second character of each sign is the vowel sign's carrier form.
inline constexpr std::string_view kVowelLetters = "AEIOU";
inline constexpr std::array<std::string_view, 5> kShortCarrierSigns = {
    "`C", "`V", "`B", "`N", "`M"};
// clang-format on
// The same signs written on a preceding letter (letter form), by vowel.
inline constexpr std::string_view kLetterForms = "ERTYU";

// Letter groups, read through the glyph table.
inline constexpr std::string_view kThreeLetterCodes = "vx";
inline constexpr std::string_view kTwoLetterCodes = "24bcfkmrsuwz";
inline constexpr std::string_view kDoublingLetters = "TPKFHNMRL";

// Y: the letter `h` followed by the y sign.
inline constexpr std::string_view kYGlyphs = "h\xCD";

// Numerals: for each duodecimal digit character, its numeral glyph code and
// the blanks written before it.
struct Numeral {
  char digit;
  unsigned char code;
  int blanksBefore;
};
// (laid out as a table)
// clang-format off
inline constexpr std::array<Numeral, 12> kNumerals = {{
    {'0', 0x8C, 0}, {'1', 0xBF, 0}, {'2', 0xC0, 0}, {'3', 0xC1, 0},
    {'4', 0xC2, 0}, {'5', 0x91, 3}, {'6', 0x92, 2}, {'7', 0x93, 2},
    {'8', 0x94, 1}, {'9', 0x95, 0}, {'a', 0x96, 0}, {'b', 0x97, 0},
}};
// clang-format on
// Characters of the working line in this span write nothing.
inline constexpr unsigned char kLowestNumeralCode = 0x8C;
inline constexpr unsigned char kHighestNumeralCode = 0xC2;

// One-letter codes, tried in this order; the first whose glyph-table value
// equals the character wins.
inline constexpr std::string_view kOneLetterCodes = "*,-.1578=QSadegihjnqty\xFA\xFB";

// Separators: each writes one blank.
inline constexpr std::string_view kSeparators = " +-";

}  // namespace lumic::translator
