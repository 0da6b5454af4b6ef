// SPDX-License-Identifier: MIT
// GlyphLineToLatin: glyph text read back as Latin text through the glyph
// table.
#include <array>
#include <cstring>

#include "editor/translum/glyph_table.h"
#include "editor/translum/rewrites.h"
#include "editor/translum/translum.h"

namespace lumic::editor {

namespace {

// What one glyph code writes, derived from the glyph table: its reading,
// or the byte itself for codes outside the table (the blank among them),
// or nothing for empty entries and the long carrier. Vowel signs and the
// doubling sign do a little more, marked by `action`.
enum class Action : unsigned char { kWrite, kVowelSign, kDoublingSign };

struct DecodeStep {
  std::array<char, 4> bytes{};  // padded so every step copies four bytes
  unsigned char size = 0;
  Action action = Action::kWrite;
};

constexpr std::size_t kMaxBytesPerCode = 3;  // the longest reading

constexpr std::array<DecodeStep, 256> MakeDecodeSteps() {
  std::array<DecodeStep, 256> steps{};
  for (std::size_t code = 0; code < steps.size(); ++code) {
    DecodeStep& step = steps[code];
    const char c = static_cast<char>(code);
    if (HasGlyphEntry(static_cast<unsigned char>(code))) {
      const std::string_view reading = GlyphReading(c);
      for (std::size_t i = 0; i < reading.size(); ++i) step.bytes[i] = reading[i];
      step.size = static_cast<unsigned char>(reading.size());
      if (IsVowelSign(c)) step.action = Action::kVowelSign;
      if (c == kDoublingSign) step.action = Action::kDoublingSign;
    } else if (c != kLongCarrier) {
      step.bytes[0] = c;
      step.size = 1;
    }
  }
  return steps;
}

constexpr std::array<DecodeStep, 256> kDecodeSteps = MakeDecodeSteps();

static_assert(kDecodeSteps[static_cast<unsigned char>(kLongCarrier)].size == 0);
static_assert(kDecodeSteps[' '].size == 1 && kDecodeSteps[' '].bytes[0] == ' ');

}  // namespace

void GlyphLineToLatinInto(std::string_view glyphs, std::string& latin) {
  const std::size_t start = latin.size();
  latin.resize(start + glyphs.size() * kMaxBytesPerCode + sizeof(DecodeStep::bytes));
  char* const out = latin.data() + start;
  std::size_t n = 0;
  char before = '\0';  // the code before the current one; none at the start
  for (const char c : glyphs) {
    const DecodeStep& step = kDecodeSteps[static_cast<unsigned char>(c)];
    std::memcpy(out + n, step.bytes.data(), sizeof(step.bytes));
    n += step.size;
    if (step.action == Action::kVowelSign) {
      if (before == kLongCarrier) out[n++] = '\'';
    } else if (step.action == Action::kDoublingSign) {
      // Repeats whatever was written last: a letter, an apostrophe, a
      // blank or a byte passed through.
      if (n > 0) {
        out[n] = out[n - 1];
        ++n;
      }
    }
    before = c;
  }
  latin.resize(start + n);
  JoinDecodedPairs(latin, start);
}

std::string GlyphLineToLatin(std::string_view glyphs) {
  std::string latin;
  GlyphLineToLatinInto(glyphs, latin);
  return latin;
}

std::size_t GlyphPieceEnd(std::string_view glyphs) {
  // After a blank the code before no longer matters (it is no long
  // carrier), nor the pairs joined (a blank reads as a blank); but a
  // doubling sign repeats what was written last, so the piece after must
  // start with a code that writes something and is not that sign.
  for (std::size_t p = glyphs.size(); p-- > 1;) {
    if (glyphs[p - 1] != ' ') continue;
    const DecodeStep& step = kDecodeSteps[static_cast<unsigned char>(glyphs[p])];
    if (step.size != 0 && step.action != Action::kDoublingSign) return p;
  }
  return 0;
}

}  // namespace lumic::editor
