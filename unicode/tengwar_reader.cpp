// SPDX-License-Identifier: MIT
#include "unicode/tengwar_reader.h"

#include <array>
#include <cstdint>
#include <optional>

#include "text/cp1252.h"

namespace lumic::unicode {

namespace {

constexpr char32_t kFirstTengwar = 0xE000;
constexpr char32_t kLastTengwar = 0xE07F;

// What a Tengwar code point stands for. Signs carry the codes of their key
// positions; everything else is one code.
enum class Kind : std::uint8_t { kNone, kGlyph, kCarrier, kSign };

struct Entry {
  Kind kind = Kind::kNone;
  char glyph = 0;        // kGlyph, kCarrier
  char letterForm = 0;   // kSign: written after a letter
  char carrierForm = 0;  // kSign: written after a carrier or on nothing
};

using Table = std::array<Entry, kLastTengwar - kFirstTengwar + 1>;

constexpr void Glyphs(Table& table, char32_t first, std::string_view glyphs,
                      Kind kind = Kind::kGlyph) {
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    table[first - kFirstTengwar + i] = Entry{kind, glyphs[i], 0, 0};
}

constexpr void Sign(Table& table, char32_t codePoint, char letterForm, char carrierForm) {
  table[codePoint - kFirstTengwar] = Entry{Kind::kSign, 0, letterForm, carrierForm};
}

// The private-use layout read backwards; see GlyphTextToUnicode's rows.
constexpr Table MakeTable() {
  Table t{};
  Glyphs(t, 0xE000, "1qaz2wsx3edc4rfv5tgb6yhn");
  Glyphs(t, 0xE018, "!QAZ@WSX");
  Glyphs(t, 0xE020, "7ujm");
  Glyphs(t, 0xE024, "8ik,");
  Glyphs(t, 0xE028, "9ol.");
  Glyphs(t, 0xE02C, "~", Kind::kCarrier);
  Glyphs(t, 0xE02E, "`", Kind::kCarrier);
  // Vowel signs and the following y: the letter form is the translator's
  // (key position 2), the carrier form its position 4.
  Sign(t, 0xE040, 'E', 'C');        // A
  Sign(t, 0xE043, '\xCD', '\xCF');  // following y
  Sign(t, 0xE044, 'T', 'B');        // I
  Sign(t, 0xE046, 'R', 'V');        // E
  Sign(t, 0xE04A, 'Y', 'N');        // O
  Sign(t, 0xE04C, 'U', 'M');        // U
  Glyphs(t, 0xE050, "{");
  Glyphs(t, 0xE051, "?");
  Glyphs(t, 0xE060, "=-");
  Glyphs(t, 0xE065, "\xFB\xFA");
  Glyphs(t, 0xE070, "\x8C\xBF\xC0\xC1\xC2\x91\x92\x93\x94\x95\x96\x97");
  return t;
}

constexpr Table kTable = MakeTable();

// One character of UTF-8: its code point and length, or nothing and the
// length of the malformed part. A malformed part is a lead byte with the
// continuation bytes that could still have completed it, or a byte that
// cannot begin a sequence (the "maximal subpart" of the Unicode standard), so
// overlong forms, surrogates and values past U+10FFFF are malformed too.
struct Decoded {
  std::optional<char32_t> codePoint;
  std::size_t size = 1;
};

Decoded DecodeUtf8(std::string_view in) {
  const auto lead = static_cast<unsigned char>(in[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t value = 0;
  // The range of the second byte; the later ones are 0x80-0xBF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, value = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, value = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, value = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return {};
  }
  for (std::size_t i = 1; i < size; ++i) {
    if (i >= in.size()) return {std::nullopt, i};
    const auto next = static_cast<unsigned char>(in[i]);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {std::nullopt, i};
    value = (value << 6) | (next & 0x3Fu);
  }
  return {value, size};
}

// A sign stands on the glyph before it unless that is a carrier, a blank or
// a control character (a line end inside the text).
bool StandsOnLetter(const std::string& out) {
  if (out.empty()) return false;
  const char before = out.back();
  return static_cast<unsigned char>(before) > ' ' && before != '`' && before != '~';
}

}  // namespace

GlyphReading ReadUnicodeTengwar(std::string_view utf8) {
  GlyphReading result;
  std::string& out = result.glyphs;
  out.reserve(utf8.size() / 3 + 1);
  while (!utf8.empty()) {
    const Decoded ch = DecodeUtf8(utf8);
    utf8.remove_prefix(ch.size);
    if (!ch.codePoint) {
      ++result.dropped;
      continue;
    }
    const char32_t c = *ch.codePoint;
    if (c >= kFirstTengwar && c <= kLastTengwar) {
      const Entry& entry = kTable[c - kFirstTengwar];
      switch (entry.kind) {
        case Kind::kGlyph:
        case Kind::kCarrier: out += entry.glyph; continue;
        case Kind::kSign: {
          out += StandsOnLetter(out) ? entry.letterForm : entry.carrierForm;
          continue;
        }
        case Kind::kNone: break;
      }
    } else if (const std::optional<unsigned char> byte = text::UnicodeToWin1252(c)) {
      out += static_cast<char>(*byte);
      continue;
    }
    ++result.dropped;
  }
  return result;
}

}  // namespace lumic::unicode
