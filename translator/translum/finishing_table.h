// SPDX-License-Identifier: MIT
#pragma once
// The R variant and the three clean-up rules of cleanup_stages.h as one
// table, built from the rules themselves at compile time: TranscribeLine's
// finishing pass walks it with one look-up per raw glyph instead of
// stepping four rules.
//
// The rules tell bytes apart only by a few classes (a blank, either
// carrier, a vowel sign in carrier or letter form, the letter of Y, the
// `7` whose variant the byte after it decides, anything else). The table's
// states are the states the rules reach from the start of a line when fed
// one byte of each class, those that behave alike on every text after them
// merged into one (the rules remember characters, where the table needs
// only what they do). Each state has an entry for every byte, so that the
// walk needs no look-up of a byte's class. Tests step the rules beside the
// table in every state on every byte.
//
// The R variant looks ahead: a `7` stays `7` only before a carrier. The
// clean-up rules treat `6` and `7` alike and never drop either, so the
// table writes a `7` as it comes and, on the byte after it, steps back to
// write `6` over it where that byte is no carrier.

#include <array>
#include <cstddef>
#include <cstdint>

#include "translator/translum/cleanup_stages.h"
#include "translator/translum/glyphs.h"

namespace lumic::translator::stages {

enum ByteClass : std::uint8_t {
  kOtherByte,
  kBlankByte,
  kShortCarrierByte,
  kLongCarrierByte,
  kCarrierFormByte,
  kLetterFormByte,
  kYLetterByte,
  kRByte,
  kByteClasses
};

constexpr ByteClass ClassOf(char c) {
  if (c == ' ') return kBlankByte;
  if (c == kShortCarrier) return kShortCarrierByte;
  if (c == kLongCarrier) return kLongCarrierByte;
  if (IsCarrierForm(c)) return kCarrierFormByte;
  if (kVowelSigns.isVowelSign[Index(c)]) return kLetterFormByte;
  if (c == 'h') return kYLetterByte;
  if (c == '7') return kRByte;
  return kOtherByte;
}

// One byte of each class, the first in code order.
inline constexpr std::array<char, kByteClasses> kClassRepresentative = [] {
  std::array<char, kByteClasses> reps{};
  std::array<bool, kByteClasses> found{};
  for (std::size_t c = 0; c < 256; ++c) {
    const ByteClass k = ClassOf(static_cast<char>(c));
    if (!found[k]) reps[k] = static_cast<char>(c);
    found[k] = true;
  }
  return reps;
}();

// The rules a state of the table stands for: the three clean-up rules in
// their order (a byte that the first keeps takes the second's form, which
// the third may drop), and whether the last raw glyph was a `7`.
struct FinishingState {
  CarrierRule carriers;
  LetterFormRule letterForms;
  YLetterRule yLetters;
  bool holdsR = false;

  // The clean-up rules on `c`: true when it stays, written as `out`.
  constexpr bool CleanUp(char c, char& out) {
    if (!carriers.Keeps(c)) return false;
    out = letterForms.Form(c);
    return yLetters.Keeps(out);
  }
  // Whether the `7` before `c` (if the last glyph was one) becomes `6`.
  constexpr bool TurnsRBefore(char c) const { return holdsR && RVariantOf('7', c) == '6'; }

  // Steps over `c`, the next raw glyph.
  constexpr bool Step(char c, char& out) {
    holdsR = c == '7';
    return CleanUp(c, out);
  }
  friend constexpr bool operator==(const FinishingState&, const FinishingState&) = default;
};

// What one byte of a class does in one state, as the states are explored
// and merged: step back over the `7` before it to write `6` there, write it
// (as it is or in its letter form) or not; and the state after it.
struct ClassStep {
  std::uint8_t next = 0;
  bool turnsR = false;
  bool written = false;
  bool letterForm = false;
  friend constexpr bool operator==(const ClassStep&, const ClassStep&) = default;
};

// What one raw glyph does in one state, as the table walked holds it: step
// back over `back` bytes already written (the `7` before it, to be written
// as `6`), write `size` bytes from there (two are always copied), and go on
// with the row that starts at entry `next` (the next state times 256).
struct FinishingEntry {
  std::array<char, 2> bytes{};
  std::uint8_t size = 0;
  std::uint8_t back = 0;
  std::uint16_t next = 0;
  std::uint16_t unused = 0;  // eight bytes, so that an entry is indexed by a shift
};
static_assert(sizeof(FinishingEntry) == 8);

inline constexpr std::size_t kMostFinishingStates = 128;

namespace detail {

// The rules' states reached from a line's start, before they are merged,
// and what one byte of each class does in each.
struct FinishingStates {
  std::size_t count = 0;
  std::array<FinishingState, kMostFinishingStates> rules{};
  std::array<std::array<ClassStep, kByteClasses>, kMostFinishingStates> steps{};
};

constexpr FinishingStates ExploreFinishingStates() {
  FinishingStates t;
  t.rules[0] = FinishingState{};  // the start of a line
  t.count = 1;
  for (std::size_t s = 0; s < t.count; ++s) {
    for (std::size_t k = 0; k < kByteClasses; ++k) {
      const char c = kClassRepresentative[k];
      FinishingState after = t.rules[s];
      ClassStep& step = t.steps[s][k];
      step.turnsR = after.TurnsRBefore(c);
      char out = 0;
      step.written = after.Step(c, out);
      step.letterForm = step.written && out != c;
      std::size_t next = 0;
      while (next < t.count && !(t.rules[next] == after)) ++next;
      if (next == t.count) {
        if (t.count == kMostFinishingStates) throw "more finishing states than the table holds";
        t.rules[t.count++] = after;
      }
      step.next = static_cast<std::uint8_t>(next);
    }
  }
  return t;
}

// Which merged state each state falls in: states that do the same on every
// class and go on to states that fall in the same one, refined until
// nothing splits (Moore's algorithm).
constexpr std::array<std::uint8_t, kMostFinishingStates> MergeFinishingStates(
    const FinishingStates& t, std::size_t& merged) {
  std::array<std::uint8_t, kMostFinishingStates> block{};
  // Two states stay together when they did so far and `same(s, u)` holds.
  auto refine = [&](auto same) {
    std::array<std::uint8_t, kMostFinishingStates> next{};
    std::size_t count = 0;
    for (std::size_t s = 0; s < t.count; ++s) {
      std::size_t u = 0;
      while (u < s && !(block[u] == block[s] && same(u, s))) ++u;
      next[s] = u < s ? next[u] : static_cast<std::uint8_t>(count++);
    }
    block = next;
    return count;
  };
  std::size_t count = refine([&](std::size_t u, std::size_t s) {
    for (std::size_t k = 0; k < kByteClasses; ++k) {
      ClassStep a = t.steps[u][k], b = t.steps[s][k];
      a.next = b.next = 0;
      if (!(a == b)) return false;
    }
    return t.rules[u].holdsR == t.rules[s].holdsR;
  });
  for (;;) {
    const std::array<std::uint8_t, kMostFinishingStates> before = block;
    const std::size_t refined = refine([&](std::size_t u, std::size_t s) {
      for (std::size_t k = 0; k < kByteClasses; ++k)
        if (before[t.steps[u][k].next] != before[t.steps[s][k].next]) return false;
      return true;
    });
    if (refined == count) break;
    count = refined;
  }
  merged = count;
  return block;
}

}  // namespace detail

// How many states the table has, once merged.
inline constexpr std::size_t kFinishingStates = [] {
  std::size_t merged = 0;
  detail::MergeFinishingStates(detail::ExploreFinishingStates(), merged);
  return merged;
}();

struct FinishingTable {
  std::size_t states = 0;
  // The rules each state stands for (one of those merged into it).
  std::array<FinishingState, kFinishingStates> rules{};
  // The table walked: 256 entries per state, state by state.
  std::array<FinishingEntry, kFinishingStates * 256> entries{};
  // For each byte, the row that follows it after a letter: the state the
  // walk nearly always goes on with in a text.
  std::array<std::uint16_t, 256> likelyNext{};
};

constexpr FinishingTable MakeFinishingTable() {
  const detail::FinishingStates all = detail::ExploreFinishingStates();
  std::size_t merged = 0;
  const auto block = detail::MergeFinishingStates(all, merged);
  FinishingTable t;
  t.states = merged;
  // Each merged state stands for the first of its states; the line's start
  // stays state 0, since it was explored first.
  std::array<std::size_t, kMostFinishingStates> first{};
  for (std::size_t s = all.count; s-- > 0;) {
    first[block[s]] = s;
    t.rules[block[s]] = all.rules[s];
  }
  // Every byte in every state, stepped through the rules themselves.
  for (std::size_t s = 0; s < t.states; ++s) {
    for (std::size_t b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      FinishingEntry& entry = t.entries[s * 256 + b];
      FinishingState after = t.rules[s];
      if (after.TurnsRBefore(c)) {
        entry.back = 1;
        entry.bytes[entry.size++] = '6';
      }
      char out = 0;
      if (after.Step(c, out)) entry.bytes[entry.size++] = out;
      entry.next = static_cast<std::uint16_t>(block[all.steps[first[s]][ClassOf(c)].next] * 256);
    }
  }
  // After a letter at the line's start.
  const std::size_t afterLetter =
      t.entries[static_cast<unsigned char>(kClassRepresentative[kOtherByte])].next;
  for (std::size_t b = 0; b < 256; ++b) t.likelyNext[b] = t.entries[afterLetter + b].next;
  return t;
}

inline constexpr FinishingTable kFinishingTable = MakeFinishingTable();

}  // namespace lumic::translator::stages
