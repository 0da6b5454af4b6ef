// SPDX-License-Identifier: MIT
#include "unicode/unicode_tengwar.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace lumic::unicode {

namespace {

// How a row of the table hands out code points to its glyphs.
enum class Assign {
  kInOrder,  // the first glyph gets the row's code point, the next one more, ...
  kShared,   // every glyph gets the row's code point: forms of one sign
};

struct Row {
  std::string_view glyphs;
  char32_t codePoint;
  Assign assign = Assign::kInOrder;
};

// Glyph text to Unicode Tengwar, one row per row of the reference table of
// the Free Tengwar Font Project layout, in its order. Bytes found in no row
// keep their Windows-1252 character.
constexpr std::array kRows = {
    // Letters: the grid (rows 1-6 of columns I-IV), the extended stems, rómen,
    // arda, lambe, alda, silme, silme nuquerna, esse, esse nuquerna, the
    // alternate forms of the first three of those, hyarmen, hwesta
    // sindarinwa, yanta, úre.
    Row{"1qaz2wsx3edc4rfv5tgb6yhn", 0xE000},
    Row{"!QAZ@WSX", 0xE018},
    Row{"7ujm", 0xE020},
    Row{"8ik,", 0xE024},
    Row{"*IK", 0xE024},
    Row{"9ol.", 0xE028},
    // Carriers: long, short.
    Row{"~", 0xE02C},
    Row{"`", 0xE02E},
    // Vowel signs: the four positions of a vowel are one character, because
    // a Unicode font places the sign over the letter itself.
    Row{"#EDC", 0xE040, Assign::kShared},              // A
    Row{"\xCC\xCD\xCE\xCF", 0xE043, Assign::kShared},  // following y
    Row{"%TGB", 0xE044, Assign::kShared},              // I
    Row{"$RFV", 0xE046, Assign::kShared},              // E
    Row{"^YHN", 0xE04A, Assign::kShared},              // O
    Row{"&UJM", 0xE04C, Assign::kShared},              // U
    // Bars and marks: nasal bar above; bar below and doubling.
    Row{"{[", 0xE050, Assign::kShared},
    Row{"\"':;?/", 0xE051, Assign::kShared},
    // Punctuation: one dot, two dots; exclamation, question.
    Row{"=-", 0xE060},
    Row{"\xFB\xFA", 0xE065},
    // Numerals 0-11 at the translator's codes; 0-9 also at 0xF0-0xF9.
    Row{"\x8C\xBF\xC0\xC1\xC2\x91\x92\x93\x94\x95\x96\x97", 0xE070},
    Row{"\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9", 0xE070},
    // The blank between words.
    Row{" ", 0x0020},
};

// A byte in two rows would silently take the later row's code point.
constexpr bool NoGlyphInTwoRows() {
  std::array<bool, 256> seen{};
  for (const Row& row : kRows)
    for (const char glyph : row.glyphs) {
      const auto byte = static_cast<unsigned char>(glyph);
      if (seen[byte]) return false;
      seen[byte] = true;
    }
  return true;
}
static_assert(NoGlyphInTwoRows());

// One character's UTF-8 bytes. Every character here lies in the Basic
// Multilingual Plane (Windows-1252 and the private use area), so three bytes
// suffice.
using Utf8Table = std::array<text::Utf8Bytes, 256>;

Utf8Table BuildTable() {
  Utf8Table table{};
  for (unsigned byte = 0; byte < table.size(); ++byte)
    table[byte] = text::EncodeUtf8(text::Win1252ToUnicode(static_cast<unsigned char>(byte)));
  for (const Row& row : kRows)
    for (std::size_t i = 0; i < row.glyphs.size(); ++i) {
      const char32_t codePoint =
          row.assign == Assign::kInOrder ? row.codePoint + static_cast<char32_t>(i) : row.codePoint;
      table[static_cast<unsigned char>(row.glyphs[i])] =
          text::EncodeUtf8(static_cast<char32_t>(codePoint));
    }
  return table;
}

// Built on first use: the Windows-1252 half comes from lumic_text at run time.
const Utf8Table& Table() {
  static const Utf8Table table = BuildTable();
  return table;
}

}  // namespace

void GlyphTextToUnicodeInto(std::string_view glyphs, std::string& out) {
  const Utf8Table& table = Table();
  // Each character is copied whole (its three bytes, the unused ones
  // overwritten by the next) into a buffer that is appended when nearly
  // full: no call per glyph.
  constexpr std::size_t kBuffer = 4096;
  char buffer[kBuffer + sizeof(text::Utf8Bytes::bytes)];
  std::size_t n = 0;
  for (const char glyph : glyphs) {
    const text::Utf8Bytes& ch = table[static_cast<unsigned char>(glyph)];
    std::memcpy(buffer + n, ch.bytes.data(), sizeof(ch.bytes));
    n += ch.size;
    if (n >= kBuffer) {
      out.append(buffer, n);
      n = 0;
    }
  }
  out.append(buffer, n);
}

std::string GlyphTextToUnicode(std::string_view glyphs) {
  std::string out;
  GlyphTextToUnicodeInto(glyphs, out);
  return out;
}

}  // namespace lumic::unicode
