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

// The rewrites and the scan in one pass over the typed line. Where a
// typed byte's rewrite depends on the byte alone (upper-casing, W as V, C
// as K), the rewritten line has that byte's rewrite in its place, so the
// scan's step can be read off the two typed bytes at once. K, X and Q are
// rewritten in context (KH, X as KS, QU); the steps that read them go the
// way of the rules, below.
constexpr const std::array<char, 256>& kRewrittenAlone = EncoderLetterRules::kPlainBytes;

// Whether a typed byte's rewrite is itself read off kRewrittenAlone (NUL
// stays NUL).
constexpr bool RewrittenAlone(std::size_t typed) {
  return typed == 0 || kRewrittenAlone[typed] != '\0';
}

// Characters that a step begun before them may take: the long vowel mark,
// the later letters of the groups, and the doubling letters.
constexpr std::array<bool, 256> MakeTakenByAStepBefore() {
  std::array<bool, 256> table{};
  table[Index(kLongVowelMark)] = true;
  for (const char code : kThreeLetterCodes)
    for (const char c : GlyphReading(code).substr(1)) table[Index(c)] = true;
  for (const char code : kTwoLetterCodes) table[Index(GlyphReading(code)[1])] = true;
  for (const char letter : kDoublingLetters) table[Index(letter)] = true;
  return table;
}
constexpr std::array<bool, 256> kTakenByAStepBefore = MakeTakenByAStepBefore();

// Typed bytes at which the scan starts a step whatever came before:
// rewritten alone, into a character that no step begun before takes.
constexpr std::array<bool, 256> MakeStartsAStep() {
  std::array<bool, 256> table{};
  for (std::size_t typed = 0; typed < 256; ++typed)
    table[typed] = RewrittenAlone(typed) && !kTakenByAStepBefore[Index(kRewrittenAlone[typed])];
  return table;
}
constexpr std::array<bool, 256> kStartsAStep = MakeStartsAStep();

// A typed step that consumes two characters, or three where the third
// (typed) character completes a three-letter group.
constexpr unsigned char kTwoOrThree = 3;

// The step of the scan at the typed byte `a` before the typed byte `b`, or
// none (consumed 0) where it depends on more: on a K or X at `a`, on a
// third character that is rewritten in context, or on what a byte
// rewritten in context at `b` begins with. That is a capital letter (K,
// Q, or the H after a run of Ks dropped), never the long vowel mark: the
// step at `a` is known where it is the same before every capital.
constexpr PairStep TypedStepBefore(std::size_t a, std::size_t b) {
  char c = kRewrittenAlone[a];
  if (!RewrittenAlone(a)) {
    if (text::UpperWin1252(static_cast<char>(a)) != 'Q') return {};
    constexpr std::string_view kQuAs = EncoderLetterRules::kQuAs;
    if (EncoderLetterRules::ReadsAsU(static_cast<char>(b))) {
      // QU, as the scan reads its rewrite: one step of both letters.
      const PairStep step = StepBefore(kQuAs[0], kQuAs[1]);
      const bool whole =
          kQuAs.size() == 2 && step.consumed == 2 &&
          !(kGroupStarts[Index(kQuAs[0])] && MayStartThreeLetterCode(kQuAs[0], kQuAs[1]));
      return whole ? step : PairStep{};
    }
    c = 'Q';
  }
  const auto threeMayStart = [c](char next) {
    return kGroupStarts[Index(c)] && MayStartThreeLetterCode(c, next);
  };
  if (RewrittenAlone(b)) {
    const char next = kRewrittenAlone[b];
    PairStep step = StepBefore(c, next);
    if (threeMayStart(next)) {
      if (step.consumed != 2 || step.size != 1 || !RewrittenAlone(a)) return {};
      step.consumed = kTwoOrThree;
    }
    return step;
  }
  const PairStep alone = StepBefore(c, '\0');
  for (char next = 'A'; next <= 'Z'; ++next) {
    const PairStep before = StepBefore(c, next);
    if (threeMayStart(next) || before.bytes != alone.bytes || before.size != alone.size ||
        before.consumed != alone.consumed)
      return {};
  }
  return alone;
}

constexpr std::array<PairStep, 65536> MakeTypedSteps() {
  std::array<PairStep, 65536> steps{};
  for (std::size_t a = 0; a < 256; ++a) {
    for (std::size_t b = 0; b < 256; ++b) {
      const std::size_t pair = std::endian::native == std::endian::little ? a | b << 8 : a << 8 | b;
      steps[pair] = TypedStepBefore(a, b);
    }
  }
  return steps;
}
LUMIC_RULE_TABLE std::array<PairStep, 65536> kTypedSteps = text::BuildRuleTable(MakeTypedSteps);

// Before the NUL that stands in after the last byte, a step takes one
// character or is left open (the one pass counts on it).
constexpr bool StepsBeforeTheEndTakeOne() {
  for (std::size_t a = 0; a < 256; ++a)
    if (TypedStepBefore(a, 0).consumed > 1) return false;
  return true;
}
static_assert(StepsBeforeTheEndTakeOne());

// The two passes: the letter rewrites streamed into a small window that
// the scan by pairs reads, without a copy of the whole rewritten line.
// Writes latin's glyph text to `out`, which has room for two codes per
// character and one more; returns how many.
std::size_t EncodeInTwoPasses(std::string_view latin, char* out) {
  std::size_t n = 0;
  RewrittenLetters letters(latin);
  text::ScanInWindows<kWindow, kLookahead>(letters,
                                           [&](const char* window, std::size_t end, bool /*last*/) {
                                             return ScanByPairs(window, end, out, n);
                                           });
  return n;
}

// Where the one pass is: the next typed byte, and where its next code goes.
struct Position {
  std::size_t p;
  char* out;
};

// The most characters that a step the typed steps leave open rewrites
// before the scan takes over again: past them (a long run of doubling
// letters or Ks), the rest of the line goes through the two passes.
constexpr std::size_t kMostInContext = 32;

// The steps at latin[at.p] that the typed steps leave open, by the rules:
// the typed bytes from there rewritten until the next one starts a step
// (the rewrites from there are the line's, since a rewrite starts there),
// and scanned. Returns where the typed steps go on.
[[gnu::noinline]] Position StepsInContext(std::string_view latin, Position at) {
  std::array<char, kMostInContext + EncoderLetterRules::kMostPerStep + kLookahead> rewritten;
  EncoderLetterRules rules;
  std::size_t filled = 0;
  std::size_t i = at.p;
  for (;;) {
    const unsigned char typed = static_cast<unsigned char>(latin[i]);
    if (RewrittenAlone(typed)) {
      rewritten[filled++] = kRewrittenAlone[typed];
      ++i;
    } else {
      i = rules.Step(latin, i, rewritten.data(), filled);
    }
    if (i >= latin.size() || kStartsAStep[static_cast<unsigned char>(latin[i])]) break;
    if (filled >= kMostInContext) {
      at.out += EncodeInTwoPasses(latin.substr(at.p), at.out);
      return {latin.size(), at.out};
    }
  }
  // The next character takes no part in these steps: NULs in its place read
  // alike.
  rewritten[filled] = '\0';
  rewritten[filled + 1] = '\0';
  std::size_t n = 0;
  ScanByPairs(rewritten.data(), filled, at.out, n);
  return {i, at.out + n};
}

// After a step of kTwoOrThree at p, which wrote the group of two: the
// group of three instead where the third typed character completes one.
[[gnu::noinline]] Position TwoOrThree(std::string_view latin, Position at) {
  const std::size_t third = at.p + 2;
  const unsigned char typed = third < latin.size() ? static_cast<unsigned char>(latin[third]) : 0;
  if (!RewrittenAlone(typed)) return StepsInContext(latin, {at.p, at.out - 1});
  const std::array<char, 3> rewritten = {
      kRewrittenAlone[static_cast<unsigned char>(latin[at.p])],
      kRewrittenAlone[static_cast<unsigned char>(latin[at.p + 1])], kRewrittenAlone[typed]};
  if (const char code = ThreeLetterCodeAt(rewritten.data()); code != '\0') {
    at.out[-1] = code;
    return {at.p + 3, at.out};
  }
  return {at.p + 2, at.out};
}

// The one pass: writes latin's glyph text to `out`, which has room for two
// codes per character and one more; returns how many.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline std::size_t
EncodeInOnePass(std::string_view latin, char* const out) {
  const auto* const s = reinterpret_cast<const unsigned char*>(latin.data());
  const std::size_t size = latin.size();
  if (size == 0) return 0;
  const std::size_t last = size - 1;
  char* o = out;
  std::size_t p = 0;
  // One step from the pair at p, where the table has one.
  const auto step = [&](std::uint16_t pair) {
    const PairStep& typed = kTypedSteps[pair];
    std::memcpy(o, typed.bytes.data(), typed.bytes.size());
    o += typed.size;
    return typed.consumed;
  };
  const auto pairAt = [s](std::size_t i) {
    std::uint16_t pair;
    std::memcpy(&pair, s + i, sizeof pair);
    return pair;
  };
  // After a step that did not take one character.
  const auto goOn = [&](unsigned char consumed) {
    if (consumed == 2) {
      p += 2;
      return;
    }
    const Position next =
        consumed == kTwoOrThree ? TwoOrThree(latin, {p, o}) : StepsInContext(latin, {p, o});
    p = next.p;
    o = next.out;
  };
  // Two steps a turn while the pairs of both are in the line: after a step
  // of one character the next pair is, with one bound check for the two.
  const std::size_t twoStepsEnd = last > 0 ? last - 1 : 0;
  while (p < twoStepsEnd) {
    unsigned char consumed = step(pairAt(p));
    if (consumed == kOneCharacter) [[likely]] {
      ++p;
      consumed = step(pairAt(p));
      if (consumed == kOneCharacter) [[likely]] {
        ++p;
        continue;
      }
    }
    goOn(consumed);
  }
  while (p < last) {
    const unsigned char consumed = step(pairAt(p));
    if (consumed == kOneCharacter) {
      ++p;
      continue;
    }
    goOn(consumed);
  }
  // The last byte, before a NUL in place of the next (which no step takes).
  if (p == last) {
    const std::uint16_t pair =
        std::endian::native == std::endian::little ? s[p] : static_cast<std::uint16_t>(s[p] << 8);
    const unsigned char consumed = step(pair);
    if (consumed == 0) o = StepsInContext(latin, {p, o}).out;
  }
  return static_cast<std::size_t>(o - out);
}

}  // namespace

std::size_t ScanLatinWindow(const char* s, std::size_t end, char* out, std::size_t& written,
                            bool byPairTable) {
  return byPairTable ? ScanByPairs(s, end, out, written) : Scan(s, 0, end, out, written);
}

// Up to this many characters a line is encoded on the stack and appended:
// the result string is then not grown to the longest possible result
// (which fills it) only to be cut back.
constexpr std::size_t kShortLine = 512;

void EncodeLatinLineInto(std::string_view latin, std::string& out, bool inOnePass) {
  const auto encode = [&](char* glyphs) {
    return inOnePass ? EncodeInOnePass(latin, glyphs) : EncodeInTwoPasses(latin, glyphs);
  };
  if (latin.size() <= kShortLine) {
    std::array<char, kShortLine * kMaxCodesPerCharacter + 1> glyphs;
    out.append(glyphs.data(), encode(glyphs.data()));
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + latin.size() * kMaxCodesPerCharacter + 1);
  out.resize(start + encode(out.data() + start));
}

void LatinToGlyphLineInto(std::string_view latin, std::string& out) {
  EncodeLatinLineInto(latin, out, true);
}

std::string LatinToGlyphLine(std::string_view latin) {
  std::string glyphs;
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
