// SPDX-License-Identifier: MIT
#pragma once
// The decoder's tables, built at compile time from the glyph table and the
// rewrites after decoding: one entry per code in each state of the walk,
// and one per two codes where the state before them does not matter.
// decode.cpp walks them; the tests hold the tables to each other.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/translum/decode_walks.h"
#include "editor/translum/glyph_table.h"
#include "text/rule_table.h"

namespace lumic::editor::decoding {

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

inline constexpr std::array<DecodeStep, 256> kDecodeSteps = MakeDecodeSteps();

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
  kJoinedV,  // a KV written as QU: a doubling sign repeats the V
  kJoinedS,  // a KS written as X: a doubling sign repeats the S
  kK,        // a K, which a V or S next joins with
  kCount
};
inline constexpr std::size_t kTails = static_cast<std::size_t>(Tail::kCount);
inline constexpr std::size_t kDecodeStates = 2 * kTails;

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

inline constexpr DecodeTable kDecodeTable = MakeDecodeTable();

// For each code, the row that follows it after a plain letter: the state
// the walk nearly always goes on with in a text.
constexpr std::array<std::uint16_t, 256> MakeLikelyRows() {
  std::array<std::uint16_t, 256> rows{};
  for (std::size_t code = 0; code < 256; ++code)
    rows[code] = kDecodeTable[StateOf(false, Tail::kPlain) * 256 + code].next;
  return rows;
}
inline constexpr std::array<std::uint16_t, 256> kLikelyRows = MakeLikelyRows();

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

// Two codes at a time. Where no long carrier came before and no K waits to
// join (the first kPairStartStates states), the state before two codes
// matters only to a doubling sign that repeats a byte written before them,
// so that one entry per two codes, indexed by both bytes at once, serves
// all those states. Pairs whose result would depend on the state before
// them have no entry (a doubling sign first, or after a code that writes
// nothing; two codes that write nothing): the walk takes their first code
// alone.
inline constexpr std::size_t kPairStartStates = 4;
static_assert(StateOf(false, Tail::kK) == kPairStartStates &&
              StateOf(false, Tail::kEmpty) < kPairStartStates &&
              StateOf(false, Tail::kPlain) < kPairStartStates &&
              StateOf(false, Tail::kJoinedV) < kPairStartStates &&
              StateOf(false, Tail::kJoinedS) < kPairStartStates);

inline constexpr std::size_t kMaxBytesPerPair = 6;
inline constexpr unsigned char kNoPairEntry = 0x7F;

// What two codes write and the state after them, in one number (far
// cheaper for the compiler to build 65,536 of than a structure): the
// bytes in its low six bytes, the first lowest, so that the walk stores
// all eight bytes at once; then the state after the two codes (or
// kNoPairEntry) with its high bit set where the walk must leave the pairs
// (no entry, or a state that is not one a pair may start in), so that one
// bit test decides; then the count of bytes written.
using PairEntry = std::uint64_t;
inline constexpr unsigned kPairLeavesBit = 55;
constexpr unsigned PairSize(PairEntry entry) { return static_cast<unsigned>(entry >> 56); }
constexpr unsigned PairNext(PairEntry entry) { return (entry >> 48) & 0x7F; }
constexpr bool PairLeaves(PairEntry entry) { return ((entry >> kPairLeavesBit) & 1) != 0; }
constexpr char PairByte(PairEntry entry, std::size_t i) {
  return static_cast<char>((entry >> (8 * i)) & 0xFF);
}
constexpr PairEntry PairStateField(std::size_t state) {
  return PairEntry{state | (state >= kPairStartStates ? 0x80u : 0u)} << 48;
}
inline constexpr PairEntry kNoPair = PairStateField(kNoPairEntry);
static_assert(PairLeaves(kNoPair) && PairSize(kNoPair) == 0 && PairNext(kNoPair) == kNoPairEntry);
static_assert(kDecodeStates < kNoPairEntry);

using PairTable = std::array<PairEntry, 256 * 256>;

// The key of two codes: both bytes as one number, the first the low byte.
constexpr std::size_t PairKey(unsigned char first, unsigned char second) {
  return first | (std::size_t{second} << 8);
}

// One code's step, or two codes' steps, as numbers: the bytes written
// (the first lowest), how many, how many written before them the step
// goes back over, whether it repeats the byte before, the state after,
// and whether the result took anything from bytes written before the
// codes. The pair table is built from these with shifts and masks, no
// calls and no copies of arrays: the compiler builds its 65,536 entries
// several times faster so.
struct PackedStep {
  std::uint64_t bytes = 0;
  std::size_t size = 0;
  std::size_t back = 0;
  bool repeat = false;
  std::size_t state = 0;
  bool readsBefore = false;
};

constexpr std::array<PackedStep, kDecodeStates * 256> MakePackedSteps() {
  std::array<PackedStep, kDecodeStates * 256> steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const DecodeEntry& entry = kDecodeTable[i];
    PackedStep& step = steps[i];
    for (std::size_t b = 0; b < entry.size; ++b)
      step.bytes |= std::uint64_t{static_cast<unsigned char>(entry.bytes[b])} << (8 * b);
    step.size = entry.size;
    step.back = entry.back;
    step.repeat = entry.repeat;
    step.state = entry.next / 256;
  }
  return steps;
}

// `done` followed by `step`, as CodesStepped's StepCode does it.
constexpr PackedStep Then(const PackedStep& done, const PackedStep& step) {
  PackedStep after;
  after.state = step.state;
  if (done.readsBefore || step.back > done.size) {
    after.readsBefore = true;
    return after;
  }
  const std::size_t kept = done.size - step.back;
  const std::uint64_t keptBytes =
      kept == 0 ? 0 : done.bytes & ((std::uint64_t{1} << (8 * kept)) - 1);
  after.bytes = keptBytes | step.bytes << (8 * kept);
  after.size = kept + step.size;
  if (step.repeat) {
    if (after.size == 0) {
      after.readsBefore = true;
      return after;
    }
    after.bytes |= ((after.bytes >> (8 * (after.size - 1))) & 0xFF) << (8 * after.size);
    ++after.size;
  }
  return after;
}

// Each entry is what the table of single codes does with the two codes
// from every state a pair may start in, where that is the same for all of
// them (a pair that has no entry has kNoPair, as has a result too long).
// The steps are joined in place, without calls: the compiler keeps what
// each call returned, and the table took it three times as long so.
constexpr PairTable MakePairTable() {
  const std::array<PackedStep, kDecodeStates* 256> steps = MakePackedSteps();
  // What each first code leaves from each of those states, and whether it
  // leaves the same from all of them.
  std::array<PackedStep, kPairStartStates * 256> firsts{};
  std::array<bool, 256> firstAlike{};
  for (std::size_t first = 0; first < 256; ++first) {
    for (std::size_t state = 0; state < kPairStartStates; ++state)
      firsts[state * 256 + first] = Then(PackedStep{}, steps[state * 256 + first]);
    firstAlike[first] = true;
    for (std::size_t state = 1; state < kPairStartStates; ++state) {
      const PackedStep& a = firsts[first];
      const PackedStep& b = firsts[state * 256 + first];
      if (a.readsBefore || b.readsBefore || a.bytes != b.bytes || a.size != b.size ||
          a.state != b.state)
        firstAlike[first] = false;
    }
  }
  PairTable table{};
  // Through plain pointers: each std::array::operator[] is a call to the
  // compiler.
  PairEntry* const entries = table.data();
  const PackedStep* const stepOf = steps.data();
  const PackedStep* const firstOf = firsts.data();
  const bool* const alike = firstAlike.data();
  for (std::size_t second = 0; second < 256; ++second) {
    for (std::size_t first = 0; first < 256; ++first) {
      PairEntry entry = kNoPair;
      const std::size_t states = alike[first] ? 1 : kPairStartStates;
      for (std::size_t state = 0; state < states; ++state) {
        const PackedStep& done = firstOf[state * 256 + first];
        const PackedStep& step = stepOf[done.state * 256 + second];
        PairEntry joined = kNoPair;
        if (!done.readsBefore && step.back <= done.size) {
          const std::size_t kept = done.size - step.back;
          std::uint64_t bytes =
              (kept == 0 ? 0 : done.bytes & ((std::uint64_t{1} << (8 * kept)) - 1)) |
              step.bytes << (8 * kept);
          std::size_t size = kept + step.size;
          bool readsBefore = false;
          if (step.repeat) {
            readsBefore = size == 0;
            if (!readsBefore) bytes |= ((bytes >> (8 * (size - 1))) & 0xFF) << (8 * size);
            ++size;
          }
          if (!readsBefore && size <= kMaxBytesPerPair)
            joined = bytes | PairStateField(step.state) | PairEntry{size} << 56;
        }
        if (state == 0) {
          entry = joined;
        } else if (joined != entry) {
          entry = kNoPair;
        }
        if (entry == kNoPair) break;
      }
      entries[first | second << 8] = entry;
    }
  }
  return table;
}

inline LUMIC_RULE_TABLE PairTable kPairTable = text::BuildRuleTable(MakePairTable);

static_assert(kCopySlack >= sizeof(DecodeEntry::bytes) &&
              kMaxBytesPerPair <= 2 * kMaxBytesPerCode &&
              2 * kMaxBytesPerCode + kCopySlack >= sizeof(PairEntry));

}  // namespace lumic::editor::decoding
