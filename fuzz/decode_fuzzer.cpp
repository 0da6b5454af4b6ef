// SPDX-License-Identifier: MIT
// GlyphLineToLatin on any glyph text: it never fails and agrees with a
// literal reading of its rules over its own copy of the glyph table, and
// its walk two codes at a time with its walk one code at a time; its
// result holds only readings, apostrophes and passed-through bytes, at most
// three per code. Encoding the result gives well-formed encoder output that
// settles after one more round.
#include <array>
#include <string>
#include <utility>

#include "editor/translum/decode_walks.h"
#include "editor/translum/translum.h"
#include "fuzz/editor_checks.h"

namespace {

using lumic::fuzz::Check;

// The Latin reading of each glyph code from 33 to 122 that has one; every
// other code in that range reads as nothing.
constexpr std::array<std::pair<char, std::string_view>, 48> kReadings = {{
    {'!', "1"},  {'*', "S"},   {',', "Z"},  {'.', "W"},   {'1', "T"},  {'2', "ND"}, {'4', "NT"},
    {'5', "N"},  {'6', "R"},   {'7', "R"},  {'8', "S"},   {'@', "5"},  {'A', "3"},  {'B', "I"},
    {'C', "A"},  {'M', "U"},   {'N', "O"},  {'Q', "2"},   {'S', "7"},  {'V', "E"},  {'W', "6"},
    {'X', "8"},  {'Z', "4"},   {'^', "O"},  {'a', "K"},   {'b', "NV"}, {'c', "HV"}, {'d', "H"},
    {'e', "F"},  {'f', "NK"},  {'g', "N"},  {'h', "Y"},   {'i', "S"},  {'j', "L"},  {'k', "SS"},
    {'l', "Y"},  {'m', "LD"},  {'n', "V"},  {'q', "P"},   {'r', "MP"}, {'s', "NG"}, {'t', "M"},
    {'u', "RD"}, {'v', "NKV"}, {'w', "MB"}, {'x', "NGV"}, {'y', "V"},  {'z', "KV"},
}};

std::string_view Reading(char code) {
  for (const auto& [c, reading] : kReadings)
    if (c == code) return reading;
  return {};
}

bool InTable(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 33 && code <= 122;
}

// "While the text holds the pair, replace its leftmost occurrence." After a
// replacement at p the search goes on from p - 1, the first place where the
// replacement could have made a new pair; nothing before that changed.
void ReplaceWhilePresent(std::string& s, std::string_view pair, std::string_view with) {
  std::size_t from = 0;
  for (std::size_t p; (p = s.find(pair, from)) != std::string::npos; from = p == 0 ? 0 : p - 1)
    s.replace(p, pair.size(), with);
}

std::string LiteralDecode(std::string_view glyphs) {
  std::string r;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const char c = glyphs[i];
    if (InTable(c)) {
      const std::string_view e = Reading(c);
      r += e;
      if (!e.empty() && std::string_view("AEIOU").find(e[0]) != std::string_view::npos && i > 0 &&
          glyphs[i - 1] == '~')
        r += '\'';
      if (c == '?' && !r.empty()) r += r.back();
    } else if (c != '~') {
      r += c;
    }
  }
  ReplaceWhilePresent(r, "KV", "QU");
  ReplaceWhilePresent(r, "KS", "X");
  return r;
}

// Readings are capital letters and the digits 1 to 8; bytes outside 33..126
// pass through; the apostrophe marks a long vowel.
bool MayAppearInLatin(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (c >= 'A' && c <= 'Z') || (c >= '1' && c <= '8') || c == '\'' || b < 33 || b > 126 ||
         (b >= 123 && b <= 125);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view glyphs = lumic::fuzz::AsLine(data, size);
  const std::string latin = lumic::editor::GlyphLineToLatin(glyphs);

  const std::string literal = LiteralDecode(glyphs);
  Check(latin == literal, "decoding agrees with its rules read literally",
        {{"glyphs", glyphs}, {"latin", latin}, {"expected", literal}});
  std::string appended = "K";  // no pair reaches back into what was there
  lumic::editor::GlyphLineToLatinInto(glyphs, appended);
  Check(appended == "K" + latin, "the same result appended to text already there",
        {{"glyphs", glyphs}, {"latin", latin}, {"appended", appended}});
  // The walk by pairs, which the decoder takes, against the walk one code
  // at a time.
  std::string byCodes(glyphs.size() * lumic::editor::decoding::kMaxBytesPerCode +
                          lumic::editor::decoding::kCopySlack,
                      '\0');
  byCodes.resize(lumic::editor::decoding::DecodeByCodes(glyphs, byCodes.data()));
  Check(byCodes == latin, "the walk by pairs agrees with the walk one code at a time",
        {{"glyphs", glyphs}, {"latin", latin}, {"by codes", byCodes}});
  Check(latin.size() <= 3 * glyphs.size(), "at most three characters per code",
        {{"glyphs", glyphs}, {"latin", latin}});
  for (const char c : latin)
    Check(MayAppearInLatin(c), "only readings, apostrophes and passed-through bytes",
          {{"glyphs", glyphs}, {"latin", latin}, {"stray", std::string_view(&c, 1)}});

  const std::string reencoded = lumic::editor::LatinToGlyphLine(latin);
  lumic::fuzz::CheckEncoderOutput(latin, reencoded);
  lumic::fuzz::CheckReencodingSettles(latin, reencoded);
  return 0;
}
