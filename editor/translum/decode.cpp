// SPDX-License-Identifier: MIT
// GlyphLineToLatin: glyph text read back as Latin text through the glyph
// table.
#include <array>
#include <cstdint>
#include <cstring>

#include "editor/translum/glyph_table.h"
#include "editor/translum/translum.h"
#include "text/take_likely.h"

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

// The fast path walks one table built from the steps above and from the
// rewrites after decoding (KV is QU, KS is X, left to right), so that each
// code costs one look-up and one 4-byte copy. Its state is what the next
// code's result depends on: whether the code before was the long carrier
// (a vowel sign then writes its apostrophe), and what the line's result
// ends in before the pairs are joined.
enum class Tail : unsigned char {
  kEmpty,    // nothing written yet: a doubling sign writes nothing
  kPlain,    // the last byte written, not K: a doubling sign repeats it
  kK,        // a K, which a V or S next joins with
  kJoinedV,  // a KV written as QU: a doubling sign repeats the V
  kJoinedS,  // a KS written as X: a doubling sign repeats the S
  kCount
};
constexpr std::size_t kTails = static_cast<std::size_t>(Tail::kCount);
constexpr std::size_t kDecodeStates = 2 * kTails;

constexpr std::size_t StateOf(bool afterLongCarrier, Tail tail) {
  return (afterLongCarrier ? kTails : 0) + static_cast<std::size_t>(tail);
}

// What one code does in one state: step back over `back` bytes already
// written (the K of a pair), write `size` bytes from there, then repeat the
// byte before when `repeat` (a doubling sign after a plain byte, which
// only the text knows), and go on in state `next`, held as the index of
// its row's first entry (state * 256) so that the next look-up needs no
// multiplication.
struct DecodeEntry {
  std::array<char, 4> bytes{};
  unsigned char size = 0;
  unsigned char back : 7 = 0;
  bool repeat : 1 = false;
  std::uint16_t next = 0;
};
static_assert(sizeof(DecodeEntry) == 8);

using DecodeTable = std::array<DecodeEntry, kDecodeStates * 256>;

constexpr DecodeEntry MakeDecodeEntry(bool afterLongCarrier, Tail tail, unsigned char code) {
  const DecodeStep& step = kDecodeSteps[code];
  const bool isLongCarrier = static_cast<char>(code) == kLongCarrier;
  // The bytes the steps write before the pairs are joined.
  std::array<char, 4> raw{};
  std::size_t rawSize = 0;
  for (std::size_t i = 0; i < step.size; ++i) raw[rawSize++] = step.bytes[i];
  if (step.action == Action::kVowelSign && afterLongCarrier) raw[rawSize++] = '\'';
  DecodeEntry entry;
  entry.next = static_cast<std::uint16_t>(StateOf(isLongCarrier, tail) * 256);
  if (step.action == Action::kDoublingSign) {
    switch (tail) {
      case Tail::kEmpty: return entry;
      case Tail::kPlain: entry.repeat = true; return entry;
      case Tail::kK: raw[rawSize++] = 'K'; break;
      case Tail::kJoinedV: raw[rawSize++] = 'V'; break;
      case Tail::kJoinedS: raw[rawSize++] = 'S'; break;
      case Tail::kCount: break;
    }
  }
  if (rawSize == 0) return entry;  // nothing written: the tail stays
  // The raw bytes joined onto the tail, the pairs joined from left to right.
  bool pendingK = tail == Tail::kK;
  Tail after = Tail::kPlain;
  for (std::size_t i = 0; i < rawSize; ++i) {
    const char c = raw[i];
    if (pendingK && (c == 'V' || c == 'S')) {
      if (entry.size == 0) {
        entry.back = 1;  // the K was written before this code
      } else {
        --entry.size;
      }
      for (const char joined : c == 'V' ? std::string_view("QU") : std::string_view("X"))
        entry.bytes[entry.size++] = joined;
      after = c == 'V' ? Tail::kJoinedV : Tail::kJoinedS;
      pendingK = false;
      continue;
    }
    entry.bytes[entry.size++] = c;
    pendingK = c == 'K';
    after = pendingK ? Tail::kK : Tail::kPlain;
  }
  entry.next = static_cast<std::uint16_t>(StateOf(isLongCarrier, after) * 256);
  return entry;
}

constexpr DecodeTable MakeDecodeTable() {
  DecodeTable table{};
  for (std::size_t state = 0; state < kDecodeStates; ++state)
    for (std::size_t code = 0; code < 256; ++code)
      table[state * 256 + code] = MakeDecodeEntry(
          state >= kTails, static_cast<Tail>(state % kTails), static_cast<unsigned char>(code));
  return table;
}

constexpr DecodeTable kDecodeTable = MakeDecodeTable();

// For each code, the row that follows it after a plain letter: the state
// the walk nearly always goes on with in a text.
constexpr std::array<std::uint16_t, 256> MakeLikelyRows() {
  std::array<std::uint16_t, 256> rows{};
  for (std::size_t code = 0; code < 256; ++code)
    rows[code] = kDecodeTable[StateOf(false, Tail::kPlain) * 256 + code].next;
  return rows;
}
constexpr std::array<std::uint16_t, 256> kLikelyRows = MakeLikelyRows();

// Four bytes are always copied, and a code adds at most kMaxBytesPerCode to
// the result (a reading of three, a vowel and its apostrophe, or a pair
// joined onto the K before it).
constexpr bool EntriesFitTheirCopy() {
  for (const DecodeEntry& entry : kDecodeTable)
    if (entry.size > entry.bytes.size() ||
        std::size_t{entry.size} + (entry.repeat ? 1 : 0) > kMaxBytesPerCode + entry.back)
      return false;
  return true;
}
static_assert(EntriesFitTheirCopy());

}  // namespace

namespace {

// Walks the decode table over `glyphs`, writing to `out`, which has room
// for kMaxBytesPerCode bytes per code and one entry's copy more; returns
// the count written.
std::size_t DecodeInto(std::string_view glyphs, char* const out) {
  std::size_t n = 0;
  std::size_t row = StateOf(false, Tail::kEmpty) * 256;
  for (const char c : glyphs) {
    const DecodeEntry& entry = kDecodeTable[row + static_cast<unsigned char>(c)];
    n -= entry.back;
    std::memcpy(out + n, entry.bytes.data(), sizeof(entry.bytes));
    n += entry.size;
    if (entry.repeat) {
      out[n] = out[n - 1];
      ++n;
    }
    row = text::TakeLikely(entry.next, kLikelyRows[static_cast<unsigned char>(c)]);
  }
  return n;
}

// Up to this many codes a line is decoded on the stack and appended: the
// result string is then not grown to the longest possible result (and
// cleared) only to be cut back.
constexpr std::size_t kShortLine = 512;

}  // namespace

void GlyphLineToLatinInto(std::string_view glyphs, std::string& latin) {
  if (glyphs.size() <= kShortLine) {
    char out[kShortLine * kMaxBytesPerCode + sizeof(DecodeEntry::bytes)];
    latin.append(out, DecodeInto(glyphs, out));
    return;
  }
  const std::size_t start = latin.size();
  latin.resize(start + glyphs.size() * kMaxBytesPerCode + sizeof(DecodeEntry::bytes));
  latin.resize(start + DecodeInto(glyphs, latin.data() + start));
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
