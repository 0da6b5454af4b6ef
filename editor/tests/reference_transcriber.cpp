// SPDX-License-Identifier: MIT
#include "reference_transcriber.h"

#include "editor/translum/encoder_tables.h"
#include "editor/translum/glyph_table.h"
#include "text/cp1252.h"

namespace lumic::editor::testing {

namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The vowel sign of a vowel letter, or NUL.
char VowelSign(char c) {
  for (const char sign : kVowelSigns)
    if (GlyphReading(sign).front() == c) return sign;
  return '\0';
}

// Needs p at most s.size(), or substr throws. Near the end substr comes out shorter, so a reading
// that would run past the line does not match.
bool ReadsAt(std::string_view s, std::size_t p, std::string_view reading) {
  return s.substr(p, reading.size()) == reading && p + reading.size() <= s.size();
}

}  // namespace

// Each search restarts at the front, so a match that a replacement creates is found too: KKH, KH,
// H. `to` must not contain `from`, or the loop never ends.
void ReplaceLeftmostUntilNone(std::string& line, std::string_view from, std::string_view to) {
  for (std::size_t pos = line.find(from); pos != std::string::npos; pos = line.find(from))
    line.replace(pos, from.size(), to);
}

// The order decides the result: KH runs while C is still C, so CH ends as KH and is not shortened
// to H.
std::string ReferenceLetterRewrites(std::string_view latin) {
  std::string s = text::ToUpperWin1252(latin);
  ReplaceLeftmostUntilNone(s, "X", "KS");
  ReplaceLeftmostUntilNone(s, "KH", "H");
  ReplaceLeftmostUntilNone(s, "QU", "KV");
  ReplaceLeftmostUntilNone(s, "W", "V");
  ReplaceLeftmostUntilNone(s, "C", "K");
  return s;
}

std::string ReferenceFinalRewrites(std::string latin) {
  ReplaceLeftmostUntilNone(latin, "KV", "QU");
  ReplaceLeftmostUntilNone(latin, "KS", "X");
  return latin;
}

ReferenceEncoding ReferenceLatinToGlyphLine(std::string_view latin) {
  const std::string s = ReferenceLetterRewrites(latin);
  ReferenceEncoding result;
  bool lastWrittenIsLetter = false;
  bool droppedSinceWritten = false;
  std::size_t p = 0;
  while (p < s.size()) {
    std::string glyphs;
    std::size_t length = 0;
    if (const char sign = VowelSign(s[p]); sign != '\0' && p + 1 < s.size() && s[p + 1] == '\'') {
      glyphs = {kLongCarrier, sign};
      length = 2;
    } else if (sign != '\0') {
      glyphs = {kShortCarrier, sign};
      length = 1;
    }
    // A length of 0 means that nothing has matched yet, so earlier rules win: vowels, then three
    // letters, two, a doubled letter, one, and last the blank.
    for (const char code : kThreeLetterCodes)
      if (length == 0 && ReadsAt(s, p, GlyphReading(code))) glyphs = {code}, length = 3;
    for (const char code : kTwoLetterCodes)
      if (length == 0 && ReadsAt(s, p, GlyphReading(code))) glyphs = {code}, length = 2;
    for (const char letter : kDoublingLetters)
      if (length == 0 && ReadsAt(s, p, std::string{letter, letter})) {
        // A single letter cannot match the doubled rule, so the recursion goes one level deep.
        glyphs = ReferenceLatinToGlyphLine(std::string{letter}).glyphs + kDoublingSign;
        length = 2;
      }
    for (const char code : kOneLetterCodes)
      if (length == 0 && ReadsAt(s, p, GlyphReading(code))) glyphs = {code}, length = 1;
    if (length == 0 && (s[p] == ' ' || s[p] == '-')) glyphs = " ", length = 1;

    if (length == 0) {
      droppedSinceWritten = true;
      ++p;
      continue;
    }
    // Such a drop matters because decoding brings the two letters together, where they may form a
    // group. A blank written between them clears lastWrittenIsLetter.
    if (droppedSinceWritten && lastWrittenIsLetter && IsLetter(s[p]))
      result.droppedBetweenLetters = true;
    droppedSinceWritten = false;
    // Looks at the last character consumed: a long vowel ends in its apostrophe and so does not
    // count as a letter.
    lastWrittenIsLetter = IsLetter(s[p + length - 1]);
    result.glyphs += glyphs;
    p += length;
  }
  return result;
}

std::string ReferenceGlyphLineToLatin(std::string_view glyphs) {
  std::string r;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const char c = glyphs[i];
    if (HasGlyphEntry(static_cast<unsigned char>(c))) {
      const std::string_view entry = GlyphReading(c);
      if (IsVowelSign(c) && i > 0 && glyphs[i - 1] == kLongCarrier) {
        r += entry;
        r += '\'';
      } else {
        r += entry;
      }
      // Repeats one byte, not the whole reading before it; at the start of a line there is nothing
      // to repeat.
      if (c == kDoublingSign && !r.empty()) r += r.back();
    } else if (c != kLongCarrier) {
      r += c;
    }
  }
  // Joined after the whole line is built, so a K and a V written by separate codes also become QU.
  return ReferenceFinalRewrites(r);
}

}  // namespace lumic::editor::testing
