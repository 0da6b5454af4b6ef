#include "translator/translum/cleanup.h"

#include "translator/translum/glyphs.h"

namespace lumic::translator {

namespace {

// Runs one deleting pass in place, in a single sweep. `deletes(c, before,
// twoBefore)` decides for the character c at a position of 2 or more, given
// the one before it and the one two before (0 where that does not exist).
// After a deletion the next character moves into the freed place and is
// kept without being tested, exactly as an index that steps on after a
// deletion would skip it.
template <typename Deletes>
void DeletingPass(std::string& text, Deletes deletes) {
  std::size_t kept = 0;
  bool skipNext = false;
  for (const char c : text) {
    if (!skipNext && kept >= 1 && deletes(c, text[kept - 1], kept >= 2 ? text[kept - 2] : '\0')) {
      skipNext = true;
      continue;
    }
    skipNext = false;
    text[kept++] = c;
  }
  text.resize(kept);
}

constexpr bool IsCarrierForm(char c) {
  return c == 'B' || c == 'C' || c == 'M' || c == 'N' || c == 'V';
}

constexpr bool IsLetterForm(char c) {
  return c == 'E' || c == 'R' || c == 'T' || c == 'U' || c == 'Y';
}

constexpr bool IsCarrier(char c) { return c == kShortCarrier || c == kLongCarrier; }

void RemoveCarriersAfterLetters(std::string& text) {
  DeletingPass(text, [](char c, char before, char twoBefore) {
    return c == kShortCarrier && before != ' ' && !IsCarrierForm(before) &&
           twoBefore != kShortCarrier;
  });
}

void UseLetterForms(std::string& text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (IsCarrier(text[i - 1])) continue;
    if (const int k = TehtaIndex(text[i]); k != 0)
      text[i] = kLetterForms[static_cast<std::size_t>(k - 1)];
  }
}

void RemoveYLettersAfterConsonants(std::string& text) {
  DeletingPass(text, [](char c, char before, char) {
    return c == 'h' && before != ' ' && !IsCarrierForm(before) && !IsLetterForm(before);
  });
}

}  // namespace

std::string ChooseRVariant(std::string_view glyphs) {
  std::string out(glyphs);
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i] == '7' && (i + 1 == out.size() || !IsCarrier(out[i + 1]))) out[i] = '6';
  return out;
}

int TehtaIndex(char code) {
  int index = 0;
  for (std::size_t k = 0; k < kShortCarrierSigns.size(); ++k)
    if (kShortCarrierSigns[k][1] == code) index = static_cast<int>(k) + 1;
  return index;
}

std::string CleanUpGlyphLine(std::string_view glyphs) {
  std::string text(glyphs);
  RemoveCarriersAfterLetters(text);
  UseLetterForms(text);
  RemoveYLettersAfterConsonants(text);
  return text;
}

}  // namespace lumic::translator
