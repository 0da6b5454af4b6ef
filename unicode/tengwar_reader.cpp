// SPDX-License-Identifier: MIT
#include "unicode/tengwar_reader.h"

#include <array>
#include <cstdint>
#include <optional>

#include "text/cp1252.h"
#include "text/utf8.h"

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
  // A malformed part counts as one dropped character: a byte that can
  // begin nothing, or a lead byte with the continuation bytes that could
  // still have completed it (the "maximal subpart" of the Unicode standard),
  // so overlong forms, surrogates and values past U+10FFFF count too.
  text::Utf8Decoder decoder;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    switch (decoder.Feed(static_cast<unsigned char>(utf8[i]))) {
      case text::Utf8Decoder::Step::kCodePoint: break;
      case text::Utf8Decoder::Step::kMore: continue;
      case text::Utf8Decoder::Step::kBadLead: ++result.dropped; continue;
      case text::Utf8Decoder::Step::kBrokenSequence:
        ++result.dropped;
        --i;  // the byte begins the next character
        continue;
    }
    const char32_t c = decoder.CodePoint();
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
  if (decoder.InSequence()) ++result.dropped;  // cut short at the end
  return result;
}

}  // namespace lumic::unicode
