// SPDX-License-Identifier: MIT
// LatinToGlyphLine: Latin text written as glyph text. The scan's rules and
// their order are those of the lists in encoder_tables.h; the tables below
// are derived from those lists once, at compile time, so the scan decides
// each position with a few look-ups.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "editor/translum/encoder_tables.h"
#include "editor/translum/latin_scan.h"
#include "editor/translum/rewrites.h"
#include "editor/translum/translum.h"
#include "text/rule_table.h"
#include "text/take_likely.h"
#include "text/windowed_scan.h"

namespace lumic::editor {

namespace {

constexpr std::size_t Index(char c) { return static_cast<unsigned char>(c); }

// Glyph text of at most two codes.
struct Glyphs {
  std::array<char, 2> bytes{};
  unsigned char size = 0;
};

constexpr Glyphs OneCode(char code) { return {{code, '\0'}, 1}; }

// What a character writes when no group starts at it: the first one-letter
// code that reads as it, a blank for a blank or hyphen, or nothing.
constexpr std::array<Glyphs, 256> MakeSingleGlyphs() {
  std::array<Glyphs, 256> table{};
  for (const char code : kOneLetterCodes) {
    Glyphs& entry = table[Index(GlyphReading(code).front())];
    if (entry.size == 0) entry = OneCode(code);
  }
  for (const char c : kBlankWriters) table[Index(c)] = OneCode(' ');
  return table;
}
constexpr std::array<Glyphs, 256> kSingleGlyphs = MakeSingleGlyphs();

// The carrier form of each vowel's sign by vowel letter; empty for other
// characters.
constexpr std::array<char, 256> MakeVowelSigns() {
  std::array<char, 256> table{};
  for (const char sign : kVowelSigns) table[Index(GlyphReading(sign).front())] = sign;
  return table;
}
constexpr std::array<char, 256> kVowelSignOf = MakeVowelSigns();

// Two capitals in a row: the first two-letter code that reads as them, or
// else, for a doubling letter twice, the glyph text of the letter alone
// followed by the doubling sign. (A one-letter line is neither a vowel nor a
// group and no rewrite touches a doubling letter, so its glyph text is the
// letter's single glyph.)
constexpr std::size_t kLetters = 26;
constexpr std::size_t kNoLetter = kLetters;
constexpr std::array<unsigned char, 256> MakeLetterIndex() {
  std::array<unsigned char, 256> table{};
  table.fill(static_cast<unsigned char>(kNoLetter));
  for (char c = 'A'; c <= 'Z'; ++c) table[Index(c)] = static_cast<unsigned char>(c - 'A');
  return table;
}
constexpr std::array<unsigned char, 256> kLetterIndex = MakeLetterIndex();

constexpr std::size_t PairIndex(char first, char second) {
  return kLetterIndex[Index(first)] * kLetters + kLetterIndex[Index(second)];
}

constexpr std::array<Glyphs, kLetters * kLetters> MakePairGlyphs() {
  std::array<Glyphs, kLetters * kLetters> table{};
  for (const char code : kTwoLetterCodes) {
    const std::string_view reading = GlyphReading(code);
    Glyphs& entry = table[PairIndex(reading[0], reading[1])];
    if (entry.size == 0) entry = OneCode(code);
  }
  for (const char letter : kDoublingLetters) {
    Glyphs& entry = table[PairIndex(letter, letter)];
    if (entry.size == 0) entry = {{kSingleGlyphs[Index(letter)].bytes[0], kDoublingSign}, 2};
  }
  return table;
}
constexpr std::array<Glyphs, kLetters* kLetters> kPairGlyphs = MakePairGlyphs();

// Capitals at which a three-letter or two-letter group may start.
constexpr std::array<bool, 256> MakeGroupStarts() {
  std::array<bool, 256> table{};
  for (const char code : kThreeLetterCodes) table[Index(GlyphReading(code).front())] = true;
  for (std::size_t i = 0; i < kPairGlyphs.size(); ++i)
    if (kPairGlyphs[i].size != 0) table[Index(static_cast<char>('A' + i / kLetters))] = true;
  return table;
}
constexpr std::array<bool, 256> kGroupStarts = MakeGroupStarts();

// The scan looks at most this many characters beyond the one it starts
// at. At the end of the line they are NUL, which no pattern contains, so a
// pattern that runs past the end does not match.
constexpr std::size_t kLookahead = 2;
// A vowel (one character) writes two codes; nothing writes more per character.
constexpr std::size_t kMaxCodesPerCharacter = 2;
// The rewritten line is scanned in windows of about this many characters.
constexpr std::size_t kWindow = 4096;

char ThreeLetterCodeAt(const char* s) {
  for (const char code : kThreeLetterCodes) {
    const std::string_view reading = GlyphReading(code);
    if (s[0] == reading[0] && s[1] == reading[1] && s[2] == reading[2]) return code;
  }
  return '\0';
}

// Scans s from `p` while p < end, writing to `out` (room for two codes per
// character); s holds kLookahead readable characters beyond `end`. Returns
// the position reached, which a group may have carried beyond `end`.
std::size_t Scan(const char* s, std::size_t p, std::size_t end, char* out, std::size_t& written) {
  std::size_t n = written;
  auto write = [&](const Glyphs& g) {
    out[n] = g.bytes[0];
    out[n + 1] = g.bytes[1];  // may be a scratch byte that the next write overwrites
    n += g.size;
  };
  while (p < end) {
    const char c = s[p];
    if (const char sign = kVowelSignOf[Index(c)]; sign != '\0') {
      const bool isLong = s[p + 1] == kLongVowelMark;
      write({{isLong ? kLongCarrier : kShortCarrier, sign}, 2});
      p += isLong ? 2 : 1;
      continue;
    }
    if (kGroupStarts[Index(c)]) {
      if (const char code = ThreeLetterCodeAt(s + p); code != '\0') {
        write(OneCode(code));
        p += 3;
        continue;
      }
      if (kLetterIndex[Index(s[p + 1])] != kNoLetter) {
        if (const Glyphs& pair = kPairGlyphs[PairIndex(c, s[p + 1])]; pair.size != 0) {
          write(pair);
          p += 2;
          continue;
        }
      }
    }
    write(kSingleGlyphs[Index(c)]);
    ++p;
  }
  written = n;
  return p;
}

// The scan's step at every two characters, decided at compile time from
// the rules above: what it writes and how many characters it consumes, or
// nothing (consumed 0) where a three-letter group may start, which the
// third character decides. Indexed by the two bytes read as one 16-bit
// number, so that a step is one look-up.
struct PairStep {
  std::array<char, 2> bytes{};
  unsigned char size = 0;
  unsigned char consumed = 0;
};
static_assert(sizeof(PairStep) == 4);

constexpr bool MayStartThreeLetterCode(char first, char second) {
  for (const char code : kThreeLetterCodes) {
    const std::string_view reading = GlyphReading(code);
    if (reading[0] == first && reading[1] == second) return true;
  }
  return false;
}

// The rules of Scan at `c` before `next`, where no three-letter group starts.
constexpr PairStep StepBefore(char c, char next) {
  PairStep step;
  const auto take = [&step](const Glyphs& g, unsigned char consumed) {
    step.bytes = g.bytes;
    step.size = g.size;
    step.consumed = consumed;
  };
  if (const char sign = kVowelSignOf[Index(c)]; sign != '\0') {
    const bool isLong = next == kLongVowelMark;
    take({{isLong ? kLongCarrier : kShortCarrier, sign}, 2}, isLong ? 2 : 1);
  } else if (kGroupStarts[Index(c)] && kLetterIndex[Index(next)] != kNoLetter &&
             kPairGlyphs[PairIndex(c, next)].size != 0) {
    take(kPairGlyphs[PairIndex(c, next)], 2);
  } else {
    take(kSingleGlyphs[Index(c)], 1);
  }
  return step;
}

constexpr std::array<PairStep, 65536> MakePairSteps() {
  std::array<PairStep, 65536> steps{};
  for (std::size_t a = 0; a < 256; ++a) {
    const char c = static_cast<char>(a);
    for (std::size_t b = 0; b < 256; ++b) {
      const char next = static_cast<char>(b);
      const std::size_t pair = std::endian::native == std::endian::little ? a | b << 8 : a << 8 | b;
      steps[pair] =
          kGroupStarts[a] && MayStartThreeLetterCode(c, next) ? PairStep{} : StepBefore(c, next);
    }
  }
  return steps;
}
LUMIC_RULE_TABLE std::array<PairStep, 65536> kPairSteps = text::BuildRuleTable(MakePairSteps);

// Nearly every step consumes one character: taken as that
// (text/take_likely.h), the next position does not wait for this step's
// look-ups.
constexpr unsigned char kOneCharacter = 1;

// Scan by the pair table; each step it has no entry for is Scan's.
std::size_t ScanByPairs(const char* s, std::size_t end, char* out, std::size_t& written) {
  std::size_t p = 0;
  std::size_t n = written;
  while (p < end) {
    std::uint16_t pair;
    std::memcpy(&pair, s + p, sizeof pair);
    const PairStep& step = kPairSteps[pair];
    if (step.consumed != 0) {
      std::memcpy(out + n, step.bytes.data(), step.bytes.size());
      n += step.size;
      p += text::TakeLikely(step.consumed, kOneCharacter);
      continue;
    }
    // Through a copy: `n` itself, never seen by address, stays in a
    // register for the steps above (two instructions a step).
    std::size_t scanned = n;
    p = Scan(s, p, p + 1, out, scanned);
    n = scanned;
  }
  written = n;
  return p;
}

}  // namespace

std::size_t ScanLatinWindow(const char* s, std::size_t end, char* out, std::size_t& written,
                            bool byPairTable) {
  return byPairTable ? ScanByPairs(s, end, out, written) : Scan(s, 0, end, out, written);
}

void LatinToGlyphLineInto(std::string_view latin, std::string& out) {
  // The letter rewrites stream into a small window that the scan reads; no
  // copy of the whole rewritten line is made.
  std::array<char, kWindow * kMaxCodesPerCharacter + 1> written;
  RewrittenLetters letters(latin);
  text::ScanInWindows<kWindow, kLookahead>(
      letters, [&](const char* window, std::size_t end, bool /*last*/) {
        std::size_t n = 0;
        const std::size_t reached = ScanByPairs(window, end, written.data(), n);
        out.append(written.data(), n);
        return reached;
      });
}

std::string LatinToGlyphLine(std::string_view latin) {
  // Room for the longest possible result (X and every vowel give two
  // codes), so the result grows without being moved.
  std::string glyphs;
  glyphs.reserve(latin.size() * 2);
  LatinToGlyphLineInto(latin, glyphs);
  return glyphs;
}

// A blank starts no letter rewrite and ends every run of Ks, no group and
// no long vowel reads one, and the scan remembers nothing of what it wrote:
// after a blank the line's scan starts afresh.
static_assert(kVowelSignOf[' '] == '\0' && kLongVowelMark != ' ' && !kGroupStarts[' ']);

std::size_t LatinPieceEnd(std::string_view latin) {
  const std::size_t blank = latin.rfind(' ');
  return blank == std::string_view::npos ? 0 : blank + 1;
}

}  // namespace lumic::editor
